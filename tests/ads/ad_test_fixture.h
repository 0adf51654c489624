#pragma once
// What the ad tests share: the scene fixture with a host that records (or none, or the AutoHost)
// and an empty scene, and a way to put a component on a root object of its own.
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

    host::RecordingHost* recording;
};

constexpr double frame = kit_test::frame;

}  // namespace ads::adtest
