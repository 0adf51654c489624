#pragma once
// SpaceShooter's rules: the player drags the ship along the bottom of the screen (or steers it with
// the arrow keys); while the finger (or Space) is down it fires a bullet every 0.2 s. A meteor
// falls from the top every second; small ones break with one hit, bigger ones take two or three.
// A destroyed meteor scores 1 and makes the later ones faster; now and then a diamond falls in a
// meteor's place. A meteor that reaches the ship costs one of three lives; at none the ship blows
// up and the run ends through the frame's one-frame second-chance step.
//
// Sits on the ship itself ("Player") beside the MiniGameFrame (adverts, menus, score, game over).
// The scene's CameraFollow shakes and vibrates. Bullets, meteors and explosions are fixed pools;
// nothing is made during a run. The meteors, the bullets and the bottom edge reach this controller
// through Instance and share its class-wide fields.
//
// Operations by name: "AddOneScore", "AddOneDiamond", "RemoveOneLife", "PlayRockHit",
// "PlayRockDestroyed", the repeating calls "SpawnBullet" and "SpawnMeteor", the delayed call
// "SetPlayerColorBackToNormal"; the arrival sequence runs as "ImpactSnd".
#include <optional>
#include <vector>

#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"
#include "runtime/render/material.h"
#include "runtime/render/sprite.h"

namespace rt {
class App;
class SpriteRenderer;
class UiText;
}  // namespace rt

namespace minigames {

namespace space_shooter_tuning {
constexpr int startLives = 3;
constexpr float menuMinSpeed = -0.2f, menuMaxSpeed = -0.3f;  // world units per frame
constexpr float runMinSpeed = -0.1f, runMaxSpeed = -0.15f;   // world units per frame, at a run start
constexpr float minSpeedGain = 0.004f, maxSpeedGain = 0.006f;  // per destroyed meteor, faster
constexpr float clampInset = 2;                 // world units inside the screen's sides
constexpr float lowestY = -8.5f, highestY = -3; // world units the ship keeps to
constexpr float keySpeed = 10;                  // world units per second with the arrow keys
constexpr float spawnSpread = 1;                // world units beyond the ship's limits meteors fall
constexpr double bulletEvery = 0.2;             // seconds
constexpr double meteorEvery = 1;               // seconds
constexpr double arrivalWait = 0.8;             // seconds before the ship warps in
constexpr double arrivalLength = 1.5;           // seconds from the warp to play
constexpr double tintSeconds = 0.2;             // a hit shows red this long
constexpr float backdropScroll = 0.1f;          // texture units per second
}  // namespace space_shooter_tuning

class SpaceShooterScript : public rt::Component, public MiniGameRules, public rt::SingleInstance<SpaceShooterScript> {
public:
    // Class-wide fields, shared with the meteors, the bullets and the bottom edge.
    struct Statics {
        int particleCounter = 0;                          // next explosion of the pool
        std::vector<rt::ObjectId> staticMeteorExplosions;
        std::vector<rt::SpriteRef> staticMeteorSprites;
        rt::SpriteRef diamondSprite;
        float playerLeftClampX = -3, playerRightClampX = 3;  // world units
        float meteorMinSpeed = space_shooter_tuning::runMinSpeed;  // world units per frame
        float meteorMaxSpeed = space_shooter_tuning::runMaxSpeed;
        int lives = space_shooter_tuning::startLives;
        bool hasDiamondActive = false;                    // a diamond falls now
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    std::vector<rt::ObjectId> bullets, meteors, meteorExplosionParticles;
    rt::ObjectId meteorParent;          // its height is where meteors start
    std::vector<rt::SpriteRef> meteorSprites;
    rt::SpriteRef diamondSprite;
    rt::ObjectId playerDeath;           // the ship's explosion
    rt::ObjectId exhaust;               // the flame under the ship, shown with its sprite
    rt::MaterialPtr bgMat;              // the scrolling stars
    rt::UiText* livesDisplay = nullptr;
    rt::ObjectId hint;                  // "drag to fly" of the game menu, gone once the ship moves
    rt::AudioClipPtr impactIn, shootingSound, rockHit, rockDestroyed, diamondWon, lifeLost;

    // --- state ---
    float bgOffset = 0;
    rt::Vec3 defaultPos{0, 0, 0};
    std::optional<rt::Vec2> oldTouchPositionsM;  // the finger's screen position last frame
    bool mouseDown = false;
    int bulletCounter = 0, meteorCounter = 0;
    bool PozvanZvuk = false;  // the game-over sound, shake and vibration have played this run

    // --- operations ---
    void AddOneScore();
    void AddOneDiamond();
    void RemoveOneLife();
    void PlayRockHit();
    void PlayRockDestroyed();
    void SpawnBullet();
    void SpawnMeteor();
    void SetPlayerColorBackToNormal();
    void GameOver() override;
    // The ship was hit: tinted red for a moment.
    void flashHit();

    MiniGameFrame* frame() const { return frame_; }
    bool gameOn() const { return frame_ && frame_->gameOn; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

    void recordStart() override;
    void resetRun() override;

private:
    rt::Sequence ImpactSnd();
    void steer();
    void clampShip();
    void showShip(bool on);
    void writeLives();
    void hidePools();
    rt::GameObject* object(rt::ObjectId id) const;

    MiniGameFrame* frame_ = nullptr;
    rt::SpriteRenderer* look_ = nullptr;
};

}  // namespace minigames
