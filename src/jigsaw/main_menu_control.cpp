/*
 * Runs the jigsaw's menus from the splash to the finished puzzle. CheckIfCanContinue() records the
 * picked picture in Statics::selectedImage, and unlocking, starting, saving and finishing read it
 * from there. startGame() hands the board to PieceGenerator and BoardView, and Home() brings the
 * menu back. A panel's visibility doubles as state: input, timer and back key ask shown() which
 * panels are up. Delayed steps go through invoke() under names bound in awake(), and progress,
 * times and unlocks are kept in the prefs under keys made per picture.
 */
#include "jigsaw/main_menu_control.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "ads/ad_manager.h"
#include "ads/native_ad_control.h"
#include "host/host_bridge.h"
#include "jigsaw/audio_manager.h"
#include "jigsaw/assets_holder.h"
#include "jigsaw/board_spread.h"
#include "jigsaw/board_view.h"
#include "jigsaw/main_menu_item.h"
#include "jigsaw/menu_rules.h"
#include "jigsaw/peice_script.h"
#include "jigsaw/piece_generator.h"
#include "jigsaw/slider_script1.h"
#include "jigsaw/sliding_preview_control.h"
#include "minigames/mini_game_scene_script.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/scene.h"
#include "runtime/core/scene_manager.h"
#include "runtime/anim/animator.h"
#include "jigsaw/splash_piece_script.h"
#include "runtime/ui/ui_slider.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_text.h"
#include "shell/text_manager.h"

