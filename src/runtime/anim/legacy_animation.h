#pragma once
// The simple animation player: a set of clips by name, one playing at a time, no states.
//
//   auto& anim = door.addComponent<rt::LegacyAnimation>();
//   anim.addClip(openClip);            // the first clip added is the default one
//   anim.wrapMode = rt::WrapMode::Once;
//   ...
//   anim.play("open");
//
// Timing is the Animator's (see animator.h): evaluated in update after moving on by the frame's
// scaled time (unscaled with `unscaledTime`) times `speed`; a play() shows from the next
// evaluation; events fire after the pose, once per crossing, also on the way back of a
// ping-pong. At the end of a Once clip the end pose is set, its last events fire and playing
// stops; ClampForever holds the end pose and keeps playing. While disabled nothing is evaluated.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/anim/animation_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {

class LegacyAnimation : public Component {
public:
    std::map<std::string, ClipRef, std::less<>> clips;
    std::string defaultClip;  // played by play() and, with playAutomatically, at start
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // Default: each clip's loop flag (Loop or Once)
    float speed = 1;                        // below 0 is taken as 0
    bool unscaledTime = false;

    // Adds (or replaces) a clip under its own name; the first one becomes the default clip.
    void addClip(ClipRef clip);

    // Plays the default clip; false (logged) when there is none.
    bool play();
    // Plays the named clip from its start; when it is the one playing already it goes on from
    // where it is (rewind() restarts it). False (logged) for an unknown name.
    bool play(std::string_view name);
    // Stops playing and rewinds; the parts keep their pose.
    void stop();
    void rewind();
    bool isPlaying() const { return playing_ && isActiveAndEnabled(); }
    bool isPlaying(std::string_view name) const { return isPlaying() && clipName_ == name; }
    // The clip playing, or the one last played; "" before any.
    const std::string& currentClipName() const { return clipName_; }
    // Seconds played into the current clip, not wrapped.
    double time() const { return elapsed_; }
    // Poses the current clip at its current time now, without moving on or firing events.
    void sample();

protected:
    void start() override;
    void update() override;

private:
    void bindIfNeeded();

    ClipRef clip_;
    std::string clipName_;
    double elapsed_ = 0;  // seconds
    bool playing_ = false;
    bool fresh_ = false;
    bool bound_ = false;
    const AnimationClip* lastBound_ = nullptr;
    uint64_t plays_ = 0;  // counts play, stop and rewind, so an event's play() is noticed
    std::vector<ObjectId> bindings_;
    std::vector<AnimationClip::Crossing> crossed_;
};

}  // namespace rt
