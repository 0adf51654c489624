#include "minigames/knifehit/knife_target_script.h"

#include "minigames/knifehit/knife_main_script.h"
#include "runtime/core/app.h"

namespace minigames {

namespace {
constexpr float cycleRate = 0.1f;     // cycles per second
constexpr float joltSeconds = 0.08f;
constexpr float joltHeight = 0.08f;   // world units the target jumps at a hit
}  // namespace

void KnifeTargetScript::jolt() {
    if (jolt_ <= 0) transform().translate({0, joltHeight, 0});
    jolt_ = joltSeconds;
}

void KnifeTargetScript::update() {
    const float dt = static_cast<float>(app().clock().deltaTime());
    if (jolt_ > 0) {
        jolt_ -= dt;
        if (jolt_ <= 0) transform().translate({0, -joltHeight, 0});
    }
    const KnifeMainScript* game = KnifeMainScript::Instance(app());
    // Its turn is counted in frames; a paused frame (no time passes) does not turn it.
    if (!game || !game->gameOn() || dt <= 0) return;
    timer += cycleRate * dt;
    if (timer >= 1) timer = 0;
    transform().rotate({0, 0, KnifeMainScript::statics(app()).rotSpeed * anim.evaluate(timer)});
}

}  // namespace minigames
