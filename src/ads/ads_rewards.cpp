#include "ads/ads_rewards.h"

#include <cassert>

#include "ads/ad_manager.h"
#include "host/host_bridge.h"
#include "host/receivers.h"
#include "runtime/core/app.h"

namespace ads {
namespace {
using host::HostBridge;
}

adsRewards::Statics& adsRewards::statics(rt::App& app) { return app.shared().get<Statics>(); }

adsRewards::Statics& adsRewards::statics() {
    rt::App* app = rt::App::current();
    assert(app && "adsRewards used without an App");
    return statics(*app);
}

void adsRewards::awake() {
    // Bound in a doomed copy too: its callbacks only touch class-wide flags, so answers that
    // reach it in its last frame still count.
    bindOperations();
    // A copy from a later scene must not poll or survive.
    if (!claimInstance()) return;
    scene().dontDestroyOnLoad(gameObject());
    startSequence(videoPoll(), "videoPoll");
}

void adsRewards::onDestroy() {
    releaseInstance();
}

void adsRewards::bindOperations() {
    bindFn("ShowBanner", [](const rt::OpArg&) { ShowBanner(); });
    bindFn("HideBanner", [](const rt::OpArg&) { HideBanner(); });
    bindFn("MoreGames", [](const rt::OpArg&) { MoreGames(); });
    bindFn("ImaLiVideoReward", [](const rt::OpArg&) { ImaLiVideoReward(); });
    bindFn("ShowRewardVide0", [](const rt::OpArg& a) { ShowRewardVide0(rt::opArgText(a)); });
    bindFn("FlurryFunkcija", [](const rt::OpArg& a) { FlurryFunkcija(rt::opArgText(a)); });
    bindFn("FlurrySingle", [](const rt::OpArg& a) { FlurrySingle(rt::opArgText(a)); });
    bind("IzAS_statusRewardVideo", &adsRewards::IzAS_statusRewardVideo);
    bind("IzAS_OdgledaoVideo", &adsRewards::IzAS_OdgledaoVideo);
    bind("IzAS_Nije_OdgledaoVideo", &adsRewards::IzAS_Nije_OdgledaoVideo);
}

rt::Sequence adsRewards::videoPoll() {
    for (;;) {
        co_await rt::seconds(rewards_tuning::videoPollPeriod);
        ImaLiVideoReward();
    }
}

void adsRewards::ShowBanner() { AdManager::ShowBanner(); }
void adsRewards::HideBanner() { AdManager::HideBanner(); }
void adsRewards::MoreGames() { HostBridge::call("More"); }

void adsRewards::ImaLiVideoReward() {
    Statics& s = statics();
    s.IMA_rewardVideo = s.isVideoAvailable = false;
    HostBridge::callFor(host::receivers::adsRewards, "ImaLiVideoReward");
}

void adsRewards::ShowRewardVide0(const std::string& videoPozicija) { HostBridge::call("ShowRewardVide0", videoPozicija); }
void adsRewards::FlurryFunkcija(const std::string& str) { HostBridge::call("callFlurry", str); }
void adsRewards::FlurrySingle(const std::string& _event) { HostBridge::call("callFlurry_single", _event); }

void adsRewards::FlurryStackedEvent(const std::string& _eventName, const std::string& _event) {
    HostBridge::call("callFlurry", _eventName + "***" + _event);
}

void adsRewards::IzAS_statusRewardVideo(const std::string&) {
    Statics& s = statics(app());
    s.IMA_rewardVideo = s.isVideoAvailable = true;
}

void adsRewards::IzAS_OdgledaoVideo(const std::string& kojivideo) {
    // The placements "unlockJigsaw", "hintsJigsaw" and "TimeAdd" grant their rewards in their
    // own scenes, which read didFinishWatchingVideo after their delay; nothing more to do here.
    (void)kojivideo;
    statics(app()).didFinishWatchingVideo = true;
}

void adsRewards::IzAS_Nije_OdgledaoVideo(const std::string&) {}

}  // namespace ads
