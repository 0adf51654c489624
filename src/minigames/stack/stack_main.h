#pragma once
// Stack's rules: a slab slides to and fro over the top of the tower; a tap stops it. What hangs
// over the slab below is cut off and falls, the rest stays as the new top; a tap within 0.025 of
// the centre keeps the slab whole (and vibrates); a slab stopped clear of the tower falls and ends
// the run. Slabs take their colours along a gradient that drifts with every slab, in three shades
// for the three faces the camera sees.
//
// Sits on the camera object beside the MiniGameFrame (adverts, menus, score, game over). Every
// slab hangs below the one it rests on, in a chain under `cubesParent`, at local height 1 and
// local scale 1, so a slab's local x and z are its offset from the slab below in that slab's
// widths. The moving slab's CubeScript reaches this controller through Instance.
//
// Operations by name: "GenerateCube", "GenerateCubeDelayed", "GameOver", "AddOneScore",
// "PlayStackInPlace", "StackFallen", "StackInCenter".
#include <array>
#include <string>

#include "minigames/mini_game_frame.h"
#include "minigames/stack/color_gradient.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/color.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"
#include "runtime/render/material.h"

namespace rt {
class App;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace rt

namespace minigames {

namespace stack_tuning {
constexpr float startSpeed = 5;          // world units per second
constexpr float maxSpeed = 15;           // world units per second
constexpr float speedGrowth = 5;         // × the frame time, added at every coloured slab
constexpr float colorDrift = 0.1f;       // × the frame time, gradient travelled at every coloured slab
constexpr float leftShade = 0.85f, topShade = 1.25f, rightShade = 1;
constexpr float perfectWithin = 0.025f;  // slab widths from the centre that keep a slab whole
constexpr float turnWithin = 2;          // world units from a path end where a slab turns
constexpr int perfectSparks = 5;
constexpr int climbAfter = 6;            // slabs coloured in a run before the camera climbs
constexpr double climbSeconds = 1;       // the camera rises 1 world unit a second this long
constexpr double firstSlabDelay = 0.5;   // seconds from a run start to its first slab
constexpr double nextSlabDelay = 1;      // seconds from a placement to the next slab
constexpr double fallOffLife = 2;        // seconds a cut-off piece falls before it goes
constexpr double gameOverDelay = 1.5;    // seconds from a miss to the game-over menu
constexpr float backdropTint = 0.22f;    // of the slab colour in the backdrop
constexpr int missBehind = -50, missInFront = 150;  // draw-order offsets of falling slabs
}  // namespace stack_tuning

// The grey value of a colour (how bright it looks).
float greyValue(rt::Color c);

// The three shades of a slab of colour `c`: the faces left, top and right of the camera.
struct SlabShades {
    rt::Color left, top, right;
};
SlabShades slabShades(rt::Color c);

// Writes the shades on a 24-vertex cube mesh (vertices 0-3 the left face, 4, 5, 8 and 9 the top,
// 16-19 the right; every other vertex transparent black). A mesh of another size is left as it is.
void paintSlab(rt::MeshRenderer& renderer, const SlabShades& shades);

class StackMain : public rt::Component, public MiniGameRules, public rt::SingleInstance<StackMain> {
public:
    // Class-wide fields, read by the slabs.
    struct Statics {
        float cubeSpeed = stack_tuning::startSpeed;  // world units per second
        int score = 0;
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    rt::ObjectId cube;          // the tower's base block
    rt::ObjectId cubesParent;   // the first tower element; a run's slabs hang below it
    std::string cubePrefab;           // template: a slab with its CubeScript
    std::string cubeFalloffPrefab;    // template: a cut-off piece that falls by itself
    rt::ObjectId cubePositions;       // holder of the four start corners
    rt::ObjectId leftUp, leftDown, rightUp, rightDown;  // each with the two ends of its path
    rt::MaterialPtr cubeMat;          // vertex colours
    ColorGradient<6> cubeGradient;
    rt::ParticleSystem* collisionEffect = nullptr;  // the sparkle of a perfect placement
    rt::ObjectId perfectBadge;        // "PERFECT" over the tower, shown a moment after one
    rt::ObjectId hint;                // "tap to place" of the game menu, gone after the first tap
    rt::SpriteRenderer* backdrop = nullptr;  // tinted with the slabs' colour, lightly
    rt::AudioClipPtr stackFallen, stackInPlace, rightInCenter;

    // --- state ---
    rt::Color cubeColor = rt::Color::white();
    rt::Color leftColor, topColor, rightColor;
    float startColorValue = 0;  // on the gradient, 0 <= value < 1
    int cubeCtrl = 0;           // slabs coloured in this run
    float timer = 0;            // seconds since the last slab appeared
    rt::ObjectId newCube, prevCube;
    rt::Vec3 camStartPos{0, 0, 0};
    int diamonds = 0;           // floor(score × 0.1), at game over

    // --- operations ---
    void GenerateCube();
    void GenerateCubeDelayed();
    void RandomizeColor(rt::GameObject& _cube);
    void GameOver() override;
    void AddOneScore();
    void PlayStackInPlace();
    void StackFallen();
    void StackInCenter();
    // A perfect placement's cheer: the sparkle at the slab, the vibration, the badge.
    void perfectAt(rt::Vec3 position);
    // The first tap of a run was used: the hint goes.
    void hideHint();

    MiniGameFrame* frame() const { return frame_; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

    void recordStart() override;
    void resetRun() override;

private:
    rt::GameObject* object(rt::ObjectId id) const;
    rt::GameObject* pickCorner();
    rt::Sequence badge();

    MiniGameFrame* frame_ = nullptr;
    bool climbing_ = false;  // a run is on, so the camera may climb
};

}  // namespace minigames
