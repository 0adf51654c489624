/*
 * Carries one slab from its slide to its placement. A press seen in update is held until
 * fixedUpdate, which moves the slab first and then judges it once by its local offset. The verdict
 * snaps, trims or drops the slab, while score, sounds and effects go through StackMain. Delayed
 * calls then ask for the next slab or end the run, and the last of them also removes the script.
 */
#include "minigames/stack/cube_script.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_manager.h"
#include "minigames/camera_follow.h"
#include "minigames/stack/stack_main.h"
#include "runtime/core/app.h"
#include "runtime/core/move_towards.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/mesh_renderer.h"

namespace minigames {

using namespace stack_tuning;

namespace {
constexpr float pieceGap = 0.001f;  // slab widths
}  // namespace

// The miss test looks at the sliding axis alone, while perfect needs both axes. A slab sliding
// along x that stops at (0.01, 0.1) is therefore cut, not perfect.
Placement judgePlacement(float x, float z, bool alongX) {
    if ((alongX && std::abs(x) >= 1) || (!alongX && std::abs(z) >= 1)) return Placement::Miss;
    if (std::abs(x) <= perfectWithin && std::abs(z) <= perfectWithin) return Placement::Perfect;
    return Placement::Cut;
}

Cut cutAt(float d) {
    Cut out;
    out.k = std::clamp(std::abs(1 - std::abs(d)), 0.0f, 1.0f);
    if (d > 0) {
        out.slabAt = 0.5f - 0.5f * out.k;
        out.pieceAt = 0.5f * (1 - out.k) + 0.5f;
    } else {
        out.slabAt = 0.5f * out.k - 0.5f;
        out.pieceAt = -0.5f * (1 - out.k) - 0.5f;
    }
    return out;
}

void CubeScript::awake() {
    // The delayed calls below use these same strings, so a name must change in both places.
    bind("GenerateNext", &CubeScript::GenerateNext);
    bind("GenerateNextIfCenter", &CubeScript::GenerateNextIfCenter);
    bind("KillFallOff", &CubeScript::KillFallOff);
    bind("GameOver", &CubeScript::GameOver);
    bind("cameraBack", &CubeScript::cameraBack);
    if (!thisMesh) thisMesh = getComponent<rt::MeshRenderer>();
}

void CubeScript::start() {
    target = firstTarget;
    const rt::GameObject* first = scene().resolve(firstTarget);
    // The first end's place within its parent tells the axis: a local z of 0 means a path along x.
    // A missing end counts as x.
    scaleInX = !first || first->transform().localPosition().z == 0;
    canClick = true;
    move = true;
    ads::AdManager::ShowBanner();
}

void CubeScript::update() {
    StackMain* game = StackMain::Instance(app());
    MiniGameFrame* frame = game ? game->frame() : nullptr;
    // Presses made while the clock is stopped or the exit menu is up are not queued, so they
    // cannot place the slab once play goes on.
    if (!canClick || !frame || app().clock().timeScale() <= 0 || frame->shown(frame->exitMenu)) return;
    if (frame->pressBegan()) pressQueued_ = true;
}

void CubeScript::fixedUpdate() {
    slide();
    if (!pressQueued_) return;
    pressQueued_ = false;
    if (!canClick) return;
    // Closed before judging, so a later press cannot place the same slab again.
    canClick = false;
    judge();
}

void CubeScript::slide() {
    if (!move) return;
    const rt::GameObject* first = scene().resolve(firstTarget);
    const rt::GameObject* second = scene().resolve(secondTarget);
    if (!first || !second) return;
    const rt::Vec3 at = transform().position();
    // Measured on the ground plane, where the path lies.
    auto flatDistance = [&](const rt::GameObject& end) {
        const rt::Vec3 p = end.transform().position();
        return std::hypot(p.x - at.x, p.z - at.z);
    };
    // Turning depends on nearness, not arrival, so the slab heads back up to 2 world units short
    // of an end. Between the two zones the target stays as it was.
    if (flatDistance(*first) <= turnWithin) target = secondTarget;
    else if (flatDistance(*second) <= turnWithin) target = firstTarget;
    const rt::GameObject* heading = scene().resolve(target);
    if (!heading) return;
    const rt::Vec3 goal = heading->transform().position();
    const float step = StackMain::statics(app()).cubeSpeed * static_cast<float>(app().clock().deltaTime());
    transform().setPosition(rt::moveTowards(at, {goal.x, at.y, goal.z}, step));
}

void CubeScript::judge() {
    StackMain* game = StackMain::Instance(app());
    if (game) game->hideHint();
    const rt::Vec3 local = transform().localPosition();
    switch (judgePlacement(local.x, local.z, scaleInX)) {
        // A miss leaves here without scoring and stops the slide itself.
        case Placement::Miss: miss(local.x, local.z); return;
        case Placement::Perfect: perfect(); break;
        case Placement::Cut: cut(scaleInX ? local.x : local.z); break;
    }
    if (game) game->AddOneScore();
    move = false;
}

void CubeScript::miss(float x, float z) {
    // An overhang towards +x or -z is drawn behind the tower, one towards -x or +z in front. The
    // piece in cut() follows the same split.
    fallOffRenderOreder = ((scaleInX && x > 0) || (!scaleInX && z <= 0)) ? missBehind : missInFront;
    if (StackMain* game = StackMain::Instance(app())) game->StackFallen();
    if (thisMesh) thisMesh->sortingOrder += fallOffRenderOreder;
    // Straight down: no spin, no drift.
    auto& body = gameObject().addComponent<rt::Rigidbody>();
    body.freeze = {.positionX = true, .positionZ = true, .rotationX = true, .rotationY = true, .rotationZ = true};
    invoke("GameOver", gameOverDelay);
    move = false;
}

void CubeScript::perfect() {
    // Snapped before perfectAt reads the world position, so the sparkle appears at the centred
    // place.
    transform().setLocalPosition({0, 1, 0});
    if (StackMain* game = StackMain::Instance(app())) {
        game->StackInCenter();
        game->perfectAt(transform().position());
    }
    // There is no piece to wait for, so the call that brings the next slab also removes the
    // script.
    invoke("GenerateNextIfCenter", nextSlabDelay);
}

void CubeScript::cut(float d) {
    StackMain* game = StackMain::Instance(app());
    const Cut c = cutAt(d);
    rt::Transform* below = transform().parent();
    // The piece becomes a sibling of this slab, so the values from cutAt fit it without
    // conversion. Without a controller there is no piece, but the slab is still trimmed.
    rt::GameObject* piece = game ? scene().instantiate(game->cubeFalloffPrefab, below) : nullptr;
    rt::Vec3 scale = transform().localScale();
    rt::Vec3 at = transform().localPosition();
    if (scaleInX) {
        scale.x = std::abs(c.k * scale.x);
        at.x = c.slabAt;
    } else {
        scale.z = std::abs(c.k * scale.z);
        at.z = c.slabAt;
    }
    const rt::Vec3 slabAt = transform().localPosition();
    transform().setLocalScale(scale);
    transform().setLocalPosition(at);
    if (piece) {
        fallOff = piece->id();
        rt::Transform& t = piece->transform();
        t.setLocalRotation(rt::Quat(1, 0, 0, 0));
        // A hair off the slab below's side, so that the two faces do not flicker through each other
        // while the piece falls past it.
        const float pieceAt = c.pieceAt + (d > 0 ? pieceGap : -pieceGap);
        if (scaleInX) {
            // GenerateCube gives the slab a local scale of 1, so what is missing from 1 after the
            // trim is the width cut off.
            t.setLocalScale({1 - scale.x, 1, 1});
            t.setLocalPosition({pieceAt, slabAt.y, slabAt.z});
        } else {
            t.setLocalScale({1, 1, 1 - scale.z});
            t.setLocalPosition({slabAt.x, slabAt.y, pieceAt});
        }
        const int offset = scaleInX ? (d > 0 ? missBehind : missInFront) : (d > 0 ? missInFront : missBehind);
        if (auto* renderer = piece->getComponent<rt::MeshRenderer>()) {
            renderer->setSharedMaterial(game->cubeMat);
            renderer->sortingOrder += offset;
        }
        SetFallofColor(*piece);
    }
    if (game) game->PlayStackInPlace();
    // The next slab is due after 1 second and KillFallOff after 2, so the script is still there to
    // ask for it.
    invoke("GenerateNext", nextSlabDelay);
    invoke("KillFallOff", fallOffLife);
}

void CubeScript::SetFallofColor(rt::GameObject& cube) {
    // The three colours were copied into this script by GenerateCube, so the piece matches its
    // slab.
    if (auto* renderer = cube.getComponent<rt::MeshRenderer>()) paintSlab(*renderer, {leftColor, topColor, rightColor});
}

void CubeScript::GenerateNext() {
    if (StackMain* game = StackMain::Instance(app())) game->GenerateCube();
}

void CubeScript::GenerateNextIfCenter() {
    GenerateNext();
    removeSelf();
}

void CubeScript::KillFallOff() {
    // Looked up by id, so a piece that was not made or is already gone is skipped.
    if (rt::GameObject* piece = scene().resolve(fallOff)) scene().destroy(*piece);
    removeSelf();
}

void CubeScript::GameOver() {
    if (StackMain* game = StackMain::Instance(app())) game->GameOver();
    removeSelf();
}

void CubeScript::cameraBack() {
    if (CameraFollow* camera = CameraFollow::Instance(app())) camera->transform().setPosition({0, 3.19f, -23.23f});
}

void CubeScript::removeSelf() { scene().destroy(*this); }

}  // namespace minigames
