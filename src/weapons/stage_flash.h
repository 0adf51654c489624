#pragma once
// The weapons' flash and vibration asks to the host, behind two safety rules:
//   - flashes come at most three a second (a machine pistol firing flat out would otherwise strobe
//     the camera light, and the desktop's white screen flash, ten times a second); a shot inside
//     the gap simply flashes nothing;
//   - with the player's reduce-motion setting on (_TheGame's reduceMotion, stored "ReduceMotion")
//     there are no flashes at all, and the body shake stays still (shake reads the same switch).
// The gap is counted in unscaled game time, so slow motion does not let more flashes through.
// Both calls do nothing without a host.
namespace rt {
class App;
}

namespace weapons {

namespace stage_flash_tuning {
constexpr double minFlashGap = 1.0 / 3.0;  // seconds between two flashes
}

class StageFlash {
public:
    // Asks for "Flash" when the flash switch is on and the rules allow it; true when it asked.
    static bool flash(rt::App& app);
    // Asks for "Vibrate" when the vibration switch is on.
    static void vibrate(rt::App& app);

private:
    struct Statics {
        double lastFlash = -1e9;  // unscaled seconds of the last flash asked for
    };
};

}  // namespace weapons
