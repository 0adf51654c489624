#pragma once
// A ribbon left behind a moving object (a thrown knife's streak, a swipe, a rocket's smoke). The
// object's world position is sampled in lateUpdate, after everything has moved for the frame;
// a point is kept once the object is minVertexDistance away from the last one, and lives `time`
// seconds. Each stretch between two points is drawn as one quad facing the camera: the ribbon
// lies in the camera's plane, `width` across the direction of travel. While emitting, the newest
// stretch runs on to where the object is now, so the ribbon stays attached to it.
//
// Width and colour go from start (a new point) to end (a point about to expire) with the
// point's age. The texture is stretched once along the whole ribbon (u = 0 at the object).
//
// Time: ages count the clock's scaled time, so a trail stands still at time scale 0.
// Memory: points live in a fixed ring of trail::kMaxPoints; when it is full the oldest is dropped.
#include <array>

#include "runtime/core/color.h"
#include "runtime/core/math.h"
#include "runtime/render/render_device.h"
#include "runtime/render/renderer.h"
#include "runtime/render/sprite.h"

namespace rt {

namespace trail {
constexpr int kMaxPoints = 256;  // points one trail keeps at most
}  // namespace trail

class TrailRenderer : public Renderer {
public:
    float startWidth = 1;                    // world units, at a new point
    float endWidth = 0;                      // world units, at a point about to expire
    Color startColor = Color::white();
    Color endColor = Color::white().withAlpha(0);
    float minVertexDistance = 0.1f;          // world units between kept points
    bool emitting = true;                    // false: no new points; the old ones still expire
    SpriteRef sprite;                        // null: plain white
    BlendMode blend = BlendMode::Alpha;

    // Seconds a point lives. 0 (or less) removes every point at once and keeps none.
    void setTime(float seconds);
    float time() const { return time_; }

    void clear();

    struct TrailPoint {
        Vec3 position{0};  // world units
        float age = 0;     // seconds
        float width = 0;   // world units
        Color color;
    };
    int pointCount() const { return count_; }
    // index 0 is the oldest point.
    TrailPoint point(int index) const;

    Bounds worldBounds() const override;
    void collect(SpriteBatch& batch, const Camera& camera) const override;

protected:
    void lateUpdate() override;

private:
    struct Sample {
        Vec3 position{0};
        double born = 0;  // clock time, seconds
    };

    const Sample& sample(int index) const;  // 0 = oldest
    float ageOf(const Sample& s) const;
    float fraction(float age) const;
    void dropExpired();

    std::array<Sample, trail::kMaxPoints> ring_{};
    int first_ = 0;  // slot of the oldest point
    int count_ = 0;
    float time_ = 5;
};

}  // namespace rt
