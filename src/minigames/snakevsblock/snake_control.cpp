/*
 * Moves the snake's head, grows and shortens its body and bites through blocks. While moveUp is
 * set, update climbs and steers; touching a block clears it, and bite then runs at intervals until
 * the block's number is used up and SnakeCamControl is asked for the score and the next row. The
 * container's children are the snake, head first, so their count is both its length and its lives,
 * and spare segments wait under the pool. The spacing in Statics is what FollowParent uses to
 * trail a segment behind its leader.
 */
#include "minigames/snakevsblock/snake_control.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "minigames/snakevsblock/snake_cam_control.h"
#include "runtime/anim/particle_system.h"
#include "runtime/core/app.h"
#include "runtime/physics/collider2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/text_mesh.h"

namespace minigames {

using namespace snake_head_tuning;

namespace {

// A number written as an object's name; anything else reads as 0.
int nameValue(const std::string& name) {
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // Both tests are needed: "12x" parses as 12 without an error but stops early, while an empty
    // name or a number too big for int reports one.
    return error == std::errc{} && end == name.data() + name.size() ? value : 0;
}

}  // namespace

SnakeControl::Statics& SnakeControl::statics(rt::App& app) { return app.shared().get<Statics>(); }

void SnakeControl::awake() { bind("StartGame", &SnakeControl::StartGame); }

SnakeCamControl* SnakeControl::game() const { return SnakeCamControl::Instance(app()); }

bool SnakeControl::inPlay() const {
    const SnakeCamControl* main = game();
    return main && main->hasFrame() && main->frame().gameOn;
}

rt::Transform* SnakeControl::container() const {
    rt::GameObject* object = scene().resolve(parent);
    return object ? &object->transform() : nullptr;
}

int SnakeControl::length() const {
    const rt::Transform* snake = container();
    return snake ? snake->childCount() : 0;
}

void SnakeControl::start() {
    Statics& s = statics(app());
    rt::Transform* snake = container();
    // The sample segment the scene places after the head gives the spacing, then goes.
    if (snake && snake->childCount() > 1) {
        rt::Transform* sample = snake->child(1);
        // Measured before the sample changes parent, which may move it; a difference in z does not
        // count.
        s.offset = glm::length(rt::Vec2(sample->position() - transform().position()));
        rt::GameObject* spare = scene().resolve(pool);
        if (spare) sample->setParent(&spare->transform(), false);
        sample->gameObject().setActive(false);
    }
    if (const rt::Camera* camera = rt::Camera::main(scene())) {
        s.playerLeftClampX = camera->viewportToWorldPoint({0, 0.5f, 0}).x + edgeMargin;
        s.playerRightClampX = camera->viewportToWorldPoint({1, 0.5f, 0}).x - edgeMargin;
    }
    posy = transform().position().y;
    speed = startSpeed;
    showEffect(circleParticle, false);
    showEffect(diamondParticle, false);
}

void SnakeControl::showEffect(rt::ObjectId effect, bool on) {
    if (rt::GameObject* object = scene().resolve(effect)) object->setActive(on);
}

void SnakeControl::StartGame() {
    addSegments(startSegments);
    const rt::Vec3 at = transform().position();
    transform().setPosition({0, playerY, at.z});
    goToDestroy = {};
    statics(app()).moveUp = true;
    speed = startSpeed;
}

void SnakeControl::addSegments(int count) {
    rt::Transform* snake = container();
    if (!snake || count <= 0) return;
    const float offset = statics(app()).offset;
    for (int i = 0; i < count; ++i) {
        rt::GameObject* spare = scene().resolve(pool);
        rt::GameObject* segment = nullptr;
        // Taking a spare moves it out of the pool, so child 0 is a different segment next time
        // round. The prefab serves when the pool is empty or gone.
        if (spare && spare->transform().childCount() > 0) segment = &spare->transform().child(0)->gameObject();
        else if (bodyPrefab) segment = &bodyPrefab(scene());
        if (!segment) return;
        // Read before the new segment joins, or the segment would be its own leader. Looked up
        // again on each turn, it builds a chain: from a tail at y 3 with offset 0.3, two segments
        // land at 2.7 and 2.4.
        rt::Transform& tail = *snake->child(snake->childCount() - 1);
        segment->transform().setParent(snake, false);
        segment->transform().setLocalEulerAngles({0, 0, 0});
        segment->transform().setLocalScale(transform().localScale());
        segment->transform().setPosition(tail.position() - rt::Vec3(0, offset, 0));
        if (auto* follow = segment->getComponent<FollowParent>()) follow->leader = tail.gameObject().id();
        segment->setActive(true);
    }
}

void SnakeControl::dropTail() {
    rt::Transform* snake = container();
    // The head is child 0 and stays, so this does not take the length below 1. The segments are
    // chained towards the head, so removing the last one leaves no other without its leader.
    if (!snake || snake->childCount() <= 1) return;
    rt::Transform& tail = *snake->child(snake->childCount() - 1);
    tail.gameObject().setActive(false);
    if (rt::GameObject* spare = scene().resolve(pool)) tail.setParent(&spare->transform(), false);
}

// --- play ---------------------------------------------------------------------------------------

void SnakeControl::update() {
    if (!inPlay()) return;
    Statics& s = statics(app());
    if (auto* display = SnakeCamControl::statics(app()).s_lifesDisplay) display->text = std::to_string(length());
    if (s.moveUp) {
        // speed is world units per update, not per second: posy grows by it without regard to the
        // frame time.
        speed = std::clamp(speed + speedGain, 0.0f, topSpeed);
        posy += speed;
        steer();
    } else if (scene().resolve(goToDestroy)) {
        if (++frameCounter >= biteFrames) {
            frameCounter = 0;
            bite();
        }
    }
    // Read here because steer has just moved the transform and leaves x unclamped. While the snake
    // bites, posy stands still, which holds the head at the block.
    const rt::Vec3 at = transform().position();
    transform().setPosition({std::clamp(at.x, s.playerLeftClampX, s.playerRightClampX), posy, 0});
}

void SnakeControl::steer() {
    MiniGameFrame& frame = game()->frame();
    const rt::Input& input = app().input();
    const float dt = static_cast<float>(app().clock().deltaTime());
    rt::Vec3 at = transform().position();
    // The finger (or the mouse held down), not the keys the frame also counts as one.
    if (frame.pressHeld() && input.pressHeld()) {
        const rt::Vec2 finger = input.pointerPosition();
        if (const rt::Camera* camera = rt::Camera::main(scene())) {
            const float target = camera->screenToWorldPoint({finger.x, finger.y, 0}).x;
            // Closes a share of the gap: when playeryerSpeed * dt is 0.25, a gap of 2 shrinks by
            // 0.5. The clamp to 1 stops a long frame from overshooting the finger.
            at.x += (target - at.x) * std::clamp(playeryerSpeed * dt, 0.0f, 1.0f);
        }
    }
    // The keys a desktop player reaches for steer at a steady pace.
    const bool left = input.keyHeld(rt::Key::Left) || input.keyHeld(rt::Key::A);
    const bool right = input.keyHeld(rt::Key::Right) || input.keyHeld(rt::Key::D);
    if (left != right) at.x += (right ? 1.0f : -1.0f) * keySteerSpeed * dt;
    transform().setPosition(at);
}

void SnakeControl::bite() {
    SnakeCamControl& main = *game();
    rt::GameObject* block = scene().resolve(goToDestroy);
    if (!block) return;
    ++numberOfHits;
    const int remaining = blockValue - numberOfHits;
    block->setName(std::to_string(remaining));
    if (rt::Transform* label = block->transform().child(0))
        if (auto* text = label->gameObject().getComponent<rt::TextMesh>()) text->text = block->name();
    if (killEffect) {
        killEffect->transform().setPosition(transform().position() + rt::Vec3(0, 0.4f, 0));
        killEffect->emit(app().random().range(biteParticlesMin, biteParticlesMax));
    }
    Statics& s = statics(app());
    // A bite costs one segment: a snake of length 4 meeting a block of 3 loses three, is left with
    // its head and breaks through. A bite at length 1 has no segment to give and goes to GameOver.
    if (length() > 1) {
        main.PlayObstacleHit();
        dropTail();
    } else {
        s.moveUp = false;
        if (auto* display = SnakeCamControl::statics(app()).s_lifesDisplay) display->text = "0";
        main.GameOver();
    }
    if (remaining > 0) return;
    s.moveUp = true;
    // The neighbours must not stop the snake as it passes through the gap. PositionBlockGroup
    // switches these colliders on again when the row is reused.
    if (rt::Transform* row = block->transform().parent())
        for (rt::Transform* each : row->children())
            if (auto* box = each->gameObject().getComponent<rt::BoxCollider2D>()) box->setEnabled(false);
    block->setActive(false);
    goToDestroy = {};
    main.ObstaclePassed();
    main.AddOneScore();
    // Comes last: with a single row in the pool it lays out this same row, and hiding the block
    // afterwards would leave a hole in it.
    main.PositionBlockGroup();
}

void SnakeControl::restart(rt::ObjectId effect) {
    if (rt::GameObject* object = scene().resolve(effect)) {
        // Off and on again, so an effect still active from the pickup before is activated afresh
        // at the head.
        object->setActive(false);
        object->transform().setPosition(transform().position());
        object->setActive(true);
    }
}

void SnakeControl::onTriggerEnter2D(rt::Collider2D& other) {
    SnakeCamControl* main = game();
    if (!main || !main->hasFrame()) return;
    rt::GameObject& object = other.gameObject();
    Statics& s = statics(app());
    if (object.tag() == "hehe") {
        frameCounter = 0;
        yPosOfCollObj = object.transform().position().y;
        s.moveUp = false;
        blockValue = nameValue(object.name());
        numberOfHits = 0;
        goToDestroy = object.id();
    } else if (object.name() == "Diamond") {
        // The name is tested before the "Ball" tag because GenerateEatables makes a diamond by
        // renaming an ordinary pickup and leaves its tag alone.
        object.setActive(false);
        restart(diamondParticle);
        main->AddOneGem();
    } else if (object.tag() == "Ball") {
        const int count = nameValue(object.name());
        main->AddOneScore();
        restart(circleParticle);
        addSegments(count);
        main->PlayLivesCollected();
        object.setActive(false);
    }
}

void SnakeControl::onTriggerExit2D(rt::Collider2D& other) {
    if (other.gameObject().tag() != "hehe") return;
    // Blocks of a row share one height, so when the head slides on to a neighbour, leaving the old
    // block does not set it climbing through the new one. Leaving a block at another height does.
    if (other.transform().position().y != yPosOfCollObj) statics(app()).moveUp = true;
}

// --- segments -----------------------------------------------------------------------------------

void FollowParent::lateUpdate() {
    const rt::GameObject* ahead = scene().resolve(leader);
    if (!ahead) return;
    const rt::Vec3 lead = ahead->transform().position();
    const rt::Vec3 at = transform().position();
    rt::Vec3 away = at - lead;
    away.z = 0;
    const float distance = glm::length(away);
    // Right on its leader (it has just been put there): it hangs straight below.
    const rt::Vec3 direction = distance > 1e-5f ? away / distance : rt::Vec3(0, -1, 0);
    // Puts the segment on the line from its leader at exactly the spacing: leader at (0, 1),
    // segment at (0.3, 0.6) and offset 0.25 give (0.15, 0.8). One that is too close is pushed out,
    // and z becomes the leader's.
    transform().setPosition(lead + direction * SnakeControl::statics(app()).offset);
}

}  // namespace minigames
