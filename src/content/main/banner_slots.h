#pragma once
// The cross-promotion banner slots of the main scene: "BannerSlot0" (placement 0, the
// BannerDownloader's) and "BannerSlot1" (placement 1, BannerDownloader1's) on the left and right of
// the weapon menu, under its arrows, so they show only while it does. The downloaders sit on root objects of their
// own, which stay active while the slots come and go.
namespace rt {
class Scene;
class Transform;
}  // namespace rt

namespace content {

void buildBannerSlots(rt::Scene& scene, rt::Transform& weaponMenu);

}  // namespace content
