/*
 * Looks up the current App afresh on each call and forwards to it, keeping no state, so replacing
 * the App needs no change here.
 */
#include "host/host_bridge.h"

#include "runtime/core/app.h"

namespace host {

void HostBridge::call(std::string_view method, std::string_view text) {
    if (rt::App* app = rt::App::current()) app->callHost(method, text);
}

void HostBridge::callFor(std::string_view receiver, std::string_view method, std::string_view text) {
    if (rt::App* app = rt::App::current()) app->callHostFor(receiver, method, text);
}

void HostBridge::callWithData(std::string_view method, std::string_view text, std::span<const uint8_t> bytes) {
    if (rt::App* app = rt::App::current()) app->callHostWithData(method, text, bytes);
}

bool HostBridge::ask(std::string_view method) {
    rt::App* app = rt::App::current();
    // The pointer is tested first, so without an App the answer is false and askHost() is not
    // reached.
    return app && app->askHost(method);
}

bool HostBridge::present() {
    const rt::App* app = rt::App::current();
    return app && app->hostPresent();
}

}  // namespace host
