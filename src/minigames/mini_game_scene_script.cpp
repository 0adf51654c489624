/*
 * Launches the mini-games from the main scene and reopens the hub panel when a game returns. A
 * press looks its number up in a constant table and keeps the label and scene name on the hub; a
 * delayed second call of the same named operation then loads that scene. The buttons are locked in
 * between, because another press would overwrite the pending scene. The way back is remembered in
 * a class-wide flag and a stored twin, and the stored one decides whether the panel opens.
 */
#include "minigames/mini_game_scene_script.h"

#include <array>
#include <variant>

#include "ads/ad_manager.h"
#include "host/store_links.h"
#include "host/system_actions.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/singleton.h"
#include "runtime/ui/ui_button.h"

namespace minigames {
namespace {

using ads::AdManager;
using Banner = HubLaunch::Banner;
using Extra = HubLaunch::Extra;

// The numbers are button numbers, not build indices: Pong is launch 4 here but has build index 9
// in its row, so scenes load by name. 7 and 13 open the same scene under different labels.
// Banner::None leaves the banner as it is. The array size is fixed, so a removed row would leave a
// zeroed entry at the end unless the 15 is lowered too.
constexpr std::array<HubLaunch, 15> launches = {{
    {2, "StickHero", "StickHerooo", Banner::Show, Extra::None},
    {3, "Stack", "StackScene", Banner::Hide, Extra::None},
    {4, "Pong", "PongMini", Banner::Hide, Extra::None},
    {5, "SpaceDefender", "SpaceShooter", Banner::Hide, Extra::None},
    {6, "Football", "FootballScene", Banner::Hide, Extra::None},
    {7, "SnakeVBlock", "SnakeVsBlock", Banner::None, Extra::None},
    {8, "ChillySki", "ChillySki", Banner::None, Extra::None},
    {9, "BallShoot", "BallShoot", Banner::Show, Extra::BallShootFirstEntry},
    {10, "CubeEscape", "CubeEscape", Banner::Show, Extra::None},
    {11, "DropTheBall", "DropTheBall", Banner::None, Extra::None},
    {12, "GeometryDash", "GeometryDash", Banner::Show, Extra::None},
    {13, "SnakeVsBlock", "SnakeVsBlock", Banner::None, Extra::None},
    {14, "BallJump", "BallJump", Banner::None, Extra::None},
    {15, "KnifeHit", "KnifeHit", Banner::Show, Extra::KnifeHitStarts},
    {16, "JigsawMiniGame", "MainSceneJigsaw", Banner::Show, Extra::None},
}};

// A button passes its position in this array, so reordering the rows changes which app an existing
// button opens.
constexpr std::array<SiblingApp, 3> siblings = {{
    {"SniperRange", "com.blasterarcade.sniperrange", "Sniper Range"},
    {"PuzzleParty", "com.blasterarcade.puzzleparty", "Puzzle Party"},
    {"TinyRacers", "com.blasterarcade.tinyracers", "Tiny Racers"},
}};

constexpr const char* shortcutScene = "CubeEscape";

}  // namespace

std::span<const HubLaunch> hubLaunches() { return launches; }

// Searches by number because the numbers start at 2 and are not array positions. The pointer
// refers to the static table and never dangles.
const HubLaunch* hubLaunch(int number) {
    for (const HubLaunch& launch : launches)
        if (launch.number == number) return &launch;
    return nullptr;
}

std::span<const SiblingApp> siblingApps() { return siblings; }

MiniGameSceneScript::Statics& MiniGameSceneScript::statics(rt::App& app) { return app.shared().get<Statics>(); }

// Both copies are set because the class-wide one lasts only as long as the process.
void MiniGameSceneScript::raiseHubFlag(rt::App& app) {
    statics(app).upaliMGames = 1;
    app.prefs().setInt(hub_keys::upaliMGames, 1);
    app.prefs().flush();
}

void MiniGameSceneScript::awake() {
    // The claim comes first, so a second hub leaves before it binds operations or touches the
    // orientation, clock and banner.
    if (!claimInstance()) {
        doomed_ = true;
        return;
    }
    // One name for the launch with its number and for the delayed load without one.
    bindFn("LoadScene", [this](const rt::OpArg& arg) {
        // The button supplies a number and starts a launch; the delayed call supplies nothing and
        // performs the load.
        if (std::holds_alternative<std::monostate>(arg)) LoadScene();
        else LoadScene(rt::opArgInt(arg));
    });
    bind("checkForminiGames", &MiniGameSceneScript::checkForminiGames);
    bind("hidebaner", &MiniGameSceneScript::hidebaner);
    bind("FlurryLocation", &MiniGameSceneScript::FlurryLocation);
    bind("LoadMainScene", &MiniGameSceneScript::LoadMainScene);
    bind("LoadCubeJump", &MiniGameSceneScript::LoadCubeJump);
    bind("OpenSiblingApp", &MiniGameSceneScript::OpenSiblingApp);

    app().screen().setOrientation(rt::Orientation::Landscape);
    // A game left from its paused exit menu arrives with time stopped.
    app().clock().setTimeScale(1);
    AdManager::ShowBanner();
    tapCount = 0;
}

void MiniGameSceneScript::start() {
    if (doomed_) return;
    startSequence(unlockAfterStart(), "unlockAfterStart");
}

// Pairs with the claim in awake, so the hub of a later main scene can take the slot.
void MiniGameSceneScript::onDestroy() { releaseInstance(); }

rt::Sequence MiniGameSceneScript::unlockAfterStart() {
    co_await rt::seconds(hub_tuning::unlockDelay);
    setButtonsInteractable(true);
    AdManager::ShowBanner();
}

void MiniGameSceneScript::setButtonsInteractable(bool on) {
    for (rt::ObjectId id : buttons)
        if (rt::GameObject* object = scene().resolve(id))
            if (auto* button = object->getComponent<rt::UiButton>()) button->interactable = on;
}

void MiniGameSceneScript::LoadScene(int sceneID) {
    const HubLaunch* launch = hubLaunch(sceneID);
    if (launch) {
        miniGameName = launch->label;
        whichScene = launch->scene;
        if (launch->banner == Banner::Show) AdManager::ShowBanner();
        else if (launch->banner == Banner::Hide) AdManager::HideBanner();
        rt::PrefsStore& prefs = app().prefs();
        if (launch->extra == Extra::BallShootFirstEntry) {
            statics(app()).prviUlazUIgru = true;
            prefs.setInt(hub_keys::prviUlazStanje, 1);
            prefs.flush();
        } else if (launch->extra == Extra::KnifeHitStarts) {
            prefs.setInt(hub_keys::noOfStartsKH, 1);
        }
    } else {
        rt::logWarning("the hub has no game number ", sceneID);
    }
    setButtonsInteractable(false);
    if (!launch) return;
    // Passes no argument, so after the delay the binding picks the overload that loads whichScene,
    // set above.
    invoke("LoadScene", hub_tuning::loadDelay);
    AdManager::FlurryStackedEvent("MiniGameStarted_MENU", miniGameName);
}

void MiniGameSceneScript::LoadScene() { app().scenes().load(whichScene); }

void MiniGameSceneScript::checkForminiGames() {
    // A store that has never held the key reads as 1, so the panel opens then too.
    if (app().prefs().getInt(hub_keys::upaliMGames, 1) == 1) startSequence(UpaliMGames1(), "UpaliMGames1");
}

rt::Sequence MiniGameSceneScript::UpaliMGames1() {
    co_await rt::seconds(hub_tuning::panelDelay);
    if (rt::GameObject* panel = scene().resolve(MiniGamesGO)) panel->setActive(true);
    AdManager::HideBanner();
    statics(app()).upaliMGames = 0;
}

void MiniGameSceneScript::hidebaner() { AdManager::HideBanner(); }

void MiniGameSceneScript::FlurryLocation(const std::string& loc) { AdManager::FlurryStackedEvent("clickLocation", loc); }

void MiniGameSceneScript::LoadMainScene() {}

void MiniGameSceneScript::LoadCubeJump() {
    // Counts before comparing: press 19 does nothing and press 20 loads at once, without the
    // launch delay, the banner change or the start event.
    if (++tapCount >= hub_tuning::shortcutPresses) app().scenes().load(shortcutScene);
}

void MiniGameSceneScript::OpenSiblingApp(int index) {
    // The negative test must precede the cast, which would turn -1 into a huge index. Valid
    // indices are 0 to 2.
    if (index < 0 || static_cast<size_t>(index) >= siblings.size()) {
        rt::logWarning("the hub has no sibling app ", index);
        return;
    }
    const SiblingApp& sibling = siblings[static_cast<size_t>(index)];
    AdManager::FlurryStackedEvent("ClickToInstall", std::string(sibling.label));
    host::openWebAddress(host::SystemActions::desktop(),
                         std::string(host::store_links::storePagePrefix) + std::string(sibling.packageId));
}

}  // namespace minigames
