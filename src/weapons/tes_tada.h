#pragma once
// A spiral effect: after 1.5 s it places points one a frame along spiralNumber arms about the
// world's origin, each arm from radius 0 outward in steps of 0.5 (world units) at the point
// (r cos(r + phi), r sin(r + phi), 0), the arms 2 pi / spiralNumber apart; 1.5 s after a pass the
// next one starts, for as long as it lives.
//
// The points do not pile up: each lives pointLifetime seconds, fading out, and the points are a
// pool made when the spiral first runs, one pass's worth, placed again oldest first. A spiral left
// running for an hour keeps the same points, memory and frame time as in its first pass.
//
// Scene content: pointObject, the object whose sprite every point shows (it stays hidden itself).
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {
class SpriteRenderer;
}

namespace weapons {

namespace tes_tada_tuning {
constexpr double passPause = 1.5;   // seconds before each pass
constexpr float step = 0.5f;        // world units between a point and the next on an arm
constexpr float startAngle = 360;   // the first arm's angle, radians (as the spiral was tuned)
}  // namespace tes_tada_tuning

class tesTada : public rt::Component {
public:
    rt::ObjectId pointObject;
    int spiralNumber = 10;       // arms
    float pointDistance = 0.5f;  // the current radius, world units
    float spiralLength = 25;     // points per arm
    float pointLifetime = 4;     // seconds a point shows

    // Points showing now (for tests and the scene costs).
    int shownPoints() const;

protected:
    void start() override;
    void update() override;

private:
    struct Point {
        rt::SpriteRenderer* sprite = nullptr;
        double placedAt = 0;
        bool shown = false;
    };
    rt::Sequence spiral();
    void place(float x, float y);

    std::vector<Point> pool_;
    size_t next_ = 0;
};

}  // namespace weapons
