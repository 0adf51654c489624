#pragma once
// Box2D's query and ray callbacks from a lambda held by reference, so a query allocates nothing.
#include <box2d/box2d.h>

namespace rt {

// `fn(b2Fixture*) -> bool`: false stops the query.
template <typename Fn> class FixtureQuery final : public b2QueryCallback {
public:
    explicit FixtureQuery(Fn& fn) : fn_(fn) {}
    bool ReportFixture(b2Fixture* fixture) override { return fn_(fixture); }

private:
    Fn& fn_;
};

// `fn(b2Fixture*, point, normal, fraction) -> float`, Box2D's clipping rule: -1 ignores the
// fixture, 0 stops, the fraction clips the ray there, 1 goes on unclipped.
template <typename Fn> class RayQuery final : public b2RayCastCallback {
public:
    explicit RayQuery(Fn& fn) : fn_(fn) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        return fn_(fixture, point, normal, fraction);
    }

private:
    Fn& fn_;
};

}  // namespace rt
