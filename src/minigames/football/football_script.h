#pragma once
// Football's rules around the match: one player against the computer or two on one screen, the
// first side to three goals wins. The game-over menu then shows the one-player result ("You Win"
// with 25 coins and a diamond, or "You Lose") or the two-player one ("Yellow Player Wins", "Blue
// Player Wins"). Replay reloads the scene back to its start panel.
//
// Sits on the camera object beside the MiniGameFrame (menus, adverts, game over). Its "StartGame"
// takes the mode (0 two players, 1 against the computer) and stands in for the frame's own. The
// strikers (FootballPlayerScript) and the ball (FootballBallScript) reach it through Instance.
//
// Operations by name: "StartGame" (int), "RefresPlayerScore", "ResetPlayerPos",
// "PlayGoalGoodSound", "PlayGoalBadSound", "PlayCollisionkSound".
#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"

namespace rt {
class App;
class UiText;
class TextMesh;
}  // namespace rt

namespace minigames {

class FootballPlayerScript;

namespace football_tuning {
constexpr int goalsToWin = 3;
constexpr int winCoins = 25;
constexpr int winDiamonds = 1;
constexpr double kickOffDelay = 1;  // seconds from a goal to the next kick-off
}  // namespace football_tuning

class FootballScript : public rt::Component, public MiniGameRules, public rt::SingleInstance<FootballScript> {
public:
    // Class-wide fields.
    struct Statics {
        bool useAI = false;                // one player: "Player2" is the computer's
        int p1Score = 0;                   // goals into "RightGoal", by the left (yellow) striker
        int p2Score = 0;                   // goals into "LeftGoal", by the right (blue) striker
        rt::UiText* s_score = nullptr;     // the "a : b" display
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    rt::ObjectId playerOne, playerTwo;     // the right striker, the left one ("Player2")
    rt::ObjectId ball;
    rt::UiText* score = nullptr;
    rt::ObjectId onePlayerResult, twoPlayerResult;  // the game-over menu's two layouts
    rt::UiText* winLoseText = nullptr;
    rt::UiText* playerWinsText = nullptr;
    rt::AudioClipPtr gameWonSound, goalGoodSound, goalBadSound, collisionSound;

    // --- state ---
    rt::Vec3 p1StartPos{0, 0, 0}, p2StartPos{0, 0, 0};

    void StartGame(int _useAi);
    void RefresPlayerScore();
    void ResetPlayerPos();
    void PlayGoalGoodSound();
    void PlayGoalBadSound();
    void PlayCollisionkSound();

    MiniGameFrame& frame() const { return *frame_; }
    bool hasFrame() const { return frame_ != nullptr; }
    bool inPlay() const { return frame_ && frame_->gameOn; }
    FootballPlayerScript* striker(rt::ObjectId id) const;

protected:
    void awake() override;
    void onDestroy() override;

    void recordStart() override;
    void resetRun() override;

private:
    void endMatch();

    MiniGameFrame* frame_ = nullptr;
};

}  // namespace minigames
