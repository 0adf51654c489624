/*
 * Switches one menu slot between its two faces, with at most one of the faces it has active at a
 * time. Both show methods look the faces up first, then set the content and the slot's scale.
 */
#include "ads/native_ad_unit_custom.h"

#include "ads/native_ad_control.h"
#include "runtime/core/game_object.h"
#include "runtime/core/transform.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"

namespace ads {

void NativeADUnitCustom::awake() { takeFaces(); }

// Fills only the pointers that are still null, so faces assigned beforehand are kept. The show
// methods call it too, and therefore work even before awake has run.
void NativeADUnitCustom::takeFaces() {
    rt::Transform& self = transform();
    if (!nativeAd && self.childCount() > 0) nativeAd = &self.child(0)->gameObject();
    if (!altNativeAd && self.childCount() > 1) altNativeAd = &self.child(1)->gameObject();
}

void NativeADUnitCustom::start() {
    if (nativeAd) nativeAd->setActive(false);
    if (altNativeAd) altNativeAd->setActive(true);
}

void NativeADUnitCustom::DeactivateAdAndShowAlt(const rt::SpriteRef& s_icon, const std::string& s_packageName) {
    takeFaces();
    if (nativeAd) nativeAd->setActive(false);
    if (altNativeAd) {
        altNativeAd->setActive(true);
        if (auto* face = altNativeAd->getComponent<rt::SpriteRenderer>()) face->sprite = s_icon;
        altNativeAd->setName(s_packageName);
    }
    // Undoes the scale a previous ShowAd may have left on the slot.
    transform().setLocalScale({1, 1, 1});
}

void NativeADUnitCustom::ShowAd(const rt::SpriteRef& contentImg, const std::string& header, const std::string& callToAction) {
    takeFaces();
    if (nativeAd) nativeAd->setActive(true);
    if (altNativeAd) altNativeAd->setActive(false);
    if (nativeAdTexture) nativeAdTexture->sprite = contentImg;
    if (headlineContent) headlineContent->text = header;
    if (callToActionContent) callToActionContent->text = callToAction;
    const float scale = NativeADControl::statics(app()).newScale;
    transform().setLocalScale({scale, scale, 1});
}

}  // namespace ads
