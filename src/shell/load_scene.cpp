/*
 * Runs the start-up scene: it updates the stored start counters, loads the main scene in the
 * background and holds it until the host answers. `start` launches the `loading` sequence, which
 * swaps the indicator for the Play button once the load is far enough along. From there control
 * moves by named calls: `startEffects` plays the gate animation, `NewScene` asks the host, and the
 * answer in `nastaviContinueIzAS` schedules `OpenScene`. `asnc` joins the two halves, since
 * `loading` fills it and `OpenScene` releases the scene through it.
 */
#include "shell/load_scene.h"

#include "ads/ad_manager.h"
#include "host/host_bridge.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "shell/text_manager.h"

namespace shell {
namespace {
constexpr const char* mainSceneName = "mainScene";
constexpr float readyProgress = 0.9f;
// Seconds between the banner hides after the load is ready: they catch a banner the host shows
// late (at 0, 0.2, 0.7, 1.05, 1.4, 2.15, 2.65 and 3.95 s).
constexpr double bannerHideGaps[] = {0.2, 0.5, 0.35, 0.35, 0.75, 0.5, 1.3};
constexpr double openDelay = 0.1;       // seconds from the host's answer to the new scene
constexpr float doorVolume = 0.5f;
constexpr float screenVolume = 0.85f;
}  // namespace

void LoadScene::awake() {
    bind("playDoorSnd", &LoadScene::playDoorSnd);
    bind("startEffects", &LoadScene::startEffects);
    bind("NewScene", &LoadScene::NewScene);
    bind("nastaviContinueIzAS", &LoadScene::nastaviContinueIzAS);
    bind("OpenScene", &LoadScene::OpenScene);
    bind("HideBanner", &LoadScene::HideBanner);
}

void LoadScene::onEnable() {
    TextManager::LoadLanguage("local_en");
    auto& prefs = app().prefs();
    if (prefs.getInt(load_scene_keys::firstStart, 0) == 0) {
        prefs.setInt(load_scene_keys::firstStart, 1);
        prefs.setInt(load_scene_keys::upaliMGames, 1);
        prefs.flush();
    }
}

void LoadScene::start() {
    auto& prefs = app().prefs();
    firstStart = prefs.getInt(load_scene_keys::firstStart, 0);
    noOfStartsBanner = prefs.getInt(load_scene_keys::noOfStartsBanner, 0) + 1;
    prefs.setInt(load_scene_keys::noOfStartsBanner, noOfStartsBanner);
    prefs.flush();

    AdCounter = 0;
    prefs.setInt(load_scene_keys::adCounter, 0);  // goes out with the next flush

    startSequence(loading(), "loading");

    if (prefs.getInt(load_scene_keys::rated, 0) == 0) {
        noOfStarts = prefs.getInt(load_scene_keys::noOfStarts, 0) + 1;
        prefs.setInt(load_scene_keys::noOfStarts, noOfStarts);
        prefs.flush();
    }
    if (audSrc) audSrc->setVolume(screenVolume);
    HideBanner();
}

rt::Sequence LoadScene::loading() {
    co_await rt::endOfFrame();
    asnc = app().scenes().loadInBackground(mainSceneName);
    if (!asnc) co_return;
    // Without this the main scene could open as soon as it is loaded, before the host has
    // answered.
    asnc->allowSceneActivation = false;
    while (asnc->progress() < readyProgress) co_await rt::nextFrame();
    show(continueGO, false);
    show(PlayGO, true);
    for (double gap : bannerHideGaps) {
        HideBanner();
        co_await rt::seconds(gap);
    }
    // Each pass hides first and then waits, so the seventh gap needs this eighth hide after it, at
    // 3.95 s.
    HideBanner();
}

void LoadScene::playDoorSnd() {
    if (!audSrc) return;
    // The source keeps this volume afterwards, in place of the 0.85 set in `start`.
    audSrc->setVolume(doorVolume);
    if (doorSnd) audSrc->playOneShot(doorSnd);
}

void LoadScene::startEffects() {
    if (GateAnimator) GateAnimator->play("gateAnim");
    show(continueGO, false);
    show(PlayGO, false);
}

void LoadScene::NewScene() {
    ads::AdManager::HideBanner();
    show(PlayGO, false);
    host::HostBridge::call("prikaziContinue", "");
    // Without a host nobody answers: the indicator says we are waiting.
    if (!host::HostBridge::present()) show(continueGO, true);
}

void LoadScene::nastaviContinueIzAS(const std::string&) {
    // The call goes by name, so it depends on the bind in `awake`.
    invoke("OpenScene", openDelay);
    ads::AdManager::ShowBanner();
}

void LoadScene::OpenScene() {
    // `asnc` is null while the load has not begun or when it could not be started; the call then
    // does nothing.
    if (asnc) asnc->allowSceneActivation = true;
}

void LoadScene::HideBanner() { ads::AdManager::HideBanner(); }

void LoadScene::show(rt::ObjectId id, bool on) {
    if (rt::GameObject* object = scene().resolve(id)) object->setActive(on);
}

}  // namespace shell
