/*
 * Runs the weapon stage: brings in the chosen weapon, shows its ammunition and handles the
 * vibration, automatic, flash and accessory toggles. onEnable starts waitload, which places the
 * scene and creates the weapon, and schedules a later check of the flash permission; update then
 * mirrors the shared game state on screen and reads presses. The toggles live in _TheGame's
 * statics, while the flash choice is also stored in the preferences and depends on the host's
 * camera permission.
 */
#include "weapons/toy_inst.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "host/host_bridge.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"
#include "runtime/ui/ui_text.h"
#include "shell/menu_holder_s.h"
#include "shell/the_game.h"
#include "weapons/body_control.h"
#include "weapons/firearm_control.h"
#include "weapons/stage_touch.h"

namespace weapons {

using namespace toy_inst_tuning;
namespace names = toy_inst_names;

float detectorOffset(float a) {
    const double wide = a;  // the lower bounds are compared in double precision
    if (wide > 1.91) return 12.91f;
    if (wide >= 1.7 && a <= 1.9f) return 11.8f;
    if (wide >= 1.55 && a <= 1.7f) return 10.63f;
    if (wide >= 1.28 && a <= 1.55f) return 9;
    return 11.8f;
}

_toyInst::Statics& _toyInst::statics(rt::App& app) { return app.shared().get<Statics>(); }

void _toyInst::awake() {
    // An object that fails to claim the single place stops here and binds none of the names below.
    // onEnable's delayed call asks for the first of them by name.
    if (!claimInstance()) return;
    clickSource_ = getComponent<rt::AudioSource>();
    bind("provereZaFlash", &_toyInst::provereZaFlash);
    bind("AskForCameraPremission", &_toyInst::AskForCameraPremission);
    bind("GivePremissionToCameraFromAS", &_toyInst::GivePremissionToCameraFromAS);
    bind("buildFunc", &_toyInst::buildFunc);
    bind("buildFunRemote", &_toyInst::buildFunRemote);
    bind("destroyResidue", &_toyInst::destroyResidue);
}

void _toyInst::onDestroy() { releaseInstance(); }

void _toyInst::onEnable() {
    if (auto* overlay = scene().find(names::bulletsText)) brojMetaka = overlay->getComponent<rt::UiText>();
    statics(app()).FlashTurnedOn = app().prefs().getInt(names::flashKey, 0);
    if (auto* hexagons = scene().find(names::hexParticle))
        if (auto* particles = hexagons->getComponent<rt::ParticleSystem>()) {
            particles->simulationSpeed = hexSpeed;
            particles->emissionEnabled = false;
        }
    // No real count to start from, so the first update writes the texts even when there are 0
    // bullets or grenades.
    shownBullets_ = shownGrenades_ = -1;
    startSequence(waitload(), "waitload");
    invoke("provereZaFlash", flashCheckDelay);
    if (auto* game = shell::_TheGame::Instance())
        if (auto* mark = scene().resolve(game->buildImg)) mark->setActive(false);
}

rt::Sequence _toyInst::waitload() {
    rt::Camera* camera = rt::Camera::main(scene());
    const float aspect = camera ? camera->aspect() : app().screen().aspect();
    if (camera)
        if (auto* gui = scene().resolve(guiObj)) {
            // Only x and y of the screen's origin corner are kept; the depth is replaced.
            rt::Vec3 corner = camera->screenToWorldPoint({0, 0, -1});
            corner.z = guiDepth;
            gui->transform().setPosition(corner);
        }
    if (auto* detector = scene().resolve(collidingDetector))
        detector->transform().setLocalPosition({detectorOffset(aspect), 0, 0});

    // ToyInt counts from 1, so weapon 3 is entry 2 of the list, and 0 becomes -1, which the range
    // check refuses.
    const int chosen = shell::_TheGame::statics(app()).ToyInt - 1;
    const auto* carousel = shell::menuHolderS::Instance();
    if (!carousel) {
        rt::logWarning("weapon stage: no carousel to take weapon ", chosen + 1, " from");
    } else if (chosen < 0 || chosen >= static_cast<int>(carousel->oruzjaPrefabs.size())) {
        rt::logWarning("weapon stage: weapon ", chosen + 1, " is not in the carousel's list of ",
                       carousel->oruzjaPrefabs.size());
    } else if (rt::GameObject* gun = scene().instantiate(carousel->oruzjaPrefabs[static_cast<size_t>(chosen)])) {
        gun->transform().setParent(&transform(), true);
        weapon_ = gun->id();
        // Decides where update reads the bullet count: from this class's statics for a
        // FirearmControl weapon, otherwise from BodyControl's.
        countsOwnBullets_ = gun->getComponent<FirearmControl>() != nullptr;
        // On narrower screens x and y scale the prefab's own size, while z becomes 1 whatever it
        // was.
        if (static_cast<double>(aspect) < keepScaleFrom) {
            const rt::Vec3 own = gun->transform().localScale();
            gun->transform().setLocalScale({narrowScaleX * own.x, narrowScaleY * own.y, 1});
        }
    }
    // Looked for in the weapon, hidden ones too: accessories start taken off.
    auto accessory = [&](const char* name) {
        // Searching inside the weapon keeps a like-named object elsewhere from being picked; the
        // whole scene is searched only when no weapon was created.
        rt::GameObject* gun = scene().resolve(weapon_);
        return gun ? findInTree(*gun, name) : scene().find(name);
    };
    if (auto* lamp = accessory(names::lamp)) buildObj = lamp->id();
    if (auto* sight = accessory(names::optika)) buildOpt = sight->id();
    shell::_TheGame::statics(app()).buildBo = false;
    co_await rt::seconds(settle);
}

// Counts of 0 and below blank the mesh, while the overlay text in update shows "0" for them.
void _toyInst::showCount(rt::TextMesh* mesh, int count) {
    if (mesh) mesh->text = count > 0 ? std::to_string(count) : std::string();
}

void _toyInst::light(rt::ObjectId lamp, bool on) {
    if (auto* object = scene().resolve(lamp); object && object->activeSelf() != on) object->setActive(on);
}

void _toyInst::update() {
    const Statics& s = statics(app());
    auto& game = shell::_TheGame::statics(app());
    // A firearm controller keeps its own count and publishes it; BodyControl's would be the last
    // body-driven weapon's.
    const int bullets = countsOwnBullets_ ? s.BrMetaka : BodyControl::statics(app()).bulletNum;
    // Text is rebuilt only when the count changes, not every frame.
    if (bullets != shownBullets_) {
        shownBullets_ = bullets;
        showCount(text, bullets);
        if (brojMetaka) brojMetaka->text = bullets > 0 ? std::to_string(bullets) : std::string("0");
    }
    // Without otherBullets the count is taken as 0, which blanks the grenade text.
    const int grenades = s.otherBullets && s.BrGranata > 0 ? s.BrGranata : 0;
    if (grenades != shownGrenades_) {
        shownGrenades_ = grenades;
        showCount(textOthBullets, grenades);
    }
    if (auto* controller = shell::_TheGame::Instance())
        if (auto* mark = scene().resolve(controller->vibrateImg); mark && mark->activeSelf() != game.vibrateB)
            mark->setActive(game.vibrateB);
    light(vibrateLamp, game.vibrateB);
    light(autoLamp, game.autoB);
    light(flashLamp, game.flashB);

    const rt::Input& input = app().input();
    // All that follows runs only in the frame a press begins. The lamps were set above, so a
    // toggle flipped below reaches them on the next update.
    if (!input.pressBegan()) return;
    const rt::GameObject* hit = pressedObject(scene(), input.pointerPosition());
    if (!hit) return;
    // Matches by name, not identity, so a pressed object that shares a toggle's name works as that
    // toggle.
    auto is = [&](rt::ObjectId id) {
        const rt::GameObject* toggle = scene().resolve(id);
        return toggle && toggle->name() == hit->name();
    };
    if (is(vibrate)) {
        click(vibratePitch);
        game.vibrateB = !game.vibrateB;
    }
    if (is(auto_)) {
        click(autoPitch);
        game.autoB = !game.autoB;
    }
    if (is(flash)) {
        click(flashPitch);
        // flashB is not flipped here as the other switches are, because the flash may first need
        // the camera permission.
        AskForCameraPremission();
    }
    if (is(build)) {
        click(buildPitch);
        // Flipped before the call, since buildFunc only applies the flag's current value.
        game.buildBo = !game.buildBo;
        buildFunc();
    }
}

void _toyInst::click(float pitch) {
    if (!clickSource_ || !clickSource_->isActiveAndEnabled()) return;
    clickSource_->pitch = pitch;
    clickSource_->play();
}

// Brings the toggle's sprite and both accessories in line with buildBo without changing it; a
// caller sets buildBo first. An accessory the weapon lacks is skipped.
void _toyInst::buildFunc() {
    auto& game = shell::_TheGame::statics(app());
    const bool on = game.buildBo;
    if (auto* toggle = scene().resolve(build))
        if (auto* sprite = toggle->getComponent<rt::SpriteRenderer>()) sprite->setEnabled(on);
    for (rt::ObjectId id : {buildOpt, buildObj})
        if (auto* accessory = scene().resolve(id)) accessory->setActive(on);
    game.buildBChanged = false;
}

void _toyInst::buildFunRemote() {
    click(buildPitch);
    buildFunc();
}

// --- the flash and its camera permission --------------------------------------------------------

void _toyInst::showFlash(bool on) {
    // Changes only the shown state. Callers keep FlashTurnedOn and the stored choice in step
    // themselves.
    shell::_TheGame::statics(app()).flashB = on;
    if (auto* game = shell::_TheGame::Instance())
        if (auto* mark = scene().resolve(game->flashImg)) mark->setActive(on);
}

void _toyInst::provereZaFlash() {
    Statics& s = statics(app());
    auto& prefs = app().prefs();
    s.FlashTurnedOn = prefs.getInt(names::flashKey, 0);
    // Without a host the last known permission stands.
    if (host::HostBridge::present()) s.hasCameraPremission = host::HostBridge::ask("HasCameraaPremission");
    if (s.hasCameraPremission) {
        // A stored value other than 0 or 1 leaves the shown state and the preferences untouched.
        if (s.FlashTurnedOn != 0 && s.FlashTurnedOn != 1) return;
        showFlash(s.FlashTurnedOn == 1);
        prefs.setInt(names::flashKey, s.FlashTurnedOn);
    } else {
        // No permission also wipes the stored choice, so a flash that was on does not come back by
        // itself when permission is given later.
        showFlash(false);
        s.FlashTurnedOn = 0;
        prefs.setInt(names::flashKey, 0);
    }
    prefs.flush();
}

// With permission this flips the stored choice: 1 becomes 0, anything else becomes 1. Without it
// nothing changes yet; the host is asked, and a "true" reaching GivePremissionToCameraFromAS turns
// the flash on.
void _toyInst::AskForCameraPremission() {
    Statics& s = statics(app());
    auto& prefs = app().prefs();
    s.FlashTurnedOn = prefs.getInt(names::flashKey, 0);
    if (s.hasCameraPremission) {
        s.FlashTurnedOn = s.FlashTurnedOn == 1 ? 0 : 1;
        showFlash(s.FlashTurnedOn == 1);
        prefs.setInt(names::flashKey, s.FlashTurnedOn);
        prefs.flush();
        return;
    }
    if (host::HostBridge::present()) host::HostBridge::call("RequestCameraPremission");
}

void _toyInst::GivePremissionToCameraFromAS(const std::string& itsBool) {
    // Read as a boolean is read: the word true or false in any case, blanks around it allowed.
    const auto first = itsBool.find_first_not_of(" \t\r\n");
    const auto last = itsBool.find_last_not_of(" \t\r\n");
    // " True" followed by a line break ends up as "true". Text of blanks alone becomes an empty
    // word and lands in the warning below.
    std::string word = first == std::string::npos ? std::string() : itsBool.substr(first, last - first + 1);
    // Taken as unsigned char because tolower is undefined for negative values.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char ch) { return std::tolower(ch); });
    Statics& s = statics(app());
    if (word == "true") {
        s.hasCameraPremission = true;
        s.FlashTurnedOn = 1;
        app().prefs().setInt(names::flashKey, 1);
        app().prefs().flush();
        showFlash(true);
    } else if (word == "false") {
        s.hasCameraPremission = false;
        showFlash(false);
    } else {
        rt::logWarning("weapon stage: the camera permission answer '", itsBool, "' is not true or false; ignored");
    }
}

// --- the way back -------------------------------------------------------------------------------

void _toyInst::destroyResidue() {
    // Every object of the scene, shown or hidden: a weapon's effects may sit anywhere.
    std::vector<rt::Transform*> open(scene().roots().begin(), scene().roots().end());
    // Walks the tree with its own stack, begun from a copy of the root list, so destroying a root
    // does not disturb the walk.
    while (!open.empty()) {
        rt::Transform* t = open.back();
        open.pop_back();
        rt::GameObject& object = t->gameObject();
        // Tested before the name, so a kept object stays even if its name contains "Effect", and
        // nothing below it is searched.
        if (object.compareTag(shell::keptTag)) continue;  // the effects panel and its button
        // Matches the word anywhere in the name, case included: "SmokeEffect2" goes, "effects"
        // stays. The children of a destroyed object are not visited.
        if (object.name().find("Effect") != std::string::npos) {
            scene().destroy(object);
            continue;
        }
        for (rt::Transform* child : t->children()) open.push_back(child);
    }
}

}  // namespace weapons
