#pragma once
// What the stage shows for a carousel position whose weapon is not built yet: a blueprint card
// with the carousel's picture and "<name> — coming soon", dropping onto the bench. It reads the
// chosen position from the main scene's controller when it is built.
#include <string>

namespace rt {
class GameObject;
class Scene;
class Transform;
}  // namespace rt

namespace content {

rt::GameObject& buildWorkbenchCard(rt::Scene& scene, rt::Transform* parent);
// The card's caption for a position: "<name> — coming soon" (localised tail).
std::string workbenchCaption(int position);

}  // namespace content
