#pragma once
// SnakeVsBlock's head: it climbs by itself, ever faster, steered left and right towards the
// finger (or by the arrow keys); the head and its segments are the children of one container, in
// order, so the container's child count is the snake's length. Touching a block stops it: every
// third frame it bites, the block's number drops by one and the tail loses a segment, until the
// block is gone (the row opens) or the head is alone (game over). Pickups add their count in
// segments; diamonds add a diamond.
//
// On the head, beside its kinematic 2D body and trigger collider. Segments come from a pool of
// hidden ones kept beside the container, so a pickup or a bite never makes or frees an object.
//
// Operations by name: "StartGame" (the head's part of a run start).
#include <functional>

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class App;
class Collider2D;
class GameObject;
class ParticleSystem;
class Scene;
class Transform;
}  // namespace rt

namespace minigames {

class SnakeCamControl;

namespace snake_head_tuning {
constexpr float startSpeed = 0.05f;      // world units a frame
constexpr float speedGain = 0.0001f;     // world units a frame, each climbing frame
constexpr float topSpeed = 0.2f;         // world units a frame
constexpr int biteFrames = 3;            // frames between bites
constexpr int startSegments = 4;
constexpr float edgeMargin = 0.5f;       // world units the head keeps from the screen's edges
constexpr int biteParticlesMin = 20, biteParticlesMax = 35;  // in [20, 35)
constexpr float keySteerSpeed = 9;       // world units a second with the arrow keys
}  // namespace snake_head_tuning

class SnakeControl : public rt::Component {
public:
    // Class-wide fields.
    struct Statics {
        float playerLeftClampX = 0, playerRightClampX = 0;  // world x limits of the head
        float offset = 0.5f;                                 // world units between segments
        bool moveUp = false;                                 // the snake is climbing
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    float playeryerSpeed = 12;  // of the gap to the finger closed a second
    float playerY = 0;          // world y of the head at a run start
    rt::ObjectId parent;        // the container: the head, then the segments
    rt::ObjectId pool;          // where hidden segments wait
    rt::ParticleSystem* killEffect = nullptr;
    rt::ObjectId circleParticle, diamondParticle;
    // Makes one more segment for the pool (the container's template).
    std::function<rt::GameObject&(rt::Scene&)> bodyPrefab;

    // --- state ---
    float posy = 0;
    float speed = 0;
    int frameCounter = 0;
    float yPosOfCollObj = 0;
    int blockValue = 0;
    int numberOfHits = 0;
    rt::ObjectId goToDestroy;  // the touched block

    void StartGame();
    // Puts `count` more segments at the tail.
    void addSegments(int count);
    int length() const;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter2D(rt::Collider2D& other) override;
    void onTriggerExit2D(rt::Collider2D& other) override;

private:
    SnakeCamControl* game() const;
    bool inPlay() const;
    void steer();
    void bite();
    void dropTail();
    void restart(rt::ObjectId effect);
    void showEffect(rt::ObjectId effect, bool on);
    rt::Transform* container() const;
};

// A segment: it trails the one ahead of it in the container at the snake's spacing.
class FollowParent : public rt::Component {
public:
    rt::ObjectId leader;

protected:
    void lateUpdate() override;
};

}  // namespace minigames
