#pragma once
// BallShoot's rules: a ball sits in a cannon; the player drags to aim (a dotted arc shows the
// flight) and lets go to fire it into the mouth of the other cannon, which stands a little
// higher on the other side of the shaft. A catch scores a point, the catching cannon becomes the
// shooter and the emptied one jumps up above it on the opposite side; the camera climbs with the
// ball and the side walls are recycled upwards. A ball that falls out ("Death"), or drops back
// into the cannon that fired it, ends the run.
//
// Sits on the camera beside the MiniGameFrame (menus, score, banner, replay by reloading) and a
// CameraFollow (the shake and the vibration). Each cannon's CannonScript aims and fires (only the
// shooter's is enabled); the ball's CannonballScript reports its contacts here.
//
// Operations by name: "StartGameDelayed", "RepositionNextCannon", "CheckForWallReposition" and
// the sounds "PucanjSnd", "PogodakSnd", "CrashSnd", "GOverSnd", "ReflcetSndF".
#include <vector>

#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"

namespace rt {
class App;
}

namespace minigames {

class CannonScript;
class CannonballScript;

namespace ball_shoot_tuning {
constexpr double startDelay = 0.1;         // seconds from a run start to the first shot
constexpr float wallStep = 10;             // world units between wall pairs
constexpr float firstWallY = -10;          // world y of the lowest pair
constexpr int firstFlag = 10;              // camera height of the first wall move
constexpr rt::Vec3 firstShooter{-2, -2, 0};
constexpr float firstTargetLowY = -3, firstTargetHighY = 4.5f;
constexpr float targetEdgeInset = 2;       // world units: the first target stays this far from the right edge
constexpr float nextEdgeInset = 1.5f;      // world units: later cannons stay this far from either edge
constexpr float sideClearance = 1;         // world units either side of the middle a cannon keeps
constexpr float climbLow = 1, climbHigh = 4;  // world units each new target stands above the shooter
constexpr double hideDelay = 0.75;         // seconds from a lost ball to its hiding
constexpr double gameOverSoundDelay = 0.5; // seconds from a fall out to the game-over clip
constexpr float cameraShooterReach = 4;    // the camera climbs while the shooter is less than this below it
}  // namespace ball_shoot_tuning

class BallShootMain : public rt::Component, public MiniGameRules, public rt::SingleInstance<BallShootMain> {
public:
    // Class-wide fields, shared with the cannons and the ball.
    struct Statics {
        rt::ObjectId currentActiveCannon;  // holds or fired the ball
        bool activeCannon0 = true;         // that is cannon0
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    rt::ObjectId ball;                     // its first child is the scenery left where a run ends
    rt::ObjectId cannon0, cannon1;         // "Cannon0" (left), "Cannon1" (right)
    std::vector<rt::ObjectId> leftWalls, rightWalls;  // five segments each, tagged "reflect"
    rt::AudioClipPtr pucanj, bullsEye, crashSound, reflectSnd;
    rt::ObjectId hint;                     // how to aim, gone after the first shot

    // --- state ---
    float leftX = 0, rightX = 0;           // world x of the screen's edges
    float defaultCannonRot = 0;            // degrees about z: a cannon that stops shooting turns back to it
    int nextWallIndex = 0, previousWallIndex = 4;
    int flagPosY = ball_shoot_tuning::firstFlag;
    float newY = 0;

    // --- operations ---
    void StartGameDelayed();
    void RepositionNextCannon();
    void CheckForWallReposition();
    void PucanjSnd();
    void PogodakSnd();
    void CrashSnd();
    void GOverSnd();
    void ReflcetSndF();
    void GameOver() override;

    // A cannon fired the ball.
    void shotFired();
    // The ball's contacts.
    void ballFellBack();
    void ballCaught(rt::GameObject& catcher);
    void ballFellOut();

    MiniGameFrame* frame() const { return frame_; }
    rt::GameObject* shooter() const;
    rt::GameObject* target() const;
    CannonScript* script(rt::ObjectId cannon) const;

protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

    void recordStart() override;
    void resetRun() override;
    // Buttons click only while the first-entry flag stands.
    bool buttonsClick() const override;

private:
    void stopBall();
    CannonballScript* ballComponent() const;
    void placeCannon(rt::ObjectId cannon, rt::Vec3 at);
    void setShooter(bool cannon0Shoots);

    MiniGameFrame* frame_ = nullptr;
};

}  // namespace minigames
