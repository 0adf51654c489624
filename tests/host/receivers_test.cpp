// The host reaches only the callbacks its interface lists, on the objects it answers to; the
// list and the receivers' bound operations stay in step.
#include "host/receivers.h"

#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "ads/ads_rewards.h"
#include "app/harness.h"
#include "weapons/toy_inst.h"
#include "host/recording_host.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/core/prefs_store.h"
#include "shell/load_scene.h"

namespace host {
namespace {

// Checks the list of callbacks from three sides: which pairs of object and method accepts() lets
// through, whether each listed method is really bound on its component, and whether an App using
// accepts() as its filter drops the rest. The second test walks receivers::all itself, so new
// entries are covered without being copied here. The third sends callbacks through the harness and
// looks at their effect on the game's state.
TEST(Receivers, OnlyTheListedCallbacksAreAccepted) {
    struct Case {
        std::string_view object, method;
        bool accepted;
    };
    // The decision is made on the pair, not on the method alone: IzAS_OdgledaoVideo is accepted
    // for the ad manager and refused for the load scene.
    const Case cases[] = {
        {receivers::adManager, "IzAS_OdgledaoVideo", true},
        {receivers::adManager, "onIncompleteRewInt", true},
        {receivers::adsRewards, "IzAS_Nije_OdgledaoVideo", true},
        {receivers::loadScene, "nastaviContinueIzAS", true},
        {receivers::toyInst, "GivePremissionToCameraFromAS", true},
        // Operations bound for buttons and the game's own calls.
        {receivers::adManager, "RateApp", false},
        {receivers::adManager, "ShowInterstitial", false},
        {receivers::loadScene, "OpenScene", false},
        {receivers::toyInst, "destroyResidue", false},
        // A listed callback sent to another receiver, or to an object the host never answers.
        {receivers::adManager, "IzAS_Nije_OdgledaoVideo", false},
        {receivers::loadScene, "IzAS_OdgledaoVideo", false},
        {"_LNG", "nastaviContinueIzAS", false},
        {"", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(receivers::accepts(c.object, c.method), c.accepted) << c.object << " " << c.method;
}

template <typename T> void expectBound(rt::App& app, const receivers::Receiver& r) {
    // The object gets the receiver's own name. Operations are looked up right after the component
    // is added, with no frame run in between, so binding has to be finished by then.
    T& component = app.scene().createObject(std::string(r.object)).addComponent<T>();
    for (std::string_view method : r.callbacks) EXPECT_TRUE(component.hasOperation(method)) << r.object << " " << method;
}

TEST(Receivers, EveryListedCallbackIsBoundOnItsReceiver) {
    rt::App app{rt::headlessOptions()};
    for (const receivers::Receiver& r : receivers::all) {
        // Component types must be known when compiling, so each name is matched to its class by
        // hand. A receiver added to the list without a branch here ends in the failure below
        // instead of being passed over.
        if (r.object == receivers::adManager) expectBound<ads::AdManager>(app, r);
        else if (r.object == receivers::adsRewards) expectBound<ads::adsRewards>(app, r);
        else if (r.object == receivers::loadScene) expectBound<shell::LoadScene>(app, r);
        else if (r.object == receivers::toyInst) expectBound<weapons::_toyInst>(app, r);
        else ADD_FAILURE() << "no test receiver for " << r.object;
    }
}

TEST(Receivers, AnUnlistedOperationFromTheHostIsRefused) {
    rt::App app{rt::headlessOptions()};
    app.setHost(std::make_unique<RecordingHost>(app.clock()));
    // The filter has to be in place before anything is delivered, as it is what refuses RateApp,
    // an operation the component does bind for its button.
    app.setHostCallbackFilter(receivers::accepts);
    app::Harness harness(app);
    app.scene().createObject(std::string(receivers::adManager)).addComponent<ads::AdManager>();
    harness.frames(1);
    harness.deliver(std::string(receivers::adManager), "RateApp");
    // Two signs that the operation never ran: the stored value is still at its default, and no
    // "Rate" call went out to the host.
    EXPECT_EQ(app.prefs().getInt("rated", 0), 0) << "the host rated the game itself";
    EXPECT_FALSE(harness.called("Rate"));
    // A listed callback to the same object still works, which shows that the refusal above was not
    // simply a failed delivery.
    harness.deliver(std::string(receivers::adManager), "IzAS_statusRewardVideo");
    EXPECT_TRUE(ads::AdManager::statics().isVideoAvailable);
}

}  // namespace
}  // namespace host
