#pragma once
// Builds "StackScene": the tower on its pedestal seen from above a corner, the start corners and
// their paths, the slab and cut-off piece templates, the perfect placement's sparkle, the menus of
// the mini-game frame, the sounds, and the camera that carries StackMain.
namespace rt {
class Scene;
}

namespace content {

void buildStackScene(rt::Scene& scene);

}  // namespace content
