#pragma once
// One picture of the jigsaw's wheel: it grows as it comes near the menu camera (the front picture
// is the largest), always faces the camera with the same slight tilt however the wheel turns, and
// with `checkme` shows its frame larger.
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {
class App;
class Transform;
}  // namespace rt

namespace jigsaw {

namespace item_tuning {
constexpr float nearScale = 1.5f;           // at the reference distance
constexpr float distanceAtStart = 10.2133f;  // world units from the menu camera
constexpr float minScale = 0.95f;
constexpr float maxScale = 1.3f;
constexpr float checkedFrameScale = 2.2f;
}  // namespace item_tuning

// The item's scale at `distance` world units from the menu camera.
float itemScale(float distance);

class MainMenuItem : public rt::Component {
public:
    struct Statics {
        const rt::Transform* menuCam = nullptr;  // the menu camera's placement
        rt::Vec3 defaultRot{10, 0, 0};
    };
    static Statics& statics(rt::App& app);

    float scale = 1;
    bool checkme = false;

protected:
    void update() override;
};

}  // namespace jigsaw
