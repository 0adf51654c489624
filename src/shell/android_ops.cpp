/*
 * Merges all requests raised between two updates into one host call, lowering the flag before the
 * call goes out.
 */
#include "shell/android_ops.h"

#include "host/host_bridge.h"
#include "runtime/core/app.h"

namespace shell {

androidOps::Statics& androidOps::statics(rt::App& app) { return app.shared().get<Statics>(); }
androidOps::Statics& androidOps::statics() { return statics(*rt::App::current()); }

void androidOps::update() {
    Statics& s = statics(app());
    if (!s.vibracija) return;
    s.vibracija = false;
    host::HostBridge::call("Vibracija");
}

}  // namespace shell
