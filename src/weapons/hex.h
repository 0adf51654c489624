#pragma once
// A hexagon decoration that blinks in a slow rhythm of its own: it plays "hexStop", holds it a
// second, plays "hexStart" and holds that hexInt seconds (drawn once, 1 to 5.5), 500 times over,
// and then rests in "hexStart". Its Animator (scene content) has the two states.
#include "runtime/core/component.h"

namespace weapons {

namespace hex_tuning {
constexpr float shortestStart = 1.0f;  // seconds
constexpr float longestStart = 5.5f;   // seconds
constexpr double stopSeconds = 1.0;
constexpr int blinks = 500;
}  // namespace hex_tuning

class hex : public rt::Component {
public:
    float hexInt = 0;  // seconds in "hexStart" between blinks, drawn at the start

protected:
    void start() override;

private:
    rt::Sequence blink();
};

}  // namespace weapons
