#pragma once
// A keyframed animation: tracks that move parts of an object over `length` seconds, and events
// that call named operations on it at given times. Clips are built once by content code with
// AnimationClip::Builder, never change afterwards and are shared (ClipRef) by every Animator and
// LegacyAnimation that plays them.
//
//   auto shoot = rt::AnimationClip::Builder("shoot", 0.3)
//       .position("Slide", {{0, {0, 0, 0}}, {0.05, {-0.1, 0, 0}}, {0.3, {0, 0, 0}}})
//       .event(0.1, "PlaySound")
//       .build();
//
// A track names its part by a path below the animated object ("" is the object itself,
// "Slide/Spring" a descendant by names, as Transform::find walks it). Players bind the paths
// to objects once per play (see bind) and then sample the pose every frame without allocating.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/core/operation.h"
#include "runtime/render/sprite.h"

namespace rt {

class GameObject;
class Scene;

// How a key moves on to the next one.
enum class KeyInterp : uint8_t {
    Linear,
    Step,    // holds its value until the next key
    Smooth,  // eases in and out of the next key (smoothstep)
};

template <typename T> struct Keyframe {
    float time = 0;  // seconds from the start of the clip
    T value{};
    KeyInterp interp = KeyInterp::Linear;  // the segment from this key to the next
};

// What playback does at the end of a clip. Default: the clip's own loop flag (Loop or Once).
enum class WrapMode : uint8_t { Default, Once, Loop, PingPong, ClampForever };

struct AnimationEvent {
    double time = 0;        // seconds from the start of the clip
    std::string operation;  // sent to the animated object (GameObject::sendMessage)
    OpArg argument;
};

// Sets a colour on a part: the hook for renderers this file does not know (meshes, text).
using ColorSetter = std::function<void(GameObject&, Color)>;

class AnimationClip;
using ClipRef = std::shared_ptr<const AnimationClip>;

class AnimationClip {
public:
    class Builder;

    // Clips shorter than this are taken as this long (a one-pose clip).
    static constexpr double minLength = 1e-3;  // seconds

    const std::string& name() const { return name_; }
    double length() const { return length_; }  // seconds
    bool loop() const { return loop_; }
    const std::vector<AnimationEvent>& events() const { return events_; }
    // The child paths the tracks name, each once.
    const std::vector<std::string>& paths() const { return paths_; }

    // Default resolved by the loop flag.
    WrapMode resolve(WrapMode mode) const;
    // The clip time (seconds, 0..length) shown after `elapsed` seconds of playback.
    double timeAt(double elapsed, WrapMode mode) const;
    // Whether playback of `elapsed` seconds has run off the end (Once and ClampForever only).
    bool ended(double elapsed, WrapMode mode) const;

    // Resolves paths() below `root` into `out` (one id per path, invalid when missing). With
    // `logProblems`, a missing part or a sprite track without a SpriteRenderer is logged.
    void bind(GameObject& root, std::vector<ObjectId>& out, bool logProblems = true) const;
    // Sets every animated property to its value at `clipTime` seconds. `bindings` come from bind;
    // parts destroyed since are skipped.
    void sample(double clipTime, Scene& scene, const std::vector<ObjectId>& bindings) const;
    // The events that playback crosses going from `from` to `to` seconds of elapsed playback
    // (from <= to), in the order they are crossed. An event exactly at `from` counts only with
    // `includeFrom` (the first frame of a play); one exactly at `to` counts. Each event is
    // crossed at most once per call, even when the step spans more than a whole cycle, so a long
    // frame never repeats one. Ping-pong crosses an event on the way back too, except at the
    // turning points. `out` is cleared first and its storage reused.
    struct Crossing {
        int event = 0;  // index into events()
        double at = 0;  // elapsed seconds of playback when crossed
        int pass = 0;   // loop cycle (ping-pong: leg) it was crossed in
    };
    void eventsCrossed(double from, double to, WrapMode mode, bool includeFrom, std::vector<Crossing>& out) const;

private:
    enum class Vec3Property : uint8_t { Position, Scale, EulerRotation };
    enum class BoolProperty : uint8_t { Active };
    template <typename T> struct Track {
        int path = 0;  // index into paths_
        std::vector<Keyframe<T>> keys;
    };
    struct Vec3Track : Track<Vec3> {
        Vec3Property property = Vec3Property::Position;
    };
    struct ColorTrack : Track<Color> {
        ColorSetter setter;  // empty: the part's SpriteRenderer
    };

    AnimationClip() = default;

    std::string name_;
    double length_ = minLength;
    bool loop_ = false;
    std::vector<std::string> paths_;
    std::vector<Vec3Track> vec3Tracks_;
    std::vector<Track<Quat>> rotationTracks_;
    std::vector<ColorTrack> colorTracks_;
    std::vector<Track<bool>> activeTracks_;
    std::vector<Track<SpriteRef>> spriteTracks_;
    std::vector<AnimationEvent> events_;  // sorted by time
};

// Builds a clip. Bad content (keys out of order, times outside the clip, empty tracks, a bad
// length) is logged and mended, never fatal.
class AnimationClip::Builder {
public:
    Builder(std::string name, double lengthSeconds);

    Builder& loop(bool on = true);
    Builder& position(std::string_view path, std::vector<Keyframe<Vec3>> keys);  // local, units
    Builder& scale(std::string_view path, std::vector<Keyframe<Vec3>> keys);     // local
    // Local rotation as Euler degrees (see eulerDegrees). The angles are interpolated, so keys of
    // 0 and 360 make a whole turn.
    Builder& rotation(std::string_view path, std::vector<Keyframe<Vec3>> keys);
    // Local rotation as quaternions, interpolated along the shortest arc.
    Builder& rotationQuat(std::string_view path, std::vector<Keyframe<Quat>> keys);
    // SpriteRenderer::color of the part.
    Builder& spriteColor(std::string_view path, std::vector<Keyframe<Color>> keys);
    // Any colour, set through `setter` (a material, a text).
    Builder& color(std::string_view path, std::vector<Keyframe<Color>> keys, ColorSetter setter);
    // GameObject::setActive of the part; held from key to key.
    Builder& active(std::string_view path, std::vector<Keyframe<bool>> keys);
    // SpriteRenderer::sprite of the part; held from key to key.
    Builder& sprite(std::string_view path, std::vector<Keyframe<SpriteRef>> keys);
    Builder& event(double timeSeconds, std::string operation, OpArg argument = {});

    ClipRef build();

private:
    int pathIndex(std::string_view path);
    template <typename T> bool tidy(std::vector<Keyframe<T>>& keys, std::string_view what);

    std::unique_ptr<AnimationClip> clip_;
};

}  // namespace rt
