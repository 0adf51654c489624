#pragma once
// Draws a scene: every active, enabled camera from the lowest depth up, each into its viewport
// of the game's picture, with the renderers on the layers it draws that it can see: opaque meshes
// first, then the rest in sorting order and back to front (see render_queue.h). With no camera
// the picture is cleared to black. The UI canvases come last, over every camera, in one pass in
// screen pixels.
#include <vector>

#include "runtime/core/math.h"
#include "runtime/render/render_queue.h"
#include "runtime/ui/ui_mesh.h"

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
    void renderCanvases(Scene& scene, RenderDevice& device, Rect gameViewport);

    RenderQueue queue_;
    UiMesh ui_;
    std::vector<Camera*> cameras_;
};

}  // namespace rt
