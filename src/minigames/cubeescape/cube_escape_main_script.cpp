/*
 * Slides a cube along a chain of crossing tracks and cuts off whatever misses the crossing when
 * the player taps. recordStart() builds the track pool and the first crossing; from then on each
 * tap scores, cuts or snaps the cube, moves it onto newTrack and has GenerateNewTrack() place the
 * one after. Positions and distances along a track are in its local space, where it spans -0.5 to
 * 0.5, so they hold only while the cube is a child of that track. axis_, sign_ and the check
 * positions describe the current track and are worked out again at each turn.
 */
#include "minigames/cubeescape/cube_escape_main_script.h"

#include <algorithm>
#include <cmath>

#include "minigames/camera_follow.h"
#include "runtime/anim/particle_system.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/move_towards.h"
#include "runtime/physics/collider2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"

namespace minigames {

using namespace cube_escape_tuning;

namespace {

constexpr float cameraDepth = -10;
constexpr float cutPieceFallRate = 6;  // world units per second, and its fade per second is a third of it

// The world size of a track or the cube (its lossy scale on x and y).
rt::Vec2 sizeOf(const rt::GameObject& object) {
    const rt::Vec3 s = object.transform().lossyScale();
    return {std::abs(s.x), std::abs(s.y)};
}

}  // namespace

CubeEscapeMainScript::Statics& CubeEscapeMainScript::statics(rt::App& app) { return app.shared().get<Statics>(); }

bool CubeEscapeMainScript::gameOn() const { return statics(app()).gameOn; }

void CubeEscapeMainScript::awake() {
    frame_ = getComponent<MiniGameFrame>();
    cam = getComponent<rt::Camera>();
    bind("GenerateNewTrack", &CubeEscapeMainScript::GenerateNewTrack);
    bind("DeactiateParticles", &CubeEscapeMainScript::DeactiateParticles);
    // A press of the watch-video button has nothing to follow it up.
    bindFn("DelayAddForWatchVideo", [](const rt::OpArg&) {});
}

// The statics live in the app's shared store, outside this component, so the flag has to be
// lowered by hand when the component goes.
void CubeEscapeMainScript::onDestroy() { statics(app()).gameOn = false; }

rt::GameObject* CubeEscapeMainScript::track(int index) const {
    // The index may grow past the pool and wraps round it, so callers can keep counting upwards.
    if (tracks.empty() || index < 0) return nullptr;
    return scene().resolve(tracks[static_cast<size_t>(index) % tracks.size()]);
}

rt::GameObject* CubeEscapeMainScript::cube() const { return scene().resolve(player); }

// --- the frame's moments ------------------------------------------------------------------------

void CubeEscapeMainScript::recordStart() {
    // From here update() cycles the background, between runs too, because it does so before it
    // checks gameOn().
    prosaoInum = true;
    rt::GameObject* first = scene().resolve(currentTrack);
    rt::GameObject* box = cube();
    if (!first || !box) {
        rt::logError("CubeEscape has no cube or no first track: its runs cannot start");
        return;
    }
    // The pool: the scene's first track, then copies of the template.
    tracks.assign(1, currentTrack);
    for (int i = 1; i < trackPool; ++i)
        if (rt::GameObject* made = scene().instantiate(trackPrefab)) {
            made->setActive(false);
            tracks.push_back(made->id());
        }
    // Slot 0 is the scene's own track, already in use, so generation starts from slot 1.
    madeTracks_ = 1;
    rt::Transform& c = box->transform();
    c.setParent(&first->transform(), true);
    distanceCheckFactor = c.localScale().y * 0.5f;
    // Puts the cube flush with the track's lower end. A local height of 0.2 gives a half of 0.1
    // and y = -0.4, so the cube covers -0.5 to -0.3.
    c.setLocalPosition({0, distanceCheckFactor - 0.5f, c.localPosition().z});
    setCheckPositions(*first);
    currentTrackIndex = trackToDeactivateIndex = 0;
    moveSpeed = firstSpeed;
    // The cube's children are taken by position: child 0 is the emitter and child 1 the burst for
    // a perfect tap, so their order in the scene matters.
    if (const rt::Transform* emitter = c.child(0)) playerParticles = emitter->gameObject().getComponent<rt::ParticleSystem>();
    if (const rt::Transform* burst = c.child(1)) {
        scaleUpParticles = burst->gameObject().id();
        frame().show(scaleUpParticles, false);
    }
    statics(app()).gameOn = false;
    frame().gameOn = false;
    frame().show(collectableGem, false);
    const rt::Vec3 at = c.position();
    transform().setPosition({at.x, at.y, cameraDepth});
    // Needs the cube already placed on the first track, since its side decides which end gets the
    // crossing.
    GenerateNewTrack();
}

void CubeEscapeMainScript::resetRun() {
    // Cube and tracks were set out by recordStart(); this only opens the gates and notes the frame
    // whose press must not count as a tap.
    statics(app()).gameOn = true;
    frame().gameOn = true;
    runStartFrame_ = app().clock().frameCount();
}

// --- tracks -------------------------------------------------------------------------------------

void CubeEscapeMainScript::setCheckPositions(rt::GameObject& on) {
    // The cube must already be a child of this track, because its local position and scale are
    // read below.
    const rt::Vec2 size = sizeOf(on);
    rt::GameObject* box = cube();
    if (!box) return;
    const rt::Vec3 p = box->transform().localPosition();
    const rt::Vec3 s = box->transform().localScale();
    // The cube travels along the track's longer world side: 1 is y, 0 is x.
    axis_ = size.y > size.x ? 1 : 0;
    const float along = axis_ == 1 ? p.y : p.x;
    // Travel runs away from the end the cube stands at, so a cube on the negative half moves in
    // the positive direction.
    sign_ = along < 0 ? 1.0f : -1.0f;
    distanceCheckFactor = (axis_ == 1 ? std::abs(s.y) : std::abs(s.x)) * 0.5f;
    // The check is the cube lying exactly on the crossing; the exit is the cube just past the
    // track's end. A cube 0.2 long starting at -0.4 has sign 1 and half 0.1, giving a check of 0.4
    // and an exit of 0.6.
    const float check = sign_ * (0.5f - distanceCheckFactor);
    const float exit = sign_ * (0.5f + distanceCheckFactor);
    playerCheckPos = p;
    moveToPos = p;
    (axis_ == 1 ? playerCheckPos.y : playerCheckPos.x) = check;
    (axis_ == 1 ? moveToPos.y : moveToPos.x) = exit;
}

void CubeEscapeMainScript::GenerateNewTrack() {
    rt::GameObject* from = scene().resolve(currentTrack);
    rt::GameObject* box = cube();
    // The pool's next slot, passing over the track the cube is on.
    if (track(madeTracks_) == from) ++madeTracks_;
    rt::GameObject* next = track(madeTracks_);
    // The new track must differ from the cube's own, or it would become its own parent below.
    if (!from || !box || !next || next == from) return;
    ++madeTracks_;
    rt::Random& random = app().random();
    rt::Transform& n = next->transform();
    next->setActive(true);
    // A child of the current track for now, so its size and place can be given in that track's
    // local units.
    n.setParent(&from->transform(), false);
    n.setLocalRotation(rt::Quat(1, 0, 0, 0));
    const float length = random.range(minLength, maxLength);
    // Shifts the new track so that one end is flush with a side of the current one, the side
    // picked at random. A length of 5 gives an offset of 2 or -2, so it covers -0.5 to 4.5 or -4.5
    // to 0.5.
    const float offset = (length * 0.5f - 0.5f) * (random.range(0, 2) == 1 ? -1.0f : 1.0f);
    const rt::Vec3 p = box->transform().localPosition();
    const rt::Vec3 s = box->transform().localScale();
    const rt::Vec2 fromSize = sizeOf(*from);
    if (fromSize.y > fromSize.x) {
        // The new track is as wide as the cube is long and centred on the check position from
        // setCheckPositions(), so a perfect tap covers the crossing exactly. The other branch does
        // the same with x and y exchanged.
        const float factor = std::abs(s.y) * 0.5f;
        n.setLocalScale({length, std::abs(s.y), 1});
        n.setLocalPosition({offset, p.y < 0 ? 0.5f - factor : factor - 0.5f, 0});
    } else {
        const float factor = std::abs(s.x) * 0.5f;
        n.setLocalScale({std::abs(s.x), length, 1});
        n.setLocalPosition({p.x < 0 ? 0.5f - factor : factor - 0.5f, offset, 0});
    }
    rt::GameObject* gem = scene().resolve(collectableGem);
    const rt::Vec2 cubeSize = sizeOf(*box);
    const float smaller = std::min(cubeSize.x, cubeSize.y);
    // There is one gem object, so it is placed only while inactive. The draw gives 0 to 99, which
    // makes gemChance a percentage.
    if (gem && !gem->activeSelf() && smaller > gemAbove && random.range(0, 100) < gemChance) {
        const float size = gemSize * smaller;
        gem->transform().setLocalScale({size, size, 1});
        const rt::Vec3 centre = n.position();
        gem->transform().setPosition({centre.x, centre.y, gem->transform().position().z});
        gem->setActive(true);
    }
    // Detached again, since a child would vanish when the older track is hidden.
    n.setParent(nullptr, true);
    newTrack = next->id();
}

// --- play ---------------------------------------------------------------------------------------

void CubeEscapeMainScript::update() {
    if (prosaoInum) cycleBackground();
    if (!gameOn()) return;
    rt::GameObject* box = cube();
    if (!box) return;
    rt::Transform& c = box->transform();
    const float dt = static_cast<float>(app().clock().deltaTime());
    // The cube heads for the exit and not for the check, so without a tap it runs off the end and
    // the distance test below ends the run.
    c.setLocalPosition(rt::moveTowards(c.localPosition(), moveToPos, moveSpeed * dt));
    const rt::Vec3 at = c.position();
    transform().setPosition({at.x, at.y, cameraDepth});
    const rt::Vec3 p = c.localPosition();
    const float along = axis_ == 1 ? p.y : p.x;
    const float check = axis_ == 1 ? playerCheckPos.y : playerCheckPos.x;
    // Multiplying by sign_ makes one test serve both directions: with sign -1, check -0.4 and the
    // cube at -0.45, the product is 0.05, so it has passed. The flag limits this to one burst
    // until the next tap.
    if (!emitedPaticles && (along - check) * sign_ > 0) {
        emitedPaticles = true;
        emitBurst();
    }
    if (glm::distance(p, moveToPos) < arrived) {
        endRun();
        return;
    }
    // Paused: the keys wait for the run to go on.
    if (frame().shown(frame().exitMenu)) return;
    const rt::Input& input = app().input();
    const bool arrow = input.keyPressed(rt::Key::Down) || input.keyPressed(rt::Key::Left) || input.keyPressed(rt::Key::Right);
    // The press that started the run (Space on the start menu) is not its first tap.
    if ((frame().pressBegan() || arrow) && app().clock().frameCount() != runStartFrame_) tap();
}

void CubeEscapeMainScript::tap() {
    rt::GameObject* box = cube();
    frame().playEffect(playerTapSound);
    emitedPaticles = false;
    const rt::Vec3 p = box->transform().localPosition();
    distance = glm::distance(p, playerCheckPos);
    // Twice the half is the cube's full length, so at this distance nothing of it lies over the
    // crossing. With a length of 0.2, a miss of 0.25 ends the run, while 0.05 leaves 0.15.
    if (distance >= 2 * distanceCheckFactor) {
        endRun();
        return;
    }
    frame().addScore(1);
    if (distance > perfectWithin) {
        const float along = axis_ == 1 ? p.y : p.x;
        const float check = axis_ == 1 ? playerCheckPos.y : playerCheckPos.x;
        cut(distance, (along - check) * sign_ > 0);
    } else {
        // A near enough tap is moved exactly onto the crossing, so the cube loses nothing. The
        // sequence adds a second point to the one above.
        box->transform().setLocalPosition(playerCheckPos);
        startSequence(ScalePlayerAndTrack(), "ScalePlayerAndTrack");
    }
    // Comes after the cut or the snap, because the new track's check positions and width are taken
    // from the cube as it is now.
    turnOntoNewTrack();
}

// Takes `miss` off the cube along the track; what is left is the part over the crossing.
void CubeEscapeMainScript::cut(float miss, bool beyond) {
    rt::Transform& c = cube()->transform();
    rt::Vec3 s = c.localScale();
    rt::Vec3 p = c.localPosition();
    // These are references into s and p, so the writes further down change the vectors that are
    // finally given to the cube.
    float& size = axis_ == 1 ? s.y : s.x;
    float& centre = axis_ == 1 ? p.y : p.x;
    const float check = axis_ == 1 ? playerCheckPos.y : playerCheckPos.x;
    const float kept = size - miss;
    // With check 0.4, size 0.2 and a miss of 0.05 beyond, the cube covers 0.35 to 0.55 and the
    // crossing 0.3 to 0.5. The kept part is 0.15 long, centred at 0.425, covering 0.35 to 0.5; the
    // piece is centred at 0.525.
    const float keptCentre = beyond ? check + sign_ * (distanceCheckFactor - kept / 2) : check - sign_ * (distanceCheckFactor - kept / 2);
    // The piece cut off: beyond the crossing's far side, or short of its near side.
    const float pieceCentre = beyond ? centre + sign_ * (size / 2 - miss / 2) : centre - sign_ * (size / 2 - miss / 2);
    rt::Vec3 pieceAt = p;
    (axis_ == 1 ? pieceAt.y : pieceAt.x) = pieceCentre;
    size = kept;
    centre = keptCentre;
    // Read before the new scale is set, so this is still the uncut cube. The piece takes its share
    // of it: 0.05 of 0.2 is a quarter of the world length.
    const rt::Vec3 worldScale = c.lossyScale();
    rt::Vec2 pieceSize{std::abs(worldScale.x), std::abs(worldScale.y)};
    (axis_ == 1 ? pieceSize.y : pieceSize.x) *= miss / std::max(kept + miss, 1e-6f);
    const rt::Vec3 pieceWorld = c.parent() ? c.parent()->transformPoint(pieceAt) : pieceAt;
    c.setLocalScale(s);
    c.setLocalPosition(p);
    emitBurst();
    frame().playEffect(cutOffSound);
    dropCutPiece(pieceWorld, pieceSize);
}

void CubeEscapeMainScript::turnOntoNewTrack() {
    rt::GameObject* next = scene().resolve(newTrack);
    rt::GameObject* box = cube();
    if (!next || !box) return;
    currentTrack = newTrack;
    // The cube keeps its place in the world while its local values change to the new track's, so
    // setCheckPositions() has to follow.
    box->transform().setParent(&next->transform(), true);
    setCheckPositions(*next);
    const rt::Vec2 size = sizeOf(*next);
    // moveSpeed is in track lengths per second, so the same value is faster in the world on a
    // longer track; taking off a share for the length counters that.
    moveSpeed = 1 - std::max(size.x, size.y) / speedLengths;
    const rt::Vec2 cubeSize = sizeOf(*box);
    // The tap's points are already counted when a cube that has become too thin ends the run here.
    if (cubeSize.x < smallest || cubeSize.y < smallest) {
        endRun();
        return;
    }
    ++currentTrackIndex;
    frame().show(hint, false);
    // Tracks are hidden two turns behind the cube: at the second turn slot 0 goes and the track
    // just left stays. Hiding comes before GenerateNewTrack(), since in a pool of three that slot
    // would be switched on again at once.
    if (currentTrackIndex >= 2) {
        frame().show(tracks[static_cast<size_t>(trackToDeactivateIndex) % tracks.size()], false);
        ++trackToDeactivateIndex;
    }
    GenerateNewTrack();
}

void CubeEscapeMainScript::emitBurst() {
    // The upper bound of the integer range is left out of the draw, hence the 1 added to burstMax.
    if (playerParticles) playerParticles->emit(app().random().range(burstMin, burstMax + 1));
}

rt::Sequence CubeEscapeMainScript::ScalePlayerAndTrack() {
    frame().addScore(1);
    frame().playEffect(rightInCenter);
    if (rt::GameObject* burst = scene().resolve(scaleUpParticles)) {
        // The burst keeps its own size whatever shape the cube has been cut to.
        const rt::Vec3 s = cube()->transform().lossyScale();
        // The burst is a child of the cube, so dividing by the cube's scale cancels it. A cube of
        // 2 by 1 gives size 6 and a local scale of 3 by 6, which is 6 by 6 in the world.
        const float size = 3 * std::max(std::abs(s.x), std::abs(s.y));
        burst->transform().setLocalScale({size / std::max(std::abs(s.x), 1e-6f), size / std::max(std::abs(s.y), 1e-6f), 1});
        burst->setActive(true);
        invoke("DeactiateParticles", perfectBurstSeconds);
    }
    if (!cam) co_return;
    // Both goals are fixed from the size at this moment: the view first widens to one, then closes
    // in to the other, and the next perfect tap measures from the size it finds.
    const float target = cam->orthographicSize * zoomIn;
    const float out = cam->orthographicSize * zoomOut;
    while (cam->orthographicSize < out) {
        cam->orthographicSize = rt::moveTowards(cam->orthographicSize, out, zoomRate * static_cast<float>(app().clock().deltaTime()));
        co_await rt::nextFrame();
    }
    while (cam->orthographicSize > target) {
        cam->orthographicSize = rt::moveTowards(cam->orthographicSize, target, zoomRate * static_cast<float>(app().clock().deltaTime()));
        co_await rt::nextFrame();
    }
}

void CubeEscapeMainScript::DeactiateParticles() { frame().show(scaleUpParticles, false); }

void CubeEscapeMainScript::dropCutPiece(rt::Vec3 centre, rt::Vec2 size) {
    rt::GameObject* piece = scene().resolve(cutPiece);
    if (!piece) return;
    piece->transform().setPosition({centre.x, centre.y, centre.z - 0.01f});
    piece->transform().setLocalScale({size.x, size.y, 1});
    // The last fall left the alpha at 0, and cutPieceFall() would end at once without this reset.
    if (auto* look = piece->getComponent<rt::SpriteRenderer>()) look->color.a = 1;
    piece->setActive(true);
    // One object serves every piece, so a new cut takes it over in mid-fall; the old sequence must
    // stop or both would move and fade it.
    stopSequence("cutPieceFall");
    startSequence(cutPieceFall(), "cutPieceFall");
}

rt::Sequence CubeEscapeMainScript::cutPieceFall() {
    rt::GameObject* piece = scene().resolve(cutPiece);
    auto* look = piece ? piece->getComponent<rt::SpriteRenderer>() : nullptr;
    if (!look) co_return;
    while (look->color.a > 0) {
        const float dt = static_cast<float>(app().clock().deltaTime());
        // The fall speeds up as the piece fades: 6 * 0.2 = 1.2 units a second at full alpha,
        // nearing 7.2 at the end. The fade of 2 a second makes it last about half a second.
        piece->transform().translate({0, -cutPieceFallRate * dt * (1.2f - look->color.a), 0});
        look->color.a = std::max(0.0f, look->color.a - dt * 2);
        co_await rt::nextFrame();
    }
    piece->setActive(false);
}

void CubeEscapeMainScript::cycleBackground() {
    if (!cam || camColor.empty()) return;
    float& index = statics(app()).colorIndex;
    index += colorCycle * static_cast<float>(app().clock().deltaTime());
    if (index > 1) index = 0;
    const float at = index * static_cast<float>(camColor.size());
    // With four colours and an index of 0.6, at is 2.4, which blends colour 2 into colour 3 by
    // 0.4. The remainder keeps an index of exactly 1 in range and lets the last colour blend into
    // the first.
    const size_t from = static_cast<size_t>(at) % camColor.size();
    cam->backgroundColor = rt::lerp(camColor[from], camColor[(from + 1) % camColor.size()], at - std::floor(at));
}

// --- diamonds and the end -----------------------------------------------------------------------

void CubeEscapeMainScript::onTriggerEnter2D(rt::Collider2D& other) {
    if (other.gameObject().name() != "Diamond") return;
    other.gameObject().setActive(false);
    frame().addDiamonds(1);
    frame().playEffect(diamondCollectedSound);
}

void CubeEscapeMainScript::endRun() {
    if (rt::GameObject* box = cube()) {
        // The lost cube falls away as a cut piece does.
        const rt::Vec3 s = box->transform().lossyScale();
        // If a cut has just dropped a piece, the cube takes over that same object here.
        dropCutPiece(box->transform().position(), {std::abs(s.x), std::abs(s.y)});
        // Only the sprite is switched off; the cube object stays active with its children.
        if (auto* look = box->getComponent<rt::SpriteRenderer>()) look->setEnabled(false);
    }
    GameOver();
}

void CubeEscapeMainScript::GameOver() {
    // Stops update() at its gate, so the cube no longer moves and the run cannot end twice from
    // there.
    statics(app()).gameOn = false;
    frame().shakeCamera();
    frame().vibrate();
    frame().showGameOver();
    frame().playGameOverSound();
}

}  // namespace minigames
