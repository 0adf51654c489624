#pragma once
// A numbered ball of DropTheBall: it enters a column with one to six lives shown on its text
// (child 0), rises a step per shot, loses a life at each contact with the shot and bursts 0.15 s
// after its last, for a point or, in the gem look, a diamond. Rising past the top line ends the
// run. Out of play it is hidden and parked under the field. The balls are a pool the controller
// owns; they reach it through DropTheBallMain's Instance.
//
// Operations by name: "MoveBallUp", "DeactivateBall", "UnistKuglu" (the burst).
#include <array>

#include "runtime/core/color.h"
#include "runtime/core/component.h"

namespace rt {
class TextMesh;
}

namespace minigames {

class UpMovingBalls : public rt::Component {
public:
    rt::TextMesh* livesDisplay = nullptr;
    int lives = 0;
    // The normal look's tint for each count of lives (1 to 6); the gem look keeps its colours.
    std::array<rt::Color, 6> livesColors{rt::Color::white(), rt::Color::white(), rt::Color::white(),
                                         rt::Color::white(), rt::Color::white(), rt::Color::white()};

    // Enters the column at `xPos` with a fresh count of lives.
    void Init(float xPos);
    void MoveBallUp();
    void DeactivateBall();
    void UnistKuglu();
    // Its count on its text and its tint for it.
    void showLives();

protected:
    void awake() override;
    void onCollisionEnter2D(const rt::Collision2D& collision) override;
};

}  // namespace minigames
