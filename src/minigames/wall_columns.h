#pragma once
// The two columns of wall segments a climbing game keeps ahead of its ball: when the ball passes
// the flag height, the lowest pair of segments goes on top of the highest, the flag rises a step
// and the pair indices go round.
#include <vector>

#include "runtime/core/object_id.h"

namespace rt {
class Scene;
}

namespace minigames {

// Moves pair `nextIndex` of `left` and `right` `step` world units above pair `previousIndex`,
// raises `flagY` by `step`, then `previousIndex` takes the moved pair and `nextIndex` the one
// after it. Columns that are empty or of different lengths are left as they are.
void stackLowestWalls(rt::Scene& scene, const std::vector<rt::ObjectId>& left, const std::vector<rt::ObjectId>& right,
                      float step, int& nextIndex, int& previousIndex, int& flagY);

}  // namespace minigames
