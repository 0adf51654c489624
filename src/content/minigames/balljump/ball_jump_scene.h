#pragma once
// "BallJump": the camera carrying BallJumpMain and its MiniGameFrame, with the sky as its child;
// the ball "Ball" (BallJumpPlayer) resting on the "Floor", three wall pairs "LeftWall" and
// "RightWall", the obstacle standing at the start "FirstObstacle", the six obstacle templates
// ("ObstacleBar", "ObstacleCross", "ObstacleTwins", "ObstacleTriangle", "ObstacleOrbit",
// "ObstacleHammer": each turns its "Spinner" of "ObsBar" and "ObsSpike" parts) and the frame's
// menus.
namespace rt {
class Scene;
}

namespace content {

void buildBallJumpScene(rt::Scene& scene);

}  // namespace content
