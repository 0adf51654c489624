#pragma once
// CubeEscape's rules: the cube slides along a narrow track towards its far end, where the next
// track crosses it at a right angle. A tap (or Space, or an arrow) while the cube covers the
// crossing cuts off whatever of it sticks out and turns it onto the new track, smaller; a tap
// dead on the crossing scores double and pulses the view. A tap a whole cube short of the
// crossing, a cube that slides off the end, or a cube whittled below 0.05 units ends the run.
//
// Sits on the camera beside the MiniGameFrame (menus, score, replay by reloading the scene, game
// over) and a CameraFollow (shake and vibration); the camera stands on the cube, and its own
// trigger takes the diamonds it passes over. The cube is a child of the track it is on, so its
// position and size are in that track's units (a track spans -0.5 ... 0.5 on both axes). Tracks
// come from a pool made at wake (the scene's first track is its first slot): one waits ahead,
// at most three show, and a run makes and destroys nothing.
//
// Operations by name: "GenerateNewTrack", "DeactiateParticles", "DelayAddForWatchVideo".
#include <array>
#include <vector>

#include "minigames/mini_game_frame.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/color.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class App;
class Camera;
class ParticleSystem;
class SpriteRenderer;
}  // namespace rt

namespace minigames {

namespace cube_escape_tuning {
constexpr float minLength = 7, maxLength = 12;  // a new track's length, in the last track's thicknesses
constexpr float firstSpeed = 0.5f;              // track lengths per second on the first track
constexpr float speedLengths = 20;              // world units of track at which the speed would be 0
constexpr float perfectWithin = 0.02f;          // track units from the crossing: a perfect tap
constexpr float smallest = 0.05f;               // world units: a thinner cube is lost
constexpr float gemAbove = 0.2f;                // world units the cube must pass for a diamond to show
constexpr float gemSize = 0.75f;                // of the cube's smaller side
constexpr int gemChance = 10;                   // in a hundred tracks
constexpr int burstMin = 5, burstMax = 9;       // particles of an overshoot or a cut
constexpr float zoomOut = 1.25f, zoomIn = 0.975f;  // of the view's size, on a perfect tap
constexpr float zoomRate = 20;                  // view size per second
constexpr double perfectBurstSeconds = 0.25;
constexpr float colorCycle = 0.025f;            // of the background's gradient per second
constexpr int trackPool = 5;
constexpr float arrived = 1e-4f;                // track units: at the exit
}  // namespace cube_escape_tuning

class CubeEscapeMainScript : public rt::Component, public MiniGameRules {
public:
    // Class-wide: the run flag and the background's place in its gradient outlive reloads.
    struct Statics {
        bool gameOn = false;
        float colorIndex = 0;  // 0 ... 1
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    rt::ObjectId player;        // the cube; child 0 its emitter, child 1 the perfect tap's burst
    rt::ObjectId currentTrack;  // the first track, upright, the cube on its lower end
    std::string trackPrefab;    // a unit square
    rt::ObjectId collectableGem;  // the one diamond, "Diamond"
    std::vector<rt::Color> camColor;  // the background's gradient, evenly spread over 0 ... 1
    rt::ObjectId cutPiece;      // what a cut takes off, left to fall away
    rt::ObjectId hint;          // "tap at the crossing" of the game menu, gone after the first turn
    rt::AudioClipPtr playerTapSound, cutOffSound, rightInCenter, diamondCollectedSound;

    // --- state ---
    rt::Camera* cam = nullptr;
    rt::ParticleSystem* playerParticles = nullptr;
    rt::ObjectId scaleUpParticles;
    rt::ObjectId newTrack;
    std::vector<rt::ObjectId> tracks;  // the pool, in the order they are used
    int currentTrackIndex = 0;         // turns made (the current track's place in the order)
    int trackToDeactivateIndex = 0;
    float distanceCheckFactor = 0;     // half the cube along the track, in track units
    rt::Vec3 playerCheckPos{0, 0, 0};  // where the cube exactly fills the far end
    rt::Vec3 moveToPos{0, 0, 0};       // where it has just left it
    float moveSpeed = cube_escape_tuning::firstSpeed;  // track lengths per second
    float distance = 0;                // the last tap's miss, in track units
    bool emitedPaticles = false;
    bool prosaoInum = false;           // the background's colours cycle

    // --- operations ---
    void GenerateNewTrack();
    void DeactiateParticles();
    void GameOver() override;

    MiniGameFrame& frame() const { return *frame_; }
    bool gameOn() const;
    // The track at `index` of the order (the pool's slot it took).
    rt::GameObject* track(int index) const;
    rt::GameObject* cube() const;
    // Along which axis the current track runs (1: y, 0: x) and which way the cube travels (+1, -1).
    int travelAxis() const { return axis_; }
    float travelSign() const { return sign_; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
    void onTriggerEnter2D(rt::Collider2D& other) override;

    void recordStart() override;
    void resetRun() override;

private:
    void tap();
    void cut(float miss, bool beyond);
    void turnOntoNewTrack();
    void setCheckPositions(rt::GameObject& track);
    void endRun();
    void emitBurst();
    void cycleBackground();
    void dropCutPiece(rt::Vec3 centre, rt::Vec2 size);
    rt::Sequence ScalePlayerAndTrack();
    rt::Sequence cutPieceFall();

    MiniGameFrame* frame_ = nullptr;
    int axis_ = 1;
    float sign_ = 1;
    int madeTracks_ = 0;           // tracks taken from the pool so far
    uint64_t runStartFrame_ = 0;   // the press that started the run is not a tap
};

}  // namespace minigames
