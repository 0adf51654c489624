/*
 * Draws one pause at the start and repeats a two-state blink with it.
 */
#include "weapons/hex.h"

#include "runtime/anim/animator.h"
#include "runtime/core/app.h"

namespace weapons {

using namespace hex_tuning;

void hex::start() {
    // Must come before the sequence, which waits hexInt each round: at 2 seconds, 500 rounds of 3
    // seconds last 25 minutes.
    hexInt = app().random().range(shortestStart, longestStart);
    startSequence(blink(), "blink");
}

rt::Sequence hex::blink() {
    auto* animator = getComponent<rt::Animator>();
    for (int i = 0; i < blinks; ++i) {
        if (animator) animator->play("hexStop");
        co_await rt::seconds(stopSeconds);
        if (animator) animator->play("hexStart");
        co_await rt::seconds(hexInt);
    }
}

}  // namespace weapons
