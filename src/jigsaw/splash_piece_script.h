#pragma once
// A decorative piece of the jigsaw scene's splash: once the splash says so (StartAnim), every
// piece flies outwards from the splash's centre, faster and faster, turning as it goes.
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {
class App;
}

namespace jigsaw {

namespace splash_tuning {
constexpr float flightSpeed = 2;        // world units per second the flight starts from
constexpr float finalTurnMax = 270;     // degrees
constexpr float turnSpeedMin = 10;      // degrees per second
constexpr float turnSpeedMax = 50;
constexpr float acceleration = 0.025f;  // growth of the speed factor per second
}  // namespace splash_tuning

class SplashPieceScript : public rt::Component {
public:
    struct Statics {
        bool doAnimate = false;
    };
    static Statics& statics(rt::App& app);
    static void StartAnim();

    rt::Vec3 moveVector{0};
    rt::Vec3 targetRot{0};
    float rotSpeed = 0;
    float timer = 0;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
};

}  // namespace jigsaw
