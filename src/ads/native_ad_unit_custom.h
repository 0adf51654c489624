#pragma once
// One native-ad slot of the jigsaw's menu. Its first child is the native-ad face, its second the
// cross-promotion face (a sprite renderer). No native ads are ever delivered here, so the slot
// shows the cross-promotion face; its object is renamed to the promoted package id, which the
// menu's tap on an object tagged "Finish" hands to NativeADControl::ClickOnNativeAd.
#include <string>

#include "runtime/core/component.h"
#include "runtime/render/sprite.h"

namespace rt {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace rt

namespace ads {

class NativeADUnitCustom : public rt::Component {
public:
    rt::GameObject* nativeAd = nullptr;     // the first child
    rt::GameObject* altNativeAd = nullptr;  // the second child
    rt::SpriteRenderer* nativeAdTexture = nullptr;
    rt::TextMesh* headlineContent = nullptr;
    rt::TextMesh* callToActionContent = nullptr;

    void DeactivateAdAndShowAlt(const rt::SpriteRef& s_icon, const std::string& s_packageName);
    void ShowAd(const rt::SpriteRef& contentImg, const std::string& header, const std::string& callToAction);

protected:
    void awake() override;
    void start() override;

private:
    void takeFaces();
};

}  // namespace ads
