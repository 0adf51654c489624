#pragma once
// Which object a press on the weapon stage lands on: the nearest 3D collider under the point
// through the main camera. A press on an overlay's UI (the stage's back and settings buttons, an
// open panel) belongs to that UI, so it finds nothing here and pulls no trigger behind a button.
#include <string_view>

#include "runtime/core/math.h"

namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace weapons {

rt::GameObject* pressedObject(rt::Scene& scene, rt::Vec2 screenPoint);

// The object named `name` in the tree below `root` (root included), inactive ones too; null when
// there is none.
rt::GameObject* findInTree(rt::GameObject& root, std::string_view name);

}  // namespace weapons
