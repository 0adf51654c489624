#pragma once
// "BallShoot": the camera carrying BallShootMain, its MiniGameFrame and a CameraFollow, with the
// evening sky and the "Death" zone under the view as its children; the cannons "Cannon0" and
// "Cannon1" (each a CannonScript, its "Barrel" playing "cannonAnim" and "cannonAnimback", its
// mouth "BotColl0" or "BotColl1" and ten aiming dots "Dot"), the ball "Ball" (its first child
// "Puff" is left where a run ends), five brick wall pairs "LeftWall" and "RightWall" tagged
// "reflect", the template "BallPrefb" and the frame's menus.
namespace rt {
class Scene;
}

namespace content {

void buildBallShootScene(rt::Scene& scene);

}  // namespace content
