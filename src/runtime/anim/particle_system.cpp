/*
 * Simulates short-lived particles and turns them into sprite quads. Each update() first ages and
 * moves the live particles, then, while playing, emits the ones owed for the frame, so a new
 * particle is shown at its birth place before it first moves. Emission walks along the cycle in
 * spans, and both it and emit() end in spawn(), which enforces the pool limit. Drawing, bounds and
 * particle() read the same array without changing it and work out size, colour and world position
 * on demand.
 */
#include "runtime/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/core/log.h"
#include "runtime/render/sprite_batch.h"

namespace rt {

namespace {

// Keys are expected in ascending time; out-of-order keys give odd colours, never a crash.
template <typename Keys, typename Value, typename Blend>
Value evaluateKeys(const Keys& keys, float t, Value none, Value (*get)(const typename Keys::value_type&),
                   Blend blend) {
    const size_t n = std::min(keys.size(), static_cast<size_t>(particles::kMaxKeys));
    if (n == 0) return none;
    // The negated test also catches a NaN t, which gets the first key.
    if (!(t > keys[0].time)) return get(keys[0]);
    for (size_t i = 1; i < n; ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // With values 1 at time 0 and 3 at time 0.5, t = 0.25 gives f = 0.5 and a blend of 2.
            const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return blend(get(keys[i - 1]), get(keys[i]), f);
        }
    }
    return get(keys[n - 1]);
}

Color keyColor(const ParticleGradient::Key& k) { return k.color; }
float keyValue(const ParticleCurve::Key& k) { return k.value; }

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float pick(Random& random, ParticleRange r) { return r.min == r.max ? r.min : random.range(r.min, r.max); }

// Replaces NaN and infinite settings: an infinite rate counts as 0 and an infinite duration as
// kMinDuration.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

Color ParticleGradient::evaluate(float t) const {
    return evaluateKeys(keys, t, Color::white(), &keyColor, [](Color a, Color b, float f) { return lerp(a, b, f); });
}

float ParticleCurve::evaluate(float t) const {
    return evaluateKeys(keys, t, 1.0f, &keyValue, [](float a, float b, float f) { return a + (b - a) * f; });
}

// --- states ---------------------------------------------------------------------------------

void ParticleSystem::play() {
    // A playing system is left alone, so restart() has to go through stop() first. After a pause,
    // cycle time and carry are kept.
    if (state_ == State::Playing) return;
    if (state_ == State::Stopped) {
        cycleTime_ = 0;
        emitCarry_ = 0;
        cycleOver_ = false;
    }
    state_ = State::Playing;
}

void ParticleSystem::stop() {
    state_ = State::Stopped;
    cycleTime_ = 0;
    emitCarry_ = 0;
    cycleOver_ = false;
}

void ParticleSystem::pause() { state_ = State::Paused; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::restart() {
    clear();
    stop();
    play();
}

void ParticleSystem::emit(int count) {
    ensurePool();
    for (int i = 0; i < count; ++i) spawn();
}

// --- lifecycle ------------------------------------------------------------------------------

void ParticleSystem::awake() {
    Renderer::awake();
    ensurePool();
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    // A pooled effect that is switched off and on again should not come back mid-flight.
    stop();
    clear();
}

void ParticleSystem::update() {
    ensurePool();
    // A lowered maxParticles takes effect here even while paused, cutting particles from the end
    // of the array, which need not be the oldest or the newest.
    if (particles_.size() > static_cast<size_t>(poolLimit())) particles_.resize(static_cast<size_t>(poolLimit()));
    if (state_ == State::Paused) return;

    const float speed = finiteOr(simulationSpeed, 0.0f);
    const float dt = std::max(0.0f, static_cast<float>(app().clock().deltaTime()) * speed);
    simulate(dt);
    if (state_ != State::Playing) return;
    if (!cycleOver_) runEmission(dt);
    if (cycleOver_ && particles_.empty()) state_ = State::Stopped;
}

// --- simulation -----------------------------------------------------------------------------

int ParticleSystem::poolLimit() const { return std::clamp(maxParticles, 0, particles::kMaxPoolSize); }

void ParticleSystem::ensurePool() {
    const auto limit = static_cast<size_t>(poolLimit());
    // Only grows: lowering maxParticles keeps the memory.
    if (particles_.capacity() < limit) particles_.reserve(limit);
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    Vec3 gravity{0, -particles::kGravity * finiteOr(gravityModifier, 0.0f), 0};
    // Gravity pulls down on screen even when the emitter is turned and the particles ride with it.
    if (simulationSpace == ParticleSimulationSpace::Local) gravity = Vec3(transform().worldToLocal() * Vec4(gravity, 0));
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal costs the same at any pool size. The
            // index stays put because the particle moved in has not been aged yet this frame.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes first, so the position step already uses it: from rest under full
        // gravity, a 0.1 s step gives -0.981 and moves the particle by -0.0981.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
}

void ParticleSystem::runEmission(float dt) {
    const float cycle = std::max(finiteOr(duration, particles::kMinDuration), particles::kMinDuration);
    float from = cycleTime_;
    float remaining = dt;
    // Splits a frame at cycle ends. With a 1 s looping cycle at 0.9 and dt 0.3, it emits for [0.9,
    // 1), wraps, emits for [0, 0.2) and leaves cycleTime_ at 0.2. A long frame may pass through
    // several cycles.
    for (;;) {
        const float to = from + remaining;
        if (to < cycle) {
            emitSpan(from, to);
            cycleTime_ = to;
            return;
        }
        emitSpan(from, cycle);
        remaining = to - cycle;
        if (!looping) {
            cycleTime_ = cycle;
            cycleOver_ = true;
            return;
        }
        from = 0;
    }
}

// Emission owed for the part [from, to) of a cycle.
void ParticleSystem::emitSpan(float from, float to) {
    if (!emissionEnabled) return;
    // The fraction is carried between frames. At 10 per second and 0.016 s frames, 0.16 is added
    // each time, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += std::max(0.0f, finiteOr(rateOverTime, 0.0f)) * (to - from);
    const int owed = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(owed);
    for (int i = 0; i < owed; ++i) spawn();
    // The half-open test lets adjoining spans share a boundary without firing a burst twice. A
    // burst at or past the end of the cycle does not fire.
    for (const ParticleBurst& b : bursts)
        if (from <= b.time && b.time < to)
            for (int i = 0; i < b.count; ++i) spawn();
}

void ParticleSystem::spawn() {
    // Checked before any random draw, so a dropped particle leaves the random sequence untouched.
    if (particles_.size() >= static_cast<size_t>(poolLimit())) return;
    Random& random = app().random();

    Vec3 position{0};
    Vec3 direction{0, 1, 0};
    const float radius = std::max(0.0f, finiteOr(shape.radius, 0.0f));
    switch (shape.type) {
        case ParticleShapeType::Point: {
            const float a = glm::radians(random.range(0.0f, 360.0f));
            direction = {std::cos(a), std::sin(a), 0};
            break;
        }
        case ParticleShapeType::Circle: {
            const float a = glm::radians(random.range(0.0f, 360.0f));
            direction = {std::cos(a), std::sin(a), 0};
            // Without the root, particles would crowd the centre: a random 0.25 gives half the
            // radius, so a quarter of them land in the inner quarter of the area.
            position = direction * (radius * std::sqrt(random.value()));  // uniform over the disc
            break;
        }
        case ParticleShapeType::Cone: {
            // Particles from the outer edge of the base lean out by the full angle, so the spray
            // widens like a real nozzle's instead of fanning from one point.
            const float across = random.range(-1.0f, 1.0f);
            // One random value sets both place and lean: at across = 0.5 and angle 25 the particle
            // starts at half the radius and tilts 12.5 degrees.
            const float tilt = glm::radians(std::clamp(finiteOr(shape.angle, 0.0f), 0.0f, 90.0f) * across);
            position = {across * radius, 0, 0};
            direction = {std::sin(tilt), std::cos(tilt), 0};
            break;
        }
        case ParticleShapeType::Box: {
            const Vec3 size = shape.boxSize;
            position = {random.range(-0.5f, 0.5f) * size.x, random.range(-0.5f, 0.5f) * size.y,
                        random.range(-0.5f, 0.5f) * size.z};
            break;
        }
    }

    Particle p;
    // The order of these picks matters to seeded runs; swapping them changes which random value
    // each setting gets.
    const float speed = pick(random, startSpeed);
    p.lifetime = pick(random, startLifetime);
    p.size = pick(random, startSize);
    p.rotation = pick(random, startRotation);
    p.color = startColor;
    // World space is fixed at birth, so later emitter moves have no effect. Local positions are
    // stored untransformed and go through toWorld() each time they are read.
    if (simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform().transformPoint(position);
        p.velocity = transform().transformDirection(direction) * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    particles_.push_back(p);
}

// --- reading --------------------------------------------------------------------------------

Vec3 ParticleSystem::toWorld(Vec3 p) const {
    return simulationSpace == ParticleSimulationSpace::World ? p : transform().transformPoint(p);
}

float ParticleSystem::lifeFraction(const Particle& p) const {
    return p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
}

float ParticleSystem::currentSize(const Particle& p) const {
    return p.size * sizeOverLifetime.evaluate(lifeFraction(p));
}

Color ParticleSystem::currentColor(const Particle& p) const {
    return multiply(p.color, colorOverLifetime.evaluate(lifeFraction(p)));
}

ParticleSystem::ParticleState ParticleSystem::particle(int index) const {
    if (index < 0 || index >= particleCount()) {
        logWarning("ParticleSystem on '", gameObject().name(), "': no particle ", index);
        return {};
    }
    const Particle& p = particles_[static_cast<size_t>(index)];
    return {.position = toWorld(p.position), .velocity = p.velocity, .size = currentSize(p),
            .rotation = p.rotation, .color = currentColor(p), .age = p.age, .lifetime = p.lifetime};
}

Bounds ParticleSystem::worldBounds() const {
    if (particles_.empty()) {
        const Vec3 at = transform().position();
        return {at, at};
    }
    // Starts inside out, so the first particle sets both corners.
    Bounds b{Vec3(INFINITY), Vec3(-INFINITY)};
    const float aspect = sprite && sprite->pixelSize.y > 0 ? sprite->pixelSize.x / sprite->pixelSize.y : 1.0f;
    for (const Particle& p : particles_) {
        const Vec3 at = toWorld(p.position);
        // Half the diagonal covers the quad at any rotation.
        const float reach = std::abs(currentSize(p)) * 0.5f * std::sqrt(1.0f + aspect * aspect);
        b.min = glm::min(b.min, at - Vec3(reach));
        b.max = glm::max(b.max, at + Vec3(reach));
    }
    return b;
}

void ParticleSystem::collect(SpriteBatch& batch, const Camera& camera) const {
    const Transform& eye = camera.transform();
    const Vec3 right = eye.right(), up = eye.up(), forward = eye.forward(), eyeAt = eye.position();
    const float aspect = sprite && sprite->pixelSize.y > 0 ? sprite->pixelSize.x / sprite->pixelSize.y : 1.0f;

    SpriteQuad look;
    look.uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    look.texture = sprite ? sprite->texture : TextureId::None;
    look.blend = blend;
    look.sortingOrder = sortingOrder;
    for (const Particle& p : particles_) {
        const float size = currentSize(p);
        look.color = currentColor(p);
        if (!(size > 0) || !(look.color.a > 0)) continue;
        const Vec3 at = toWorld(p.position);
        const float a = glm::radians(p.rotation);
        const float c = std::cos(a), s = std::sin(a);
        // Turns the camera's axes by the particle's angle: at 90 degrees across points up and
        // along points left, which is counter-clockwise on screen. Only the width takes the
        // aspect.
        const Vec3 across = (right * c + up * s) * (size * 0.5f * aspect);
        const Vec3 along = (up * c - right * s) * (size * 0.5f);
        look.corners[0] = at - across - along;
        look.corners[1] = at + across - along;
        look.corners[2] = at + across + along;
        look.corners[3] = at - across + along;
        look.depth = glm::dot(at - eyeAt, forward);
        batch.add(look);
    }
}

}  // namespace rt
