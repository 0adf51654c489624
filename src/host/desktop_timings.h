#pragma once
// How long the simulated phone's cards, flash and jolt take.
#include "host/host_answers.h"

namespace host {

namespace desktop_timings {
constexpr double closeAfter = 2.0;                             // seconds until an advert can be closed
constexpr double rewardedLength = answer_delays::rewardedVideo;  // seconds a rewarded advert plays
constexpr double startupAdGivesUp = 10.0;  // seconds after which the start-up advert closes itself
constexpr double flashLength = 0.08;       // seconds of the white flash
constexpr double minFlashGap = 1.0 / 3.0;  // seconds from one white flash to the next: three a second at most
constexpr double joltLength = 0.15;        // seconds the picture shakes
constexpr int rumbleLength = 150;          // milliseconds of controller rumble
constexpr float joltAmplitude = 6;         // layout units (pixels of a 720-pixel-high picture)
}  // namespace desktop_timings

}  // namespace host
