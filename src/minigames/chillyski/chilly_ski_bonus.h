#pragma once
// A ChillySki score popup: each time it becomes active it starts at scale 0.2 and grows towards
// 0.5 at 0.5 a second while rising towards 1 unit above where it started at 1 unit a second
// (about 0.6 s and 0.6 units); at the end of the next frame it goes. Pooled: going is hiding.
#include "runtime/core/component.h"

namespace minigames {

namespace chilly_ski_tuning {
constexpr float popupFrom = 0.2f, popupTo = 0.5f;  // scale
constexpr float popupGrowRate = 0.5f;              // scale per second
constexpr float popupRise = 1;                     // world units, and world units per second
}  // namespace chilly_ski_tuning

class ChillySkiBonus : public rt::Component {
protected:
    void onEnable() override;

private:
    rt::Sequence rise();
};

}  // namespace minigames
