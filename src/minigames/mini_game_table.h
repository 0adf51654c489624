#pragma once
// The thirteen mini-games as data: for each game its identity (controller, scene, orientation,
// analytics), its adverts and run counter, the features of its frame (sound switches, start wait,
// start-up sound, replay, second chance, watch-video button, game-over numbers) and its camera
// effects. MiniGameFrame reads its game's row and runs everything the games share from it; a
// game's own class holds only its rules.
//
// Rows are constants for the whole program; miniGameRow() hands out references that never dangle.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/core/screen.h"

namespace minigames {

enum class MiniGameId {
    StickHero, Stack, SpaceShooter, KnifeHit, GeometryDash, SnakeVsBlock, Football,
    Pong, BallShoot, BallJump, ChillySki, CubeEscape, DropTheBall,
};
inline constexpr size_t miniGameCount = 13;

// When "MiniGameStarted: <name>" goes to the host.
enum class StartAnalytics {
    EveryStartGame,    // at each run start
    ByTheGame,         // the game sends it itself (at the end of its own start sequence)
    ReloadedRunStart,  // when a scene reloaded by Replay starts its run
    AtReplay,          // in Replay, before the scene reloads
};

// What the scene does with the adverts when it is entered.
enum class EntryAdvert { None, ShowBanner, Interstitial, HideBannerThenInterstitial };

// Whether the banner is asked for again later in the visit.
enum class BannerAgain { Never, EveryStartGame, ReloadedRunStart };

// The moments of a visit the run counter listens to.
enum class CounterMoment {
    RunStart,    // StartGame
    SceneStart,  // the scene's entry (every reload too)
    Replay,      // Replay, before the reload
    GameOver,    // the run's end (the first game-over pass)
};

// Runs counted to space out interstitials. In memory (no key) the counter starts at -1 at scene
// entry; a stored counter is read from its key (default `readDefault`) when it moves.
struct CounterRule {
    const char* storedKey = nullptr;       // null: counted in memory
    CounterMoment countAt = CounterMoment::RunStart;  // +1 here (stored ones are written and flushed)
    CounterMoment testAt = CounterMoment::RunStart;   // tested here
    int showAbove = 1;                     // interstitial when the value exceeds it; value and key go to 0
    int readDefault = 0;                   // the key's default when it is read
    int copyStart = -1;                    // the controller's copy at scene entry
    bool replayStoresCopyPlusOne = false;  // KnifeHit: Replay writes copy + 1 instead of counting
};

// The interstitial of the go-home step.
enum class HomeAdvertWhen {
    Never,
    Always,
    CopyAbove0,    // the controller's copy of the counter is above 0
    StoredAbove0,  // the stored key, read now (default 0), is above 0
};
struct HomeAdvert {
    HomeAdvertWhen when = HomeAdvertWhen::CopyAbove0;
    bool resetsKey = false;  // the stored key (and the copy) go to 0 with the advert
};

enum class SoundSwitchesAt { Wake, FirstRun, StartSequence, ShortlyAfterWake };

enum class StartupSoundAtGameOver { Always, Never, GameDecides };
enum class AfterStartupSound { Nothing, HideBanner, CameraToOrigin };

enum class ReplayKind { InPlace, Reload, ReloadToStartPanel };

// How the game's class-wide `replay` flag lives.
enum class ReplayFlag {
    None,             // no flag (in-place games, Football)
    ClearedAtRun,     // set by Replay, cleared when the reloaded scene starts its run
    ClearedAtEnd,     // set by Replay, cleared at game over and at go home (BallJump)
};

enum class SecondChance {
    None,
    OneFrame,        // the step waits one frame and ends
    CountdownOffer,  // with a rewarded video ready, a 3-second offer with a draining fill
};

// What Continue (the offer's button) does.
enum class ContinueKind {
    None,          // no such operation
    DoesNothing,
    Finishes,      // hides the offer; FinishWatching after 1 s sets usedSecondChance and ends the run
    HidesOffer,    // hides the offer; FinishWatching does nothing
};

enum class WatchVideoKind {
    None,              // no button
    NoEffect,          // present; a press does nothing
    HiddenAfterPress,  // present; 0.5 s after a press the button and its caption hide
    CancelsDoubling,   // present; a press cancels a pending doubling
    ShownOnWin,        // shown on a one-player win only; a press does nothing
};

enum class GameOverNumbers {
    ScoreAndDiamonds,  // score / diamonds collected
    ScoreAndTenth,     // score / floor(score × 0.1)
    ScoreOnly,         // the diamond text is not written
    GameDecides,       // the game writes both (Football)
};

// Pausing a run (the back key over the game menu) and resuming it.
enum class PauseRule {
    KeepsGameOn,
    ClearsGameOnResumeUnlessOver,  // resume sets it again unless the game-over menu is shown
    ClearsGameOnResumeAlways,
};

struct CameraShake {
    float power = 0;    // world units, radius of the offset
    float seconds = 0;  // 0: the game never shakes
};

struct MiniGameRow {
    // --- identity ---
    MiniGameId id;
    std::string_view game;           // the game's name
    std::string_view controller;     // the class of its controller
    std::string_view scene;          // the scene it lives in
    int buildIndex;                  // the scene's build index
    rt::Orientation orientation;
    std::string_view adLabel;        // sent with "MiniGameADS" after every interstitial
    std::string_view analyticsName;  // "MiniGameStarted: " + this
    StartAnalytics startAnalytics;
    // --- adverts and the run counter ---
    EntryAdvert entryAdvert;
    BannerAgain bannerAgain;
    CounterRule counter;
    HomeAdvert homeAdvert;
    // --- frame features ---
    SoundSwitchesAt soundSwitchesAt;
    double startWait;                // seconds after the first run before the start sequence; 0: at once
    double startupSoundDelay;        // seconds the start-up sound step waits before its clip
    StartupSoundAtGameOver startupSoundAtGameOver;
    bool startupSoundFirstEntryOnly; // only while the first-entry flag is set (BallShoot)
    AfterStartupSound afterStartupSound;
    ReplayKind replay;
    ReplayFlag replayFlag;
    bool homeClearsReplay;           // the go-home step clears the replay flag
    SecondChance secondChance;
    ContinueKind continueKind;
    bool secondChanceOncePerVisit;   // usedSecondChance survives run starts (Pong)
    WatchVideoKind watchVideo;
    GameOverNumbers gameOverNumbers;
    PauseRule pause;
    bool homeByBuildIndex;           // loads build index 1 instead of "mainScene" (SnakeVsBlock)
    std::string_view homeOperation;  // the go-home operation's name
    // --- camera ---
    CameraShake shake;
    bool vibrates;

    bool countsInMemory() const { return counter.storedKey == nullptr; }
    bool replaysByReload() const { return replay != ReplayKind::InPlace; }
};

// Every row, StickHero first, in the order the games were designed in.
std::span<const MiniGameRow> miniGameRows();
const MiniGameRow& miniGameRow(MiniGameId id);
// The row whose scene is `scene`, if any.
const MiniGameRow* miniGameRowForScene(std::string_view scene);

}  // namespace minigames
