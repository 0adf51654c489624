#pragma once
// A BallShoot cannon. While it is the shooter (its script enabled) it keeps the ball waiting in
// its mouth and aims and fires: a press anchors the aim at the finger's world point + (0.5, 1.5);
// dragging turns the cannon to the force (anchor - finger) × power and lays the dotted arc of the
// flight; letting go fires the ball with that force 0.2 s later. So dragging down and to the
// left fires up and to the right, and a press without moving fires with (1.5, 4.5).
//
// The keys aim too: Space or Up holds the aim, the arrows move the aiming finger (Right and Up
// aim further right and higher), and letting go fires. A second shot waits for the first to land.
//
// Operations by name: "DeactivateDots", "createBall", "throwBall", "delayThrowBall",
// "ActivateCollider", "ballIn".
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class Animator;
class App;
class Collider2D;
class Rigidbody2D;
}  // namespace rt

namespace minigames {

class BallShootMain;

namespace cannon_tuning {
constexpr rt::Vec2 anchorOffset{0.5f, 1.5f};  // world units from the pressed point to the aim's anchor
constexpr float waitDrop = 0.25f;             // world units under the cannon the ball is held while aiming
constexpr float restDrop = 0.29f;             // ... and while it waits
constexpr float ballDepth = 1;                // world z of the ball in the mouth
constexpr float dotDepth = 2;                 // world z of the aiming dots
constexpr float dotStep = 0.1f;               // seconds of flight between dots
constexpr double throwDelay = 0.2;            // seconds from letting go to the shot
constexpr double colliderDelay = 0.1;         // seconds from letting go to the ball's collider
constexpr float keyAimSpeed = 2.5f;           // world units a second the arrows move the aiming finger
}  // namespace cannon_tuning

class CannonScript : public rt::Component {
public:
    // Class-wide fields of the cannons.
    struct Statics {
        CannonScript* Instance = nullptr;  // the last cannon to wake
        rt::ObjectId ball;
        bool isBallThrown = false;
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    rt::ObjectId ballObject;                 // the scene's ball, shared through Statics
    std::vector<rt::ObjectId> trajectoryPoints;
    float power = 3;
    int numOfTrajectoryPoints = 10;
    rt::Animator* cannon0 = nullptr;         // the two cannons' animators
    rt::Animator* cannon1 = nullptr;
    // The barrel's solid sides: the target's catch a ball that hits its rim; the shooter's are
    // off, so that the ball it fires leaves it freely.
    std::vector<rt::Collider2D*> walls;

    // --- state ---
    bool isPressed = false;
    rt::Vec2 inputStartPos{0, 0};

    // --- operations ---
    void DeactivateDots();
    void createBall();
    void throwBall();
    void delayThrowBall();
    void ActivateCollider();
    void ballIn();
    rt::Vec2 GetForceFrom(rt::Vec2 from, rt::Vec2 to) const;
    void setTrajectoryPoints(rt::Vec3 start, rt::Vec2 velocity);
    // Aiming and firing stop until the next shooter's turn (a catch, the run's end).
    void settle() { firing_ = false; isPressed = false; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onDestroy() override;

private:
    rt::GameObject* ball() const;
    void holdBall(float drop, bool deactivateFirst);
    rt::Vec2 fingerPoint() const;
    void aimAt(rt::Vec2 finger);

    bool firing_ = false;      // let go, the shot not yet landed
    bool aimByKeys_ = false;   // this aim is held by a key, its finger moved by the arrows
    rt::Vec2 keyFinger_{0, 0};
    rt::Vec2 lastFinger_{0, 0};
};

}  // namespace minigames
