#pragma once
// What the ad tests share: the scene fixture with a host that records (or none, or the AutoHost)
// and an empty scene, and a way to put a component on a root object of its own.
#include <functional>
#include <string>
#include <string_view>

#include "kit/scene_fixture.h"
#include "runtime/core/scene.h"

namespace ads::adtest {

using kit_test::HostKind;

class AdFixture : public kit_test::SceneFixture {
public:
    explicit AdFixture(HostKind kind = HostKind::Recording) : SceneFixture({.host = kind}), recording(host) {}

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

    host::RecordingHost* recording;
};

constexpr double frame = kit_test::frame;

}  // namespace ads::adtest
