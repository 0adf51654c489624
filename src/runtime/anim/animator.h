#pragma once
// The state-machine animation player. A controller (shared by every copy of an object) names
// states, each playing one clip at its own speed and, for clips that do not loop, optionally
// moving on to a next state when the clip ends ("shoot" → "iddle").
//
//   auto controller = std::make_shared<rt::AnimatorController>();
//   controller->addState({.name = "iddle", .clip = iddleClip});
//   controller->addState({.name = "shoot", .clip = shootClip, .next = "iddle"});
//   controller->defaultState = "iddle";
//   gun.addComponent<rt::Animator>().setController(controller);
//   ...
//   animator->play("shoot");
//
// Timing: the pose is evaluated in this component's update, after moving on by the frame's
// scaled time (unscaled with `unscaledTime`) times `speed` and the state's speed. So every
// lateUpdate of the frame sees the new pose; updates that run before this one still see the last
// frame's. A play() shows from the next evaluation, which starts at the asked time and moves on
// by that frame's time; events exactly at the starting time fire then. Events run after the pose
// is set, in the order they are crossed, each once per crossing (a frame spanning a whole loop
// still fires each once). An event handler may call play(); the rest of that frame's events of
// the old state are then dropped.
//
// Properties the current clip does not animate keep whatever they were set to. While the
// component is disabled nothing is evaluated, so game code can move the parts by hand; on
// disable the state is forgotten (unless keepStateOnDisable) and the default state starts again
// on the next evaluation after re-enabling, unless play() picked another state first.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/anim/animation_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {

struct AnimatorState {
    std::string name{};
    ClipRef clip{};      // null: a state that poses nothing (and, with `next`, passes at once)
    float speed = 1;     // times the animator's speed; below 0 is taken as 0
    std::string next{};  // entered when a clip that does not loop ends; "" stays on the last pose
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    std::string defaultState;  // "" (or unknown, which is logged): the first state

    // Adds or, for a name already there, replaces a state.
    AnimatorState& addState(AnimatorState state);
    // Index into states, -1 when there is none of that name.
    int find(std::string_view name) const;
};

class Animator : public Component {
public:
    float speed = 1;            // times every state's speed; below 0 is taken as 0
    bool unscaledTime = false;  // true: runs on at time scale 0 (menus, pause screens)
    bool keepStateOnDisable = false;

    // Replaces the controller and forgets the current state (the default state starts next).
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Enters the state from its start, or leaves it running when it is already the current one.
    void play(std::string_view state);
    // Enters the state at `normalizedTime` (0 start, 1 end of its clip), restarting it even when
    // it is the current one. Unknown names are logged and change nothing.
    void play(std::string_view state, float normalizedTime);

    // "" before any state is entered.
    const std::string& currentStateName() const;
    bool hasState(std::string_view state) const;
    // Seconds into the current state over its clip's length. A loop goes past 1 (the whole part
    // counts the cycles done); a clip that does not loop stops at 1 when it ends.
    float normalizedTime() const;
    // Whether evaluating moves anything: enabled and active, in a state whose clip loops, has not
    // reached its end, or has a next state.
    bool isPlaying() const;

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    void enter(int state, double elapsedSeconds);
    void advance(double seconds);
    // Poses the current state at elapsed_ and fires the events from `from`; false when an event
    // changed the state or stopped this animator.
    bool evaluate(double from, bool includeFrom);
    const AnimatorState* current() const;
    void warnAboutNames() const;

    std::shared_ptr<const AnimatorController> controller_;
    int state_ = -1;
    double elapsed_ = 0;  // seconds into the current state, not wrapped
    bool fresh_ = false;  // entered and not evaluated yet: events at its start still to fire
    bool bound_ = false;  // bindings_ match the current clip
    // Missing parts are logged once per change of clip, not at every play.
    const AnimationClip* lastBound_ = nullptr;
    uint64_t entries_ = 0;  // counts state entries, so an event's play() is noticed
    std::vector<ObjectId> bindings_;
    std::vector<AnimationClip::Crossing> crossed_;
};

}  // namespace rt
