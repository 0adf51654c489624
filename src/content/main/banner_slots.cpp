#include "content/main/banner_slots.h"

#include "ads/banner_downloader.h"
#include "ads/banner_url.h"
#include "runtime/core/scene.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"

namespace content {
namespace {
using namespace rt;

constexpr Vec2 slotSize{330, 92};   // canvas units: a 728x200 banner, scaled
constexpr float slotInset = 16;     // canvas units from the side
constexpr float slotDrop = 85;      // canvas units below the middle: under the arrows, clear of the name
constexpr int intervalSeconds = 5;  // each picture stays this long

template <typename Url> GameObject& slot(Scene& scene, Transform& parent, const char* name, float side) {
    auto& object = scene.createObject(name, &parent);
    const Vec2 edge{side, 0.5f};
    object.addComponent<UiRect>().place(edge, {side == 0 ? slotInset : -slotInset, -slotDrop}, slotSize);
    auto& image = object.addComponent<UiImage>();
    image.preserveAspect = true;
    object.addComponent<Url>();
    object.addComponent<UiButton>().onClick.addCall(object, "openHere");
    object.setActive(false);
    return object;
}

}  // namespace

void buildBannerSlots(Scene& scene, Transform& weaponMenu) {
    auto& slot0 = slot<ads::_bannerURL>(scene, weaponMenu, "BannerSlot0", 0);
    auto& slot1 = slot<ads::banerUrl1>(scene, weaponMenu, "BannerSlot1", 1);
    auto& first = scene.createObject("BannerDownloader").addComponent<ads::BannerDownloader>();
    first.banners = {&slot0};
    first.intervalTime = intervalSeconds;
    auto& second = scene.createObject("BannerDownloader1").addComponent<ads::BannerDownloader1>();
    second.banners = {&slot1};
    second.intervalTime = intervalSeconds;
}

}  // namespace content
