/*
 * Passes a weapon's flash and vibration asks to the host once the player's switches allow them,
 * and spaces the flashes by a shared time stamp.
 */
#include "weapons/stage_flash.h"

#include "host/host_bridge.h"
#include "runtime/core/app.h"
#include "shell/the_game.h"
#include "weapons/toy_inst.h"

namespace weapons {

bool StageFlash::flash(rt::App& app) {
    if (_toyInst::statics(app).FlashTurnedOn != 1 || shell::_TheGame::statics(app).reduceMotion) return false;
    Statics& s = app.shared().get<Statics>();
    const double now = app.clock().unscaledTime();
    if (now - s.lastFlash < stage_flash_tuning::minFlashGap) return false;
    // Stamped before the host check, so the gap also runs without one.
    s.lastFlash = now;
    if (host::HostBridge::present()) host::HostBridge::call("Flash");
    return true;
}

void StageFlash::vibrate(rt::App& app) {
    if (shell::_TheGame::statics(app).vibrateB && host::HostBridge::present()) host::HostBridge::call("Vibrate");
}

}  // namespace weapons
