#pragma once
// The card a mini-game scene shows while its game is not built yet: it goes home the way every
// game does (the hub's flag raised, the main scene loaded) after `seconds`, on the back key, or
// through the operation "GoHome" (its button). It leaves only once.
#include "runtime/core/component.h"

namespace minigames {

class ComingSoon : public rt::Component {
public:
    double seconds = 3;  // scaled seconds before it goes home by itself

    void GoHome();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    bool leaving_ = false;
};

}  // namespace minigames
