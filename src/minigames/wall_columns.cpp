/*
 * Recycles a climbing game's walls by moving existing objects instead of making new ones; the
 * caller keeps both indices and the flag height between calls.
 */
#include "minigames/wall_columns.h"

#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"

namespace minigames {

void stackLowestWalls(rt::Scene& scene, const std::vector<rt::ObjectId>& left, const std::vector<rt::ObjectId>& right,
                      float step, int& nextIndex, int& previousIndex, int& flagY) {
    if (left.empty() || left.size() != right.size()) return;
    const size_t next = static_cast<size_t>(nextIndex), top = static_cast<size_t>(previousIndex);
    for (const auto* side : {&left, &right}) {
        rt::GameObject* moving = scene.resolve((*side)[next]);
        const rt::GameObject* highest = scene.resolve((*side)[top]);
        // A wall that no longer resolves is skipped on its own side only; the indices still
        // advance.
        if (!moving || !highest) continue;
        const rt::Vec3 at = moving->transform().position();
        moving->transform().setPosition({at.x, highest->transform().position().y + step, at.z});
    }
    flagY += static_cast<int>(step);
    previousIndex = nextIndex;
    // With 4 pairs, next 3 and previous 2 become next 0 and previous 3.
    nextIndex = (nextIndex + 1) % static_cast<int>(left.size());
}

}  // namespace minigames
