/*
 * Reduces a swipe to a unit direction and sorts it by comparing its components with fixed spreads.
 */
#include "weapons/swipe.h"

#include <cmath>

namespace weapons {

using namespace swipe_tuning;

rt::Vec2 swipeVector(rt::Vec2 press, rt::Vec2 release) {
    const rt::Vec2 d = release - press;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0) return {0, 0};
    return d / length;
}

bool magazineUp(rt::Vec2 s) { return s.y > 0 && -magazineSpread < s.x && s.x < magazineSpread; }
bool magazineDown(rt::Vec2 s) { return s.y < 0 && -magazineSpread < s.x && s.x < magazineSpread; }

// A swipe of about (0.80, 0.60) is only up, since its y is not below 0.5; about (0.868, 0.497) is
// both right and up.
FourWay fourWay(rt::Vec2 s) {
    FourWay out;
    out.right = s.x > 0 && -sideSpread < s.y && s.y < sideSpread;
    out.up = s.y > 0 && -verticalSpread < s.x && s.x < verticalSpread;
    out.left = s.x < 0 && -sideSpread < s.y && s.y < sideSpread;
    out.down = s.y < 0 && -verticalSpread < s.x && s.x < verticalSpread;
    return out;
}

}  // namespace weapons
