#pragma once
// The skier of ChillySki: its trigger entries go to the controller by the other object's name
// ("Diamond", "LeftWall", "RightWall", "Death", "Border"), and each marker it brushes past shows a
// score popup there. The controller is found on the main camera when the skier first runs.
//
// The popups come from `bonusPrefab`, made once into a small pool when the skier first runs and
// reused oldest first, so brushing past markers makes nothing in a run.
#include <string>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace minigames {

class ChillySkiMain;

namespace chilly_ski_tuning {
constexpr int popupCount = 12;  // score popups alive at once at most
}

class ChillySkiPlayer : public rt::Component {
public:
    std::string bonusPrefab;  // the score popup's template
    ChillySkiMain* mainScript = nullptr;

    // A score popup at `at` (the pool's oldest, started again).
    void showPopup(rt::Vec3 at);

protected:
    void start() override;
    void onTriggerEnter2D(rt::Collider2D& other) override;

private:
    std::vector<rt::ObjectId> popups_;
    size_t nextPopup_ = 0;
};

}  // namespace minigames
