/*
 * Keeps a time-stamped history of the object's position and draws it as a strip of quads.
 * lateUpdate() removes expired samples, then may append the current position, so samples run from
 * oldest to newest, and expiry and drawing rely on that order. Age, width and colour are worked
 * out from the clock on reading. While emitting, collect() adds the object's present position as a
 * temporary last vertex.
 */
#include "runtime/anim/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/core/log.h"
#include "runtime/render/sprite_batch.h"

namespace rt {

namespace {

constexpr float kSamePlace = 1e-5f;  // world units: a head this close to the newest point adds nothing

Color average(Color a, Color b) { return lerp(a, b, 0.5f); }

}  // namespace

void TrailRenderer::setTime(float seconds) {
    if (!std::isfinite(seconds)) {
        logWarning("TrailRenderer on '", gameObject().name(), "': time ", seconds, " ignored");
        return;
    }
    time_ = seconds;
    if (time_ <= 0) clear();
}

void TrailRenderer::clear() {
    first_ = 0;
    count_ = 0;
}

const TrailRenderer::Sample& TrailRenderer::sample(int index) const {
    // Wraps around the ring: first_ = 250 and index 10 give slot 4. The caller keeps index within
    // [0, count_).
    return ring_[static_cast<size_t>((first_ + index) % trail::kMaxPoints)];
}

float TrailRenderer::ageOf(const Sample& s) const {
    // Subtracts in double before narrowing, so ages stay fine-grained after a long run.
    return static_cast<float>(app().clock().time() - s.born);
}

float TrailRenderer::fraction(float age) const { return time_ > 0 ? std::clamp(age / time_, 0.0f, 1.0f) : 1.0f; }

void TrailRenderer::dropExpired() {
    if (time_ <= 0) {
        clear();
        return;
    }
    while (count_ > 0 && ageOf(sample(0)) >= time_) {
        first_ = (first_ + 1) % trail::kMaxPoints;
        --count_;
    }
}

void TrailRenderer::lateUpdate() {
    dropExpired();
    if (!emitting || time_ <= 0) return;
    const Vec3 at = transform().position();
    if (count_ > 0) {
        const float moved = glm::distance(at, sample(count_ - 1).position);
        // Distance is measured from the last kept point, so slow movement adds up: at 0.04 per
        // frame and a spacing of 0.1, the third frame adds a point. The second test stops a
        // resting object from stacking points when the spacing is 0.
        if (moved < minVertexDistance || moved <= kSamePlace) return;
    }
    const Sample s{at, app().clock().time()};
    if (count_ == trail::kMaxPoints) {
        // Full: the oldest point goes, so a very long trail gets shorter rather than allocating.
        ring_[static_cast<size_t>(first_)] = s;
        // The slot just written becomes the newest: with first_ moving from 3 to 4, index 255 maps
        // to slot 3. count_ stays full.
        first_ = (first_ + 1) % trail::kMaxPoints;
        return;
    }
    ring_[static_cast<size_t>((first_ + count_) % trail::kMaxPoints)] = s;
    ++count_;
}

TrailRenderer::TrailPoint TrailRenderer::point(int index) const {
    if (index < 0 || index >= count_) {
        logWarning("TrailRenderer on '", gameObject().name(), "': no point ", index);
        return {};
    }
    const Sample& s = sample(index);
    const float age = ageOf(s);
    const float f = fraction(age);
    // At a lifetime of 5, age 2 gives f = 0.4, so widths from 1 to 0 yield 0.6.
    return {s.position, age, startWidth + (endWidth - startWidth) * f, lerp(startColor, endColor, f)};
}

Bounds TrailRenderer::worldBounds() const {
    const Vec3 at = transform().position();
    // Starts at the object, because the drawn ribbon may reach past the newest sample.
    Bounds b{at, at};
    for (int i = 0; i < count_; ++i) {
        b.min = glm::min(b.min, sample(i).position);
        b.max = glm::max(b.max, sample(i).position);
    }
    const float half = std::max(std::abs(startWidth), std::abs(endWidth)) * 0.5f;
    b.min -= Vec3(half);
    b.max += Vec3(half);
    return b;
}

void TrailRenderer::collect(SpriteBatch& batch, const Camera& camera) const {
    if (time_ <= 0 || count_ == 0) return;
    const Vec3 head = transform().position();
    const bool withHead = emitting && glm::distance(head, sample(count_ - 1).position) > kSamePlace;
    const int n = count_ + (withHead ? 1 : 0);  // ribbon vertices, oldest first
    if (n < 2) return;

    const Transform& eye = camera.transform();
    const Vec3 right = eye.right(), up = eye.up(), forward = eye.forward(), eyeAt = eye.position();
    auto position = [&](int k) { return k < count_ ? sample(k).position : head; };
    auto age = [&](int k) { return k < count_ ? ageOf(sample(k)) : 0.0f; };

    // The ribbon's sideways direction at vertex k, in the camera's plane. Taken across the
    // neighbours on both sides so that neighbouring quads share their edge and bends show no gaps.
    Vec3 lastSide = up;
    auto side = [&](int k) {
        const Vec3 d = position(std::min(k + 1, n - 1)) - position(std::max(k - 1, 0));
        const Vec2 onScreen{glm::dot(d, right), glm::dot(d, up)};
        const float length = glm::length(onScreen);
        if (length > kSamePlace) lastSide = right * (-onScreen.y / length) + up * (onScreen.x / length);
        return lastSide;
    };

    const Rect area = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    SpriteQuad look;
    look.texture = sprite ? sprite->texture : TextureId::None;
    look.blend = blend;
    look.sortingOrder = sortingOrder;
    look.uv.y = area.y;
    look.uv.height = area.height;

    Vec3 sideA = side(0);
    for (int k = 0; k + 1 < n; ++k) {
        const Vec3 sideB = side(k + 1);
        const Vec3 a = position(k), b = position(k + 1);
        const float fa = fraction(age(k)), fb = fraction(age(k + 1));
        const float wa = (startWidth + (endWidth - startWidth) * fa) * 0.5f;
        const float wb = (startWidth + (endWidth - startWidth) * fb) * 0.5f;
        // A quad has one colour, so the two ends are averaged; the width still tapers through the
        // corners.
        look.color = average(lerp(startColor, endColor, fa), lerp(startColor, endColor, fb));
        const bool seen = look.color.a > 0 && (wa > 0 || wb > 0);
        if (seen) {
            look.corners[0] = a - sideA * wa;
            look.corners[1] = b - sideB * wb;
            look.corners[2] = b + sideB * wb;
            look.corners[3] = a + sideA * wa;
            // u runs from 1 at the tail to 0 at the object.
            const float ua = static_cast<float>(n - 1 - k) / static_cast<float>(n - 1);
            const float ub = static_cast<float>(n - 2 - k) / static_cast<float>(n - 1);
            look.uv.x = area.x + ua * area.width;
            // Runs backwards, since u falls towards the object: with 5 vertices the first quad
            // goes from 1 to 0.75. Shares go by vertex count, not by length.
            look.uv.width = (ub - ua) * area.width;
            look.depth = glm::dot((a + b) * 0.5f - eyeAt, forward);
            batch.add(look);
        }
        // Carried over even for an unseen quad, or the next one would lose its shared edge.
        sideA = sideB;
    }
}

}  // namespace rt
