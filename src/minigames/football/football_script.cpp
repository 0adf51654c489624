/*
 * Keeps the score and decides the match. Its StartGame stores the mode and hands over to the
 * frame; recordStart() clears the score and notes the strikers' places, and resetRun() readies the
 * strikers, opens play and kicks off. The ball script raises the shared counts and calls
 * RefresPlayerScore, which rewrites the display and, once a side has goalsToWin, shows the result
 * and closes play.
 */
#include "minigames/football/football_script.h"

#include <string>
#include <variant>

#include "minigames/football/football_ball_script.h"
#include "minigames/football/football_player_script.h"
#include "runtime/core/app.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/ui/ui_text.h"

namespace minigames {

using namespace football_tuning;

namespace {

constexpr rt::Color yellowPlayer = rt::Color::hex(0xffd23f);
constexpr rt::Color bluePlayer = rt::Color::hex(0x3a86ff);
constexpr rt::Color winGreen = rt::Color::hex(0x4cc96b);
constexpr rt::Color loseRed = rt::Color::hex(0xff4d4d);

void write(rt::UiText* text, const std::string& value, rt::Color color) {
    if (!text) return;
    text->text = value;
    text->color = color;
}

}  // namespace

FootballScript::Statics& FootballScript::statics(rt::App& app) { return app.shared().get<Statics>(); }

void FootballScript::awake() {
    // An object that fails to claim the instance binds nothing and keeps a null frame_, so its
    // hasFrame() and inPlay() answer false.
    if (!claimInstance()) return;
    frame_ = getComponent<MiniGameFrame>();
    // The frame's start takes no mode; the start panel's buttons reach this one instead.
    if (frame_)
        frame_->bindFn("StartGame", [this](const rt::OpArg& mode) {
            // An argument that isn't an int falls back to 1, the game against the computer.
            StartGame(std::holds_alternative<int>(mode) ? std::get<int>(mode) : 1);
        });
    bind("RefresPlayerScore", &FootballScript::RefresPlayerScore);
    bind("ResetPlayerPos", &FootballScript::ResetPlayerPos);
    bind("PlayGoalGoodSound", &FootballScript::PlayGoalGoodSound);
    bind("PlayGoalBadSound", &FootballScript::PlayGoalBadSound);
    bind("PlayCollisionkSound", &FootballScript::PlayCollisionkSound);
}

void FootballScript::onDestroy() { releaseInstance(); }

// Null when the id no longer resolves or the object has no striker component; callers test for it.
FootballPlayerScript* FootballScript::striker(rt::ObjectId id) const {
    rt::GameObject* object = scene().resolve(id);
    return object ? object->getComponent<FootballPlayerScript>() : nullptr;
}

// --- the frame's moments ------------------------------------------------------------------------

void FootballScript::recordStart() {
    Statics& s = statics(app());
    // The display goes into the shared Statics before RefresPlayerScore, which writes through that
    // pointer and so shows "0 : 0" here.
    s.s_score = score;
    s.p1Score = s.p2Score = 0;
    RefresPlayerScore();
    if (const rt::GameObject* one = scene().resolve(playerOne)) p1StartPos = one->transform().position();
    if (const rt::GameObject* two = scene().resolve(playerTwo)) p2StartPos = two->transform().position();
}

void FootballScript::StartGame(int _useAi) {
    if (!frame_) return;
    // Set before the frame starts, because each striker's StartGame reads it to decide whether the
    // computer plays it.
    statics(app()).useAI = _useAi != 0;
    frame_->StartGame();
}

void FootballScript::resetRun() {
    for (rt::ObjectId id : {playerOne, playerTwo})
        if (FootballPlayerScript* s = striker(id)) s->StartGame();
    // Has to come before the kick-off: StartMovingBall returns without a push unless inPlay()
    // holds. The strikers are readied earlier still, so their limits exist once play opens.
    frame().gameOn = true;
    if (rt::GameObject* object = scene().resolve(ball))
        if (auto* script = object->getComponent<FootballBallScript>()) script->StartMovingBall();
}

// --- the score ----------------------------------------------------------------------------------

void FootballScript::RefresPlayerScore() {
    Statics& s = statics(app());
    // Results are judged only during play. Once gameOn is cleared, a late goal still changes the
    // display below but can't open the game-over menu a second time.
    if (frame_ && frame_->gameOn) {
        if (!s.useAI && (s.p1Score >= goalsToWin || s.p2Score >= goalsToWin)) {
            if (s.p1Score >= goalsToWin) write(playerWinsText, "Yellow Player Wins", yellowPlayer);
            else write(playerWinsText, "Blue Player Wins", bluePlayer);
            frame().playEffect(gameWonSound);
            frame().showGameOver();
            frame().show(onePlayerResult, false);
            frame().show(twoPlayerResult, true);
            endMatch();
        } else if (s.useAI && s.p1Score >= goalsToWin) {
            // p1Score holds the computer's goals in this mode, so its third one is a loss. The
            // run's score is the human's own count, 0 to 2 at this point.
            frame().playGameOverSound();
            write(winLoseText, "You Lose", loseRed);
            frame().setScore(s.p2Score);
            frame().showGameOver();
            frame().show(onePlayerResult, true);
            frame().show(twoPlayerResult, false);
            write(frame().gameOverCoindDispay, "0", rt::Color::white());
            write(frame().gameOverDiamondDispay, "0", rt::Color::white());
            endMatch();
        } else if (s.useAI && s.p2Score >= goalsToWin) {
            frame().playEffect(gameWonSound);
            write(winLoseText, "You Win", winGreen);
            frame().setScore(s.p2Score);
            frame().showGameOver();
            frame().show(onePlayerResult, true);
            frame().show(twoPlayerResult, false);
            write(frame().gameOverCoindDispay, std::to_string(winCoins), rt::Color::white());
            write(frame().gameOverDiamondDispay, std::to_string(winDiamonds), rt::Color::white());
            // A win offers the video button and text, so this branch closes play itself instead of
            // calling endMatch(), which hides both.
            frame().show(frame().watchVideoButton, true);
            frame().show(frame().watchVideoText, true);
            frame().gameOn = false;
            frame().startupSoundStep();
        }
    }
    // Outside the check for play, so the cleared score and the deciding goal are shown too, for
    // example "3 : 1".
    if (s.s_score) s.s_score->text = std::to_string(s.p1Score) + " : " + std::to_string(s.p2Score);
}

// Shared by both two-player results and the one-player loss: closes play and withholds the video
// offer.
void FootballScript::endMatch() {
    frame().gameOn = false;
    frame().show(frame().watchVideoButton, false);
    frame().show(frame().watchVideoText, false);
    frame().startupSoundStep();
}

void FootballScript::ResetPlayerPos() {
    auto place = [&](rt::ObjectId id, rt::Vec3 at) {
        if (FootballPlayerScript* s = striker(id)) {
            // The body exists only after the striker's StartGame; before that the transform is
            // placed directly.
            if (s->thisBody) s->thisBody->setPosition({at.x, at.y});
            else s->transform().setPosition(at);
        }
    };
    place(playerOne, p1StartPos);
    place(playerTwo, p2StartPos);
}

void FootballScript::PlayGoalGoodSound() { frame().playEffect(goalGoodSound); }
void FootballScript::PlayGoalBadSound() { frame().playEffect(goalBadSound); }
void FootballScript::PlayCollisionkSound() { frame().playEffect(collisionSound); }

}  // namespace minigames
