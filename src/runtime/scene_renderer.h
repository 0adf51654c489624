#pragma once
// Draws a scene: every active, enabled camera from the lowest depth up, each into its viewport
// of the game's picture, with the renderers on the layers it draws that it can see, in sorting
// order and then back to front. With no camera the picture is cleared to black.
#include <vector>

#include "runtime/math.h"
#include "runtime/sprite_batch.h"

namespace rt {

class Camera;
class RenderDevice;
class Scene;

class SceneRenderer {
public:
    // Inside the device's frame (between beginFrame and endFrame). `gameViewport` is where the
    // game's picture is in the drawable, in drawable pixels, origin lower left.
    void render(Scene& scene, RenderDevice& device, Rect gameViewport);

private:
    SpriteBatch batch_;
    std::vector<Camera*> cameras_;
};

}  // namespace rt
