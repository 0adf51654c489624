/*
 * Passes the game's advert, rating, sharing and event requests to the host by name, and keeps the
 * host's answers as flags the game can read. Requests clear the flags they are about, and the
 * host's callbacks set them later. The flags and counters sit in the App's shared store, so the
 * static calls and every copy of the component see the same state. One claimed instance outlives
 * scene changes and keeps asking whether a reward video is ready.
 */
#include "ads/ad_manager.h"

#include <cassert>

#include "host/host_bridge.h"
#include "runtime/core/app.h"

namespace ads {
namespace {
using host::HostBridge;

// The static calls have no object to take an App from, so one must be current whenever they run.
rt::App& currentApp() {
    rt::App* app = rt::App::current();
    assert(app && "AdManager used without an App");
    return *app;
}
}  // namespace

AdManager::Statics& AdManager::statics(rt::App& app) { return app.shared().get<Statics>(); }
AdManager::Statics& AdManager::statics() { return statics(currentApp()); }

void AdManager::awake() {
    // Bound in a doomed copy too: until the end of the frame it may be the object the host's
    // answers reach by name, and they must not be lost.
    bindOperations();
    // A copy from a later scene must not poll or survive.
    if (!claimInstance()) return;
    scene().dontDestroyOnLoad(gameObject());
    startSequence(videoPoll(), "videoPoll");
}

void AdManager::onDestroy() {
    releaseInstance();
}

// These strings are the names callers use, including the delayed invoke calls below, so renaming a
// method must not change its string. Static functions go through bindFn, members through bind.
void AdManager::bindOperations() {
    bindFn("ShowBanner", [](const rt::OpArg&) { ShowBanner(); });
    bindFn("HideBanner", [](const rt::OpArg&) { HideBanner(); });
    bindFn("ShowBannerExitPanel", [](const rt::OpArg&) { ShowBannerExitPanel(); });
    bindFn("ShowInterstitial", [](const rt::OpArg&) { ShowInterstitial(); });
    bindFn("ShowInterstitial_NoAdmob", [](const rt::OpArg&) { ShowInterstitial_NoAdmob(); });
    bindFn("FlurrySingle", [](const rt::OpArg& a) { FlurrySingle(rt::opArgText(a)); });
    bindFn("MoreGames", [](const rt::OpArg&) { MoreGames(); });
    bindFn("ShowRewardVideo", [](const rt::OpArg&) { ShowRewardVideo(); });
    bindFn("DaLiImaRewInt", [](const rt::OpArg&) { DaLiImaRewInt(); });
    bindFn("ShowRewardedInterstitial", [](const rt::OpArg&) { ShowRewardedInterstitial(); });
    bind("RateApp", &AdManager::RateApp);
    bind("ShareApp", &AdManager::ShareApp);
    bind("ImaLiVideoReward", &AdManager::ImaLiVideoReward);
    bind("IzAS_statusRewardVideo", &AdManager::IzAS_statusRewardVideo);
    bind("IzAS_OdgledaoVideo", &AdManager::IzAS_OdgledaoVideo);
    bind("onIncomplete", &AdManager::onIncomplete);
    bind("IzAS_statusRewardInt", &AdManager::IzAS_statusRewardInt);
    bind("IzAS_OdgledaoInter", &AdManager::IzAS_OdgledaoInter);
    bind("onIncompleteRewInt", &AdManager::onIncompleteRewInt);
}

// A host answer may reach a copy about to be destroyed. Delayed calls are therefore put on the
// claimed instance, or on this object when there is none.
AdManager& AdManager::live() {
    AdManager* instance = Instance(app());
    return instance ? *instance : *this;
}

// Waits before asking, so the first question goes out one full period after the start.
rt::Sequence AdManager::videoPoll() {
    for (;;) {
        co_await rt::seconds(ad_tuning::videoPollPeriod);
        ImaLiVideoReward();
    }
}

// --- class-wide ------------------------------------------------------------------------------

void AdManager::ShowBanner() {
    // The first requests of a run come while the loading screen still hides the banner; they
    // are dropped so that it does not flash up behind the start-up ad.
    if (++statics().banerCounter >= 1) HostBridge::call("ShowBanner");
}

void AdManager::HideBanner() { HostBridge::call("HideBanner"); }
void AdManager::ShowBannerExitPanel() { HostBridge::call("show_custom_exit"); }

void AdManager::ShowInterstitial() {
    HostBridge::call("Eclipse_Reklame");
    rt::App& app = currentApp();
    Statics& s = statics(app);
    // The lifetime count is read from prefs each time and so carries on across runs: a stored 4
    // becomes 5, is flushed at once and is reported as "5". The session count lives only in the
    // shared state.
    s.NoOfAdsEVER = app.prefs().getInt("NoOfAdsEVER") + 1;
    ++s.NoOfAdsSESSION;
    app.prefs().setInt("NoOfAdsEVER", s.NoOfAdsEVER);
    app.prefs().flush();
    FlurryStackedEvent("NoOfAdsEVER", std::to_string(s.NoOfAdsEVER));
    FlurryStackedEvent("NoOfAdsSESSION", std::to_string(s.NoOfAdsSESSION));
}

void AdManager::ShowInterstitial_NoAdmob() { HostBridge::call("reklama_Home_NoAdmob"); }
void AdManager::FlurrySingle(const std::string& _event) { HostBridge::call("callFlurry_single", _event); }

void AdManager::FlurryStackedEvent(const std::string& _eventName, const std::string& _event) {
    HostBridge::call("callFlurry", _eventName + "***" + _event);
}

void AdManager::MoreGames() { HostBridge::call("More"); }

void AdManager::ShowRewardVideo() {
    Statics& s = statics();
    // Cleared before the host is called; clearing afterwards could wipe an answer given during the
    // call.
    s.imaRewardVideo = s.isVideoAvailable = s.didFinishWatchingVideo = false;
    HostBridge::call("ShowRewardVide0");
}

// Returns the flag as it stands right after asking. An answer that comes later shows only in a
// later read, and the flag is not cleared here.
bool AdManager::DaLiImaRewInt() {
    HostBridge::call("ImaLiInterRewarded");
    return statics().imaRewardInt;
}

void AdManager::ShowRewardedInterstitial() {
    Statics& s = statics();
    s.imaRewardInt = s.didFinishInterRewarded = false;
    HostBridge::call("showRewardedInterstitial");
}

// --- on Instance -----------------------------------------------------------------------------

void AdManager::RateApp() {
    HostBridge::call("Rate");
    // Recorded as soon as the request is made, whatever the player then does.
    app().prefs().setInt("rated", 1);
    app().prefs().flush();
}

void AdManager::ShareApp() { HostBridge::call("Share"); }

void AdManager::ImaLiVideoReward() {
    Statics& s = statics(app());
    // didFinishWatchingVideo is left alone, so the refresh after a watched video does not erase
    // the sign that it was finished.
    s.imaRewardVideo = s.isVideoAvailable = false;
    HostBridge::call("ImaLiVideoReward");
}

// --- host callbacks --------------------------------------------------------------------------

void AdManager::IzAS_statusRewardVideo(const std::string&) {
    Statics& s = statics(app());
    s.imaRewardVideo = s.isVideoAvailable = true;
}

// The finished flag is set at once, and availability is asked for again after a delay.
void AdManager::IzAS_OdgledaoVideo(const std::string&) {
    statics(app()).didFinishWatchingVideo = true;
    live().invoke("ImaLiVideoReward", ad_tuning::refreshAfterWatched);
}

// Only availability is refreshed; the finished flag stays false, so a video broken off does not
// count as watched.
void AdManager::onIncomplete(const std::string&) {
    live().invoke("ImaLiVideoReward", ad_tuning::refreshAfterIncomplete);
}

// Only the exact text "ima" means available; anything else, empty text included, clears the flag.
void AdManager::IzAS_statusRewardInt(const std::string& ima) { statics(app()).imaRewardInt = ima == "ima"; }

void AdManager::IzAS_OdgledaoInter(const std::string&) {
    statics(app()).didFinishInterRewarded = true;
    live().invoke("DaLiImaRewInt", ad_tuning::refreshAfterWatched);
}

void AdManager::onIncompleteRewInt(const std::string&) {}

}  // namespace ads
