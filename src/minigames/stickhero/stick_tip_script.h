#pragma once
// The tip of StickHero's stick (object "Tip", a trigger): shown when the stick starts to fall, it
// judges the landing on its first contact and hides again. The centre target ("Bonus") is worth
// 2 and the platform ("Platform", "PlatformEnd") 1; the hero ("Player") reaching the tip of a
// stick that did not land walks off its end.
//
// It keeps its size in the world while the stick's height stretches it.
#include "runtime/core/component.h"

namespace minigames {

class StickTipScript : public rt::Component {
public:
    // Undoes the stick's stretch (`stickHeight` height units tall).
    void keepSize(float stickHeight);

protected:
    void onTriggerEnter2D(rt::Collider2D& other) override;

private:
    const rt::Collider2D* targetUnder(const rt::Collider2D& other) const;
};

}  // namespace minigames
