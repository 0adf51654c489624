#pragma once
// StickHero's rules: hold to grow a stick in front of the hero, release to let it fall forward;
// a stick whose tip lands on the next platform carries the hero across (1 point, 2 on the centre
// target), any other sends the hero off its end into the water. While crossing, a tap flips the
// hero under the stick to take the diamond that sometimes hangs there; arriving flipped is fatal.
//
// Sits on the camera object beside the MiniGameFrame (adverts, menus, score, game over) and a
// CameraFollow (the vibration). The hero's and the tip's scripts reach it through Instance and
// share its class-wide fields. The stick grows, turns and the hero walks in fixed steps; the
// finger is read in update and kept for the next fixed step.
//
// Operations by name: "PlayBonusPoint", "AddOneScore", "AddOneDiamond", "RepositionStick" and the
// delayed calls "StartGameDelayed", "GenerateNextPlatform", "GameOverDelayed".
#include <vector>

#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/singleton.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class Animator;
class App;
class ParticleSystem;
class Rigidbody2D;
}  // namespace rt

namespace minigames {

class StickHeroPlayerScript;

namespace stick_hero_tuning {
constexpr float growRate = 400;            // stick height units per second while held
constexpr float fallRate = 125;            // degrees per second the stick turns
constexpr float walkSpeed = 3;             // world units per second
constexpr float stickAhead = 0.25f;        // world units from the hero to the stick
constexpr float firstPlatformX = -3;       // local x of the platform a run starts on
constexpr float firstPlatformScale = 200;  // its horizontal scale
constexpr float moveInFrom = 7;            // world units right of the last platform a new one starts
constexpr float moveInSpeed = 5;           // world units per second it slides in
constexpr float diamondY = -1.75f;         // local y of the diamond under the gap
constexpr int diamondChance = 10;          // in a hundred landings
constexpr double inputDelay = 0.5;         // seconds from a run start to the first press
constexpr double nextPlatformDelay = 1;    // seconds from a landing to the next platform
constexpr double vibrateDelay = 0.65;      // seconds from a fatal fall to the vibration
constexpr double gameOverDelay = 1.5;      // seconds from a fatal fall to the game-over menu
constexpr double splashDelay = 0.7;        // seconds from the fall to the splash
constexpr double splashEmitDelay = 0.2;
constexpr double splashLength = 0.5;
constexpr float deadGravity = 2;           // the hero's gravity scale once it falls
constexpr float bonusFrom = 0.2f, bonusTo = 0.5f;  // the bonus effect's scale
constexpr float bonusRise = 1;             // world units the bonus effect rises
constexpr float bonusGrowRate = 0.5f;      // scale per second
}  // namespace stick_hero_tuning

class StickHeroScript : public rt::Component, public MiniGameRules, public rt::SingleInstance<StickHeroScript> {
public:
    // Class-wide fields, shared with the hero's and the tip's scripts.
    struct Statics {
        rt::Rigidbody2D* playerRB = nullptr;
        rt::Animator* playerAnimator = nullptr;
        rt::ObjectId s_collectableDiamond, s_stick, s_player;
        float stickSize = 0;       // stick height units while it grows
        float startStickSize = 0;  // the stick's rest height
        bool rotateStick = false;  // the stick is falling forward
        bool movePlayer = false;   // the hero is walking
        bool isSurvival = false;   // the tip landed on the next platform
        bool isDead = false;       // the hero is falling
        bool moveCam = false;      // the camera follows the hero
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    std::vector<rt::ObjectId> platforms;  // the pool, reused in turn; child 1 of each is "Bonus"
    rt::ObjectId stick;                   // child 0 is the tip
    rt::ObjectId player;
    rt::ObjectId Pozadina;                // the cover until the start sequence
    rt::ObjectId collectableDiamond;
    rt::ObjectId bonus;                   // the effect of a centre hit
    rt::ObjectId hint;                    // "hold" hint of the game menu, gone after the first drop
    rt::ParticleSystem* waterParticle = nullptr;
    float minXplatformDistance = 2.2f, maxXplatformDistance = 5.0f;  // world units
    float platformYpos = -1.3f;                                      // world units, the platforms' top
    float minPlatformScale = 40, maxPlatformScale = 130;
    int brojka = 30;                      // particles of the splash
    rt::AudioClipPtr stickFalling, stickFallen, diamondWon, bonusPoint, gameOver, dropIntheWater;

    // --- state ---
    rt::Vec3 camStartPos{0, 0, 0}, playerStartPos{0, 0, 0};
    int platformCtrl = 0;      // the platform last brought in
    int activePlatformId = 0;  // the platform the hero stands on
    float rotCtrl = 0;         // degrees: 0 upright, -90 flat forward, -180 hanging down
    bool stickInDeadPos = false;
    bool playerRotated = false;
    bool incStick = false;
    rt::ObjectId _nextPlatform, _prevPlatform;
    float playerCamXoffset = 0;

    // --- operations ---
    void PlayBonusPoint();
    void AddOneScore();
    void AddOneDiamond();
    void RepositionStick();
    void StartGameDelayed();
    void GenerateNextPlatform();
    void GameOverDelayed();
    void ActivateBonusEffect(rt::Vec3 position);
    void GameOver() override;

    MiniGameFrame& frame() const { return *frame_; }
    StickHeroPlayerScript* hero() const;

protected:
    void awake() override;
    void fixedUpdate() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

    void recordStart() override;
    void resetRun() override;

private:
    void layOutStartingPlatforms();
    rt::GameObject* placeFirstPlatform();
    void growAndDrop();
    void turnStick(float limit);
    void walk();
    void setStickHeight(float height);
    void setPlatformScale(rt::GameObject& platform, float scale);
    void setBonusShown(int platformIndex, bool on);
    rt::GameObject* object(rt::ObjectId id) const;
    rt::ObjectId tip() const;
    rt::Sequence aliveCheck();
    rt::Sequence platformMoveIn(int index);
    rt::Sequence bonusEffect(rt::Vec3 position);
    rt::Sequence splash();

    MiniGameFrame* frame_ = nullptr;
    // The finger, kept from update for the next fixed step.
    bool pressQueued_ = false;
    bool releaseQueued_ = false;
};

}  // namespace minigames
