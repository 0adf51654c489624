#pragma once
// The second, smaller ad facade: rewarded videos shown for a named placement ("unlockJigsaw",
// "hintsJigsaw", "TimeAdd"), with its own availability flags and a poll every 15 s of game time.
// The host answers it by the placement text (host/receivers.h: its object must be a root object
// named host::receivers::adsRewards).
//
// Like AdManager: the first that wakes becomes `Instance` and survives scene loads; a later one
// destroys its own object and starts nothing. Class-wide operations are static and reach
// rt::App::current(): call them only while an App exists. Every operation and callback is also
// bound by name, except FlurryStackedEvent, which takes two texts.
#include <string>

#include "runtime/core/component.h"
#include "runtime/core/singleton.h"

namespace rt {
class App;
}

namespace ads {

namespace rewards_tuning {
constexpr double videoPollPeriod = 15.0;  // seconds of game time between availability asks
}

class adsRewards : public rt::Component, public rt::SingleInstance<adsRewards> {
public:
    struct Statics {
        bool IMA_rewardVideo = false;         // a rewarded video is ready
        bool isVideoAvailable = false;        // the same
        bool didFinishWatchingVideo = false;  // a video of some placement was watched to its end
    };
    static Statics& statics(rt::App& app);
    // Of the current App, which must exist.
    static Statics& statics();

    // --- class-wide ---
    static void ShowBanner();  // through AdManager, with its gate
    static void HideBanner();
    static void MoreGames();
    static void ImaLiVideoReward();
    static void ShowRewardVide0(const std::string& videoPozicija);
    static void FlurryFunkcija(const std::string& str);
    static void FlurrySingle(const std::string& _event);
    static void FlurryStackedEvent(const std::string& _eventName, const std::string& _event);

    // --- host callbacks (the text is the placement) ---
    void IzAS_statusRewardVideo(const std::string& test);
    void IzAS_OdgledaoVideo(const std::string& kojivideo);
    void IzAS_Nije_OdgledaoVideo(const std::string& kojivideo);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void bindOperations();
    rt::Sequence videoPoll();
};

}  // namespace ads
