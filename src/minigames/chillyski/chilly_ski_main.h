#pragma once
// ChillySki's rules: the skier slides down a long slope under a light gravity, drifting left or
// right; each tap (or Space, or the arrow towards the other side) throws the drift over to the
// other side. A point comes every second and one from each brush past a course marker; diamonds
// are picked up on the way. Touching either slope edge or the death zone at the foot of the
// course ends the run, through the frame's one-frame second-chance step.
//
// Sits on the main camera beside the MiniGameFrame (menus, score, diamonds, game over) and a
// CameraFollow (the shake and the vibration); the camera follows the skier down. The course (300
// markers and 15 diamonds from their templates) is laid out once under `bg` in the start sequence
// and reshuffled at every run after the first; diamonds taken stay gone for the visit. A run makes
// and destroys nothing.
//
// Operations by name: "AddOneScore" (the repeating point), "RefreshScoreDisplay", "AddOneDiamond",
// "PlayBonusPoint", "PlayDiamondWon", "PlayCollisionSound", "PlayTurnSound".
#include <string>
#include <vector>

#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/render/sprite.h"

namespace rt {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
}  // namespace rt

namespace minigames {

namespace chilly_ski_tuning {
constexpr int markerCount = 300;
constexpr int diamondCount = 15;
constexpr float edgeMargin = 0.7f;     // world units kept clear along each slope edge
constexpr float courseTop = 0;         // world y of the course's first row
constexpr float courseBottom = -500;   // world y of its last
constexpr float skiGravity = 0.075f;   // the skier's gravity scale in a run
constexpr float turnImpulse = 2;       // newton-seconds across the slope
constexpr double scoreEvery = 1;       // seconds between the points that time gives
constexpr float trailSeconds = 2.5f;   // how long the skis' trail lasts in a run
constexpr float fallenTilt = 75;       // degrees the skier lies tipped over after a crash
}  // namespace chilly_ski_tuning

class ChillySkiMain : public rt::Component, public MiniGameRules {
public:
    // --- scene content ---
    rt::Rigidbody2D* playerRB = nullptr;     // the skier's body; its object has the sprite and the trail
    rt::ObjectId leftWall, rightWall;        // the slope edges, triggers "LeftWall" and "RightWall"
    rt::ObjectId bg;                         // parent of every course object
    std::string obstaclePrefab;              // the marker's template: a trigger, its first child the tree
    std::string diamondPrefab;
    std::vector<rt::SpriteRef> pineSprites;  // the trees' looks
    rt::ObjectId hint;                       // "tap to turn" of the game menu, gone after the first turn
    rt::AudioSource* skiiLoop = nullptr;     // the skis on snow, looping
    rt::AudioClipPtr bonusPoint, diamondWon, collisionSound, skiTurn;

    // --- state ---
    float leftX = 0, rightX = 0;  // world x of the screen's edges
    float yOffset = 0;            // camera height above the skier
    rt::Vec3 camStartPos{0, 0, 0}, playerStartPos{0, 0, 0};
    rt::SpriteRenderer* playerRend = nullptr;
    bool inited = false;          // the course is laid out and no run has used it yet
    bool addedRight = false;      // the skier drifts right

    // --- operations ---
    void AddOneScore();
    void RefreshScoreDisplay();
    void AddOneDiamond();
    void PlayBonusPoint();
    void PlayDiamondWon();
    void PlayCollisionSound();
    void PlayTurnSound();
    void GameOver() override;

    // The skier's contacts (ChillySkiPlayer) by the other object's name.
    void onDiamond(rt::GameObject& diamond);
    bool onMarker();  // false once the run is over
    void onCrash();
    // Throws the drift over to the other side; `right` says which side the keys asked for.
    void turn();
    void turnTowards(bool right);

    MiniGameFrame& frame() const { return *frame_; }
    int markersLaidOut() const { return static_cast<int>(markers_.size()); }

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;

    void recordStart() override;
    void resetRun() override;
    void onContinue() override;

private:
    void layOutCourse();
    void scatter(rt::GameObject& object);
    void drift(bool right);
    void stopSkier();
    rt::TrailRenderer* trail() const;

    MiniGameFrame* frame_ = nullptr;
    std::vector<rt::ObjectId> markers_;  // every child of bg, markers and diamonds
    uint64_t runStartFrame_ = 0;  // the press that started the run is not a turn
};

}  // namespace minigames
