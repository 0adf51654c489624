#pragma once
// The main scene's canvases that the controller shows and hides: the stage's controls
// ("InGameCanvas": back, "SettingsButton", the effects panel holder), the settings panel, the
// mini-game hub panels "MiniGames1" / "MiniGames2", "NoVideoPanel", "ExitPanel", and the popups
// the back key closes: the more-games cards "MoreGames1Panel" (over the weapon menu) and
// "MoreGames2Panel" (over the splash), whose button asks the host for the maker's games, and the
// privacy cards "Privacy1Panel" / "Privacy2Panel", whose button opens the privacy policy in the
// browser. Every button calls the controller (`controller`, carrying _TheGame) by operation name
// and plays a click. With `weaponMenu` (the weapon menu's canvas root), its top corners get the
// round buttons "PrivacyButton" and "MoreGamesButton" that open the "1" cards.
// The controller takes them by these names (kit::wire). Call inside the scene's build, after the
// controller is made; every canvas starts hidden.
namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace content {

void buildMainScenePanels(rt::Scene& scene, rt::GameObject& controller, rt::GameObject* weaponMenu = nullptr);

}  // namespace content
