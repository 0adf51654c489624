/*
 * Steps a controller's states by frame time, poses the object and fires the clip events that the
 * step crossed. Each update goes through advance, which adds the scaled time to elapsed_, calls
 * evaluate to bind, sample and send events, and then follows `next` links while states run out
 * within the frame. New states come in through enter, which drops the binding and raises entries_.
 * An event handler can change the state in the middle of evaluate, so that counter is compared
 * after each event and the rest of the frame is given up when it moved.
 */
#include "runtime/anim/animator.h"

#include <algorithm>

#include "runtime/core/app.h"
#include "runtime/core/log.h"

namespace rt {

namespace {
// A chain of states that each end within one frame (zero-length poses passing on) stops here,
// so a cycle of such states cannot hang the frame.
constexpr int maxStatesPerFrame = 8;
}  // namespace

// Replacing keeps the state's index. The returned reference lasts only until the next addition,
// which may move the vector's elements.
AnimatorState& AnimatorController::addState(AnimatorState state) {
    const int at = find(state.name);
    if (at >= 0) return states[at] = std::move(state);
    return states.emplace_back(std::move(state));
}

int AnimatorController::find(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = -1;
    bound_ = false;
    // With no last clip remembered, the next bind logs missing parts again, even for a clip the
    // old controller also used.
    lastBound_ = nullptr;
    ++entries_;
    warnAboutNames();
}

void Animator::warnAboutNames() const {
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    if (!c.defaultState.empty() && c.find(c.defaultState) < 0)
        logWarning("Animator: default state '", c.defaultState, "' is not in the controller");
    for (const AnimatorState& s : c.states)
        if (!s.next.empty() && c.find(s.next) < 0)
            logWarning("Animator: state '", s.name, "' goes on to unknown state '", s.next, "'");
}

const AnimatorState* Animator::current() const {
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return nullptr;
    return &controller_->states[state_];
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    const AnimatorState* s = current();
    return s ? s->name : none;
}

bool Animator::hasState(std::string_view state) const { return controller_ && controller_->find(state) >= 0; }

void Animator::play(std::string_view state) {
    const AnimatorState* s = current();
    if (s && s->name == state) return;
    play(state, 0);
}

void Animator::play(std::string_view state, float normalizedTime) {
    const int index = controller_ ? controller_->find(state) : -1;
    if (index < 0) {
        logWarning("Animator on '", gameObject().name(), "': no state '", state, "'");
        return;
    }
    const ClipRef& clip = controller_->states[index].clip;
    // Only the lower end is clamped: 0.5 of a 0.3 s clip starts at 0.15 s, while 2.5 on a loop
    // starts halfway through its third cycle.
    enter(index, clip ? std::max(0.0f, normalizedTime) * clip->length() : 0);
}

float Animator::normalizedTime() const {
    const AnimatorState* s = current();
    if (!s || !s->clip) return 0;
    const double n = elapsed_ / s->clip->length();
    return static_cast<float>(s->clip->loop() ? n : std::min(n, 1.0));
}

bool Animator::isPlaying() const {
    const AnimatorState* s = current();
    if (!s || !isActiveAndEnabled()) return false;
    if (!s->next.empty()) return true;
    return s->clip && !s->clip->ended(elapsed_, WrapMode::Default);
}

void Animator::enter(int state, double elapsedSeconds) {
    state_ = state;
    elapsed_ = elapsedSeconds;
    fresh_ = true;
    bound_ = false;
    ++entries_;
}

void Animator::start() {
    if (state_ >= 0 || !controller_ || controller_->states.empty()) return;
    // A missing default was logged when the controller was set; the first state stands in.
    const int d = controller_->find(controller_->defaultState);
    enter(d >= 0 ? d : 0, 0);
}

void Animator::update() {
    // onDisable and setController leave state_ at -1 after start may already have run, so the
    // default state is entered from here as well.
    if (state_ < 0) start();
    if (!current()) return;
    const Clock& clock = app().clock();
    advance(unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void Animator::onDisable() {
    if (keepStateOnDisable) return;
    state_ = -1;
    ++entries_;
}

void Animator::advance(double seconds) {
    const AnimatorState* s = current();
    const double outerSpeed = std::max(0.0f, speed);
    double from = elapsed_;
    bool includeFrom = fresh_;
    fresh_ = false;
    elapsed_ += seconds * outerSpeed * std::max(0.0f, s->speed);

    for (int hop = 0; hop < maxStatesPerFrame; ++hop) {
        if (!evaluate(from, includeFrom)) return;
        s = current();
        const AnimationClip* clip = s->clip.get();
        const double length = clip ? clip->length() : 0;
        // The pose is set and the events sent before this test, so a clip shows its end before the
        // state is left. A null clip has length 0 and moves on at once.
        if (s->next.empty() || (clip && (clip->loop() || elapsed_ < length))) return;
        const int next = controller_->find(s->next);
        if (next < 0) return;  // logged when the controller was set

        // The time past the end carries into the next state, at that state's speed, so a chain
        // of clips keeps its rhythm whatever the frame rate.
        const double oldRate = outerSpeed * std::max(0.0f, s->speed);
        // With length 0.3, elapsed_ 0.34 and a rate of 2, 0.02 s of frame time is left, and a next
        // state at rate 1 starts at 0.02. A rate of 0, possible with a null clip, carries nothing
        // over.
        const double overSeconds = oldRate > 0 ? (elapsed_ - length) / oldRate : 0;
        enter(next, 0);
        // includeFrom hands the start events to the next pass, so the flag that enter raised is
        // dropped, or update would send them again next frame.
        fresh_ = false;
        from = 0;
        includeFrom = true;
        elapsed_ = overSeconds * outerSpeed * std::max(0.0f, controller_->states[next].speed);
    }
}

bool Animator::evaluate(double from, bool includeFrom) {
    const AnimatorState* s = current();
    if (!s->clip) return true;
    const AnimationClip& clip = *s->clip;
    if (!bound_) {
        clip.bind(gameObject(), bindings_, lastBound_ != &clip);
        lastBound_ = &clip;
        bound_ = true;
    }
    clip.sample(clip.timeAt(elapsed_, WrapMode::Default), scene(), bindings_);

    clip.eventsCrossed(from, elapsed_, WrapMode::Default, includeFrom, crossed_);
    if (crossed_.empty()) return true;
    // A handler may replace the controller, and with it this clip: hold on to it meanwhile.
    const ClipRef keep = s->clip;
    // Comparing state_ would miss a handler that restarts the same state; the count changes on
    // every entry.
    const uint64_t entry = entries_;
    for (const AnimationClip::Crossing& c : crossed_) {
        const AnimationEvent& e = keep->events()[c.event];
        if (!gameObject().sendMessage(e.operation, e.argument))
            logWarning("Animation '", keep->name(), "' on '", gameObject().name(), "': event '", e.operation,
                       "' has no receiver");
        if (entries_ != entry || !isActiveAndEnabled()) return false;
    }
    return true;
}

}  // namespace rt
