#include "jigsaw/board_spread.h"

#include <algorithm>
#include <cmath>

namespace jigsaw {

using namespace spread_tuning;

namespace {

// The slots that fit a view of half height `zoom`, outside the board.
std::vector<rt::Vec2> slotsInView(int n, float zoom, float aspect) {
    std::vector<rt::Vec2> slots;
    const float halfHeight = zoom - viewMargin, halfWidth = zoom * aspect - viewMargin;
    const float keepOut = 0.5f * static_cast<float>(n) + boardGap + 0.5f * pitch;
    const int across = static_cast<int>(std::floor((halfWidth - 0.5f * pitch) / pitch));
    const int up = static_cast<int>(std::floor((halfHeight - 0.5f * pitch) / pitch));
    // Centred on the board: slot centres at whole multiples of the pitch, and on the half for an
    // even count, so the rows sit symmetric about the board.
    for (int j = -up; j <= up; ++j) {
        for (int i = -across; i <= across; ++i) {
            const rt::Vec2 at{static_cast<float>(i) * pitch, static_cast<float>(j) * pitch};
            if (std::abs(at.x) < keepOut && std::abs(at.y) < keepOut) continue;
            slots.push_back(at);
        }
    }
    std::stable_sort(slots.begin(), slots.end(), [](rt::Vec2 a, rt::Vec2 b) {
        return std::max(std::abs(a.x), std::abs(a.y)) < std::max(std::abs(b.x), std::abs(b.y));
    });
    return slots;
}

}  // namespace

SpreadLayout spreadLayout(int n, int loose, float aspect) {
    SpreadLayout layout;
    if (n <= 0 || aspect <= 0) return layout;
    loose = std::max(loose, 0);
    // From the board itself outwards, a half pitch at a time, until every loose piece has a slot.
    float zoom = 0.5f * static_cast<float>(n) + boardGap + viewMargin;
    for (int step = 0; step < 200; ++step, zoom += 0.5f * pitch) {
        layout.slots = slotsInView(n, zoom, aspect);
        if (static_cast<int>(layout.slots.size()) >= loose) break;
    }
    layout.zoom = zoom;
    layout.slots.resize(std::min(layout.slots.size(), static_cast<size_t>(loose)));
    return layout;
}

}  // namespace jigsaw
