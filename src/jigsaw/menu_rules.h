#pragma once
// The jigsaw menu's rules, apart from any scene: which pictures can be locked, the piece count a
// slider value gives, how times and saved games read, how the wheel steps, which release is a tap,
// how a best time is kept and how the two interstitial counters pace their adverts.
#include <optional>
#include <string>

#include "runtime/core/math.h"

namespace jigsaw::menu_rules {

constexpr int pictureCount = 32;
constexpr int firstLockable = 1;  // picture 0 is always open
constexpr int lastLockable = 30;  // so is everything after 30
constexpr float tapDistance = 0.1f;      // viewport units a tap may travel
constexpr float wheelTouchTop = 0.75f;   // of the screen's height: above it the wheel hears nothing

// Whether picture `n` starts locked (until a video unlocks it).
bool lockable(int n);

// The square piece count the piece-count slider's value stands for (9 … 225).
int piecesForSlider(float value);
// The slider value that gives `pieces` (the lowest of its band); 0 for 9.
float sliderForPieces(int pieces);

// Elapsed seconds as 00:02:05; from a day on with the day count first, 1.00:00:10. Below 0 reads 0.
std::string formatTime(int seconds);
// The continue menu's line, "Pieces 12/36".
std::string savedLine(const std::string& savedData);
// The saved-game text, "12/36".
std::string savedData(int inPlace, int total);

// The best time after a finish in `seconds`: kept unless there is none or the new one is lower.
int bestTimeAfter(std::optional<int> stored, int seconds);

// One step of an interstitial counter: the next stored value and whether an advert is due.
struct Pace {
    int next = 0;
    bool advert = false;
};
Pace pace(int stored);

// The wheel stop after a swipe: to the left steps forward, to the right back, wrapping round.
int nextStop(int stop, int stops, bool swipeLeft);

enum class Release { Ignored, Tap, Swipe };
// A press and release in viewport units (y up); either in the top quarter is not for the wheel.
Release classifyRelease(rt::Vec2 press, rt::Vec2 release);

}  // namespace jigsaw::menu_rules
