/*
 * Puts cross-promotion entries on the four menu slots and handles taps on them. ShowMainMenuAds
 * draws an entry per slot through RandomPromoIndex, and the slot takes over the icon and package
 * id. A tap comes back to ClickOnNativeAd with that id, opens the store page and fills the slots
 * anew.
 */
#include "ads/native_ad_control.h"

#include <fstream>

#include "ads/banner_settings.h"
#include "ads/native_ad_unit_custom.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/singleton.h"
#include "runtime/core/web_client.h"

namespace ads {

NativeADControl::Statics& NativeADControl::statics(rt::App& app) { return app.shared().get<Statics>(); }

void NativeADControl::awake() {
    // When the instance claim is refused nothing is bound, so this object answers none of the
    // calls by name.
    if (!claimInstance()) return;
    bind("ShowMainMenuAds", &NativeADControl::ShowMainMenuAds);
    bind("ClickOnNativeAd", &NativeADControl::ClickOnNativeAd);
    bind("AdInfo", &NativeADControl::AdInfo);
    bind("FetchImage", &NativeADControl::FetchImage);
    for (const char* nothing : {"RefreshAd", "PopulateAdOnRequest", "SetNativeAdsPath", "GetNativeAdContent",
                                "DoCheckupForMainMenuAds", "DeleteNativeAdContentFromMemory", "ShowSettingsNativeAd",
                                "HideSettingsNativeAd", "HideMainMenuAds"})
        bindFn(nothing, [](const rt::OpArg&) {});
}

void NativeADControl::onDestroy() { releaseInstance(); }

int NativeADControl::RandomPromoIndex() {
    const int count = static_cast<int>(crossPromo.size());
    int r = app().random().range(0, count);
    // Drawing this app's own entry moves to a neighbour: with appID 2 a drawn 2 becomes 1, with
    // appID 0 a drawn 0 becomes 1 if there are two entries or more.
    if (r == statics(app()).appID) {
        if (r > 0) r -= 1;
        else if (count >= 2) r += 1;
    }
    return r;
}

void NativeADControl::ShowMainMenuAds() {
    // The indexing below needs at least one entry.
    if (crossPromo.empty()) return;
    for (NativeADUnitCustom* slot : {_mainMenu0, _mainMenu1, _mainMenu2, _mainMenu3}) {
        if (!slot) continue;
        // Each slot draws for itself, so two slots may show the same entry.
        const Promo& promo = crossPromo[RandomPromoIndex()];
        slot->DeactivateAdAndShowAlt(promo.icon, promo.packageName);
    }
}

void NativeADControl::ClickOnNativeAd(const std::string& s) {
    // An empty name is a tap on a native ad's own face; there are none on this platform.
    if (!s.empty()) openStorePage(app(), s, "NativeADControl");
    ShowMainMenuAds();
    if (autoRefreshMainMenuAds) invoke("DoCheckupForMainMenuAds", native_tuning::mainMenuCheckup);
}

void NativeADControl::AdInfo() {
    const std::string& page = bannerSettings(app()).adInfoPage;
    if (!rt::isHttpAddress(page)) return;
    rt::logInfo("NativeADControl: opening ", page);
    if (auto& open = bannerSettings(app()).openUrl) open(page);
}

void NativeADControl::FetchImage(const std::string& imageName) {
    // Read and dropped, as the native network's own code does; nothing shows it.
    std::ifstream in(nativeAdsPath + "/" + imageName + ".png", std::ios::binary);
    (void)in;
}

}  // namespace ads
