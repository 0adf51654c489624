#pragma once
// Pointer events on objects: down, drag, end drag and up go to the object under the primary
// pointer when it went down. Pickers are asked in order (UI first, then 2D colliders, then 3D
// colliders through the main camera); the first that finds an object wins.
#include <functional>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {

class GameObject;
class Input;
class Scene;

struct PointerEvent {
    Vec2 position{0, 0};       // screen pixels, origin bottom left
    Vec2 pressPosition{0, 0};  // where the pointer went down
    Vec2 delta{0, 0};          // since the last event
    bool dragging = false;
};

class PointerEvents {
public:
    using Picker = std::function<GameObject*(Scene&, Vec2 screenPoint)>;

    // Lower priority values are asked first.
    void addPicker(int priority, Picker picker);
    // The object the pickers find at a screen point, or null.
    GameObject* pick(Scene& scene, Vec2 screenPoint) const;
    // Once a frame, after the fixed steps.
    void dispatch(Scene& scene, const Input& input);

private:
    struct Entry {
        int priority;
        Picker picker;
    };
    std::vector<Entry> pickers_;
    ObjectId pressed_;
    PointerEvent event_;
    bool down_ = false;
};

namespace pointer_priority {
constexpr int ui = 0;
constexpr int colliders2d = 10;
constexpr int colliders3d = 20;
}  // namespace pointer_priority

namespace pointer_tuning {
constexpr float dragThreshold = 5;  // pixels the pointer moves before a press becomes a drag
}

}  // namespace rt
