/*
 * Builds two object trees on demand, a bare stage object and a card for one weapon, and runs the
 * stage's behaviour. Registration hands both builders to the app's templates; once the stage is
 * enabled it instantiates the chosen weapon's template beneath itself. The choice comes from the
 * shell's ToyInt, read when the template is picked and again when the card is built. Flash state
 * is spread over the per-app Statics, a stored preference and an on-screen mark. A delayed check
 * settles it first, and after that the switch and the host's answer change it.
 */
#include "content/main/stage_placeholder.h"

#include <algorithm>
#include <cctype>

#include "content/kit/palette.h"
#include "content/kit/world_kit.h"
#include "content/kit/world_text.h"
#include "content/main/main_scene_art.h"
#include "content/main/weapon_pictures.h"
#include "content/main/weapon_roster.h"
#include "host/host_bridge.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"
#include "runtime/anim/tween.h"
#include "shell/text_manager.h"
#include "shell/the_game.h"

namespace content {
namespace {

using namespace rt;
namespace names = stage_placeholder_names;

constexpr float pictureWidth = 5.2f;   // world units the weapon picture may take on the card
constexpr float pictureHeight = 2.6f;  // world units
constexpr float cardDropFrom = 7;      // world units above its place the card falls in from
constexpr double cardDropSeconds = 0.6;

// ToyInt counts from 1 and the roster from 0, so ToyInt 3 gives position 2. A value out of range,
// such as 0 giving -1, falls back to position 0, so callers may index the roster with the result
// unchecked.
int chosenPosition(App& app) {
    const int position = shell::_TheGame::statics(app).ToyInt - 1;
    if (position < 0 || position >= weapon_roster::count) {
        logWarning("the stage was asked for weapon ", position + 1, "; showing the first one");
        return 0;
    }
    return position;
}

// A template builder receives only the scene and the parent, so the card looks up the chosen
// weapon itself.
GameObject& buildWeaponCard(Scene& scene, Transform* parent) {
    App& app = scene.app();
    const int position = chosenPosition(app);
    const SpriteAtlas& atlas = main_scene_art::artAtlas(scene);
    auto& root = scene.createObject(names::weaponTemplate, parent);
    auto& card = kit::sprite(scene, atlas, "Card", main_scene_art::names::card,
                             {.parent = &root.transform(), .at = {0, 0.2f, 0}, .order = 10});

    // The carousel's picture of the weapon, whichever way the player came (the carousel or the
    // quick pick, before the carousel ever woke).
    const auto& pictures = weaponMenuSprites(app).weapons;
    // With no picture for this position the card still gets its texts.
    if (position < static_cast<int>(pictures.size()) && pictures[position]) {
        auto& picture = kit::sprite(scene, "Picture", pictures[position],
                                    {.parent = &card.transform(), .at = {0, 0.45f, -0.01f}, .order = 11});
        const Vec2 size = pictures[position]->worldSize();
        // One factor for both axes keeps the proportions, and the smaller ratio keeps both limits:
        // a 10.4 by 2.6 picture gets min(0.5, 1) = 0.5 and shows as 5.2 by 1.3. The 0.01 floor
        // prevents a division by zero.
        const float fit = std::min(pictureWidth / std::max(size.x, 0.01f), pictureHeight / std::max(size.y, 0.01f));
        picture.transform().setLocalScale({fit, fit, 1});
    }
    // Name and promise on two short lines, clear of the spanner in the card's corner.
    kit::worldText(scene, card.transform(), "Caption", std::string(weaponRoster()[position].name),
                   {.at = {0, -1.3f, -0.02f}, .size = 0.5f, .order = 12});
    kit::worldText(scene, card.transform(), "ComingSoon", shell::TextManager::GetText("coming soon"),
                   {.at = {0, -1.9f, -0.02f}, .size = 0.34f, .color = palette::yellow, .order = 12});
    kit::worldText(scene, card.transform(), "Workbench", shell::TextManager::GetText("ON THE WORKBENCH"),
                   {.at = {0, 2.15f, -0.02f}, .size = 0.32f, .color = palette::yellow, .order = 12});
    return root;
}

GameObject& buildStage(Scene& scene, Transform* parent) {
    auto& root = scene.createObject(names::stageTemplate, parent);
    root.addComponent<StagePlaceholder>();
    return root;
}

}  // namespace

// Kept per App, so the permission and the flash state outlive a single stage.
StagePlaceholder::Statics& StagePlaceholder::statics(App& app) { return app.shared().get<Statics>(); }

std::string StagePlaceholder::weaponTemplateFor(App& app, int position) {
    const auto& roster = weaponRoster();
    if (position >= 0 && position < weapon_roster::count) {
        const std::string_view own = roster[position].templateName;
        // An empty name, the card's own name or an unregistered template all lead to the card. The
        // check runs at each spawn, so registering a weapon's template is enough to replace its
        // card.
        if (!own.empty() && own != names::weaponTemplate && app.templates().has(own)) return std::string(own);
    }
    return names::weaponTemplate;
}

void StagePlaceholder::awake() {
    // The claim comes first, so a stage that fails it binds none of these operations.
    if (!claimInstance()) return;
    bind("provereZaFlash", &StagePlaceholder::provereZaFlash);
    bind("AskForCameraPremission", &StagePlaceholder::AskForCameraPremission);
    bind("GivePremissionToCameraFromAS", &StagePlaceholder::GivePremissionToCameraFromAS);
    bind("destroyResidue", &StagePlaceholder::destroyResidue);
}

void StagePlaceholder::onEnable() {
    if (!isInstance()) return;  // a second stage only waits for its end
    Statics& s = statics(app());
    s.FlashTurnedOn = app().prefs().getInt(names::flashKey, 0);
    const int position = chosenPosition(app());
    // If nothing is instantiated, the steps below still run. A weapon without a sprite appears in
    // place; otherwise it starts 7 units above its current position and bounces down to it in 0.6
    // seconds.
    if (auto* weapon = scene().instantiate(weaponTemplateFor(app(), position), &transform())) {
        // The card drops onto the bench.
        if (weapon->getComponentInChildren<SpriteRenderer>())
            Tween::moveFrom(*weapon, {.position = weapon->transform().position() + Vec3(0, cardDropFrom, 0),
                                      .time = cardDropSeconds, .easing = Easing::EaseOutBounce});
    }
    // Runs by name, so it depends on the binding made in awake.
    invoke("provereZaFlash", stage_placeholder_tuning::flashCheckDelay);
    if (auto* game = shell::_TheGame::Instance())
        if (auto* mark = scene().resolve(game->buildImg)) mark->setActive(false);
    shell::_TheGame::statics(app()).buildBo = false;
}

void StagePlaceholder::update() {
    auto* game = shell::_TheGame::Instance();
    if (!game) return;
    // Polled every frame, so code that changes vibrateB need not notify the stage.
    if (auto* mark = scene().resolve(game->vibrateImg)) {
        const bool on = shell::_TheGame::statics(app()).vibrateB;
        if (mark->activeSelf() != on) mark->setActive(on);
    }
}

// Gives up the claim so that a later stage can take it.
void StagePlaceholder::onDestroy() { releaseInstance(); }

// Sets the shared flag even when the game or its mark is absent. Storing the preference is left to
// the callers.
void StagePlaceholder::showFlash(bool on) {
    shell::_TheGame::statics(app()).flashB = on;
    if (auto* game = shell::_TheGame::Instance())
        if (auto* mark = scene().resolve(game->flashImg)) mark->setActive(on);
}

void StagePlaceholder::provereZaFlash() {
    Statics& s = statics(app());
    auto& prefs = app().prefs();
    s.FlashTurnedOn = prefs.getInt(names::flashKey, 0);
    // Without a host the last known permission stands. It starts as false, so the check then
    // switches the flash off and stores 0.
    if (host::HostBridge::present()) s.hasCameraPremission = host::HostBridge::ask("HasCameraaPremission");
    if (s.hasCameraPremission) {
        if (s.FlashTurnedOn != 0 && s.FlashTurnedOn != 1) return;
        showFlash(s.FlashTurnedOn == 1);
        prefs.setInt(names::flashKey, s.FlashTurnedOn);
    } else {
        showFlash(false);
        s.FlashTurnedOn = 0;
        prefs.setInt(names::flashKey, 0);
    }
    prefs.flush();
}

void StagePlaceholder::AskForCameraPremission() {
    Statics& s = statics(app());
    auto& prefs = app().prefs();
    s.FlashTurnedOn = prefs.getInt(names::flashKey, 0);
    if (s.hasCameraPremission) {
        // A stored 1 becomes 0 and anything else becomes 1.
        s.FlashTurnedOn = s.FlashTurnedOn == 1 ? 0 : 1;
        showFlash(s.FlashTurnedOn == 1);
        prefs.setInt(names::flashKey, s.FlashTurnedOn);
        prefs.flush();
        return;
    }
    // Nothing is switched yet: the host answers later through GivePremissionToCameraFromAS, which
    // turns the flash on itself when the answer is yes.
    if (host::HostBridge::present()) host::HostBridge::call("RequestCameraPremission");
}

void StagePlaceholder::GivePremissionToCameraFromAS(const std::string& itsBool) {
    std::string word = itsBool;
    // Taking each character as unsigned matters because tolower is undefined for negative values.
    // "True" and "TRUE" both match below.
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
        logWarning("the camera permission answer '", itsBool, "' is not true or false; ignored");
    }
}

void StagePlaceholder::destroyResidue() {
    if (auto* game = shell::_TheGame::Instance()) game->destroyResidue();
}

// Register both together: weaponTemplateFor returns the card's name without checking that it is
// registered.
void registerStagePlaceholder(App& app) {
    app.templates().add(names::stageTemplate, buildStage);
    app.templates().add(names::weaponTemplate, buildWeaponCard);
}

}  // namespace content
