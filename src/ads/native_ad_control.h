#pragma once
// Fills the jigsaw menu's four native-ad slots. Nothing delivers native ads on this platform, so
// every slot shows a randomly chosen entry of the cross-promotion list (never this app's own,
// unless it is the only one), and a tap opens that entry's store page. Package ids go into a
// store address only when they are valid ones (banner_settings.h). The operations the menu and
// buttons reach are bound by name; those with nothing to do accept their calls.
#include <string>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/singleton.h"
#include "runtime/render/sprite.h"

namespace rt {
class App;
}

namespace ads {

class NativeADUnitCustom;

struct Promo {
    rt::SpriteRef icon;
    std::string packageName;
};

namespace native_tuning {
constexpr double mainMenuCheckup = 4;  // seconds after a tap before the slots are checked again
}

class NativeADControl : public rt::Component, public rt::SingleInstance<NativeADControl> {
public:
    struct Statics {
        int appID = 0;          // this app's index in crossPromo
        bool adLoaded = false;
        float newScale = 1;     // slot scale while a native ad shows
    };
    static Statics& statics(rt::App& app);

    std::vector<Promo> crossPromo;
    NativeADUnitCustom* _mainMenu0 = nullptr;
    NativeADUnitCustom* _mainMenu1 = nullptr;
    NativeADUnitCustom* _mainMenu2 = nullptr;
    NativeADUnitCustom* _mainMenu3 = nullptr;
    bool autoRefreshMainMenuAds = false;
    std::string nativeAdsPath;

    void ShowMainMenuAds();
    int RandomPromoIndex();
    void ClickOnNativeAd(const std::string& s);
    void AdInfo();
    void FetchImage(const std::string& imageName);
    bool IsNativeAdLoaded() const { return false; }

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace ads
