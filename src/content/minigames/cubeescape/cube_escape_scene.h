#pragma once
// The scene "CubeEscape": the camera over the cube with its colour-cycling background and its
// diamond trigger, the first upright track with the cube on its lower end, the track template,
// the diamond, the cut-off piece and the mini-games' menus.
namespace rt {
class Scene;
}

namespace content {

void buildCubeEscapeScene(rt::Scene& scene);

}  // namespace content
