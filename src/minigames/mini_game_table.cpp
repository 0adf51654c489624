/*
 * Holds the fixed differences between the mini-games as one constant row per game, so that the
 * shared frame can run them all from data. Rows are reached by id, which is a plain array index,
 * or by scene name, which is a search; a compile-time check keeps the order that the id lookup
 * relies on. Nothing here changes at run time, so rows can be shared by reference without copying.
 * Run counts, replay flags and scores live with the frame, its statics or the store.
 */
#include "minigames/mini_game_table.h"

namespace minigames {
namespace {

using rt::Orientation;
using Id = MiniGameId;
using An = StartAnalytics;
using EA = EntryAdvert;
using BA = BannerAgain;
using CM = CounterMoment;
using HA = HomeAdvertWhen;
using SS = SoundSwitchesAt;
using SG = StartupSoundAtGameOver;
using AS = AfterStartupSound;
using RK = ReplayKind;
using RF = ReplayFlag;
using SC = SecondChance;
using CK = ContinueKind;
using WV = WatchVideoKind;
using GN = GameOverNumbers;
using PR = PauseRule;

// Runs counted in memory, +1 a run; an interstitial once the count passes `above`.
constexpr CounterRule perRun(int above) { return {.showAbove = above}; }

// Replay and counter columns go together. A row that replays in place counts runs in memory with
// perRun, while a row that reloads the scene names a storedKey, because the frame and its
// in-memory counter are rebuilt with the scene. KnifeHit's key "noOfStartsKH" is also written by
// the hub, which sets it to 1 on launch, so both spellings must match. With showAbove 1 a count of
// 1 shows no advert and 2 does; SpaceShooter's perRun(0) already passes at 1. Designated
// initializers must follow the field order of MiniGameRow, and an omitted field silently takes its
// default.
constexpr std::array<MiniGameRow, miniGameCount> rows = {{
    {.id = Id::StickHero, .game = "StickHero", .controller = "StickHeroScript", .scene = "StickHerooo", .buildIndex = 2,
     .orientation = Orientation::Portrait, .adLabel = "StickHero", .analyticsName = "StickHero",
     .startAnalytics = An::EveryStartGame,
     .entryAdvert = EA::ShowBanner, .bannerAgain = BA::EveryStartGame, .counter = perRun(1), .homeAdvert = {HA::CopyAbove0},
     .soundSwitchesAt = SS::Wake, .startWait = 0.15, .startupSoundDelay = 0.2, .startupSoundAtGameOver = SG::Always,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::Nothing, .replay = RK::InPlace, .replayFlag = RF::None,
     .homeClearsReplay = false, .secondChance = SC::None, .continueKind = CK::None,
     .secondChanceOncePerVisit = false, .watchVideo = WV::NoEffect, .gameOverNumbers = GN::ScoreAndDiamonds, .pause = PR::KeepsGameOn,
     .homeByBuildIndex = false, .homeOperation = "GoHome", .shake = {}, .vibrates = true},
    {.id = Id::Stack, .game = "Stack", .controller = "StackMain", .scene = "StackScene", .buildIndex = 3,
     .orientation = Orientation::Portrait, .adLabel = "Stack", .analyticsName = "Stack",
     .startAnalytics = An::EveryStartGame,
     .entryAdvert = EA::Interstitial, .bannerAgain = BA::Never, .counter = perRun(1), .homeAdvert = {HA::CopyAbove0},
     .soundSwitchesAt = SS::Wake, .startWait = 0.1, .startupSoundDelay = 0.2, .startupSoundAtGameOver = SG::Always,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::Nothing, .replay = RK::InPlace, .replayFlag = RF::None,
     .homeClearsReplay = false, .secondChance = SC::None, .continueKind = CK::None,
     .secondChanceOncePerVisit = false, .watchVideo = WV::HiddenAfterPress, .gameOverNumbers = GN::ScoreAndTenth,
     .pause = PR::KeepsGameOn, .homeByBuildIndex = false, .homeOperation = "GoHome", .shake = {}, .vibrates = true},
    {.id = Id::SpaceShooter, .game = "SpaceShooter", .controller = "SpaceShooterScript", .scene = "SpaceShooter",
     .buildIndex = 4, .orientation = Orientation::Portrait, .adLabel = "SpaceShooter", .analyticsName = "SpaceShooter",
     .startAnalytics = An::ByTheGame,
     .entryAdvert = EA::HideBannerThenInterstitial, .bannerAgain = BA::Never, .counter = perRun(0), .homeAdvert = {HA::CopyAbove0},
     .soundSwitchesAt = SS::Wake, .startWait = 0.1, .startupSoundDelay = 1.5, .startupSoundAtGameOver = SG::Always,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::HideBanner, .replay = RK::InPlace,
     .replayFlag = RF::None, .homeClearsReplay = false, .secondChance = SC::OneFrame, .continueKind = CK::DoesNothing,
     .secondChanceOncePerVisit = false, .watchVideo = WV::None, .gameOverNumbers = GN::ScoreAndDiamonds,
     .pause = PR::ClearsGameOnResumeUnlessOver, .homeByBuildIndex = false, .homeOperation = "GoHome",
     .shake = {0.14f, 0.75f}, .vibrates = true},
    {.id = Id::KnifeHit, .game = "KnifeHit", .controller = "KnifeMainScript", .scene = "KnifeHit", .buildIndex = 5,
     .orientation = Orientation::Portrait, .adLabel = "KnifeHit", .analyticsName = "KnifeHit",
     .startAnalytics = An::ReloadedRunStart,
     .entryAdvert = EA::ShowBanner, .bannerAgain = BA::ReloadedRunStart,
     .counter = {.storedKey = "noOfStartsKH", .countAt = CM::Replay, .testAt = CM::GameOver, .showAbove = 1,
                 .readDefault = 0, .copyStart = 1, .replayStoresCopyPlusOne = true},
     .homeAdvert = {HA::StoredAbove0, true},
     .soundSwitchesAt = SS::FirstRun, .startWait = 0, .startupSoundDelay = 0.2, .startupSoundAtGameOver = SG::Always,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::Nothing, .replay = RK::Reload, .replayFlag = RF::ClearedAtRun,
     .homeClearsReplay = true, .secondChance = SC::None, .continueKind = CK::None,
     .secondChanceOncePerVisit = false, .watchVideo = WV::NoEffect, .gameOverNumbers = GN::ScoreOnly, .pause = PR::KeepsGameOn,
     .homeByBuildIndex = false, .homeOperation = "GoHome", .shake = {}, .vibrates = false},
    {.id = Id::GeometryDash, .game = "GeometryDash", .controller = "GeometryDashMain", .scene = "GeometryDash",
     .buildIndex = 6, .orientation = Orientation::Landscape, .adLabel = "GeometryDash", .analyticsName = "GeometryDash",
     .startAnalytics = An::AtReplay,
     .entryAdvert = EA::ShowBanner, .bannerAgain = BA::ReloadedRunStart,
     .counter = {.storedKey = "brojacReklamaGD", .countAt = CM::SceneStart, .testAt = CM::SceneStart, .showAbove = 1,
                 .readDefault = 0, .copyStart = 0},
     .homeAdvert = {HA::CopyAbove0, true},
     .soundSwitchesAt = SS::Wake, .startWait = 0, .startupSoundDelay = 0.2, .startupSoundAtGameOver = SG::Always,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::Nothing, .replay = RK::Reload, .replayFlag = RF::ClearedAtRun,
     .homeClearsReplay = true, .secondChance = SC::None, .continueKind = CK::None,
     .secondChanceOncePerVisit = false, .watchVideo = WV::CancelsDoubling, .gameOverNumbers = GN::ScoreAndTenth,
     .pause = PR::KeepsGameOn, .homeByBuildIndex = false, .homeOperation = "GoHome", .shake = {0.14f, 0.75f},
     .vibrates = true},
    {.id = Id::SnakeVsBlock, .game = "SnakeVsBlock", .controller = "SnakeCamControl", .scene = "SnakeVsBlock",
     .buildIndex = 7, .orientation = Orientation::Portrait, .adLabel = "SnakeVBlock", .analyticsName = "SnakeVBlock",
     .startAnalytics = An::EveryStartGame,
     .entryAdvert = EA::None, .bannerAgain = BA::Never, .counter = perRun(1), .homeAdvert = {HA::CopyAbove0},
     .soundSwitchesAt = SS::Wake, .startWait = 0.1, .startupSoundDelay = 0.2, .startupSoundAtGameOver = SG::Always,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::Nothing, .replay = RK::InPlace, .replayFlag = RF::None,
     .homeClearsReplay = false, .secondChance = SC::CountdownOffer, .continueKind = CK::HidesOffer,
     .secondChanceOncePerVisit = false, .watchVideo = WV::None, .gameOverNumbers = GN::ScoreAndDiamonds,
     .pause = PR::ClearsGameOnResumeUnlessOver, .homeByBuildIndex = true, .homeOperation = "LoadScene", .shake = {},
     .vibrates = false},
    {.id = Id::Football, .game = "Football", .controller = "FootballScript", .scene = "FootballScene", .buildIndex = 8,
     .orientation = Orientation::Landscape, .adLabel = "Football", .analyticsName = "Football",
     .startAnalytics = An::AtReplay,
     .entryAdvert = EA::Interstitial, .bannerAgain = BA::Never,
     .counter = {.storedKey = "numberOfReplaysFoot", .countAt = CM::RunStart, .testAt = CM::RunStart, .showAbove = 1,
                 .readDefault = -1, .copyStart = -1},
     .homeAdvert = {HA::StoredAbove0, false},
     .soundSwitchesAt = SS::Wake, .startWait = 0, .startupSoundDelay = 0.2, .startupSoundAtGameOver = SG::GameDecides,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::Nothing, .replay = RK::ReloadToStartPanel,
     .replayFlag = RF::None, .homeClearsReplay = false, .secondChance = SC::None,
     .continueKind = CK::None, .secondChanceOncePerVisit = false, .watchVideo = WV::ShownOnWin,
     .gameOverNumbers = GN::GameDecides, .pause = PR::KeepsGameOn, .homeByBuildIndex = false,
     .homeOperation = "GoHome", .shake = {}, .vibrates = true},
    {.id = Id::Pong, .game = "Pong", .controller = "PongMiniGameScript", .scene = "PongMini", .buildIndex = 9,
     .orientation = Orientation::Portrait, .adLabel = "Pong", .analyticsName = "Pong",
     .startAnalytics = An::EveryStartGame,
     .entryAdvert = EA::Interstitial, .bannerAgain = BA::Never, .counter = perRun(1), .homeAdvert = {HA::CopyAbove0},
     .soundSwitchesAt = SS::StartSequence, .startWait = 0.1, .startupSoundDelay = 0.4, .startupSoundAtGameOver = SG::Always,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::CameraToOrigin, .replay = RK::InPlace,
     .replayFlag = RF::None, .homeClearsReplay = false, .secondChance = SC::OneFrame, .continueKind = CK::Finishes,
     .secondChanceOncePerVisit = true, .watchVideo = WV::None, .gameOverNumbers = GN::ScoreAndTenth,
     .pause = PR::KeepsGameOn, .homeByBuildIndex = false, .homeOperation = "GoHome", .shake = {0.17f, 0.35f},
     .vibrates = true},
    {.id = Id::BallShoot, .game = "BallShoot", .controller = "BallShootMain", .scene = "BallShoot", .buildIndex = 10,
     .orientation = Orientation::Portrait, .adLabel = "BallShoot", .analyticsName = "BallShoot",
     .startAnalytics = An::AtReplay,
     .entryAdvert = EA::ShowBanner, .bannerAgain = BA::Never,
     .counter = {.storedKey = "brojacReklamaBS", .countAt = CM::Replay, .testAt = CM::Replay, .showAbove = 1,
                 .readDefault = 0, .copyStart = 0},
     .homeAdvert = {HA::Never, false},
     .soundSwitchesAt = SS::Wake, .startWait = 0.1, .startupSoundDelay = 0.33, .startupSoundAtGameOver = SG::Never,
     .startupSoundFirstEntryOnly = true, .afterStartupSound = AS::Nothing, .replay = RK::Reload, .replayFlag = RF::ClearedAtRun,
     .homeClearsReplay = true, .secondChance = SC::None, .continueKind = CK::None,
     .secondChanceOncePerVisit = false, .watchVideo = WV::NoEffect, .gameOverNumbers = GN::ScoreAndTenth, .pause = PR::KeepsGameOn,
     .homeByBuildIndex = false, .homeOperation = "GoHome", .shake = {0.14f, 0.75f}, .vibrates = true},
    {.id = Id::BallJump, .game = "BallJump", .controller = "BallJumpMain", .scene = "BallJump", .buildIndex = 11,
     .orientation = Orientation::Portrait, .adLabel = "BallJump", .analyticsName = "BallJump",
     .startAnalytics = An::AtReplay,
     .entryAdvert = EA::None, .bannerAgain = BA::Never,
     .counter = {.storedKey = "brojacReklamaBJ", .countAt = CM::RunStart, .testAt = CM::RunStart, .showAbove = 1,
                 .readDefault = 0, .copyStart = 0},
     .homeAdvert = {HA::Always, false},
     .soundSwitchesAt = SS::ShortlyAfterWake, .startWait = 0.09, .startupSoundDelay = 0.2, .startupSoundAtGameOver = SG::Always,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::Nothing, .replay = RK::Reload, .replayFlag = RF::ClearedAtEnd,
     .homeClearsReplay = true, .secondChance = SC::None, .continueKind = CK::None,
     .secondChanceOncePerVisit = false, .watchVideo = WV::NoEffect, .gameOverNumbers = GN::ScoreAndTenth, .pause = PR::KeepsGameOn,
     .homeByBuildIndex = false, .homeOperation = "GoHome", .shake = {}, .vibrates = false},
    {.id = Id::ChillySki, .game = "ChillySki", .controller = "ChillySkiMain", .scene = "ChillySki", .buildIndex = 12,
     .orientation = Orientation::Portrait, .adLabel = "ChillySki", .analyticsName = "ChillySki",
     .startAnalytics = An::EveryStartGame,
     .entryAdvert = EA::ShowBanner, .bannerAgain = BA::Never, .counter = perRun(1), .homeAdvert = {HA::CopyAbove0},
     .soundSwitchesAt = SS::StartSequence, .startWait = 0.1, .startupSoundDelay = 0.2, .startupSoundAtGameOver = SG::Always,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::Nothing, .replay = RK::InPlace, .replayFlag = RF::None,
     .homeClearsReplay = false, .secondChance = SC::OneFrame, .continueKind = CK::Finishes, .secondChanceOncePerVisit = false,
     .watchVideo = WV::None, .gameOverNumbers = GN::ScoreAndDiamonds, .pause = PR::ClearsGameOnResumeAlways,
     .homeByBuildIndex = false, .homeOperation = "GoHome", .shake = {0.14f, 0.5f}, .vibrates = true},
    {.id = Id::CubeEscape, .game = "CubeEscape", .controller = "CubeEscapeMainScript", .scene = "CubeEscape",
     .buildIndex = 13, .orientation = Orientation::Portrait, .adLabel = "CubeEscape", .analyticsName = "CubeEscape",
     .startAnalytics = An::AtReplay,
     .entryAdvert = EA::None, .bannerAgain = BA::Never,
     .counter = {.storedKey = "brojacReklamaCE", .countAt = CM::SceneStart, .testAt = CM::SceneStart, .showAbove = 1,
                 .readDefault = 0, .copyStart = 0},
     .homeAdvert = {HA::CopyAbove0, true},
     .soundSwitchesAt = SS::StartSequence, .startWait = 0.12, .startupSoundDelay = 0.2, .startupSoundAtGameOver = SG::Always,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::Nothing, .replay = RK::Reload, .replayFlag = RF::ClearedAtRun,
     .homeClearsReplay = false, .secondChance = SC::None, .continueKind = CK::None,
     .secondChanceOncePerVisit = false, .watchVideo = WV::NoEffect, .gameOverNumbers = GN::ScoreAndDiamonds,
     .pause = PR::KeepsGameOn, .homeByBuildIndex = false, .homeOperation = "GoHome", .shake = {0.35f, 1.1f},
     .vibrates = true},
    {.id = Id::DropTheBall, .game = "DropTheBall", .controller = "DropTheBallMain", .scene = "DropTheBall",
     .buildIndex = 14, .orientation = Orientation::Portrait, .adLabel = "DropTheBall", .analyticsName = "DropTheBall",
     .startAnalytics = An::EveryStartGame,
     .entryAdvert = EA::Interstitial, .bannerAgain = BA::Never, .counter = perRun(1), .homeAdvert = {HA::CopyAbove0},
     .soundSwitchesAt = SS::Wake, .startWait = 0, .startupSoundDelay = 0.2, .startupSoundAtGameOver = SG::Always,
     .startupSoundFirstEntryOnly = false, .afterStartupSound = AS::Nothing, .replay = RK::InPlace, .replayFlag = RF::None,
     .homeClearsReplay = false, .secondChance = SC::None, .continueKind = CK::None,
     .secondChanceOncePerVisit = false, .watchVideo = WV::NoEffect, .gameOverNumbers = GN::ScoreAndDiamonds,
     .pause = PR::KeepsGameOn, .homeByBuildIndex = false, .homeOperation = "GoHome", .shake = {}, .vibrates = true},
}};

// Runs during compilation, so a misplaced row stops the build instead of giving a game another
// game's settings. Swapping two rows fails at the first of them. Dropping Stack would move
// SpaceShooter, whose id is 2, to position 1 and fail there. Dropping the last row fails as well:
// the array keeps its miniGameCount size, the empty place is zero-filled, and its id 0 does not
// equal position 12. A new game therefore needs its enumerator, the count and its row at the same
// position.
static_assert([] {
    // Compares each row's own id with its position: position 3 must hold KnifeHit, whose
    // enumerator has the value 3. The loop can run at compile time because the rows are constexpr.
    for (size_t i = 0; i < rows.size(); ++i)
        if (static_cast<size_t>(rows[i].id) != i) return false;
    // Only the order is proven here. Pairings between columns are left to whoever edits a row: a
    // game without a second chance has CK::None, the four games with one have WV::None, and the
    // single row that goes home by build index is also the one whose home operation is
    // "LoadScene".
    return true;
}(), "rows are in MiniGameId order");

}  // namespace

// The span views the static table itself, so it stays valid for the whole program and its elements
// are read-only. Position i is the row of the id with value i. Build indices run in the same order
// but start at 2, so position 0 is build index 2 and position 12 is build index 14.
std::span<const MiniGameRow> miniGameRows() { return rows; }

// Indexes directly, with no search and no range check, so the id must be a real enumerator and not
// miniGameCount or a number cast from outside. For example, MiniGameId::Pong has the value 7 and
// yields the eighth row. The reference is to static storage, which is what lets an object hold it
// as a member for its whole life, as the frame does with row_.
const MiniGameRow& miniGameRow(MiniGameId id) { return rows[static_cast<size_t>(id)]; }

// Finds the game that belongs to a scene by exact, case-sensitive comparison with the scene column
// alone. "StickHerooo" finds the StickHero row, but "StickHero", which is its game name and advert
// label, finds nothing. The scene strings are also spelled out in the hub's launch table, so
// renaming a scene means changing both places. The frame's best score is stored under the scene's
// name as well, so a rename would start a new best.
const MiniGameRow* miniGameRowForScene(std::string_view scene) {
    // The rows are ordered by id, not by name, so the search is linear. Each scene name occurs in
    // one row, so the first match is the only one.
    for (const MiniGameRow& row : rows)
        if (row.scene == scene) return &row;
    // Null is an ordinary answer for a scene without a row, so callers must test it. The jigsaw's
    // "MainSceneJigsaw" is such a scene: the hub launches it, but it has no id or row here. An
    // empty name also ends up here, since every row names its scene.
    return nullptr;
}

}  // namespace minigames
