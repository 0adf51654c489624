#pragma once
// Empties its object's radially filled UiImage over `seconds` of game time, starting full each
// time it is shown: the clock face of an offer that starts something by itself, so the player
// sees the time run out as well as the number count down.
#include <algorithm>

#include "runtime/core/app.h"
#include "runtime/core/component.h"
#include "runtime/ui/ui_image.h"

namespace content {

class CountdownRing : public rt::Component {
public:
    double seconds = 5;  // from full to empty

protected:
    void onEnable() override {
        elapsed_ = 0;
        show();
    }
    void update() override {
        elapsed_ += app().clock().deltaTime();
        show();
    }

private:
    void show() {
        if (auto* image = getComponent<rt::UiImage>())
            image->fillAmount = seconds > 0 ? static_cast<float>(std::clamp(1 - elapsed_ / seconds, 0.0, 1.0)) : 0;
    }
    double elapsed_ = 0;
};

}  // namespace content
