/*
 * Poses a hierarchy of game objects from keyframe tracks and works out which timed events a
 * stretch of playback crosses. A Builder cleans and sorts keys and events as they are added, then
 * build() hands over the clip, so the sampling code searches its keys without checking them again.
 * For playback, bind() turns part paths into object ids once, timeAt() folds elapsed time into
 * clip time, and sample() writes the pose at that time. eventsCrossed() works on unfolded elapsed
 * time instead, so it can tell one pass of a loop from the next. Tracks refer to parts by an index
 * that paths_ and the bindings share.
 */
#include "runtime/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/game_object.h"
#include "runtime/core/log.h"
#include "runtime/core/scene.h"
#include "runtime/render/sprite_renderer.h"

namespace rt {

namespace {

// The segment [a, b] that time t falls in, as the index of a (the last key at or before t);
// -1 before the first key.
template <typename T> int keyBefore(const std::vector<Keyframe<T>>& keys, float t) {
    // With several keys at one time the last of them is chosen, which makes an instant jump
    // possible: for keys at 0, 1, 1, 2 and t = 1 the result is index 2. Needs keys sorted by time,
    // which Builder::tidy sees to.
    const auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Keyframe<T>& k) { return time < k.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

// Progress 0..1 through the segment that starts at key i, shaped by its interpolation; -1 when
// the value is simply key i's (held, or past the last key).
template <typename T> float segmentProgress(const std::vector<Keyframe<T>>& keys, int i, float t) {
    if (i + 1 >= static_cast<int>(keys.size()) || keys[i].interp == KeyInterp::Step) return -1;
    const float span = keys[i + 1].time - keys[i].time;
    // keyBefore picks a key whose successor is strictly later than t, so this only guards the
    // division below.
    if (span <= 0) return 1;
    float u = std::clamp((t - keys[i].time) / span, 0.0f, 1.0f);
    // Smoothstep: eases in and out with zero slope at both keys. A quarter of the way, u = 0.25
    // becomes 0.0625 * 2.5 = 0.15625.
    if (keys[i].interp == KeyInterp::Smooth) u = u * u * (3 - 2 * u);
    return u;
}

// The value of a blended track at t: the first key's before the track starts, the last key's after
// it ends, lerpFn's result in between. keys must not be empty; tidy() refuses such tracks.
template <typename T, typename Lerp> T sampleKeys(const std::vector<Keyframe<T>>& keys, float t, Lerp lerpFn) {
    const int i = keyBefore(keys, t);
    if (i < 0) return keys.front().value;
    const float u = segmentProgress(keys, i, t);
    // Must come before keys[i + 1] is read, since a negative u also stands for the last key, which
    // has no successor.
    if (u < 0) return keys[i].value;
    return lerpFn(keys[i].value, keys[i + 1].value, u);
}

// Held values (flags, sprites): the key at or before t, the first key before that.
template <typename T> const T& heldKey(const std::vector<Keyframe<T>>& keys, float t) {
    return keys[std::max(0, keyBefore(keys, t))].value;
}

// The first pass of a point that recurs every `period` seconds from `base`, at or after `from`
// (strictly after unless `inclusive`). `pass` gets its index.
double firstPass(double base, double period, double from, bool inclusive, int& pass) {
    const auto reached = [&](double at) { return inclusive ? at >= from : at > from; };
    // Never below 0, so the result is never earlier than base itself. With base 0.5, period 2 and
    // from 3, 2.5 / 2 rounds up to 2 and the pass is at 4.5. With from 2.5 the division gives 1:
    // that pass, at 2.5, counts if inclusive, otherwise the loop below moves on to 4.5.
    double k = std::max(0.0, std::ceil((from - base) / period));
    // The division can land one off either way; settle on the exact first pass.
    while (!reached(base + k * period)) k += 1;
    while (k > 0 && reached(base + (k - 1) * period)) k -= 1;
    pass = static_cast<int>(k);
    return base + k * period;
}

}  // namespace

// Default defers to the clip's own loop flag; an explicit mode from the caller wins over it.
WrapMode AnimationClip::resolve(WrapMode mode) const {
    if (mode != WrapMode::Default) return mode;
    return loop_ ? WrapMode::Loop : WrapMode::Once;
}

// Folds elapsed playback time into 0..length_. A looping clip of 2 s is back at 0 when elapsed is
// exactly 2, while Once and ClampForever stay on the final pose.
double AnimationClip::timeAt(double elapsed, WrapMode mode) const {
    const double l = length_;
    if (elapsed <= 0) return 0;
    switch (resolve(mode)) {
    case WrapMode::Loop: return std::fmod(elapsed, l);
    case WrapMode::PingPong: {
        // One cycle is there and back, twice the length. For a 2 s clip, elapsed 3 is 1 s into the
        // way back and gives time 1.
        const double c = std::fmod(elapsed, 2 * l);
        return c <= l ? c : 2 * l - c;
    }
    default: return std::min(elapsed, l);
    }
}

// Loop and PingPong never end, whatever the elapsed time.
bool AnimationClip::ended(double elapsed, WrapMode mode) const {
    const WrapMode m = resolve(mode);
    return (m == WrapMode::Once || m == WrapMode::ClampForever) && elapsed >= length_;
}

// Fills out with one id per entry of paths_, in the same order, so a track's path index is also
// its index into the bindings. An empty path means the root itself. A part that isn't found keeps
// a default id and the rest are still bound.
void AnimationClip::bind(GameObject& root, std::vector<ObjectId>& out, bool logProblems) const {
    out.assign(paths_.size(), ObjectId{});
    for (size_t i = 0; i < paths_.size(); ++i) {
        const std::string& path = paths_[i];
        Transform* part = path.empty() ? &root.transform() : root.transform().find(path);
        if (!part) {
            if (logProblems)
                logWarning("Animation '", name_, "': '", root.name(), "' has no part '", path,
                           "'; its tracks are skipped");
            continue;
        }
        out[i] = part->gameObject().id();
    }
    // What follows only produces warnings and changes no binding.
    if (!logProblems) return;
    const auto needsSpriteRenderer = [&](int path, const char* what) {
        if (out[path].valid() && !root.scene().resolve(out[path])->getComponent<SpriteRenderer>())
            logWarning("Animation '", name_, "': part '", paths_[path], "' has no SpriteRenderer for its ", what,
                       " track");
    };
    // A colour track with its own setter doesn't go through a SpriteRenderer, so it needs none.
    for (const ColorTrack& t : colorTracks_)
        if (!t.setter) needsSpriteRenderer(t.path, "colour");
    for (const auto& t : spriteTracks_) needsSpriteRenderer(t.path, "sprite");
}

// Writes the pose at clipTime, which should already be folded by timeAt(). Ids are resolved anew
// on each call, and a track whose part doesn't resolve is skipped without affecting the others.
void AnimationClip::sample(double clipTime, Scene& scene, const std::vector<ObjectId>& bindings) const {
    const float t = static_cast<float>(clipTime);
    const auto part = [&](int path) -> GameObject* {
        // Bindings shorter than paths_, such as an empty list before bind(), make the track skip
        // rather than read past the end.
        return path < static_cast<int>(bindings.size()) ? scene.resolve(bindings[path]) : nullptr;
    };
    for (const Vec3Track& track : vec3Tracks_) {
        GameObject* go = part(track.path);
        if (!go) continue;
        const Vec3 v = sampleKeys(track.keys, t, [](Vec3 a, Vec3 b, float u) { return a + (b - a) * u; });
        Transform& tf = go->transform();
        switch (track.property) {
        case Vec3Property::Position: tf.setLocalPosition(v); break;
        case Vec3Property::Scale: tf.setLocalScale(v); break;
        // Euler angles are blended per component, so keys of 0 and 360 degrees give a full turn;
        // quaternion tracks slerp along the shorter arc instead.
        case Vec3Property::EulerRotation: tf.setLocalEulerAngles(v); break;
        }
    }
    // Runs after the Euler tracks, so if both kinds drive one part, the quaternion is what
    // remains.
    for (const auto& track : rotationTracks_) {
        if (GameObject* go = part(track.path))
            go->transform().setLocalRotation(
                sampleKeys(track.keys, t, [](Quat a, Quat b, float u) { return glm::slerp(a, b, u); }));
    }
    for (const ColorTrack& track : colorTracks_) {
        GameObject* go = part(track.path);
        if (!go) continue;
        const Color c = sampleKeys(track.keys, t, [](Color a, Color b, float u) { return lerp(a, b, u); });
        if (track.setter) track.setter(*go, c);
        else if (auto* sr = go->getComponent<SpriteRenderer>()) sr->color = c;
    }
    for (const auto& track : spriteTracks_) {
        GameObject* go = part(track.path);
        if (!go) continue;
        auto* sr = go->getComponent<SpriteRenderer>();
        const SpriteRef& s = heldKey(track.keys, t);
        if (sr && sr->sprite != s) sr->sprite = s;
    }
    // Flags last: switching a part off first would not stop the others being posed, but waking a
    // part's components should see the rest of the pose already in place.
    for (const auto& track : activeTracks_) {
        GameObject* go = part(track.path);
        if (!go) continue;
        const bool on = heldKey(track.keys, t);
        if (go->activeSelf() != on) go->setActive(on);
    }
}

// Collects the events passed in (from, to], or [from, to] with includeFrom, ordered by when they
// are crossed. Consecutive calls that start where the last one stopped therefore don't report an
// event twice. An event appears at most once per call, at its first pass in the window, even if
// the window spans several cycles.
void AnimationClip::eventsCrossed(double from, double to, WrapMode mode, bool includeFrom,
                                  std::vector<Crossing>& out) const {
    out.clear();
    if (events_.empty()) return;
    // A backward step becomes an empty window, which can still hold an event exactly at from when
    // includeFrom is set.
    if (to < from) to = from;
    const WrapMode m = resolve(mode);
    const double l = length_;
    for (int i = 0; i < static_cast<int>(events_.size()); ++i) {
        const double t = events_[i].time;
        int pass = 0;
        double at = 0;
        switch (m) {
        case WrapMode::Loop: at = firstPass(t, l, from, includeFrom, pass); break;
        case WrapMode::PingPong: {
            int forward = 0;
            at = firstPass(t, 2 * l, from, includeFrom, forward);
            // Even passes run forward and odd ones back, so forward cycle k is pass 2k and its
            // return is 2k + 1.
            pass = 2 * forward;
            // On the way back, except at the ends, where the way out already crossed it.
            if (t > 0 && t < l) {
                int back = 0;
                // In a 2 s clip an event at 0.5 is crossed forward at 0.5 and 4.5, and back at
                // 3.5. From 1 the forward candidate is 4.5, so the way back wins with pass 1.
                const double backAt = firstPass(2 * l - t, 2 * l, from, includeFrom, back);
                if (backAt < at) {
                    at = backAt;
                    pass = 2 * back + 1;
                }
            }
            break;
        }
        default:
            at = t;
            if (includeFrom ? at < from : at <= from) continue;
            break;
        }
        if (at <= to) out.push_back({i, at, pass});
    }
    std::sort(out.begin(), out.end(), [](const Crossing& a, const Crossing& b) {
        if (a.at != b.at) return a.at < b.at;
        // At the seam of a loop the end of one pass comes before the start of the next. In a 2 s
        // loop, an event at 2 (pass 0) and one at 0 (pass 1) are both crossed at 2, and the one at
        // the end goes first.
        if (a.pass != b.pass) return a.pass < b.pass;
        return a.event < b.event;
    });
}

// --- Builder -------------------------------------------------------------------------------

AnimationClip::Builder::Builder(std::string name, double lengthSeconds) : clip_(new AnimationClip()) {
    clip_->name_ = std::move(name);
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0) {
        logWarning("Animation '", clip_->name_, "': bad length ", lengthSeconds, "; taken as ", minLength, " s");
        lengthSeconds = minLength;
    }
    // Also lifts a zero or tiny length, without a warning. The length has to be positive because
    // timeAt() and firstPass() divide by it.
    clip_->length_ = std::max(lengthSeconds, minLength);
}

AnimationClip::Builder& AnimationClip::Builder::loop(bool on) {
    clip_->loop_ = on;
    return *this;
}

// Returns the index of path, adding it on first use. Tracks of one part share an entry, so bind()
// looks it up, and warns about it, just once. Callers run tidy() first, so a rejected track leaves
// no path behind.
int AnimationClip::Builder::pathIndex(std::string_view path) {
    auto& paths = clip_->paths_;
    const auto it = std::find(paths.begin(), paths.end(), path);
    if (it != paths.end()) return static_cast<int>(it - paths.begin());
    paths.emplace_back(path);
    return static_cast<int>(paths.size()) - 1;
}

// Brings keys into the state sampling relies on: not empty, finite times within 0..length, sorted.
// False means there is nothing to play and the caller must not add a track.
template <typename T> bool AnimationClip::Builder::tidy(std::vector<Keyframe<T>>& keys, std::string_view what) {
    const std::string& name = clip_->name_;
    // Has to go first: a NaN time has no place in an ordering, so the sort and the later binary
    // searches would break on it.
    const auto bad = std::erase_if(keys, [](const Keyframe<T>& k) { return !std::isfinite(k.time); });
    if (bad) logWarning("Animation '", name, "': dropped ", bad, " ", what, " keys with a bad time");
    if (keys.empty()) {
        logWarning("Animation '", name, "': ", what, " track without keys is skipped");
        return false;
    }
    const float length = static_cast<float>(clip_->length_);
    bool outside = false;
    for (auto& k : keys) {
        if (k.time >= 0 && k.time <= length) continue;
        outside = true;
        // Clamping before the sort makes keys beyond an end tie there, and the stable sort then
        // keeps them as written. Keys written at -0.5 and then -1 both land on 0, and the second
        // one is used.
        k.time = std::clamp(k.time, 0.0f, length);
    }
    if (outside) logWarning("Animation '", name, "': ", what, " keys outside 0..", length, " s were clamped");
    const auto byTime = [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.time < b.time; };
    if (!std::is_sorted(keys.begin(), keys.end(), byTime)) {
        logWarning("Animation '", name, "': ", what, " keys out of order were sorted");
        std::stable_sort(keys.begin(), keys.end(), byTime);
    }
    return true;
}

AnimationClip::Builder& AnimationClip::Builder::position(std::string_view path, std::vector<Keyframe<Vec3>> keys) {
    if (tidy(keys, "position")) {
        Vec3Track& t = clip_->vec3Tracks_.emplace_back();
        t.path = pathIndex(path);
        t.keys = std::move(keys);
        t.property = Vec3Property::Position;
    }
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::scale(std::string_view path, std::vector<Keyframe<Vec3>> keys) {
    if (tidy(keys, "scale")) {
        Vec3Track& t = clip_->vec3Tracks_.emplace_back();
        t.path = pathIndex(path);
        t.keys = std::move(keys);
        t.property = Vec3Property::Scale;
    }
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::rotation(std::string_view path, std::vector<Keyframe<Vec3>> keys) {
    if (tidy(keys, "rotation")) {
        Vec3Track& t = clip_->vec3Tracks_.emplace_back();
        t.path = pathIndex(path);
        t.keys = std::move(keys);
        t.property = Vec3Property::EulerRotation;
    }
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::rotationQuat(std::string_view path, std::vector<Keyframe<Quat>> keys) {
    if (tidy(keys, "rotation")) {
        for (auto& k : keys) {
            const float len = glm::length(k.value);
            // slerp expects unit quaternions. A zero or non-finite one has no direction to keep,
            // so it becomes the identity.
            k.value = len > 0 && std::isfinite(len) ? k.value / len : Quat(1, 0, 0, 0);
        }
        auto& t = clip_->rotationTracks_.emplace_back();
        t.path = pathIndex(path);
        t.keys = std::move(keys);
    }
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::spriteColor(std::string_view path, std::vector<Keyframe<Color>> keys) {
    // An empty setter makes sample() write the colour to the part's SpriteRenderer.
    return color(path, std::move(keys), {});
}

AnimationClip::Builder& AnimationClip::Builder::color(std::string_view path, std::vector<Keyframe<Color>> keys,
                                                      ColorSetter setter) {
    if (tidy(keys, "colour")) {
        ColorTrack& t = clip_->colorTracks_.emplace_back();
        t.path = pathIndex(path);
        t.keys = std::move(keys);
        t.setter = std::move(setter);
    }
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::active(std::string_view path, std::vector<Keyframe<bool>> keys) {
    if (tidy(keys, "active")) {
        // Flags can't be blended, so any interpolation the caller asked for is replaced.
        for (auto& k : keys) k.interp = KeyInterp::Step;
        auto& t = clip_->activeTracks_.emplace_back();
        t.path = pathIndex(path);
        t.keys = std::move(keys);
    }
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::sprite(std::string_view path, std::vector<Keyframe<SpriteRef>> keys) {
    if (tidy(keys, "sprite")) {
        for (auto& k : keys) k.interp = KeyInterp::Step;
        auto& t = clip_->spriteTracks_.emplace_back();
        t.path = pathIndex(path);
        t.keys = std::move(keys);
    }
    return *this;
}

// Adds an event, keeping events_ sorted by time. One without an operation or with a non-finite
// time is dropped; one outside the clip moves to the nearer end.
AnimationClip::Builder& AnimationClip::Builder::event(double timeSeconds, std::string operation, OpArg argument) {
    const std::string& name = clip_->name_;
    if (operation.empty() || !std::isfinite(timeSeconds)) {
        logWarning("Animation '", name, "': event '", operation, "' at ", timeSeconds, " s is skipped");
        return *this;
    }
    const double clamped = std::clamp(timeSeconds, 0.0, clip_->length_);
    if (clamped != timeSeconds)
        logWarning("Animation '", name, "': event '", operation, "' at ", timeSeconds, " s moved into the clip");
    auto& events = clip_->events_;
    AnimationEvent e{clamped, std::move(operation), std::move(argument)};
    // After any others at the same time, so events fire in the order they were written.
    const auto at = std::upper_bound(events.begin(), events.end(), e.time,
                                     [](double t, const AnimationEvent& ev) { return t < ev.time; });
    events.insert(at, std::move(e));
    return *this;
}

// Hands the clip over and leaves the builder empty. A second call returns null, and the other
// methods must not be used afterwards, as they reach through clip_.
ClipRef AnimationClip::Builder::build() {
    if (!clip_) {
        logError("AnimationClip::Builder::build called twice");
        return nullptr;
    }
    return ClipRef(std::move(clip_));
}

}  // namespace rt
