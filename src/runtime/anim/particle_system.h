#pragma once
// Sparks, smoke, confetti: a renderer that emits particles from its object and draws each as a
// camera-facing sprite quad (square in the camera's plane, or of the sprite's aspect, turned by
// the particle's rotation). Particles that are fully transparent or of no size are not drawn.
//
// Settings are plain fields, read every frame, so they may be changed at any time; the ones that
// shape a particle (start values, shape) apply to particles emitted afterwards.
//
// Time: simulated in update() with the clock's scaled frame time × simulationSpeed, so the
// system stands still at time scale 0 and while paused. Random values come from app().random(),
// so a run with the same seed looks the same.
//
// Memory: particles live in a pool sized by maxParticles; it is allocated when maxParticles first
// grows beyond it (at awake, usually), never per frame. Emission beyond maxParticles is dropped.
//
// States: play() starts an emission cycle of `duration` seconds (repeated when looping) or resumes
// after pause(); stop() ends emission and lets the live particles finish; pause() freezes
// everything; clear() removes the live particles. A non-looping system stops playing once its
// cycle is over and its last particle has died. Disabling the component or its object stops it
// and clears it; with playOnAwake it plays again when enabled.
#include <vector>

#include "runtime/core/color.h"
#include "runtime/core/math.h"
#include "runtime/render/render_device.h"
#include "runtime/render/renderer.h"
#include "runtime/render/sprite.h"

namespace rt {

namespace particles {
constexpr float kGravity = 9.81f;          // world units / s², pulled towards -y in world space
constexpr int kMaxPoolSize = 100000;       // particles; larger maxParticles values are lowered
constexpr float kMinDuration = 0.01f;      // seconds; shorter cycles are lengthened to this
constexpr int kMaxKeys = 8;                // keys of a gradient or curve that are evaluated
}  // namespace particles

// A value picked uniformly from [min, max] for each particle (min == max: a constant).
struct ParticleRange {
    float min = 0;
    float max = 0;
};

enum class ParticleSimulationSpace {
    Local,  // particles move with the emitter
    World,  // particles stay where they were emitted when the emitter moves
};

// Where particles start and which way they fly, in the emitter's local x-y plane.
enum class ParticleShapeType {
    Point,   // at the origin, in any direction
    Circle,  // anywhere in a disc of `radius`, outwards from its centre
    Cone,    // across a base of half-width `radius` on local x, upwards (+y) spreading by `angle`
    Box,     // anywhere in a box of `boxSize` centred on the origin, upwards (+y)
};

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1;          // world units (circle radius, cone base half-width)
    float angle = 25;          // degrees from +y at the cone's outer edge, 0..90
    Vec3 boxSize{1, 1, 0};     // world units
};

// Fires `count` particles at once when the cycle reaches `time`.
struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

// A colour over a particle's life: keys at times 0..1 (birth..death), in ascending time, linearly
// blended. No keys means white. Multiplied with startColor.
struct ParticleGradient {
    struct Key {
        float time = 0;  // 0..1 of the particle's life
        Color color = Color::white();
    };
    std::vector<Key> keys;
    Color evaluate(float t) const;
};

// A factor over a particle's life, keyed like ParticleGradient. No keys means 1.
struct ParticleCurve {
    struct Key {
        float time = 0;  // 0..1 of the particle's life
        float value = 1;
    };
    std::vector<Key> keys;
    float evaluate(float t) const;
};

class ParticleSystem : public Renderer {
public:
    // --- main ---
    float duration = 5;                       // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime{5, 5};        // seconds
    ParticleRange startSpeed{5, 5};           // world units / s
    ParticleRange startSize{1, 1};            // world units, the side of the quad
    ParticleRange startRotation{0, 0};        // degrees, counter-clockwise on screen
    Color startColor = Color::white();
    float gravityModifier = 0;                // × kGravity towards world -y
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    float simulationSpeed = 1;                // playback speed factor

    // --- emission ---
    bool emissionEnabled = true;              // off: no rate or bursts (emit() still works)
    float rateOverTime = 10;                  // particles / s
    std::vector<ParticleBurst> bursts;

    ParticleShape shape;
    ParticleGradient colorOverLifetime;
    ParticleCurve sizeOverLifetime;

    // --- look --- (sortingOrder is the Renderer's)
    SpriteRef sprite;                         // null: plain white quads
    BlendMode blend = BlendMode::Alpha;

    // A live particle as it looks now.
    struct ParticleState {
        Vec3 position{0};        // world units, world space
        Vec3 velocity{0};        // world units / s, in the simulation space
        float size = 0;          // world units, after sizeOverLifetime
        float rotation = 0;      // degrees
        Color color;             // after colorOverLifetime
        float age = 0;           // seconds
        float lifetime = 0;      // seconds
    };

    void play();
    void stop();
    void pause();
    void clear();
    void restart();
    // Emits `count` particles now, whatever the state.
    void emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Playing and still inside an emission cycle.
    bool isEmitting() const { return state_ == State::Playing && !cycleOver_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }
    // index in [0, particleCount()); the order changes as particles die.
    ParticleState particle(int index) const;

    Bounds worldBounds() const override;
    void collect(SpriteBatch& batch, const Camera& camera) const override;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    struct Particle {
        Vec3 position{0};   // in the simulation space
        Vec3 velocity{0};   // in the simulation space
        float age = 0;      // seconds
        float lifetime = 1; // seconds
        float size = 1;     // world units, at birth
        float rotation = 0; // degrees
        Color color;        // startColor at birth
    };

    int poolLimit() const;
    void ensurePool();
    void simulate(float dt);
    void runEmission(float dt);
    void emitSpan(float from, float to);
    void spawn();
    Vec3 toWorld(Vec3 p) const;
    float lifeFraction(const Particle& p) const;
    float currentSize(const Particle& p) const;
    Color currentColor(const Particle& p) const;

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    float cycleTime_ = 0;       // seconds into the cycle
    float emitCarry_ = 0;       // particles owed by the rate, below one
    bool cycleOver_ = false;    // a non-looping cycle ran out
};

}  // namespace rt
