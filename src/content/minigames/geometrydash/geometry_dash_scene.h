#pragma once
// "GeometryDash": the camera carrying GeometryDashMain, its MiniGameFrame, a CameraFollow and the
// trigger bar that counts passes, with the sky as its child 0 and the obstacles' drop point as
// its child 1; two floor pieces ("Ground0", "Ground1"), the runner ("Player", its trail and burst),
// the pool of fourteen obstacles ("Obstacle1" … "Obstacle14", easy to hard, each with a
// "Diamond"), the diamond's shine, the frame's menus.
namespace rt {
class Scene;
}

namespace content {

void buildGeometryDashScene(rt::Scene& scene);

}  // namespace content
