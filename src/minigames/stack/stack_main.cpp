/*
 * Runs the tower: resetRun clears the old one and schedules the first slab, and GenerateCube puts
 * each new slab on the newest one, giving it a path and colours. The slab's script calls back for
 * score, sounds, the next slab or the end of the run. RandomizeColor is the shared step per block,
 * moving draw order, gradient, speed and backdrop on together. Its count and the timer that
 * GenerateCube restarts decide when update raises the camera.
 */
#include "minigames/stack/stack_main.h"

#include <algorithm>
#include <vector>

#include "minigames/stack/cube_script.h"
#include "runtime/anim/particle_system.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/sprite_renderer.h"

namespace minigames {

using namespace stack_tuning;

namespace {

constexpr size_t cubeVertices = 24;
constexpr double badgeSeconds = 0.8;

rt::Color shaded(rt::Color c, float amount) {
    // The clamp matters for strong colours: pure blue has grey 0.114, so its top factor is 1.25 ×
    // 0.886 = 1.1075, which is cut to 1.
    auto channel = [amount](float v) { return std::clamp(v * amount, 0.0f, 1.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), 1};
}

}  // namespace

float greyValue(rt::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// The brighter the colour, the more it is darkened. A mid grey of 0.5 gives dark = 0.5 and
// channels of 0.2125 left, 0.3125 top and 0.25 right; white comes out black on all three faces.
SlabShades slabShades(rt::Color c) {
    const float dark = 1 - greyValue(c);
    return {shaded(c, leftShade * dark), shaded(c, topShade * dark), shaded(c, rightShade * dark)};
}

void paintSlab(rt::MeshRenderer& renderer, const SlabShades& shades) {
    rt::Mesh& mesh = renderer.mesh();
    if (mesh.vertexCount() != cubeVertices) return;
    std::vector<rt::Color> colors(cubeVertices, rt::Color::clear());
    for (size_t v : {0, 1, 2, 3}) colors[v] = shades.left;
    for (size_t v : {4, 5, 8, 9}) colors[v] = shades.top;
    for (size_t v : {16, 17, 18, 19}) colors[v] = shades.right;
    mesh.setColors(std::move(colors));
}

// Kept in the app's shared store rather than in the component, so slabs can read the speed without
// holding a controller.
StackMain::Statics& StackMain::statics(rt::App& app) { return app.shared().get<Statics>(); }

void StackMain::awake() {
    // A component that does not get the instance stops here, with frame_ still null and no
    // operations bound.
    if (!claimInstance()) return;
    frame_ = getComponent<MiniGameFrame>();
    bind("GenerateCube", &StackMain::GenerateCube);
    bind("GenerateCubeDelayed", &StackMain::GenerateCubeDelayed);
    bind("GameOver", &StackMain::GameOver);
    bind("AddOneScore", &StackMain::AddOneScore);
    bind("PlayStackInPlace", &StackMain::PlayStackInPlace);
    bind("StackFallen", &StackMain::StackFallen);
    bind("StackInCenter", &StackMain::StackInCenter);
}

void StackMain::onDestroy() { releaseInstance(); }

rt::GameObject* StackMain::object(rt::ObjectId id) const { return scene().resolve(id); }

// --- the frame's moments ------------------------------------------------------------------------

void StackMain::recordStart() {
    // Capped at 0.999 because a draw of exactly 1 would break the rule that the value stays below
    // 1.
    startColorValue = std::min(app().random().range(0.0f, 1.0f), 0.999f);
    cubeCtrl = 0;
    if (rt::GameObject* base = object(cube)) RandomizeColor(*base);
    if (rt::GameObject* first = object(cubesParent)) RandomizeColor(*first);
    // resetRun returns the camera to this position, so it has to be recorded before the first
    // reset.
    camStartPos = transform().position();
}

void StackMain::resetRun() {
    Statics& s = statics(app());
    // A start still pending from an earlier reset would otherwise add a second first slab.
    cancelInvoke("GenerateCubeDelayed");
    cubeCtrl = 0;
    s.cubeSpeed = startSpeed;
    s.score = 0;
    diamonds = 0;
    rt::GameObject* first = object(cubesParent);
    rt::GameObject* holder = object(cubePositions);
    if (first && holder) {
        // GenerateCube moves the holder up the chain, so it must be taken out before the chain is
        // destroyed or the corners would go with it. As first sibling it is child 0, which leaves
        // the old tower at child 1.
        holder->transform().setParent(&first->transform(), false);
        holder->transform().setAsFirstSibling();
        holder->transform().setLocalPosition({0, 0, 0});
        holder->transform().setLocalScale({1, 1, 1});
    }
    // The last run's chain hangs from the first element as its second child.
    rt::Transform* chain = first && first->transform().childCount() > 1 ? first->transform().child(1) : nullptr;
    if (chain) {
        chain->gameObject().setActive(false);
        scene().destroy(chain->gameObject());
    } else {
        rt::logDebug("Stack: no tower of an earlier run to clear");
    }
    // With newCube empty, the next GenerateCube builds on cubesParent again.
    newCube = prevCube = {};
    transform().setPosition(camStartPos);
    startColorValue = std::min(app().random().range(0.0f, 1.0f), 0.999f);
    if (frame_) {
        frame_->show(hint, true);
        frame_->show(perfectBadge, false);
    }
    invoke("GenerateCubeDelayed", firstSlabDelay);
}

// --- slabs --------------------------------------------------------------------------------------

void StackMain::GenerateCubeDelayed() {
    // The two standing blocks are coloured first, so the slabs carry on from their place on the
    // gradient. They also count in cubeCtrl, which makes the first slab number 3.
    if (rt::GameObject* base = object(cube)) RandomizeColor(*base);
    if (rt::GameObject* first = object(cubesParent)) RandomizeColor(*first);
    GenerateCube();
}

rt::GameObject* StackMain::pickCorner() {
    const rt::ObjectId corners[] = {leftUp, leftDown, rightUp, rightDown};
    // The index relies on the integer range leaving out its upper end, as the array has entries 0
    // to 3.
    return object(corners[app().random().range(0, 4)]);
}

void StackMain::GenerateCube() {
    // Restarts the camera's climb for this slab.
    timer = 0;
    rt::GameObject* below = object(newCube);
    if (!below) below = object(cubesParent);
    if (!below) return;
    prevCube = below->id();
    rt::GameObject* slab = scene().instantiate(cubePrefab, &below->transform());
    if (!slab) return;
    newCube = slab->id();
    rt::Transform& t = slab->transform();
    t.setLocalScale({1, 1, 1});
    t.setLocalRotation(rt::Quat(1, 0, 0, 0));
    // The corners keep the size they have at the foot of the tower: a narrowed top still swings
    // its slab as far, so the slab enters from off the screen and turns at the same places.
    rt::GameObject* holder = object(cubePositions);
    const rt::GameObject* first = object(cubesParent);
    if (holder && first) {
        holder->transform().setParent(&below->transform(), false);
        holder->transform().setLocalPosition({0, 1, 0});
        // Undoes the narrowing: if the slab below is half as wide in x as the first element, the
        // holder gets an x scale of 2. The floor of 1e-4 keeps the division finite for a sliver of
        // a slab.
        const rt::Vec3 narrowed = below->transform().lossyScale() / first->transform().lossyScale();
        holder->transform().setLocalScale({1 / std::max(narrowed.x, 1e-4f), 1, 1 / std::max(narrowed.z, 1e-4f)});
    }
    rt::GameObject* corner = pickCorner();
    auto* script = slab->getComponent<CubeScript>();
    if (corner) {
        // Read after the holder has moved, since the corner moves with it. The result is in widths
        // of the slab below, the unit in which the tap is judged; the height is then fixed at 1.
        const rt::Vec3 from = below->transform().inverseTransformPoint(corner->transform().position());
        t.setLocalPosition({from.x, 1, from.z});
        rt::Transform& c = corner->transform();
        if (script && c.childCount() >= 2) {
            // CubeScript::start takes its target and sliding axis from firstTarget, so the ends
            // must be set before it runs.
            script->firstTarget = c.child(0)->gameObject().id();
            script->secondTarget = c.child(1)->gameObject().id();
        }
    } else {
        t.setLocalPosition({0, 1, 0});
    }
    // Must come before the copy below, which hands this slab's fresh shades to its script for the
    // falling piece.
    RandomizeColor(*slab);
    if (script) {
        script->leftColor = leftColor;
        script->topColor = topColor;
        script->rightColor = rightColor;
    }
}

void StackMain::RandomizeColor(rt::GameObject& _cube) {
    Statics& s = statics(app());
    ++cubeCtrl;
    auto* renderer = _cube.getComponent<rt::MeshRenderer>();
    if (renderer) {
        renderer->setSharedMaterial(cubeMat);
        // Rises with each block, so later slabs are drawn over earlier ones.
        renderer->sortingOrder = cubeCtrl + 1;
    }
    const float dt = static_cast<float>(app().clock().deltaTime());
    startColorValue += dt * colorDrift;
    // With a frame time of 0.02 s each block adds 0.1 to the speed and 0.002 to the gradient
    // position. The speed stops at 15, while the gradient starts over at 0.
    s.cubeSpeed = std::clamp(s.cubeSpeed + speedGrowth * dt, startSpeed, maxSpeed);
    if (startColorValue >= 1) startColorValue = 0;
    cubeColor = cubeGradient.evaluate(startColorValue);
    const SlabShades shades = slabShades(cubeColor);
    leftColor = shades.left;
    topColor = shades.top;
    rightColor = shades.right;
    if (renderer) paintSlab(*renderer, shades);
    if (backdrop) backdrop->color = rt::lerp(rt::Color::white(), cubeColor, backdropTint);
}

// The camera climbs a unit during the second after each new slab once the tower is tall enough,
// which keeps its top where the player looks.
void StackMain::update() {
    // With both standing blocks counted, the count first passes 6 at the fifth slab. The timer is
    // tested before it advances, so the last step can carry the climb slightly past one unit.
    if (cubeCtrl <= climbAfter || timer > climbSeconds) return;
    const float dt = static_cast<float>(app().clock().deltaTime());
    timer += dt;
    transform().translate({0, dt, 0});
}

// --- the end and the sounds ---------------------------------------------------------------------

void StackMain::GameOver() {
    if (!frame_) return;
    // Whole tens only: a score of 37 gives 3, and a negative score counts as 0.
    diamonds = std::max(0, frame_->score()) / 10;
    frame_->showGameOver();
    frame_->playGameOverSound();
}

void StackMain::AddOneScore() {
    if (frame_) frame_->addScore(1);
    // The frame's score is the one that counts and is copied here; without a frame the shared
    // field counts by itself.
    statics(app()).score = frame_ ? frame_->score() : statics(app()).score + 1;
}

void StackMain::PlayStackInPlace() {
    if (frame_) frame_->playEffect(stackInPlace);
}

void StackMain::StackFallen() {
    if (frame_) frame_->playEffect(stackFallen);
}

void StackMain::StackInCenter() {
    if (frame_) frame_->playEffect(rightInCenter);
}

void StackMain::perfectAt(rt::Vec3 position) {
    if (frame_) frame_->vibrate();
    if (collisionEffect) {
        collisionEffect->transform().setPosition(position);
        collisionEffect->emit(perfectSparks);
    }
    startSequence(badge(), "badge");
}

rt::Sequence StackMain::badge() {
    if (!frame_) co_return;
    // Switched off first, so a badge that is still up is shown anew. At 0.8 seconds it is due to
    // end before the next slab, which comes 1 second after the placement.
    frame_->show(perfectBadge, false);
    frame_->show(perfectBadge, true);
    co_await rt::seconds(badgeSeconds);
    frame_->show(perfectBadge, false);
}

// Called at every judged tap, not just the first; resetRun brings the hint back.
void StackMain::hideHint() {
    if (frame_) frame_->show(hint, false);
}

}  // namespace minigames
