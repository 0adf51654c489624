#pragma once
// The frame every mini-game runs around its own rules, written once and driven by the game's row
// of the table (mini_game_table.h): scene entry (orientation, the stored sound switches "musicOn"
// and "effectsOn", the entry advert), the start sequence and its start menu, run starts with the
// run counter and the start analytics, the back key and the pause, game over with the
// second-chance step, the watch-video button, replay in place or by reloading the scene, and the
// go-home step that raises the hub's flag. It also keeps the run's score and diamonds, each game's
// best score under "best" + its scene's name, and the finger the game is played with.
//
// It sits on the game's controller object beside the game's own component, which implements
// MiniGameRules and calls the frame at the moments its own rules say (game over, camera effects).
// Menus and texts are scene content, found by the same names in every game: "StartMenu",
// "GameMenu", "ExitMenu", "GameOverMenu", "SecondChanceMenu" and the buttons "StartButton",
// "ReplayButton" that Space and Enter press.
//
// Operations by name: "StartGame", the go-home operation of the row ("GoHome", or "LoadScene"
// with 1), "ResumeGame", "PauseGame" (what the back key does in play), "WatchVideo",
// "PlayClickSound", "Replay" where the row reloads, "Continue" and "FinishWatching" where it has
// a second chance, and "DelayAddForWatchVideo".
#include <array>
#include <optional>

#include "minigames/mini_game_table.h"
#include "minigames/run_counter.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {
class App;
class AudioSource;
class UiImage;
class UiText;
}  // namespace rt

namespace minigames {

namespace frame_tuning {
constexpr double offerSeconds = 3;          // the second-chance offer's countdown
constexpr float offerFillPerSecond = 0.333333f;
constexpr double finishWatchingDelay = 1;   // seconds from Continue to FinishWatching
constexpr double watchVideoDelay = 0.5;     // seconds from a watch-video press to its follow-up
constexpr double soundSwitchesDelay = 0.09; // seconds after wake, for the rows that wait
constexpr int homeBuildIndex = 1;           // the main scene's build index
}  // namespace frame_tuning

namespace frame_keys {
inline constexpr const char* musicOn = "musicOn";
inline constexpr const char* effectsOn = "effectsOn";
inline constexpr const char* bestPrefix = "best";  // + the scene's name: the game's best score
}  // namespace frame_keys

// What a game's own class gives the frame.
class MiniGameRules {
public:
    virtual ~MiniGameRules() = default;
    // The start sequence: record the start positions the game needs.
    virtual void recordStart() {}
    // A run starts: the frame has shown the game menu and zeroed the score; reset the run.
    virtual void resetRun() = 0;
    // The game's game over. The second-chance step calls it again for its second pass.
    virtual void GameOver() {}
    // The second-chance offer's button was pressed.
    virtual void onContinue() {}
    // Whether the buttons' "PlayClickSound" clicks now (the back key always clicks).
    virtual bool buttonsClick() const { return true; }
};

class MiniGameFrame : public rt::Component {
public:
    // Class-wide: each game's `replay` flag outlives the reload it asks for.
    struct Statics {
        std::array<bool, miniGameCount> replay{};
    };
    static Statics& statics(rt::App& app);

    explicit MiniGameFrame(MiniGameId id);
    const MiniGameRow& row() const { return row_; }

    // --- scene content (any of them may be left empty) ---
    rt::ObjectId startMenu, gameMenu, exitMenu, gameOverMenu, secondChanceMenu;
    rt::ObjectId startButton, replayButton;    // pressed by Space and Enter
    rt::ObjectId watchVideoButton, watchVideoText;
    rt::ObjectId newBestBadge;                 // shown on the game-over menu after a new best
    rt::UiImage* secondChanceFill = nullptr;
    rt::UiText* scoreText = nullptr;           // in play
    rt::UiText* diamondText = nullptr;         // in play
    rt::UiText* gameOverCoindDispay = nullptr;
    rt::UiText* gameOverDiamondDispay = nullptr;
    rt::UiText* bestText = nullptr;            // on the game-over menu
    rt::UiText* startBestText = nullptr;       // on the start menu
    rt::AudioSource* effectsAsrc = nullptr;    // every effect, as one-shots
    rt::AudioSource* musicAsrc = nullptr;      // the looping music
    rt::AudioClipPtr clickSound, menuInSound, gameOverSound, newBestSound;

    // --- the run ---
    bool gameOn = false;             // a run is in play
    bool usedSecondChance = false;
    int score() const { return score_; }
    int diamonds() const { return diamonds_; }
    void setScore(int value);
    void addScore(int points);
    // Adds to the run's score without touching the in-play display (the next change shows it).
    void addScoreUnshown(int points) { score_ += points; }
    void addDiamonds(int count);
    int best() const;
    // The in-memory run counter, or the controller's copy of its stored one.
    int numberOfReplays() const { return counter_ ? counter_->copy() : -1; }
    bool replayFlag() const;

    // --- operations bound by name ---
    void StartGame();
    void GoHome();
    void ResumeGame();
    void PauseGame();
    void WatchVideo();
    void PlayClickSound();
    void Replay();
    void Continue();
    void FinishWatching();
    void DelayAddForWatchVideo();

    // --- for the game's rules ---
    // The first game-over pass of a second-chance game ends play and starts the step, which
    // calls the rules' GameOver again: true means "do not show the game-over menu now".
    bool secondChancePass();
    // The frame's part of game over: play stops, the game-over menu shows the run's numbers and
    // the best score, and the start-up sound step starts where the row says so. The game-over
    // sound is the game's to play (playGameOverSound), when its fall or crash happens.
    void showGameOver();
    void playGameOverSound();
    void playEffect(const rt::AudioClipPtr& clip);
    // The start-up sound step (the rows where the game decides call it themselves).
    void startupSoundStep();
    // "MiniGameStarted: <name>" to the host.
    void sendStartAnalytics();
    // The camera table's effects, through the scene's CameraFollow.
    void shakeCamera();
    void vibrate();
    bool shown(rt::ObjectId id) const;
    void show(rt::ObjectId id, bool on);

    // The finger the game is played with: the pointer pressed anywhere but on the UI, or one of
    // the keys Space, Enter and Up; none while the exit menu shows. Valid for the whole frame,
    // fixed steps included.
    bool pressBegan();
    bool pressHeld();
    bool pressEnded();
    // The pointer alone, keys left out: held after it went down off the UI (its position is then
    // the finger's).
    bool pointerHeld();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void bindOperations();
    void sceneEntry();
    void applySoundSwitches();
    rt::Sequence entryAfterWake();
    rt::Sequence startSequenceAfterWait();
    void runStartSequence();
    rt::Sequence WindDelaySound();
    rt::Sequence ActivateSecondChance();
    void showInterstitial();
    void backKey();
    void pressWithKeyboard();
    void refreshDisplays();
    void showNumbers();
    void refreshFinger();
    MiniGameRules* rules();

    const MiniGameRow& row_;
    std::optional<RunCounter> counter_;  // made at awake, when the store can be reached
    MiniGameRules* rules_ = nullptr;
    bool rulesMissingLogged_ = false;
    int score_ = 0;
    int diamonds_ = 0;
    bool startedByReplay_ = false;  // this run was started by the replay flag of a reload
    // The finger, worked out once a frame.
    uint64_t fingerFrame_ = ~uint64_t{0};
    bool pointerInPlay_ = false;
    bool began_ = false, held_ = false, ended_ = false;
    uint64_t keysUsedFrame_ = ~uint64_t{0};  // the frame in which a key pressed a menu button
};

}  // namespace minigames
