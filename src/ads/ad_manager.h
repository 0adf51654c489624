#pragma once
// The game's one facade for ads and analytics. Scenes ask it to show or hide the banner, show
// interstitials, find out whether a rewarded video or rewarded interstitial is ready, play one
// and send analytics events; it turns each request into a host call (host/host_bridge.h) and
// keeps the host's answers in class-wide flags that the callers read after their own delay.
//
// One object carrying it lives for the whole run: the first manager that wakes becomes
// `Instance` and survives scene loads; a later one destroys its own object at once and does
// nothing else. Its object must be a root object named host::receivers::adManager, which the
// host answers to. A doomed copy still takes the host's answers of its last frame and hands
// their follow-ups to Instance. While it lives it asks for a rewarded video every 11 s of game time.
//
// Class-wide operations are static and reach rt::App::current(): call them only while an App
// exists. Each host call is heard by the App's listeners even when no host is present.
// Every operation and host callback is also bound by name on the component (DaLiImaRewInt's
// answer is dropped when it runs by name); FlurryStackedEvent takes two texts and is not.
#include <string>
#include <string_view>

#include "runtime/core/component.h"
#include "runtime/core/singleton.h"

namespace rt {
class App;
}

namespace ads {

namespace ad_tuning {
constexpr int firstBannerCounter = -4;        // banner requests below 1 are dropped
constexpr double videoPollPeriod = 11.0;      // seconds of game time between availability asks
constexpr double refreshAfterWatched = 1.3;   // seconds: ask again after a watched video or inter
constexpr double refreshAfterIncomplete = 0.75;  // seconds: ask again after a video cut short
}  // namespace ad_tuning

class AdManager : public rt::Component, public rt::SingleInstance<AdManager> {
public:
    // Class-wide fields; they live as long as the App (the process), not the object.
    struct Statics {
        int banerCounter = ad_tuning::firstBannerCounter;
        bool isVideoAvailable = false;  // a rewarded video is ready (the same as imaRewardVideo)
        bool imaRewardVideo = false;
        bool didFinishWatchingVideo = false;  // the last rewarded video was watched to its end
        bool imaRewardInt = false;            // a rewarded interstitial is ready
        bool didFinishInterRewarded = false;  // the last rewarded interstitial was watched
        int NoOfAdsEVER = 0;                  // mirrors the stored "NoOfAdsEVER"
        int NoOfAdsSESSION = 0;               // interstitials asked for in this run
    };
    static Statics& statics(rt::App& app);
    // Of the current App, which must exist.
    static Statics& statics();

    // --- class-wide ---
    static void ShowBanner();
    static void HideBanner();
    static void ShowBannerExitPanel();
    static void ShowInterstitial();
    static void ShowInterstitial_NoAdmob();
    static void FlurrySingle(const std::string& _event);
    static void FlurryStackedEvent(const std::string& _eventName, const std::string& _event);
    static void MoreGames();
    static void ShowRewardVideo();
    // Returns what was known before this call; the host's new answer comes later.
    static bool DaLiImaRewInt();
    static void ShowRewardedInterstitial();

    // --- on Instance ---
    void RateApp();
    void ShareApp();
    void ImaLiVideoReward();

    // --- host callbacks ---
    void IzAS_statusRewardVideo(const std::string& ima);
    void IzAS_OdgledaoVideo(const std::string& ima);
    void onIncomplete(const std::string& ima);
    void IzAS_statusRewardInt(const std::string& ima);
    void IzAS_OdgledaoInter(const std::string& ima);
    void onIncompleteRewInt(const std::string& ima);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void bindOperations();
    // The manager that outlives this frame: Instance, or this one when there is none.
    AdManager& live();
    rt::Sequence videoPoll();
};

}  // namespace ads
