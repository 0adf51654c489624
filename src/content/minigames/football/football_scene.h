#pragma once
// "FootballScene": the camera carrying FootballScript, its MiniGameFrame and a CameraFollow (the
// goals' vibration); the table with its walls and the goal triggers "LeftGoal" and "RightGoal",
// the strikers "Player2" (left, yellow: the computer's in a one-player game) and "Player1" (right,
// blue), the ball "Ball", the score "FootballScore" and the frame's menus, where the start menu's
// "StartButton" starts a game against the computer and "TwoPlayersButton" one for two, and the
// game-over menu shows "OnePlayerResult" ("WinLoseText", "GameOverScore" the coins,
// "GameOverDiamonds") or "TwoPlayerResult" ("PlayerWinsText").
namespace rt {
class Scene;
}

namespace content {

void buildFootballScene(rt::Scene& scene);

}  // namespace content
