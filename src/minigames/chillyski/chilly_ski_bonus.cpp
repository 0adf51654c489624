/*
 * Plays a popup's whole life as one sequence, started from onEnable(), so a pooled popup is
 * replayed by switching its object off and on.
 */
#include "minigames/chillyski/chilly_ski_bonus.h"

#include "runtime/core/app.h"
#include "runtime/core/move_towards.h"

namespace minigames {

using namespace chilly_ski_tuning;

void ChillySkiBonus::onEnable() {
    transform().setLocalScale({popupFrom, popupFrom, 1});
    // A rise still under way is ended first, so two sequences never move the popup at once.
    stopSequence("rise");
    startSequence(rise(), "rise");
}

rt::Sequence ChillySkiBonus::rise() {
    rt::Transform& t = transform();
    const rt::Vec3 target = t.position() + rt::Vec3(0, popupRise, 0);
    // Scale alone ends the loop; the position is still short of target then.
    while (t.localScale().x < popupTo) {
        const float dt = static_cast<float>(app().clock().deltaTime());
        const float scale = rt::moveTowards(t.localScale().x, popupTo, popupGrowRate * dt);
        t.setLocalScale({scale, scale, 1});
        t.setPosition(rt::moveTowards(t.position(), target, popupRise * dt));
        co_await rt::nextFrame();
    }
    co_await rt::nextFrame();
    co_await rt::endOfFrame();
    gameObject().setActive(false);
}

}  // namespace minigames
