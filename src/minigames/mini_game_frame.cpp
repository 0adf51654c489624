/*
 * Carries what the mini-games share: menus, score, sounds, adverts, replay, pause and input,
 * steered by the game's row of settings. awake and start lead to runStartSequence, which shows the
 * start menu; StartGame then hands the run to the MiniGameRules component on the same object, and
 * showGameOver closes it and keeps the best score. The replay flags live in app-wide statics
 * because a replay can reload the scene, and they let the new frame go straight into a run. Games
 * ask the frame for presses, which it works out once a frame from finger and keys.
 */
#include "minigames/mini_game_frame.h"

#include <algorithm>
#include <string>

#include "ads/ad_manager.h"
#include "host/host_bridge.h"
#include "minigames/camera_follow.h"
#include "minigames/mini_game_scene_script.h"
#include "runtime/anim/tween.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_text.h"

namespace minigames {
namespace {

using ads::AdManager;
using namespace frame_tuning;

constexpr rt::Key playKeys[] = {rt::Key::Space, rt::Key::Enter, rt::Key::Up};
constexpr float scorePop = 1.25f;  // the score text's size at the moment it changes
constexpr double scorePopSeconds = 0.25;

// Callers pass their text fields unchecked; a null one is skipped.
void write(rt::UiText* text, int value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace

MiniGameFrame::Statics& MiniGameFrame::statics(rt::App& app) { return app.shared().get<Statics>(); }

MiniGameFrame::MiniGameFrame(MiniGameId id) : row_(miniGameRow(id)) {}

// One flag for each game, indexed by its id.
bool MiniGameFrame::replayFlag() const { return statics(app()).replay[static_cast<size_t>(row_.id)]; }

// --- lifecycle ----------------------------------------------------------------------------------

void MiniGameFrame::awake() {
    // sceneEntry and the run methods dereference counter_ without a check, so it has to exist
    // before anything below runs.
    counter_.emplace(row_, app().prefs());
    bindOperations();
    app().screen().setOrientation(row_.orientation);
    // The row picks the moment of sceneEntry: Wake and ShortlyAfterWake are handled here, FirstRun
    // in start ahead of the start wait, and StartSequence in runStartSequence after that wait.
    if (row_.soundSwitchesAt == SoundSwitchesAt::Wake) sceneEntry();
    else if (row_.soundSwitchesAt == SoundSwitchesAt::ShortlyAfterWake) startSequence(entryAfterWake(), "entryAfterWake");
}

void MiniGameFrame::start() {
    if (row_.soundSwitchesAt == SoundSwitchesAt::FirstRun) sceneEntry();
    if (row_.startWait > 0) startSequence(startSequenceAfterWait(), "startSequence");
    else runStartSequence();
}

void MiniGameFrame::bindOperations() {
    bind("StartGame", &MiniGameFrame::StartGame);
    if (row_.homeOperation == "LoadScene") {
        // The go-home of the games that name the main scene by its build index.
        bindFn("LoadScene", [this](const rt::OpArg&) { GoHome(); });
    } else {
        bind(std::string(row_.homeOperation), &MiniGameFrame::GoHome);
    }
    bind("ResumeGame", &MiniGameFrame::ResumeGame);
    bind("PauseGame", &MiniGameFrame::PauseGame);
    bind("WatchVideo", &MiniGameFrame::WatchVideo);
    bind("PlayClickSound", &MiniGameFrame::PlayClickSound);
    if (row_.replaysByReload()) bind("Replay", &MiniGameFrame::Replay);
    // Rows without a continue get neither name, so calls by name have no operation to reach here.
    if (row_.continueKind != ContinueKind::None) {
        bind("Continue", &MiniGameFrame::Continue);
        bind("FinishWatching", &MiniGameFrame::FinishWatching);
    }
    if (row_.watchVideo == WatchVideoKind::HiddenAfterPress)
        bind("DelayAddForWatchVideo", &MiniGameFrame::DelayAddForWatchVideo);
}

rt::Sequence MiniGameFrame::entryAfterWake() {
    co_await rt::seconds(soundSwitchesDelay);
    sceneEntry();
}

rt::Sequence MiniGameFrame::startSequenceAfterWait() {
    co_await rt::seconds(row_.startWait);
    runStartSequence();
}

void MiniGameFrame::sceneEntry() {
    applySoundSwitches();
    switch (row_.entryAdvert) {
        case EntryAdvert::None: break;
        case EntryAdvert::ShowBanner: AdManager::ShowBanner(); break;
        case EntryAdvert::Interstitial: showInterstitial(); break;
        case EntryAdvert::HideBannerThenInterstitial:
            AdManager::HideBanner();
            showInterstitial();
            break;
    }
    // The counter decides apart from the row's entry advert, so one entry can ask for both.
    if (counter_->at(CounterMoment::SceneStart)) showInterstitial();
}

void MiniGameFrame::applySoundSwitches() {
    const rt::PrefsStore& prefs = app().prefs();
    if (musicAsrc) {
        // The stored values run against the key names: 0, also the default, lets the sound play,
        // and any other value silences it. The effects switch below works the same way.
        if (prefs.getInt(frame_keys::musicOn, 0) != 0) musicAsrc->stop();
        else musicAsrc->play();
    }
    if (effectsAsrc) {
        const bool muted = prefs.getInt(frame_keys::effectsOn, 0) != 0;
        effectsAsrc->setMute(muted);
        if (!muted) startupSoundStep();
    }
}

void MiniGameFrame::runStartSequence() {
    if (row_.soundSwitchesAt == SoundSwitchesAt::StartSequence) sceneEntry();
    if (MiniGameRules* game = rules()) game->recordStart();
    show(startMenu, true);
    show(gameMenu, false);
    show(exitMenu, false);
    show(gameOverMenu, false);
    show(secondChanceMenu, false);
    // Cleared after recordStart, so a score that the rules set on the frame there does not last.
    score_ = diamonds_ = 0;
    refreshDisplays();
    write(gameOverCoindDispay, 0);
    write(gameOverDiamondDispay, 0);
    write(startBestText, best());
    counter_->restartVisit();
    // Replay left the flag before the reload. startedByReplay_ has to be set before StartGame,
    // which reads it to choose analytics and banner.
    if (row_.replayFlag != ReplayFlag::None && replayFlag()) {
        startedByReplay_ = true;
        StartGame();
    }
}

// Found on first need and then kept. The loop does not stop at a match, so of several rules
// components the last one wins. A failed search is repeated at the next call, but the warning is
// logged once.
MiniGameRules* MiniGameFrame::rules() {
    if (rules_) return rules_;
    for (const auto& component : gameObject().components())
        if (auto* found = dynamic_cast<MiniGameRules*>(component.get())) rules_ = found;
    if (!rules_ && !rulesMissingLogged_) {
        rt::logWarning("the frame of ", row_.game, " finds no ", row_.controller, " beside it: its runs have no rules");
        rulesMissingLogged_ = true;
    }
    return rules_;
}

// --- runs ---------------------------------------------------------------------------------------

void MiniGameFrame::StartGame() {
    show(startMenu, false);
    show(exitMenu, false);
    show(gameOverMenu, false);
    show(secondChanceMenu, false);
    show(gameMenu, true);
    // Copied and cleared at once, so a later StartGame in the same visit does not pass for the
    // start after a reload.
    const bool byReplay = startedByReplay_;
    startedByReplay_ = false;
    // ClearedAtRun drops the flag as soon as the run begins; ClearedAtEnd keeps it until
    // showGameOver.
    if (row_.replayFlag == ReplayFlag::ClearedAtRun) statics(app()).replay[static_cast<size_t>(row_.id)] = false;
    if (!row_.secondChanceOncePerVisit) usedSecondChance = false;
    score_ = diamonds_ = 0;
    refreshDisplays();
    // Comes after the score is zeroed, so a value the rules set while resetting stays, as when
    // KnifeHit puts out its first knife.
    if (MiniGameRules* game = rules()) game->resetRun();
    if (counter_->at(CounterMoment::RunStart)) showInterstitial();
    if (row_.startAnalytics == StartAnalytics::EveryStartGame ||
        (row_.startAnalytics == StartAnalytics::ReloadedRunStart && byReplay))
        sendStartAnalytics();
    if (row_.bannerAgain == BannerAgain::EveryStartGame || (row_.bannerAgain == BannerAgain::ReloadedRunStart && byReplay))
        AdManager::ShowBanner();
}

void MiniGameFrame::Replay() {
    if (!row_.replaysByReload()) {
        StartGame();
        return;
    }
    rt::App& app = this->app();
    // Must be set by the time the reloaded scene's frame reaches runStartSequence, which reads it
    // to skip the start menu.
    if (row_.replayFlag != ReplayFlag::None) statics(app).replay[static_cast<size_t>(row_.id)] = true;
    if (counter_->at(CounterMoment::Replay)) showInterstitial();
    app.scenes().load(row_.scene);
    if (row_.startAnalytics == StartAnalytics::AtReplay) sendStartAnalytics();
}

void MiniGameFrame::GoHome() {
    rt::App& app = this->app();
    MiniGameSceneScript::raiseHubFlag(app);
    // A flag left standing would make the next visit begin a run at once instead of waiting at the
    // start menu.
    if (row_.homeClearsReplay) statics(app).replay[static_cast<size_t>(row_.id)] = false;
    if (counter_->atHome()) showInterstitial();
    // Time is not started again here: the hub does that when it wakes.
    if (row_.homeByBuildIndex) app.scenes().load(homeBuildIndex);
    else app.scenes().load("mainScene");
}

void MiniGameFrame::PauseGame() {
    app().clock().setTimeScale(0);
    show(exitMenu, true);
    // Under KeepsGameOn only the time scale marks the pause, so such a game has to look at the
    // clock itself before it acts on a press.
    if (row_.pause != PauseRule::KeepsGameOn) gameOn = false;
}

void MiniGameFrame::ResumeGame() {
    show(exitMenu, false);
    app().clock().setTimeScale(1);
    // The back key can open the exit menu over the game-over menu; the UnlessOver rule keeps
    // closing it from bringing a finished run back to life. With KeepsGameOn the flag is not
    // touched.
    if (row_.pause == PauseRule::ClearsGameOnResumeAlways ||
        (row_.pause == PauseRule::ClearsGameOnResumeUnlessOver && !shown(gameOverMenu)))
        gameOn = true;
}

// --- game over ----------------------------------------------------------------------------------

bool MiniGameFrame::secondChancePass() {
    // True means the end is put off: the sequence started here calls the rules' GameOver later. By
    // then usedSecondChance is set, so a second request in that run is refused and the run can
    // end.
    if (row_.secondChance == SecondChance::None || usedSecondChance) return false;
    gameOn = false;
    startSequence(ActivateSecondChance(), "ActivateSecondChance");
    return true;
}

// OneFrame waits a single frame, an available video gives a timed offer, and without a video the
// end follows at once. Each way sets usedSecondChance before GameOver, because the rules may ask
// secondChancePass again from there.
rt::Sequence MiniGameFrame::ActivateSecondChance() {
    if (row_.secondChance == SecondChance::OneFrame) {
        co_await rt::nextFrame();
    } else if (AdManager::statics(app()).isVideoAvailable) {
        show(secondChanceMenu, true);
        double timer = offerSeconds;
        if (secondChanceFill) secondChanceFill->fillAmount = 1;
        gameOn = false;
        while (timer > 0) {
            co_await rt::nextFrame();
            // The countdown goes by the game clock, so it stands still while the time scale is 0.
            timer -= app().clock().deltaTime();
            // The last step can carry the timer below zero; the clamp leaves the fill empty
            // instead of negative.
            if (secondChanceFill) secondChanceFill->fillAmount = std::max(0.0f, static_cast<float>(timer) * offerFillPerSecond);
        }
    }
    usedSecondChance = true;
    if (MiniGameRules* game = rules()) game->GameOver();
}

void MiniGameFrame::Continue() {
    // Other kinds go on to schedule FinishWatching, but there only Finishes ends the run.
    if (row_.continueKind == ContinueKind::DoesNothing) return;
    show(secondChanceMenu, false);
    if (MiniGameRules* game = rules()) game->onContinue();
    invoke("FinishWatching", finishWatchingDelay);
}

void MiniGameFrame::FinishWatching() {
    if (row_.continueKind != ContinueKind::Finishes) return;
    usedSecondChance = true;
    if (MiniGameRules* game = rules()) game->GameOver();
}

void MiniGameFrame::showGameOver() {
    gameOn = false;
    if (row_.replayFlag == ReplayFlag::ClearedAtEnd) statics(app()).replay[static_cast<size_t>(row_.id)] = false;
    show(startMenu, false);
    show(gameMenu, false);
    show(exitMenu, false);
    show(secondChanceMenu, false);
    show(gameOverMenu, true);
    if (row_.watchVideo == WatchVideoKind::HiddenAfterPress) {
        show(watchVideoButton, true);
        show(watchVideoText, true);
    }
    showNumbers();
    if (row_.startupSoundAtGameOver == StartupSoundAtGameOver::Always) startupSoundStep();
    if (counter_->at(CounterMoment::GameOver)) showInterstitial();
}

void MiniGameFrame::showNumbers() {
    switch (row_.gameOverNumbers) {
        case GameOverNumbers::ScoreAndDiamonds:
            write(gameOverCoindDispay, score_);
            write(gameOverDiamondDispay, diamonds_);
            break;
        case GameOverNumbers::ScoreAndTenth:
            write(gameOverCoindDispay, score_);
            // One for each full ten points: 47 shows 4. A score below zero counts as 0.
            write(gameOverDiamondDispay, std::max(0, score_) / 10);
            break;
        case GameOverNumbers::ScoreOnly: write(gameOverCoindDispay, score_); break;
        case GameOverNumbers::GameDecides: break;
    }
    // The best score is ours, not the row's: every game keeps one and celebrates a new one.
    const int before = best();
    // Compared with the value read before the write: equalling the best is no record, and with
    // nothing stored the score must be above 0.
    const bool newBest = score_ > before;
    if (newBest) {
        app().prefs().setInt(frame_keys::bestPrefix + std::string(row_.scene), score_);
        app().prefs().flush();
    }
    write(bestText, std::max(before, score_));
    show(newBestBadge, newBest);
    if (newBest) playEffect(newBestSound);
}

// One key for each scene. showNumbers builds the same key when it writes, so the two have to
// change together.
int MiniGameFrame::best() const {
    return app().prefs().getInt(frame_keys::bestPrefix + std::string(row_.scene), 0);
}

// --- score --------------------------------------------------------------------------------------

void MiniGameFrame::setScore(int value) {
    const bool grew = value > score_;
    score_ = value;
    refreshDisplays();
    // Only a rise pops the text; a reset or a loss just rewrites it. Hidden text gets no tween.
    if (grew && scoreText && scoreText->gameObject().activeInHierarchy())
        rt::Tween::scaleFrom(scoreText->gameObject(),
                             {.scale = {scorePop, scorePop, 1}, .time = scorePopSeconds, .easing = rt::Easing::EaseOutBack});
}

void MiniGameFrame::addScore(int points) { setScore(score_ + points); }

void MiniGameFrame::addDiamonds(int count) {
    diamonds_ += count;
    refreshDisplays();
}

void MiniGameFrame::refreshDisplays() {
    write(scoreText, score_);
    write(diamondText, diamonds_);
}

// --- sounds, adverts, analytics, camera ---------------------------------------------------------

void MiniGameFrame::startupSoundStep() { startSequence(WindDelaySound(), "WindDelaySound"); }

// With startupSoundFirstEntryOnly the hub's flag is tested before the wait and cleared after the
// sound, in the statics and in the prefs, so later entries return at once. applySoundSwitches
// starts this only with effects on, so a muted entry skips the banner or camera step as well.
rt::Sequence MiniGameFrame::WindDelaySound() {
    auto& hub = MiniGameSceneScript::statics(app());
    if (row_.startupSoundFirstEntryOnly && !hub.prviUlazUIgru) co_return;
    co_await rt::seconds(row_.startupSoundDelay);
    playEffect(menuInSound);
    if (row_.afterStartupSound == AfterStartupSound::HideBanner) AdManager::HideBanner();
    if (row_.afterStartupSound == AfterStartupSound::CameraToOrigin)
        if (CameraFollow* camera = CameraFollow::Instance(app())) camera->transform().setPosition({0, 0, -10});
    if (row_.startupSoundFirstEntryOnly) {
        hub.prviUlazUIgru = false;
        app().prefs().setInt(hub_keys::prviUlazStanje, 0);
        app().prefs().flush();
    }
}

void MiniGameFrame::playEffect(const rt::AudioClipPtr& clip) {
    if (clip && effectsAsrc && effectsAsrc->isActiveAndEnabled()) effectsAsrc->playOneShot(clip);
}

void MiniGameFrame::PlayClickSound() {
    // The rules can refuse the click sound through buttonsClick; with no rules found it plays.
    if (MiniGameRules* game = rules(); game && !game->buttonsClick()) return;
    playEffect(clickSound);
}
void MiniGameFrame::playGameOverSound() { playEffect(gameOverSound); }

// Pairs the advert with its event, so callers that come through here keep the two in step.
void MiniGameFrame::showInterstitial() {
    AdManager::ShowInterstitial();
    AdManager::FlurryStackedEvent("MiniGameADS", std::string(row_.adLabel));
}

void MiniGameFrame::sendStartAnalytics() {
    host::HostBridge::call("callFlurry_single", "MiniGameStarted: " + std::string(row_.analyticsName));
}

void MiniGameFrame::shakeCamera() {
    // A duration of zero in the row means the game has no shake.
    if (row_.shake.seconds <= 0) return;
    if (CameraFollow* camera = CameraFollow::Instance(app())) camera->ShakeCamera(row_.shake.power, row_.shake.seconds);
}

void MiniGameFrame::vibrate() {
    if (!row_.vibrates) return;
    // Without a camera script the request goes straight to the host.
    if (CameraFollow* camera = CameraFollow::Instance(app())) camera->Vibrate();
    else host::HostBridge::call("Vibrate");
}

void MiniGameFrame::WatchVideo() {
    switch (row_.watchVideo) {
        case WatchVideoKind::HiddenAfterPress:
            // A second press restarts the wait instead of adding another delayed hide.
            cancelInvoke("DelayAddForWatchVideo");
            invoke("DelayAddForWatchVideo", watchVideoDelay);
            break;
        case WatchVideoKind::CancelsDoubling: cancelInvoke("DelayAddForWatchVideo"); break;
        default: break;
    }
}

void MiniGameFrame::DelayAddForWatchVideo() {
    show(watchVideoButton, false);
    show(watchVideoText, false);
}

// --- the back key, the keyboard and the finger --------------------------------------------------

void MiniGameFrame::update() {
    if (app().input().backPressed()) backKey();
    else pressWithKeyboard();
}

void MiniGameFrame::backKey() {
    if (shown(startMenu)) {
        GoHome();
    } else if (shown(gameMenu)) {
        PauseGame();
    } else if (shown(exitMenu)) {
        ResumeGame();
    } else if (shown(gameOverMenu)) {
        show(exitMenu, true);
    }
    playEffect(clickSound);
}

void MiniGameFrame::pressWithKeyboard() {
    const rt::Input& input = app().input();
    if (!input.keyPressed(rt::Key::Space) && !input.keyPressed(rt::Key::Enter)) return;
    // The exit menu can lie over the start or game-over menu, whose button must not be pressed
    // through it.
    if (shown(exitMenu)) return;
    // During a run neither menu shows and the id stays empty, so the keys press no button.
    const rt::ObjectId target = shown(startMenu) ? startButton : shown(gameOverMenu) ? replayButton : rt::ObjectId{};
    if (rt::GameObject* object = scene().resolve(target))
        if (auto* button = object->getComponent<rt::UiButton>(); button && object->activeInHierarchy()) {
            button->click();
            // The key pressed the button; the run it started does not also take it as a press.
            keysUsedFrame_ = app().clock().frameCount();
            // No real frame count reaches this value, so refreshFinger works the state out again
            // even if the click already asked for it in this frame.
            fingerFrame_ = ~uint64_t{0};
        }
}

void MiniGameFrame::refreshFinger() {
    const uint64_t frame = app().clock().frameCount();
    // The first caller in a frame does the work and later ones get the same answer, whatever their
    // order.
    if (frame == fingerFrame_) return;
    fingerFrame_ = frame;
    const rt::Input& input = app().input();
    // A paused game takes no finger: the keys that stand in for it would reach under the menu.
    if (shown(exitMenu)) {
        began_ = held_ = ended_ = pointerInPlay_ = false;
        return;
    }
    // Decided when the press begins and kept until the next one: a press that starts on a UI
    // element does not count even after sliding off it, and one that starts in the open still
    // counts over a button.
    if (input.pressBegan()) pointerInPlay_ = rt::UiCanvas::pick(scene(), input.pointerPosition()) == nullptr;
    began_ = input.pressBegan() && pointerInPlay_;
    held_ = input.pressHeld() && pointerInPlay_;
    ended_ = input.pressEnded() && pointerInPlay_;
    // Leaves out just the keys; the finger's state above stands.
    if (keysUsedFrame_ == frame) return;
    for (rt::Key key : playKeys) {
        // Key and finger are joined, so either one is enough for a press.
        began_ = began_ || input.keyPressed(key);
        held_ = held_ || input.keyHeld(key);
        ended_ = ended_ || input.keyReleased(key);
    }
}

bool MiniGameFrame::pressBegan() {
    refreshFinger();
    return began_;
}

bool MiniGameFrame::pressHeld() {
    refreshFinger();
    return held_;
}

bool MiniGameFrame::pressEnded() {
    refreshFinger();
    return ended_;
}

// For the finger alone: a held key, which pressHeld accepts, does not count here.
bool MiniGameFrame::pointerHeld() {
    refreshFinger();
    return pointerInPlay_ && app().input().pressHeld();
}

// Asks about the object and its parents, while show sets only the object's own switch; a menu
// switched on under an inactive parent is therefore not shown.
bool MiniGameFrame::shown(rt::ObjectId id) const {
    const rt::GameObject* object = scene().resolve(id);
    return object && object->activeInHierarchy();
}

void MiniGameFrame::show(rt::ObjectId id, bool on) {
    if (rt::GameObject* object = scene().resolve(id)) object->setActive(on);
}

}  // namespace minigames
