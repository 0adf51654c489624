/*
 * Links the skier's triggers to ChillySkiMain, which decides what each contact is worth, and shows
 * the popups from a pool filled in start(). Without a controller contacts are ignored; without a
 * usable template the pool stays empty and play goes on without popups.
 */
#include "minigames/chillyski/chilly_ski_player.h"

#include "minigames/chillyski/chilly_ski_main.h"
#include "runtime/core/log.h"
#include "runtime/core/scene.h"
#include "runtime/physics/collider2d.h"
#include "runtime/render/camera.h"

namespace minigames {

void ChillySkiPlayer::start() {
    if (rt::Camera* camera = rt::Camera::main(scene())) mainScript = camera->getComponent<ChillySkiMain>();
    if (!mainScript) rt::logError("ChillySki's skier finds no ChillySkiMain on the main camera");
    popups_.reserve(chilly_ski_tuning::popupCount);
    for (int i = 0; i < chilly_ski_tuning::popupCount && !bonusPrefab.empty(); ++i) {
        rt::GameObject* popup = scene().instantiate(bonusPrefab);
        if (!popup) break;
        popup->setActive(false);
        popups_.push_back(popup->id());
    }
}

void ChillySkiPlayer::showPopup(rt::Vec3 at) {
    if (popups_.empty()) return;
    rt::GameObject* popup = scene().resolve(popups_[nextPopup_]);
    // The index runs in a ring: with 12 popups, slot 11 is followed by slot 0. It moves on before
    // the null check, so a popup that no longer exists costs one display and does not block the
    // rest.
    nextPopup_ = (nextPopup_ + 1) % popups_.size();
    if (!popup) return;
    popup->setActive(false);  // a popup still rising starts again here
    popup->transform().setPosition(at);
    popup->setActive(true);
}

void ChillySkiPlayer::onTriggerEnter2D(rt::Collider2D& other) {
    if (!mainScript) return;
    rt::GameObject& object = other.gameObject();
    const std::string& name = object.name();
    if (name == "Diamond") {
        mainScript->onDiamond(object);
    } else if (name == "LeftWall" || name == "RightWall" || name == "Death") {
        mainScript->onCrash();
    } else if (name == "Border") {
        // The offset of -1 in z brings the popup nearer the camera than the marker.
        if (mainScript->onMarker()) showPopup(object.transform().position() + rt::Vec3(0, 0, -1));
    }
}

}  // namespace minigames