namespace jigsaw {

using namespace menu_tuning;
namespace keys = menu_keys;

namespace {

constexpr const char* mainSceneName = "MainScene";
constexpr const char* adEvent = "MiniGameADS";
constexpr const char* adEventValue = "JigsawPuzzle";
constexpr const char* unlockFailedText = "Something went wrong while you were watching video...";

std::string perPicture(const char* key, int picture) { return key + std::to_string(picture); }
// The "x" keeps the numbers apart: without it, picture 1 at side 25 and picture 12 at side 5 would
// both end in "125" and share a record.
std::string perSize(int picture, int side) {
    return std::string(keys::bestTimeOfSize) + std::to_string(picture) + "x" + std::to_string(side);
}

// The registered scene `name` stands for, letters' case aside: the jigsaw calls the main scene
// "MainScene", everything else "mainScene".
std::string sceneNamed(rt::SceneManager& scenes, std::string_view name) {
    // An exact match wins, so the search that ignores case runs only when the name is not
    // registered as written.
    if (scenes.find(name)) return std::string(name);
    for (const std::string& registered : scenes.names()) {
        if (registered.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(registered[i])) == std::tolower(static_cast<unsigned char>(name[i]));
        if (same) return registered;
    }
    // With no match the name goes back unchanged, and the caller loads exactly what it asked for.
    return std::string(name);
}

ads::NativeADControl* nativeAds() { return ads::NativeADControl::Instance(); }

void showMainMenuAds() {
    if (auto* control = nativeAds()) control->ShowMainMenuAds();
}

// Rounds to the nearest side: 36 pieces give 6, and so do 40 (root 6.32). A negative count is
// treated as 0.
int boardSide(int pieces) { return static_cast<int>(std::lround(std::sqrt(static_cast<double>(std::max(pieces, 0))))); }

}  // namespace

MainMenuControl::Statics& MainMenuControl::statics(rt::App& app) { return app.shared().get<Statics>(); }
// Dereferences the current app, so it may only be called while one is running.
MainMenuControl::Statics& MainMenuControl::statics() { return statics(*rt::App::current()); }

void MainMenuControl::awake() {
    // A second menu in the scene stops here with nothing bound; onEnable(), start() and update()
    // test isInstance() to stay idle in the same way.
    if (!claimInstance()) return;
    bind("CheckIfCanContinue", &MainMenuControl::CheckIfCanContinue);
    bind("WatchVideoToUnlock", &MainMenuControl::WatchVideoToUnlock);
    bind("UnlockImageAfterVideo", &MainMenuControl::UnlockImageAfterVideo);
    bind("ShowDificultPanel", &MainMenuControl::ShowDificultPanel);
    bind("CloseDificultPanel", &MainMenuControl::CloseDificultPanel);
    bind("CloseSelectDificultPanel", &MainMenuControl::CloseSelectDificultPanel);
    bind("ToggleRotation", &MainMenuControl::ToggleRotation);
    bind("SelectPuzzle", &MainMenuControl::SelectPuzzle);
    bind("ContinuePuzzle", &MainMenuControl::ContinuePuzzle);
    bind("CloseContinuePuzzleMenu", &MainMenuControl::CloseContinuePuzzleMenu);
    bind("ClosePuzzleDoneMenu", &MainMenuControl::ClosePuzzleDoneMenu);
    bind("QuitGame", &MainMenuControl::QuitGame);
    bind("BackButton", &MainMenuControl::BackButton);
    bind("ShowSaveProgressMenu", &MainMenuControl::ShowSaveProgressMenu);
    bind("CloseSaveProgressMenu", &MainMenuControl::CloseSaveProgressMenu);
    bind("SaveProgress", &MainMenuControl::SaveProgress);
    bind("DontSaveProgress", &MainMenuControl::DontSaveProgress);
    bind("Home", &MainMenuControl::Home);
    bind("ShowPuzzleDoneEffect", &MainMenuControl::ShowPuzzleDoneEffect);
    bind("ShowPuzzleDoneMenu", &MainMenuControl::ShowPuzzleDoneMenu);
    bind("ScaleBgRend", &MainMenuControl::ScaleBgRend);
    bind("RefreshHintsDisplay", &MainMenuControl::RefreshHintsDisplay);
    bind("ShowWatchVideoForHints", &MainMenuControl::ShowWatchVideoForHints);
    bind("WatchVideoForHints", &MainMenuControl::WatchVideoForHints);
    bind("AfterHintVideo", &MainMenuControl::AfterHintVideo);
    bind("ToggleGameOptionsPanel", &MainMenuControl::ToggleGameOptionsPanel);
    bind("ToggleEdges", &MainMenuControl::ToggleEdges);
    bind("TogglePreview", &MainMenuControl::TogglePreview);
    bind("ChangeBgTexture", &MainMenuControl::ChangeBgTexture);
    bind("ToggleSlidingPreview", &MainMenuControl::ToggleSlidingPreview);
    bind("SpreadPieces", &MainMenuControl::SpreadPieces);
    // Wrapped by hand because the operation's argument arrives as an integer, where anything but 0
    // means true.
    bindFn("ShowSettingsMenu", [this](const rt::OpArg& a) { ShowSettingsMenu(rt::opArgInt(a) != 0); });
    bind("CloseSettingsMenu", &MainMenuControl::CloseSettingsMenu);
    bind("ToggleAudio", &MainMenuControl::ToggleAudio);
    bind("ToggleEffects", &MainMenuControl::ToggleEffects);
    bind("MoveImageToGalery", &MainMenuControl::MoveImageToGalery);
    bind("OpenShareMore", &MainMenuControl::OpenShareMore);
    bind("RateApp", &MainMenuControl::RateApp);
    bind("RateLater", &MainMenuControl::RateLater);
    bind("DontRateEver", &MainMenuControl::DontRateEver);
    bind("ShareApp", &MainMenuControl::ShareApp);
    bind("OpenMoreGames", &MainMenuControl::OpenMoreGames);
    bind("OpenPrivacyPolicy", &MainMenuControl::OpenPrivacyPolicy);
    bind("OpenSocialPage", &MainMenuControl::OpenSocialPage);
    bind("DoStart", &MainMenuControl::DoStart);
    bind("DestroySplash", &MainMenuControl::DestroySplash);
    bind("StartSplash", &MainMenuControl::StartSplash);
    bind("HideDoneEffect", &MainMenuControl::HideDoneEffect);
    bind("TimerTick", &MainMenuControl::TimerTick);
    bind("okRotate", &MainMenuControl::okRotate);
    bind("ugasiBanner", &MainMenuControl::ugasiBanner);
    interstitial();
    if (host::HostBridge::present()) host::HostBridge::call("callFlurry_single", "MiniGameStarted: JigsawPuzzle");
}

void MainMenuControl::onEnable() {
    if (!isInstance()) return;
    rt::PrefsStore& prefs = app().prefs();
    nextPoint = prefs.getInt(keys::lastWheelPoint, defaultWheelPoint);
    // A stored stop that no longer fits the list falls back to the default, taken modulo the
    // list's size so that a shorter wheel still gets a valid index. An empty list gives 0.
    if (nextPoint < 0 || nextPoint >= static_cast<int>(points.size())) nextPoint = points.empty() ? 0 : defaultWheelPoint % static_cast<int>(points.size());
    // The wheel is put at its stop directly; clearing `snap` drops a turn that was under way, so
    // turnWheel() does not pull it elsewhere.
    if (!points.empty()) transform().setLocalEulerAngles({0, points[static_cast<size_t>(nextPoint)], 0});
    snap = false;
    show(puzzleDoneEffect, false);
    // Has to come before RefreshHintsDisplay(), which writes the same key: after that call a first
    // visit could no longer be told from a later one.
    if (!prefs.hasKey(keys::numberOfHints)) {
        prefs.setInt(keys::numberOfHints, firstHints);
        prefs.flush();
    }
    statics(app()).numberOfHints = prefs.getInt(keys::numberOfHints, firstHints);
    RefreshHintsDisplay();
    if (mainMenu) MainMenuItem::statics(app()).menuCam = &mainMenu->transform();
    refreshBestTimes();
    ads::AdManager::ShowBanner();
}

void MainMenuControl::start() {
    if (!isInstance()) return;
    askForVideo();
    applySoundSwitches();
    // A splash waits for its button; without one the menu is set up straight away.
    if (!scene().resolve(splash)) invoke("DoStart", doStartDelay);
    else show(menuCanvas, false);
}

void MainMenuControl::onDestroy() { releaseInstance(); }

// --- small helpers ---------------------------------------------------------------------------

bool MainMenuControl::shown(rt::ObjectId id) const {
    // Asks for the object's own switch, not its parents'. An id that resolves to nothing counts as
    // hidden, just as show() ignores it, so a scene may leave a panel out.
    const rt::GameObject* object = scene().resolve(id);
    return object && object->activeSelf();
}

void MainMenuControl::show(rt::ObjectId id, bool on) {
    if (rt::GameObject* object = scene().resolve(id)) object->setActive(on);
}

void MainMenuControl::clickSound() {
    if (auto* audio = AudioManager::Instance()) audio->PlayClickAudio();
}

void MainMenuControl::askForVideo() {
    // Requests a reward video only while none is ready, which makes it cheap to call at many
    // points, such as presses, the end of a turn and opening panels.
    if (ads::AdManager::statics(app()).isVideoAvailable) return;
    if (auto* manager = ads::AdManager::Instance()) manager->ImaLiVideoReward();
}

void MainMenuControl::interstitial() {
    ads::AdManager::ShowInterstitial();
    ads::AdManager::FlurryStackedEvent(adEvent, adEventValue);
}

// The count lives in the prefs, so the pacing carries on across visits. `counter` receives a copy
// of the new value, which QuitGame() reads to decide on a last advert.
void MainMenuControl::paceAdvert(const char* key, int& counter, int defaultValue) {
    rt::PrefsStore& prefs = app().prefs();
    const menu_rules::Pace step = menu_rules::pace(prefs.getInt(key, defaultValue));
    counter = step.next;
    if (step.advert) interstitial();
    prefs.setInt(key, counter);
    prefs.flush();
}

bool MainMenuControl::inGame() const { return shown(gameMenu); }

// The last four children are not wheel items: ten children make six items, numbered 0 to 5. Items
// must stay first and in picture order, since item() uses the picture's number as the child index.
int MainMenuControl::itemCount() const { return std::max(transform().childCount() - 4, 0); }

rt::GameObject* MainMenuControl::item(int n) const {
    if (n < 0 || n >= itemCount()) return nullptr;
    return &transform().child(n)->gameObject();
}

void MainMenuControl::okRotate() { statics(app()).canRotate = true; }

void MainMenuControl::rotateOn() { invoke("okRotate", rotateOnDelay); }

void MainMenuControl::ugasiBanner() { ads::AdManager::HideBanner(); }

// --- scene start and the splash --------------------------------------------------------------

void MainMenuControl::DoStart() {
    // Only scheduled here: while the splash still resolves, update() keeps input away from the
    // wheel, so the menu is set up before it can be touched.
    invoke("DestroySplash", destroySplashDelay);
    show(settingsButton, true);
    if (!inGame()) show(menuCanvas, true);
    snap = false;
    // Measured once from the current screen height; wheelInput() ignores presses that begin at or
    // above this line.
    yLimit = static_cast<float>(app().screen().height()) * menu_rules::wheelTouchTop;
    for (rt::ObjectId panel : {settingsMenu, dificultPanel, puzzleDoneMenu, continuePuzzleMenu, saveProgressPanel,
                               watchVideoPanel, rateMenu, exitMenu})
        show(panel, false);
    statics(app()).canRotate = true;
    if (slidingPreview) slidingPreview->Init();
    // Paints each item's frame from the prefs, so solved and locked pictures look right before the
    // first tap.
    for (int i = 0; i < itemCount(); ++i) showItemState(i);
    showMainMenuAds();
}

void MainMenuControl::DestroySplash() {
    if (rt::GameObject* object = scene().resolve(splash)) scene().destroy(*object);
}

// The way out of the splash is a chain of delayed calls: StartSplash, then DoStart, then
// DestroySplash. `splashStarted` lets it begin once, and makes update() ignore further presses
// while the chain runs.
void MainMenuControl::pressSplash() {
    if (splashStarted) return;
    splashStarted = true;
    rt::GameObject* object = scene().resolve(splash);
    // The animated part is the splash's third child; a splash with fewer children skips the
    // animation and still goes on.
    if (object && object->transform().childCount() > 2)
        if (auto* animator = object->transform().child(2)->gameObject().getComponent<rt::Animator>()) animator->play("HideUpwards");
    SplashPieceScript::StartAnim();
    invoke("StartSplash", startSplashDelay);
}

void MainMenuControl::StartSplash() {
    ads::AdManager::ShowBanner();
    invoke("DoStart", doStartDelay);
}

// --- the wheel -------------------------------------------------------------------------------

void MainMenuControl::update() {
    if (!isInstance()) return;
    rt::Input& input = app().input();
    // As long as the splash exists it takes the input alone: the back key acts like its button,
    // and neither BackButton() nor the wheel gets a turn.
    if (scene().resolve(splash)) {
        if (splashStarted) return;
        if (input.backPressed()) {
            clickSound();
            pressSplash();
            return;
        }
        if (input.pressBegan() && mainMenu) {
            const auto hit = rt::raycast(scene(), mainMenu->screenPointToRay(input.pointerPosition()));
            if (hit && hit->collider->gameObject().name() == "SplashButton") {
                clickSound();
                pressSplash();
            }
        }
        return;
    }
    // The game view has its own back handling (on the PieceGenerator).
    if (input.backPressed() && !inGame()) BackButton();
    // Input comes before the turn, so a swipe released in this frame starts moving the wheel in
    // the same frame.
    wheelInput();
    turnWheel();
}

// Turns a press and its release into a tap or a swipe. The press position is kept in viewport
// units, so how far a finger moved is judged the same way at different resolutions.
void MainMenuControl::wheelInput() {
    rt::Input& input = app().input();
    for (rt::ObjectId panel : {settingsMenu, dificultPanel, puzzleDoneMenu, watchVideoPanel, rateMenu, exitMenu,
                               continuePuzzleMenu}) {
        if (shown(panel)) {
            // Forgets a press begun before the panel opened; otherwise its release after the panel
            // closes would count as a tap or a swipe.
            pressed = false;
            return;
        }
    }
    if (!mainMenu) return;
    auto viewport = [&](rt::Vec2 screen) {
        const rt::Vec3 v = mainMenu->screenToViewportPoint({screen.x, screen.y, 0});
        return rt::Vec2(v.x, v.y);
    };
    if (input.pressBegan()) {
        // A press that starts too high is refused as a whole: its release fails the test on
        // `pressed` below.
        pressed = input.pointerPosition().y < yLimit;
        if (pressed) {
            startPos = viewport(input.pointerPosition());
            askForVideo();
        }
    }
    if (!input.pressEnded() || !pressed) return;
    pressed = false;
    currentPos = viewport(input.pointerPosition());
    switch (menu_rules::classifyRelease(startPos, currentPos)) {
    case menu_rules::Release::Ignored: return;
    // A tap passes on the raw screen position, because the ray is cast from screen coordinates and
    // not from the viewport ones compared above.
    case menu_rules::Release::Tap: tapAt(input.pointerPosition()); return;
    case menu_rules::Release::Swipe: break;
    }
    // `canRotate` holds back swipes only; taps have already been dealt with.
    if (!statics(app()).canRotate || points.empty()) return;
    // The flag is true for a swipe to the left, where the press lies to the right of the release.
    nextPoint = menu_rules::nextStop(nextPoint, static_cast<int>(points.size()), startPos.x > currentPos.x);
    targetRot = rt::eulerDegrees({0, points[static_cast<size_t>(nextPoint)], 0});
    // The target is stored before the turn has finished, so leaving halfway still brings the
    // player back to the stop they chose.
    app().prefs().setInt(keys::lastWheelPoint, nextPoint);
    snap = true;
    if (auto* audio = AudioManager::Instance()) audio->PlayWheelSnapSound();
}

void MainMenuControl::turnWheel() {
    if (!snap) return;
    rt::Transform& t = transform();
    const float dt = static_cast<float>(app().clock().deltaTime());
    // Each frame covers a share of the angle that is left, so the wheel slows as it nears its
    // stop. The cap at 1 makes a very long frame land on the target instead of passing it.
    const rt::Quat now = glm::slerp(t.localRotation(), targetRot, std::min(snapSpeed * dt, 1.0f));
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos out of its domain. A dot product of 0.5 means 120 degrees still
    // to go.
    const float cosHalf = std::min(std::abs(glm::dot(now, targetRot)), 1.0f);
    if (glm::degrees(2.0f * std::acos(cosHalf)) < snapDoneDegrees) {
        // The slerp only ever gets closer, so the last bit is set exactly and the turn is declared
        // over. The best times wait for this point, so they change when the wheel rests.
        t.setLocalRotation(targetRot);
        askForVideo();
        snap = false;
        refreshBestTimes();
        return;
    }
    t.setLocalRotation(now);
}

void MainMenuControl::tapAt(rt::Vec2 screen) {
    const auto hit = rt::raycast(scene(), mainMenu->screenPointToRay(screen));
    if (!hit) return;
    const rt::GameObject& object = hit->collider->gameObject();
    const std::string& name = object.name();
    if (object.compareTag("MenuItem")) {
        clickSound();
        int n = -1;
        try {
            // The item's name is the picture's number. stoi throws for a name that does not begin
            // with a number or is too big for an int, and the tap is then dropped; the range is
            // checked in CheckIfCanContinue().
            n = std::stoi(name);
        } catch (const std::exception&) {
            rt::logWarning("a wheel item named '", name, "' is no picture");
            return;
        }
        CheckIfCanContinue(n);
    } else if (name == "AdInfo") {
        clickSound();
        if (auto* control = nativeAds()) control->AdInfo();
    } else if (name == "Install" || name == "NativeADDisplay") {
        clickSound();
        if (auto* control = nativeAds()) control->ClickOnNativeAd("");
    } else if (object.compareTag("Finish")) {
        clickSound();
        if (auto* control = nativeAds()) control->ClickOnNativeAd(name);
    }
}

// Gives an item one of three frames: complete, locked or unlocked. A best time is looked at first,
// so a solved picture shows its time whatever its lock says.
void MainMenuControl::showItemState(int n) {
    rt::GameObject* object = item(n);
    if (!object || object->transform().childCount() == 0) return;
    // Relies on the item's layout: its first child is the frame, and the frame's first child holds
    // the time text.
    rt::Transform& frame = *object->transform().child(0);
    auto* frameSprite = frame.gameObject().getComponent<rt::SpriteRenderer>();
    rt::GameObject* time = frame.childCount() > 0 ? &frame.child(0)->gameObject() : nullptr;
    const rt::PrefsStore& prefs = app().prefs();
    const std::string best = perPicture(keys::bestTime, n);
    if (prefs.hasKey(best)) {
        if (frameSprite) frameSprite->sprite = puzzleCompleteFrame;
        if (time) {
            time->setActive(true);
            if (auto* text = time->getComponent<rt::TextMesh>()) text->text = menu_rules::formatTime(prefs.getInt(best));
        }
        return;
    }
    // Pictures that are not lockable never look at the key. For the others any value but 0
    // unlocks; UnlockImageAfterVideo() writes 1.
    const bool locked = menu_rules::lockable(n) && prefs.getInt(perPicture(keys::unlocked, n)) == 0;
    if (frameSprite) frameSprite->sprite = locked ? puzzleLockedFrame : puzzleUnlockedFrame;
    if (time) time->setActive(false);
}

void MainMenuControl::refreshBestTimes() {
    if (!bestTimesDisplay) return;
    // The wheel's stop number serves as the picture number, so the line belongs to the picture at
    // the current stop.
    const int picture = nextPoint;
    std::string line;
    const rt::PrefsStore& prefs = app().prefs();
    // Sizes without a record are skipped and leave no gap: with times for 3x3 and 5x5 only, those
    // two stand side by side.
    for (int side = 3; side <= 15; ++side) {
        const std::string key = perSize(picture, side);
        if (!prefs.hasKey(key)) continue;
        if (!line.empty()) line += "    ";
        line += std::to_string(side) + "x" + std::to_string(side) + "  " + menu_rules::formatTime(prefs.getInt(key));
    }
    bestTimesDisplay->text = line.empty() ? "" : "BEST  " + line;
}

// --- choosing a picture ----------------------------------------------------------------------

void MainMenuControl::CheckIfCanContinue(int picture) {
    if (picture < 0 || picture >= menu_rules::pictureCount) {
        rt::logWarning("the jigsaw has no picture ", picture);
        return;
    }
    Statics& s = statics(app());
    // Set before the lock is tested, because the unlock video needs to know later which picture it
    // was watched for.
    s.selectedImage = picture;
    askForVideo();
    // Read after askForVideo(), so a video that became ready at once is counted; one that arrives
    // later does not bring up the button on a panel already open.
    const bool video = ads::AdManager::statics(app()).isVideoAvailable;
    rt::PrefsStore& prefs = app().prefs();
    if (menu_rules::lockable(picture) && prefs.getInt(perPicture(keys::unlocked, picture)) == 0) {
        show(watchVideoPanel, true);
        show(watchVideoButton, video);
        if (watchVideoText)
            watchVideoText->text = shell::TextManager::GetText(video ? "Watch video to unlock the puzzle" : "NOVIDEO");
        // The wheel stays locked while the offer is up. UnlockImageAfterVideo() or the back key
        // releases it.
        s.canRotate = false;
        return;
    }
    show(hintWatchVideoButton, video);
    for (rt::ObjectId panel : {watchVideoForHintsPanel, videoForHintsCompletedPanel, videoForHintsNotCompleted}) show(panel, false);
    currentBgTexID = prefs.getInt(keys::currentBgID);
    applyBackground();
    AssetsHolder* assets = AssetsHolder::Instance();
    const std::string saved = perPicture(jigsaw_keys::lastDificult, picture);
    // The presence of this key is what marks a saved game. The finishing and discarding paths
    // delete it, which sends the next tap straight to the choice of size.
    if (prefs.hasKey(saved)) {
        show(continuePuzzleMenu, true);
        if (savedDataDisplay) savedDataDisplay->text = menu_rules::savedLine(prefs.getString(perPicture(keys::savedData, picture)));
        if (continuePuzzlePreview && assets) continuePuzzlePreview->sprite = assets->icon(picture);
        if (savedTimeDisplay) savedTimeDisplay->text = menu_rules::formatTime(prefs.getInt(perPicture(keys::savedTime, picture)));
        return;
    }
    ShowDificultPanel();
}

void MainMenuControl::WatchVideoToUnlock() {
    // Cleared before the video starts, so that one watched earlier cannot pay for this unlock.
    ads::AdManager::statics(app()).didFinishWatchingVideo = false;
    ads::AdManager::ShowRewardVideo();
    // The result is not reported by a callback here: after a fixed delay the next step looks at
    // the flag, and a video not finished by then counts as not watched.
    invoke("UnlockImageAfterVideo", afterUnlockVideo);
}

void MainMenuControl::UnlockImageAfterVideo() {
    Statics& s = statics(app());
    show(watchVideoPanel, false);
    s.canRotate = true;
    // On failure the same panel comes back with the failure text and without its button, and the
    // wheel is locked again until the player closes it.
    if (!ads::AdManager::statics(app()).didFinishWatchingVideo) {
        show(watchVideoPanel, true);
        show(watchVideoButton, false);
        if (watchVideoText) watchVideoText->text = unlockFailedText;
        s.canRotate = false;
        return;
    }
    const int picture = s.selectedImage;
    // Stored before showItemState() runs, since that reads this key to choose the frame.
    app().prefs().setInt(perPicture(keys::unlocked, picture), 1);
    app().prefs().flush();
    showItemState(picture);
    ShowDificultPanel();
    ads::AdManager::FlurryStackedEvent("VideoToUnlock", std::to_string(picture));
}

void MainMenuControl::ShowDificultPanel() {
    // Each picture starts from nine pieces, a 3x3 board, so the size chosen for the previous one
    // does not carry over.
    SliderScript1::statics(app()).noOfPieces = 9;
    show(continuePuzzleMenu, false);
    show(dificultPanel, true);
    if (slider) slider->SetSliderValue(0);
    if (dificultyImagePreview)
        if (AssetsHolder* assets = AssetsHolder::Instance()) dificultyImagePreview->sprite = assets->icon(statics(app()).selectedImage);
    // The mark is the setting itself: startGame() reads its visibility as "rotation on", so hiding
    // it makes no rotation the default.
    show(useRotToggle, false);
}

void MainMenuControl::CloseDificultPanel() {
    show(dificultPanel, false);
    ads::AdManager::ShowBanner();
}

void MainMenuControl::CloseSelectDificultPanel() {
    show(dificultPanel, false);
    showMainMenuAds();
}

void MainMenuControl::ToggleRotation() { show(useRotToggle, !shown(useRotToggle)); }

void MainMenuControl::CloseContinuePuzzleMenu() {
    ads::AdManager::HideBanner();
    show(continuePuzzleMenu, false);
    showMainMenuAds();
}

// --- playing ---------------------------------------------------------------------------------

void MainMenuControl::showGameView(bool on) {
    show(gameMenu, on);
    for (rt::ObjectId canvas : gameCanvases) show(canvas, on);
}

// Both ways into a board meet here. A new game takes its size and rotation from the difficulty
// panel and stores the rotation; a continued one reads rotation and time back from the prefs.
void MainMenuControl::startGame(bool isContinue) {
    Statics& s = statics(app());
    const int picture = s.selectedImage;
    rt::PrefsStore& prefs = app().prefs();
    ads::AdManager::HideBanner();
    if (mainMenu) mainMenu->gameObject().setActive(false);
    const std::string rotationKey = perPicture(keys::useRotation, picture);
    if (isContinue) {
        // The value is stored inverted, 0 for rotation on and 1 for off; the new-game branch below
        // writes it the same way, and the two must change together.
        s.useRot = prefs.getInt(rotationKey) == 0;
    } else {
        s.useRot = shown(useRotToggle);
        PeiceScript::statics(app()).totalPieces = SliderScript1::statics(app()).noOfPieces;
        prefs.setInt(rotationKey, s.useRot ? 0 : 1);
        show(tutorialMenu, s.useRot);
    }
    showGameView(true);
    AssetsHolder* assets = AssetsHolder::Instance();
    // Without an assets holder, or for a picture with no pixels, a null sprite is passed on to the
    // generator and the preview.
    rt::SpriteRef picturePixels = assets ? assets->image(picture) : nullptr;
    rt::GameObject* generatorObject = scene().resolve(gameMenu);
    BoardView* view = generatorObject ? generatorObject->getComponent<BoardView>() : nullptr;
    rt::Camera* camera = generatorObject ? generatorObject->getComponent<rt::Camera>() : nullptr;
    // The pieces scatter over the view, so it is back in the middle first.
    if (view && camera) view->resetTo(camera->orthographicSize);
    if (auto* generator = generatorObject ? generatorObject->getComponent<PieceGenerator>() : nullptr)
        generator->GeneratePuzzle(boardSide(SliderScript1::statics(app()).noOfPieces), picturePixels, isContinue);
    // Reads the camera's size again as GeneratePuzzle() left it, so the zoom limits and the pan's
    // reach are measured from the generated board and not from the view before it.
    if (view && camera) view->resetTo(camera->orthographicSize);
    if (slidingPreview) {
        if (auto* image = slidingPreview->getComponent<rt::UiImage>()) image->sprite = picturePixels;
        // Inverted as well: anything but 0 means the player closed the preview, which is what
        // ToggleSlidingPreview() stores on hiding it.
        if (prefs.getInt(keys::useSlidingPreview) != 0) slidingPreview->gameObject().setActive(false);
        else slidingPreview->ShowPanel(false);
    }
    show(menuCanvas, false);
    show(saveProgressPanel, false);
    show(gameOptionsPanel, false);
    // A board starts with all pieces showing, so the mark is cleared to match; the next
    // ToggleEdges() then switches the filter on.
    show(edgesToggle, false);
    show(continuePuzzleMenu, false);
    show(previewToggle, true);
    if (previewRend) previewRend->setEnabled(true);
    // Spreading is offered only from a certain board side upwards. The count is read after
    // generation, when the board's pieces are known.
    show(spreadButton, boardSide(PeiceScript::statics(app()).totalPieces) >= spreadFromSide);
    StartTimer(isContinue ? prefs.getInt(perPicture(keys::savedTime, picture)) : 0);
    if (!isContinue) prefs.flush();
    ads::AdManager::FlurryStackedEvent(isContinue ? "PuzzleContinue" : "PuzzleSelected", std::to_string(picture));
    ads::AdManager::HideBanner();
    // Hides the banner a second time after a delay, in case one has come up since the call above.
    invoke("ugasiBanner", bannerAgainDelay);
}

void MainMenuControl::SelectPuzzle() {
    show(dificultPanel, false);
    startGame(false);
}

void MainMenuControl::ContinuePuzzle() { startGame(true); }

void MainMenuControl::StartTimer(int from) {
    timer = from;
    showTimer();
    // Without this, starting a second board would leave two repeating calls running and the clock
    // would gain two seconds every second.
    cancelInvoke("TimerTick");
    invokeRepeating("TimerTick", 0, 1);
}

void MainMenuControl::showTimer() {
    if (timerGameDisplay) timerGameDisplay->text = menu_rules::formatTime(timer);
}

void MainMenuControl::TimerTick() {
    // The call keeps repeating while the save or settings panel is open; it just does not count,
    // so the time pauses and resumes without a restart.
    if (shown(saveProgressPanel) || shown(settingsMenu)) return;
    ++timer;
    showTimer();
    // A soft tick marks every whole minute played.
    if (timer % 60 == 0)
        if (auto* audio = AudioManager::Instance()) audio->PlayTimerTickSound();
}

void MainMenuControl::ShowSaveProgressMenu() { show(saveProgressPanel, true); }

void MainMenuControl::CloseSaveProgressMenu() { show(saveProgressPanel, false); }

void MainMenuControl::SaveProgress() {
    paceAdvert(keys::saveProgressInterst, saveProgressInterst, 0);
    const int picture = statics(app()).selectedImage;
    const PeiceScript::Statics& pieces = PeiceScript::statics(app());
    rt::PrefsStore& prefs = app().prefs();
    // The test for more than zero keeps an empty board, 0 of 0 in place, from passing as finished.
    if (pieces.totalPieces > 0 && pieces.piecesInPlace >= pieces.totalPieces) {
        // Finished, its menu not up yet: there is nothing left to continue, so nothing is kept.
        prefs.deleteKey(perPicture(jigsaw_keys::lastDificult, picture));
        prefs.deleteKey(perPicture(keys::savedData, picture));
        PieceGenerator::DestroyAllPiecesStatic();
        show(saveProgressPanel, false);
        Home();
        return;
    }
    // Put into words before SavePices() and Home() run, so nothing they do to the piece counts can
    // change the saved line.
    const std::string progress = menu_rules::savedData(pieces.piecesInPlace, pieces.totalPieces);
    PieceGenerator::SavePices();
    show(saveProgressPanel, false);
    Home();
    prefs.setString(perPicture(keys::savedData, picture), progress);
    // Home() stops the ticking but leaves `timer` as it was, so the value is still the time
    // played.
    prefs.setInt(perPicture(keys::savedTime, picture), timer);
    prefs.flush();
}

void MainMenuControl::DontSaveProgress() {
    paceAdvert(keys::saveProgressInterst, saveProgressInterst, 0);
    const int picture = statics(app()).selectedImage;
    rt::PrefsStore& prefs = app().prefs();
    // Removing the size key is what ends the saved game; the progress line and the time go with it
    // so that no stale values remain.
    for (const char* key : {jigsaw_keys::lastDificult, keys::savedData, keys::savedTime}) prefs.deleteKey(perPicture(key, picture));
    prefs.flush();
    PieceGenerator::DestroyAllPiecesStatic();
    show(saveProgressPanel, false);
    Home();
}

// The common way back from a board, whether saved, discarded or finished. It stops the clock,
// swaps the game view for the menu camera and canvas, closes leftover panels and frees the wheel.
// Pieces are not touched, so the callers save or destroy them.
void MainMenuControl::Home() {
    cancelInvoke("TimerTick");
    showGameView(false);
    if (mainMenu) mainMenu->gameObject().setActive(true);
    show(menuCanvas, true);
    for (rt::ObjectId panel : {dificultPanel, watchVideoPanel, continuePuzzleMenu, rateMenu, exitMenu}) show(panel, false);
    showMainMenuAds();
    statics(app()).canRotate = true;
}

// --- finishing -------------------------------------------------------------------------------

void MainMenuControl::ShowPuzzleDoneEffect() {
    show(puzzleDoneEffect, true);
    invoke("HideDoneEffect", doneEffectSeconds);
}

void MainMenuControl::HideDoneEffect() { show(puzzleDoneEffect, false); }

void MainMenuControl::ShowPuzzleDoneMenu() {
    const int picture = statics(app()).selectedImage;
    rt::PrefsStore& prefs = app().prefs();
    prefs.deleteKey(perPicture(jigsaw_keys::lastDificult, picture));
    prefs.deleteKey(perPicture(keys::savedData, picture));
    // Taken before the pieces are destroyed, so the record's key does not depend on what that
    // leaves in the counts.
    const int side = boardSide(PeiceScript::statics(app()).totalPieces);
    Home();
    PieceGenerator::DestroyAllPiecesStatic();
    const std::string bestKey = perPicture(keys::bestTime, picture);
    // A picture without a record passes nullopt and not 0, which would stand as a time nobody
    // could beat.
    const std::optional<int> stored = prefs.hasKey(bestKey) ? std::optional<int>(prefs.getInt(bestKey)) : std::nullopt;
    const int best = menu_rules::bestTimeAfter(stored, timer);
    prefs.setInt(bestKey, best);
    // Two records are kept: the one above covers the picture at any size, this one only the side
    // just played, so a quick 3x3 does not hide a 10x10 time.
    const std::string sizeKey = perSize(picture, side);
    const std::optional<int> storedOfSize = prefs.hasKey(sizeKey) ? std::optional<int>(prefs.getInt(sizeKey)) : std::nullopt;
    prefs.setInt(sizeKey, menu_rules::bestTimeAfter(storedOfSize, timer));
    prefs.flush();
    showItemState(picture);
    refreshBestTimes();
    if (puzzleDoneImgPreview)
        if (AssetsHolder* assets = AssetsHolder::Instance()) puzzleDoneImgPreview->sprite = assets->image(picture);
    if (puzzleDoneTimeDisplay)
        puzzleDoneTimeDisplay->text = "TIME  " + menu_rules::formatTime(timer) + "\nBEST  " + menu_rules::formatTime(best);
    show(puzzleDoneMenu, true);
    // Reset only now, after the records and the text have used it.
    timer = 0;
    if (auto* audio = AudioManager::Instance()) audio->PlayPuzzleDoneMenuOnSound();
}

void MainMenuControl::ClosePuzzleDoneMenu() {
    paceAdvert(keys::closePuzzleCnt, closePuzzleCnt, 1);
    show(puzzleDoneMenu, false);
    // A finished puzzle is the moment to ask for a rating, until the player has answered for good.
    const rt::PrefsStore& prefs = app().prefs();
    // Also asks whether the scene has a rating panel: locking the wheel without one would leave
    // nothing to close that unlocks it.
    if (prefs.getInt(keys::rated) == 0 && prefs.getInt(keys::dontRateEver) == 0 && scene().resolve(rateMenu)) {
        show(rateMenu, true);
        statics(app()).canRotate = false;
    }
}

// --- hints and game options ------------------------------------------------------------------

void MainMenuControl::ScaleBgRend(float camScale) {
    // The background grows with the camera's half height, so zooming from 5 to 10 doubles it and
    // it covers the same part of the view.
    if (bgTextureRend) bgTextureRend->transform().setLocalScale({bgScaleX * camScale, bgScaleY * camScale, 1});
}

// Stores the count as well as showing it, so code that changes `numberOfHints` must call this
// afterwards or the change is not kept.
void MainMenuControl::RefreshHintsDisplay() {
    const int hints = statics(app()).numberOfHints;
    if (hintsDisplay) hintsDisplay->text = std::to_string(hints);
    app().prefs().setInt(keys::numberOfHints, hints);
}

void MainMenuControl::ShowWatchVideoForHints() { show(watchVideoForHintsPanel, true); }

void MainMenuControl::WatchVideoForHints() {
    show(hintWatchVideoButton, false);
    // The same pattern as unlocking: clear the flag, show the video, and let AfterHintVideo() read
    // the result after a delay.
    ads::AdManager::statics(app()).didFinishWatchingVideo = false;
    ads::AdManager::ShowRewardVideo();
    show(watchVideoForHintsPanel, false);
    invoke("AfterHintVideo", afterHintVideo);
}

void MainMenuControl::AfterHintVideo() {
    if (!ads::AdManager::statics(app()).didFinishWatchingVideo) {
        show(videoForHintsCompletedPanel, false);
        show(videoForHintsNotCompleted, true);
        return;
    }
    show(videoForHintsCompletedPanel, true);
    show(videoForHintsNotCompleted, false);
    // Hints are added only on this path, once the video counts as finished; the refresh below then
    // shows and stores the new total.
    statics(app()).numberOfHints += hintsPerVideo;
    RefreshHintsDisplay();
    ads::AdManager::FlurryStackedEvent("VideoForHint", std::to_string(statics(app()).selectedImage));
}

void MainMenuControl::SetEdgesButtonInteractable(bool interactable) {
    if (!useEdgesButton) return;
    useEdgesButton->interactable = interactable;
    // The button's second child is its picture: white when usable, the disabled colour when not.
    const rt::Transform& button = useEdgesButton->transform();
    if (button.childCount() < 2) return;
    if (auto* image = button.child(1)->gameObject().getComponent<rt::UiImage>())
        image->color = interactable ? rt::Color::white() : useEdgesButton->colors.disabled;
}

void MainMenuControl::ToggleGameOptionsPanel() {
    show(gameOptionsPanel, !shown(gameOptionsPanel));
    askForVideo();
    show(hintWatchVideoButton, ads::AdManager::statics(app()).isVideoAvailable);
}

// The mark's visibility is the switch's state, so it is read first, flipped, and the pieces are
// then made to agree with it.
void MainMenuControl::ToggleEdges() {
    const bool on = !shown(edgesToggle);
    show(edgesToggle, on);
    if (on) PieceGenerator::ShowOnlyEdges();
    else PieceGenerator::ShowAllPieces();
}

void MainMenuControl::TogglePreview() {
    const bool on = !shown(previewToggle);
    show(previewToggle, on);
    if (previewRend) previewRend->setEnabled(on);
}

void MainMenuControl::applyBackground() {
    const int count = static_cast<int>(bgTextures.size());
    if (count == 0) return;
    // A stored number can lie outside the list, for instance when it was saved with more textures;
    // it goes back to the first. The text counts from one, so number 0 of 5 reads "1/5".
    if (currentBgTexID < 0 || currentBgTexID >= count) currentBgTexID = 0;
    if (currentBgDisplay) currentBgDisplay->text = std::to_string(currentBgTexID + 1) + "/" + std::to_string(count);
    if (bgTextureRend) bgTextureRend->sprite = bgTextures[static_cast<size_t>(currentBgTexID)];
}

void MainMenuControl::ChangeBgTexture() {
    ++currentBgTexID;
    // Wraps after the last texture. With an empty list the number lands on 0 and applyBackground()
    // does nothing.
    if (currentBgTexID >= static_cast<int>(bgTextures.size())) currentBgTexID = 0;
    applyBackground();
    app().prefs().setInt(keys::currentBgID, currentBgTexID);
}

void MainMenuControl::ToggleSlidingPreview() {
    if (!slidingPreview) return;
    rt::PrefsStore& prefs = app().prefs();
    if (slidingPreview->isOut()) {
        slidingPreview->HidePanel();
        // 1 stands for closed and 0 for open; startGame() reads the same key to decide whether the
        // next board begins with the preview.
        prefs.setInt(keys::useSlidingPreview, 1);
    } else {
        // Closed by dragging its size down to nothing: it opens again at its usual size.
        if (slidingPreview->previewSlider &&
            slidingPreview->previewSlider->value() == slidingPreview->previewSlider->minValue())
            slidingPreview->previewSlider->setValue(1);
        slidingPreview->ShowPanel(true);
        prefs.setInt(keys::useSlidingPreview, 0);
    }
    prefs.flush();
}

// Gives each loose piece its own slot round the board. Pieces in place or switched off are neither
// counted nor moved, so the view zooms out only as far as the loose ones need.
void MainMenuControl::SpreadPieces() {
    rt::Camera* camera = PieceGenerator::GetGameCam();
    const auto& pieces = PieceGenerator::statics(app()).pieces;
    if (!camera || pieces.empty()) return;
    int loose = 0;
    for (const PeiceScript* piece : pieces)
        if (!piece->isInPlace && piece->gameObject().activeSelf()) ++loose;
    // The side comes from the number of pieces that exist, placed ones included: 144 pieces make
    // 12.
    const int side = boardSide(static_cast<int>(pieces.size()));
    const SpreadLayout layout = spreadLayout(side, loose, camera->aspect());
    // Going through the view makes the wider zoom its new reference, so the limits on zoom and pan
    // grow with the layout; a bare camera just takes the size.
    if (auto* view = camera->getComponent<BoardView>()) view->resetTo(layout.zoom);
    else camera->orthographicSize = layout.zoom;
    size_t slot = 0;
    for (PeiceScript* piece : pieces) {
        // The first two tests must match the count above, or slots and pieces would not come out
        // even. The last one covers a layout that ended with too few slots: the remaining pieces
        // stay where they are.
        if (piece->isInPlace || !piece->gameObject().activeSelf() || slot >= layout.slots.size()) continue;
        const rt::Vec2 at = layout.slots[slot++];
        // Depth is left alone, so the order in which pieces lie over each other survives the move.
        piece->transform().setPosition({at.x, at.y, piece->transform().position().z});
    }
}

// --- the back key and the way out ------------------------------------------------------------

void MainMenuControl::BackButton() {
    Statics& s = statics(app());
    if (shown(exitMenu)) {
        show(exitMenu, false);
        s.canRotate = true;
    } else if (shown(rateMenu)) {
        show(rateMenu, false);
        // The wheel comes back after a short delay here, while closing the exit menu frees it at
        // once.
        rotateOn();
    } else if (shown(tutorialMenu)) {
        show(tutorialMenu, false);
    } else if (shown(watchVideoPanel)) {
        show(watchVideoPanel, false);
        rotateOn();
    } else if (shown(continuePuzzleMenu)) {
        CloseContinuePuzzleMenu();
    } else if (shown(puzzleDoneMenu)) {
        ClosePuzzleDoneMenu();
    } else if (shown(dificultPanel)) {
        CloseSelectDificultPanel();
    } else if (shown(settingsMenu)) {
        CloseSettingsMenu();
    } else if (shown(saveProgressPanel)) {
        show(saveProgressPanel, false);
    } else if (inGame()) {
        ShowSaveProgressMenu();
    } else {
        show(exitMenu, true);
        s.canRotate = false;
    }
    clickSound();
}

// The back key while a board is up. The hint panels are tested first because BackButton() does not
// know them and would open the save panel over them.
void MainMenuControl::GameViewBack() {
    if (shown(watchVideoForHintsPanel)) show(watchVideoForHintsPanel, false);
    else if (shown(videoForHintsNotCompleted)) show(videoForHintsNotCompleted, false);
    else if (shown(videoForHintsCompletedPanel)) show(videoForHintsCompletedPanel, false);
    else BackButton();
}

void MainMenuControl::QuitGame() {
    if (auto* audio = AudioManager::Instance()) audio->MuteAudio();
    // This visit's last leave or done-menu close showed no advert: one goes with the way out.
    if (closePuzzleCnt > 0 || saveProgressInterst > 0) interstitial();
    // Raised before the load is requested, so the flag is already set when the main scene comes
    // up.
    minigames::MiniGameSceneScript::raiseHubFlag(app());
    app().scenes().load(sceneNamed(app().scenes(), mainSceneName));
}

}  // namespace jigsaw
