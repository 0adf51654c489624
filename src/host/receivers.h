#pragma once
// The object names the host answers to, and the callbacks it may send each. The host sends
// (object name, method, text) and the App hands the method to the active object of that name in
// the current scene, so the scene content must name these objects exactly so, and only one object
// of each name may be active.
//
// Only the callbacks listed here are delivered (makeApp sets `accepts` as the App's filter): the
// other operations bound on these objects are for buttons and the game's own calls, and an
// answer naming one of them, or another object, is logged and dropped.
#include <algorithm>
#include <array>
#include <span>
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

inline constexpr std::array<std::string_view, 6> adManagerCallbacks = {
    "IzAS_statusRewardVideo", "IzAS_OdgledaoVideo", "onIncomplete",
    "IzAS_statusRewardInt",   "IzAS_OdgledaoInter", "onIncompleteRewInt"};
inline constexpr std::array<std::string_view, 3> adsRewardsCallbacks = {"IzAS_statusRewardVideo", "IzAS_OdgledaoVideo",
                                                                        "IzAS_Nije_OdgledaoVideo"};
inline constexpr std::array<std::string_view, 1> loadSceneCallbacks = {"nastaviContinueIzAS"};
inline constexpr std::array<std::string_view, 1> toyInstCallbacks = {"GivePremissionToCameraFromAS"};

struct Receiver {
    std::string_view object;
    std::span<const std::string_view> callbacks;
};

inline constexpr std::array<Receiver, 4> all = {{{adManager, adManagerCallbacks},
                                                 {adsRewards, adsRewardsCallbacks},
                                                 {loadScene, loadSceneCallbacks},
                                                 {toyInst, toyInstCallbacks}}};

// Whether the host may send `method` to the object named `object`.
inline bool accepts(std::string_view object, std::string_view method) {
    for (const Receiver& r : all)
        if (r.object == object) return std::find(r.callbacks.begin(), r.callbacks.end(), method) != r.callbacks.end();
    return false;
}

}  // namespace host::receivers
