#pragma once
// The mini-game hub: the main scene's buttons that launch the mini-game scenes (and the jigsaw),
// a hidden shortcut to one game and a row of cross-promotion buttons.
//
// A launch (LoadScene with the button's number) sets the game's label and scene from the launch
// table, adjusts the banner, prepares the flags some games read, locks every hub button, sends
// "MiniGameStarted_MENU" at once and loads the scene one second later. A fresh hub unlocks its
// buttons 0.5 s after its first run. Every game comes back through its go-home step, which raises
// the class-wide `upaliMGames` and its stored twin; the main scene controller then opens a hub panel.
//
// One hub serves every hub panel of the scene (its `buttons` are all of theirs): a second hub that
// wakes while one is live destroys its own object. Scene content: `MiniGamesGO`, `buttons`.
// Operations by name: "LoadScene" (with a launch number; without one it is the delayed load),
// "checkForminiGames", "hidebaner", "FlurryLocation", "LoadMainScene", "LoadCubeJump",
// "OpenSiblingApp" (with its index in siblingApps()).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/singleton.h"
#include "runtime/core/object_id.h"

namespace rt {
class App;
}

namespace minigames {

namespace hub_tuning {
constexpr double loadDelay = 1.0;      // seconds from a press to the scene load
constexpr double unlockDelay = 0.5;    // seconds from the hub's first run to unlocked buttons
constexpr double panelDelay = 1.0;     // seconds before checkForminiGames shows the panel
constexpr int shortcutPresses = 20;    // presses of the hidden shortcut that open its game
}  // namespace hub_tuning

namespace hub_keys {
inline constexpr const char* upaliMGames = "upaliMGames";
inline constexpr const char* prviUlazStanje = "prviUlazStanje";
inline constexpr const char* noOfStartsKH = "noOfStartsKH";
}  // namespace hub_keys

struct HubLaunch {
    enum class Banner { None, Show, Hide };
    enum class Extra { None, BallShootFirstEntry, KnifeHitStarts };
    int number;               // the button's launch number
    std::string_view label;   // sent with "MiniGameStarted_MENU"
    std::string_view scene;   // loaded one second after the press
    Banner banner;
    Extra extra;
};

// The launch numbers 2 to 16 in the order of the hub's dispatch.
std::span<const HubLaunch> hubLaunches();
// Null for a number the hub has no game for.
const HubLaunch* hubLaunch(int number);

// The maker's other apps behind the cross-promotion buttons.
struct SiblingApp {
    std::string_view label;      // sent with "ClickToInstall"
    std::string_view packageId;  // its store page is the store prefix followed by this
    std::string_view title;      // what the button says
};
std::span<const SiblingApp> siblingApps();

class MiniGameSceneScript : public rt::Component, public rt::SingleInstance<MiniGameSceneScript> {
public:
    // Class-wide fields; they live as long as the App (the process), not the object.
    struct Statics {
        int upaliMGames = 0;         // 1: the main scene opens a hub panel when it is shown again
        bool prviUlazUIgru = false;  // BallShoot's first-entry flag
    };
    static Statics& statics(rt::App& app);
    // What every way back from a game does before it loads the main scene: the class-wide flag
    // and "upaliMGames" become 1, and the store is flushed.
    static void raiseHubFlag(rt::App& app);

    // --- scene content ---
    rt::ObjectId MiniGamesGO;            // the panel checkForminiGames shows
    std::vector<rt::ObjectId> buttons;   // every hub button, locked during a launch

    // --- state ---
    std::string miniGameName;  // the label of the game last launched
    std::string whichScene;    // the scene the delayed load opens
    int tapCount = 0;          // presses of the hidden shortcut since the hub woke

    void LoadScene(int sceneID);
    void LoadScene();
    void checkForminiGames();
    void hidebaner();
    void FlurryLocation(const std::string& loc);
    void LoadMainScene();
    void LoadCubeJump();
    void OpenSiblingApp(int index);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    rt::Sequence unlockAfterStart();
    rt::Sequence UpaliMGames1();
    void setButtonsInteractable(bool on);
    bool doomed_ = false;  // a second hub: destroys itself and does nothing else
};

}  // namespace minigames
