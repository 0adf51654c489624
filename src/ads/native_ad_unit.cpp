/*
 * Binds the slot's operations by name and sends a tap to the store page, while the info button is
 * passed on to NativeADControl, which owns that action.
 */
#include "ads/native_ad_unit.h"

#include "ads/banner_settings.h"
#include "ads/native_ad_control.h"
#include "runtime/core/app.h"

namespace ads {

void NativeADUnit::awake() {
    bind("AdOnClick", &NativeADUnit::AdOnClick);
    bind("AdInfo", &NativeADUnit::AdInfo);
    for (const char* nothing : {"ShowAd", "DeactivateAd", "DoCheckup"}) bindFn(nothing, [](const rt::OpArg&) {});
}

void NativeADUnit::AdOnClick() { openStorePage(app(), bannerSettings(app()).nativeUnitPackage, "NativeADUnit"); }

void NativeADUnit::AdInfo() {
    // Without a live control the button does nothing.
    if (NativeADControl* control = NativeADControl::Instance(app())) control->AdInfo();
}

}  // namespace ads
