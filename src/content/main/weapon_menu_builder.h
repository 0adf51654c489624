#pragma once
// Builds the weapon menu of the main scene: a canvas root ("WeaponMenu", carrying menuHolderS)
// with the big centred picture ("WeaponPicture", carrying FlittoScr), its name, the lock overlay,
// page dots, "PrevWeapon" / "NextWeapon" / "SelectWeapon" (with buttonStart), the
// "WatchVideoUnlock" button on "RewardPanel", the countdown offer "RewardInterstPanel", the
// mini-games entry button "PlayMiniGames", the menu's pages and "RatePanel".
//
// The root is built inactive-safe: the caller (the main scene builder) decides when it shows,
// and sets the references the carousel borrows from it (menuHolderS::NoVideoPanel,
// watchVideoEffPanel). Call inside the scene's build.
namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace content {

rt::GameObject& buildWeaponMenu(rt::Scene& scene);

}  // namespace content
