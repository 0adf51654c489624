#pragma once
// What the ad tests share: an App with a host that records (or none, or the AutoHost), a harness
// that steps it, and helpers to find when a host call first shows up.
#include <functional>
#include <memory>
#include <string_view>

#include "app/harness.h"
#include "platform/null/headless.h"
#include "host/auto_host.h"
#include "host/receivers.h"
#include "host/recording_host.h"
#include "runtime/core/app.h"

namespace ads::adtest {

enum class HostKind { None, Recording, Auto };

class AdFixture {
public:
    explicit AdFixture(HostKind kind = HostKind::Recording) {
        if (kind == HostKind::Recording) {
            auto host = std::make_unique<host::RecordingHost>(app.clock());
            recording = host.get();
            app.setHost(std::move(host));
        } else if (kind == HostKind::Auto) {
            auto host = std::make_unique<host::AutoHost>();
            autoHost = host.get();
            app.setHost(std::move(host));
        }
    }

    // A root object of that name carrying a new T.
    template <typename T> T& make(std::string_view name) {
        return app.scene().createObject(std::string(name)).template addComponent<T>();
    }

    // Calls the App heard (with or without a host) of `method`, and `text` when given.
    int heard(std::string_view method) const { return harness.callCount(method); }
    int heard(std::string_view method, std::string_view text) const { return harness.callCount(method, text); }

    // Steps frames until `done` holds or `limit` seconds of game time have gone by; returns the
    // game seconds that took, or a negative number when it never held.
    double secondsUntil(const std::function<bool()>& done, double limit) {
        const double began = app.clock().time();
        while (app.clock().time() - began <= limit) {
            harness.frames(1);
            if (done()) return app.clock().time() - began;
        }
        return -1;
    }

    rt::App app{rt::headlessOptions()};
    app::Harness harness{app};
    host::RecordingHost* recording = nullptr;
    host::AutoHost* autoHost = nullptr;
};

constexpr double frame = app::Harness::frameSeconds;

}  // namespace ads::adtest
