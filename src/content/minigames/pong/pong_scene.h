#pragma once
// "PongMini": the paddle "Player" carrying PongMiniGameScript and its MiniGameFrame (its drawn
// child "PaddleArt" plays "pongAnim" on each return), the walls "LeftWall", "RightWall" and
// "TopWall" with their neon rails, the serve point "BallSpawner", the pool of four balls
// (each "Ball", tagged "Ball"), the "DeathZone" under the paddle, the camera with its
// CameraFollow, the night arena and the frame's menus with the lives counter "LivesText".
namespace rt {
class Scene;
}

namespace content {

void buildPongScene(rt::Scene& scene);

}  // namespace content
