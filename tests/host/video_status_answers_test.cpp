// Both ad facades ask the stand-in phones whether a rewarded video is ready, with the same call;
// each phone answers every facade that asked, and only those, as a phone does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ads/ad_manager.h"
#include "ads/ads_rewards.h"
#include "app/harness.h"
#include "host/auto_host.h"
#include "host/desktop_host.h"
#include "host/receivers.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"

namespace host {
namespace {

struct HostKind {
    const char* name;
    std::function<std::unique_ptr<rt::HostChannel>()> make;
};

const HostKind hostKinds[] = {
    {"auto", [] { return std::make_unique<AutoHost>(); }},
    {"desktop",
     [] {
         DesktopHostOptions o;
         o.attended = false;
         o.system = SystemActions::loggedOnly();
         return std::make_unique<DesktopHost>(std::move(o));
     }},
};

struct Asking {
    const char* name;
    bool manager, rewards;  // which facades ask
};

TEST(VideoStatusAnswers, EveryFacadeThatAskedHearsTheAnswerOnce) {
    for (const HostKind& kind : hostKinds) {
        for (const Asking asking : {Asking{"the ad manager", true, false}, Asking{"adsRewards", false, true},
                                    Asking{"both", true, true}}) {
            // Names the combination in any failure message, since all six share the same checks.
            SCOPED_TRACE(std::string(kind.name) + " host, " + asking.name + " asking");
            rt::App app{rt::headlessOptions()};
            app.setHost(kind.make());
            app::Harness harness(app);
            // Both components exist in every run, even when only one asks, so an answer sent to
            // the wrong one would have somewhere to land and be noticed.
            app.scene().createObject(std::string(receivers::adManager)).addComponent<ads::AdManager>();
            app.scene().createObject(std::string(receivers::adsRewards)).addComponent<ads::adsRewards>();
            int heard = 0;
            app.listeners().hostCallback.push_back([&](const rt::HostCallback& cb) {
                // Counts by method name whichever object it is meant for, so answers to both
                // facades add up here.
                if (cb.method == "IzAS_statusRewardVideo") ++heard;
            });
            harness.frames(1);
            if (asking.manager) ads::AdManager::Instance()->ImaLiVideoReward();
            if (asking.rewards) ads::adsRewards::ImaLiVideoReward();
            if (asking.rewards) ads::adsRewards::ImaLiVideoReward();  // asked again before the answer
            harness.advance(1);
            // The flags are read for this App and must start fresh with each one: the run where
            // both ask leaves them set, and the next run expects one to be unset.
            EXPECT_EQ(ads::AdManager::statics(app).isVideoAvailable, asking.manager);
            EXPECT_EQ(ads::adsRewards::statics(app).isVideoAvailable, asking.rewards);
            EXPECT_EQ(ads::adsRewards::statics(app).IMA_rewardVideo, asking.rewards);
            // One answer for each facade that asked: 2 when both did. The repeated question from
            // adsRewards adds nothing, so its run alone still gives 1.
            EXPECT_EQ(heard, (asking.manager ? 1 : 0) + (asking.rewards ? 1 : 0));
        }
    }
}

}  // namespace
}  // namespace host
