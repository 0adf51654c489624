/*
 * Advances one clip at a time by frame time, poses the object from it and sends the events
 * crossed. play picks the clip and rewinds; update then moves elapsed_, binds when needed,
 * samples, sends events and last of all ends a Once clip. plays_ tells update that a handler
 * started, stopped or rewound playback meanwhile.
 */
#include "runtime/anim/legacy_animation.h"

#include <algorithm>

#include "runtime/core/app.h"
#include "runtime/core/log.h"

namespace rt {

void LegacyAnimation::addClip(ClipRef clip) {
    if (!clip) {
        logWarning("LegacyAnimation on '", gameObject().name(), "': null clip not added");
        return;
    }
    if (defaultClip.empty()) defaultClip = clip->name();
    clips[clip->name()] = std::move(clip);
}

bool LegacyAnimation::play() {
    if (defaultClip.empty()) {
        logWarning("LegacyAnimation on '", gameObject().name(), "': no default clip to play");
        return false;
    }
    return play(defaultClip);
}

bool LegacyAnimation::play(std::string_view name) {
    // Checked before the lookup, so a clip replaced in `clips` while it plays runs on from clip_
    // until it ends or is stopped.
    if (playing_ && clipName_ == name) return true;
    const auto it = clips.find(name);
    if (it == clips.end() || !it->second) {
        logWarning("LegacyAnimation on '", gameObject().name(), "': no clip '", name, "'");
        return false;
    }
    if (clip_ != it->second) bound_ = false;
    clip_ = it->second;
    clipName_ = it->first;
    playing_ = true;
    rewind();
    return true;
}

void LegacyAnimation::stop() {
    playing_ = false;
    elapsed_ = 0;
    ++plays_;
}

// Leaves playing_ alone, so a stopped animation stays stopped.
void LegacyAnimation::rewind() {
    elapsed_ = 0;
    fresh_ = true;
    ++plays_;
}

void LegacyAnimation::bindIfNeeded() {
    if (bound_) return;
    clip_->bind(gameObject(), bindings_, lastBound_ != clip_.get());
    lastBound_ = clip_.get();
    bound_ = true;
}

void LegacyAnimation::sample() {
    if (!clip_) return;
    bindIfNeeded();
    clip_->sample(clip_->timeAt(elapsed_, wrapMode), scene(), bindings_);
}

void LegacyAnimation::start() {
    if (playAutomatically && !playing_ && !defaultClip.empty()) play();
}

void LegacyAnimation::update() {
    if (!playing_ || !clip_) return;
    const Clock& clock = app().clock();
    const double dt = unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
    const double from = elapsed_;
    const bool includeFrom = fresh_;
    fresh_ = false;
    elapsed_ += dt * std::max(0.0f, speed);

    // Held for the events: a handler may play another clip or drop this one from `clips`.
    const ClipRef clip = clip_;
    // Resolving Default here lets the end test below compare with Once alone, and keeps the mode
    // fixed if a handler changes wrapMode.
    const WrapMode mode = clip->resolve(wrapMode);
    bindIfNeeded();
    clip->sample(clip->timeAt(elapsed_, mode), scene(), bindings_);

    const uint64_t play = plays_;
    clip->eventsCrossed(from, elapsed_, mode, includeFrom, crossed_);
    for (const AnimationClip::Crossing& c : crossed_) {
        const AnimationEvent& e = clip->events()[c.event];
        if (!gameObject().sendMessage(e.operation, e.argument))
            logWarning("Animation '", clip->name(), "' on '", gameObject().name(), "': event '", e.operation,
                       "' has no receiver");
        // Returning here also skips the end test, which would otherwise stop the play a handler
        // just began.
        if (plays_ != play || !isActiveAndEnabled()) return;
    }
    if (mode == WrapMode::Once && elapsed_ >= clip->length()) {
        playing_ = false;
        // time() reads 0 from here on, although the parts keep the end pose.
        elapsed_ = 0;
    }
}

}  // namespace rt
