#pragma once
// The swipe a press and release on a weapon part make, and the direction tests the magazine,
// safety and slide gestures read from it. Points are screen pixels with y up, so a swipe up has a
// positive y. The vector is normalised to length 1; a press released where it began stays zero
// and matches no direction.
#include "runtime/core/math.h"

namespace weapons {

namespace swipe_tuning {
constexpr float magazineSpread = 0.8f;  // |x| below this counts as up or down on the magazine
constexpr float sideSpread = 0.5f;      // |y| below this counts as right or left (safety, slide)
constexpr float verticalSpread = 0.87f; // |x| below this counts as up or down (safety, slide)
}  // namespace swipe_tuning

rt::Vec2 swipeVector(rt::Vec2 press, rt::Vec2 release);

// The magazine's two directions (each strictly inside its cone of about 51 degrees either side).
bool magazineUp(rt::Vec2 swipe);
bool magazineDown(rt::Vec2 swipe);

// The four tests of the safety and of the slide in swipe mode. They are made one by one on the
// same vector, so a swipe near 30 degrees can be both right and up.
struct FourWay {
    bool right = false;
    bool up = false;
    bool left = false;
    bool down = false;
};
FourWay fourWay(rt::Vec2 swipe);

}  // namespace weapons
