/*
 * Turns plain numbers into the menu's values and texts and keeps no state: a stored counter or
 * best time comes in as an argument and the new value goes back as the result. The two slider
 * functions read one band table in opposite directions.
 */
#include "jigsaw/menu_rules.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace jigsaw::menu_rules {

namespace {
// The slider's bands: from this value on, this many pieces a side.
struct Band {
    float from;
    int side;
};
// Both columns must rise: piecesForSlider keeps the last band it passes, sliderForPieces stops at
// the first one large enough.
constexpr std::array<Band, 13> bands{{{0, 3},     {12, 4},    {20, 5},    {30, 6},    {42, 7},
                                      {57, 8},    {72, 9},    {91, 10},   {111, 11},  {132, 12},
                                      {155, 13},  {185, 14},  {210, 15}}};
}  // namespace

bool lockable(int n) { return n >= firstLockable && n <= lastLockable; }

// A value of 50 passes the bands up to 42 and gives 7 a side, 49 pieces; one below 0 stays at 3 a
// side.
int piecesForSlider(float value) {
    int side = bands.front().side;
    for (const Band& band : bands)
        if (value >= band.from) side = band.side;
    return side * side;
}

float sliderForPieces(int pieces) {
    // A count between two squares takes the larger: 50 gives 57, the start of the 8-a-side band.
    for (const Band& band : bands)
        if (band.side * band.side >= pieces) return band.from;
    return bands.back().from;
}

std::string formatTime(int seconds) {
    if (seconds < 0) seconds = 0;
    const int days = seconds / 86400;
    const int h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
    char text[32];
    if (days > 0) std::snprintf(text, sizeof text, "%d.%02d:%02d:%02d", days, h, m, s);
    else std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    return text;
}

std::string savedLine(const std::string& savedData) { return "Pieces " + savedData; }

std::string savedData(int inPlace, int total) { return std::to_string(inPlace) + "/" + std::to_string(total); }

int bestTimeAfter(std::optional<int> stored, int seconds) {
    if (!stored || *stored > seconds) return seconds;
    return *stored;
}

Pace pace(int stored) {
    const int next = stored + 1;
    // Stored 0 gives 1 without an advert, stored 1 gives 0 with one.
    if (next > 1) return {0, true};
    return {next, false};
}

int nextStop(int stop, int stops, bool swipeLeft) {
    if (stops <= 0) return 0;
    if (swipeLeft) return stop + 1 >= stops ? 0 : stop + 1;
    return stop - 1 < 0 ? stops - 1 : stop - 1;
}

Release classifyRelease(rt::Vec2 press, rt::Vec2 release) {
    if (press.y > wheelTouchTop || release.y > wheelTouchTop) return Release::Ignored;
    return glm::distance(press, release) <= tapDistance ? Release::Tap : Release::Swipe;
}

}  // namespace jigsaw::menu_rules
