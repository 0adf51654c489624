#pragma once
// The object names the host answers to. The host sends (object name, method, text) and the App
// hands the method to the active object of that name in the current scene, so the scene content
// must name these objects exactly so, and only one object of each name may be active.
#include <string_view>

namespace host::receivers {

// Carries `AdManager`; survives scene loads. Availability, watched / cut-short answers.
inline constexpr std::string_view adManager = "AdManager";
// Carries `adsRewards`; survives scene loads. Answers that name a video placement.
inline constexpr std::string_view adsRewards = "adsRewards";
// The loading screen's controller; hears `nastaviContinueIzAS` after the start-up ad.
inline constexpr std::string_view loadScene = "LoadScene";
// The weapon stage. It is instantiated from the template "ToyInst", so its object carries the
// clone's name; the host reaches it without any renaming. Hears `GivePremissionToCameraFromAS`.
inline constexpr std::string_view toyInst = "ToyInst(Clone)";

}  // namespace host::receivers
