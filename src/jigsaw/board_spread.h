#pragma once
// Laying the loose pieces out around the board, for boards too big to play from the scatter: each
// loose piece gets a slot of its own on a grid around the board (none on it, none overlapping),
// nearest the board first, and the camera zooms out just far enough to show them all.
#include <vector>

#include "runtime/core/math.h"

namespace jigsaw {

namespace spread_tuning {
constexpr float pitch = 1.5f;        // world units between slots: a piece with its knobs is 1.5 wide
constexpr float boardGap = 0.25f;    // world units kept free round the board
constexpr float viewMargin = 0.9f;   // world units kept free inside the view's edges (the frame)
}  // namespace spread_tuning

struct SpreadLayout {
    float zoom = 0;                // the camera's half height
    std::vector<rt::Vec2> slots;   // at least as many as loose pieces, nearest the board first
};

// Slots for `loose` pieces around an n×n board centred on the origin, seen at `aspect`.
SpreadLayout spreadLayout(int n, int loose, float aspect);

}  // namespace jigsaw
