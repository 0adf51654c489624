#pragma once
// Draws a scene: every active, enabled camera from the lowest depth up, each into its viewport
// of the game's picture, with the renderers on the layers it draws that it can see: opaque meshes
// first, then the rest in sorting order and back to front (see render_queue.h). With no camera
// the picture is cleared to black. The UI canvases come last, over every camera, in one pass in
// screen pixels. A camera that keeps its picture draws through a KeptPicture of its own, which
// goes (its render target freed) once the camera is no longer drawn; the targets still kept when
// the SceneRenderer goes are freed with the device (which may be gone before it).
#include <vector>

#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/render/kept_picture.h"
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
    struct KeptCamera {
        const Camera* camera = nullptr;  // compared, never followed: it may be gone
        ObjectId object;                 // so that a new camera at a freed one's address is not taken for it
        bool drawn = false;              // this frame
        KeptPicture picture;
    };

    KeptPicture& keptPictureOf(const Camera& camera);
    // Lets go of the pictures of cameras that were not drawn this frame.
    void dropUndrawnPictures(RenderDevice& device);
    void renderCanvases(Scene& scene, RenderDevice& device, Rect gameViewport);

    RenderQueue queue_;
    UiMesh ui_;
    std::vector<Camera*> cameras_;
    std::vector<KeptCamera> kept_;
    const RenderDevice* keptOn_ = nullptr;  // the device the kept pictures' targets belong to
};

}  // namespace rt
