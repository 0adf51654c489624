/*
 * Drives position, rotation and scale changes over time, each in its own slot. A request first
 * cancels what the slot holds, then refills it; the per-frame update feeds elapsed seconds to each
 * active slot that was not filled in the same frame. Those seconds pay off the delay first, then
 * the run, and what is left over flows into the next cycle. Completion messages go out in the
 * middle of this, so a handler can re-enter and refill the very slot being advanced; the slot's
 * serial number reveals that.
 */
#include "runtime/anim/tween_runner.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/app.h"
#include "runtime/core/log.h"

namespace rt {

namespace {

// With a 0.1 s loop and no delay, a 1 s frame ends four cycles and the remaining 0.6 s is dropped.
constexpr int maxRunsPerFrame = 4;  // a long frame may end a short cycle or two, no more

size_t slotOf(TweenProperty p) { return static_cast<size_t>(p); }

// The same angle change, taken the shorter way round (-180..180 degrees).
float shorterTurn(float degrees) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 350 becomes -10, -270 becomes 90.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace

Vec3 TweenRunner::read(TweenProperty property, bool isLocal) const {
    const Transform& t = transform();
    switch (property) {
    case TweenProperty::Position: return isLocal ? t.localPosition() : t.position();
    case TweenProperty::Rotation: return isLocal ? t.localEulerAngles() : t.eulerAngles();
    case TweenProperty::Scale: return t.localScale();
    }
    return {};
}

void TweenRunner::write(TweenProperty property, bool isLocal, Vec3 value) {
    Transform& t = transform();
    switch (property) {
    case TweenProperty::Position:
        if (isLocal) t.setLocalPosition(value);
        else t.setPosition(value);
        break;
    case TweenProperty::Rotation:
        if (isLocal) t.setLocalEulerAngles(value);
        else t.setEulerAngles(value);
        break;
    case TweenProperty::Scale: t.setLocalScale(value); break;
    }
}

void TweenRunner::cancel(TweenProperty property) {
    Slot& s = slots_[slotOf(property)];
    // A shake still in its delay has not read its start value; writing it back would move the
    // property to zero.
    if (s.active && s.shake && s.started) write(property, s.args.isLocal, s.start);
    s.active = false;
}

TweenRunner::Slot& TweenRunner::prepare(TweenProperty property, const TweenArgs& args) {
    cancel(property);
    Slot& s = slots_[slotOf(property)];
    s = Slot{};
    s.active = true;
    // The counter lives in the runner, not the slot, so resetting the slot cannot make a serial
    // repeat.
    s.serial = ++serials_;
    s.bornFrame = app().clock().frameCount();
    s.args = args;
    if (!std::isfinite(s.args.time) || s.args.time < 0) {
        logWarning("Tween on '", gameObject().name(), "': bad time ", s.args.time, "; taken as 0");
        s.args.time = 0;
    }
    if (!std::isfinite(s.args.delay) || s.args.delay < 0) s.args.delay = 0;
    // A cycle of no length uses up no seconds, so without a delay it would end maxRunsPerFrame
    // times every frame, sending its message each time.
    if (s.args.time == 0 && s.args.loop != LoopType::None) {
        logWarning("Tween on '", gameObject().name(), "': a tween of no time cannot loop");
        s.args.loop = LoopType::None;
    }
    s.delayLeft = s.args.delay;
    return s;
}

void TweenRunner::run(TweenProperty property, const TweenArgs& args, Vec3 value, bool from) {
    Slot& s = prepare(property, args);
    if (from) {
        // Read before the write below overwrites it. prepare() has already undone any started
        // shake, so this is the resting value and not a shaken one.
        s.end = read(property, s.args.isLocal);
        s.start = value;
        s.haveStart = true;
        write(property, s.args.isLocal, value);
    } else {
        s.end = value;
    }
}

void TweenRunner::shake(TweenProperty property, const TweenArgs& args) {
    Slot& s = prepare(property, args);
    s.shake = true;
    s.end = args.amount;
    s.args.loop = LoopType::None;
}

void TweenRunner::stopAll() {
    cancel(TweenProperty::Position);
    cancel(TweenProperty::Rotation);
    cancel(TweenProperty::Scale);
}

bool TweenRunner::tweening() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.active; });
}

bool TweenRunner::tweening(TweenProperty property) const { return slots_[slotOf(property)].active; }

void TweenRunner::update() {
    if (gameObject().destroyed()) {
        stopAll();
        return;
    }
    const Clock& clock = app().clock();
    for (TweenProperty p : {TweenProperty::Position, TweenProperty::Rotation, TweenProperty::Scale}) {
        const Slot& s = slots_[slotOf(p)];
        // The frame check also covers a handler that, while an earlier property advances, starts a
        // tween on a later one in this loop.
        if (!s.active || s.bornFrame == clock.frameCount()) continue;
        advance(p, s.args.ignoreTimeScale ? clock.unscaledDeltaTime() : clock.deltaTime());
    }
}

void TweenRunner::begin(TweenProperty property, Slot& s) {
    s.started = true;
    // Runs once per tween, not once per cycle, so later cycles reuse this start value.
    if (s.shake || !s.haveStart) s.start = read(property, s.args.isLocal);
    if (!s.shake && property == TweenProperty::Rotation) {
        const Vec3 d = s.end - s.start;
        // From 350 to 10 the difference of -340 becomes 20, so the end is stored as 370 and plain
        // interpolation passes through 360.
        s.end = s.start + Vec3(shorterTurn(d.x), shorterTurn(d.y), shorterTurn(d.z));
    }
}

void TweenRunner::apply(TweenProperty property, Slot& s, double progress) {
    if (s.shake) {
        // The reach fades from the whole amount to nothing over the run.
        const Vec3 reach = s.end * static_cast<float>(1 - progress);
        Random& random = app().random();
        const Vec3 offset(random.range(-reach.x, reach.x), random.range(-reach.y, reach.y),
                          random.range(-reach.z, reach.z));
        write(property, s.args.isLocal, s.start + offset);
        return;
    }
    // The way back retraces the same easing curve: a quarter into it, p is 0.75.
    const float p = static_cast<float>(s.reverse ? 1 - progress : progress);
    write(property, s.args.isLocal, s.start + (s.end - s.start) * ease(s.args.easing, p));
}

bool TweenRunner::finishRun(TweenProperty property, Slot& s) {
    if (s.shake) write(property, s.args.isLocal, s.start);
    else write(property, s.args.isLocal, s.reverse ? s.start : s.end);

    const uint64_t serial = s.serial;
    switch (s.args.loop) {
    case LoopType::None: s.active = false; break;
    case LoopType::Loop:
        // Back to the start at once, as the next cycle waits out its delay there.
        write(property, s.args.isLocal, s.start);
        break;
    case LoopType::PingPong: s.reverse = !s.reverse; break;
    }
    // The next cycle is set up before the message goes out, because afterwards the slot may belong
    // to another tween.
    s.elapsed = 0;
    s.delayLeft = s.args.delay;
    const bool goesOn = s.active;

    if (!s.args.onComplete.empty()) {
        GameObject* target = s.args.onCompleteTarget.valid() ? scene().resolve(s.args.onCompleteTarget) : &gameObject();
        // The handler may start or stop tweens, replacing this slot's contents: read nothing
        // from `s` after the call without checking it is still this tween.
        if (target) target->sendMessage(s.args.onComplete, s.args.onCompleteArg);
    }
    return goesOn && s.active && s.serial == serial;
}

void TweenRunner::advance(TweenProperty property, double seconds) {
    Slot& s = slots_[slotOf(property)];
    for (int run = 0; run < maxRunsPerFrame; ++run) {
        if (s.delayLeft > 0) {
            // With 0.3 s of delay left and a 0.5 s frame, the run itself gets 0.2 s.
            const double wait = std::min(seconds, s.delayLeft);
            s.delayLeft -= wait;
            seconds -= wait;
            if (s.delayLeft > 0) return;
        }
        if (!s.started) begin(property, s);
        const double left = s.args.time - s.elapsed;
        // With a time of 0 this is false for any non-negative step, so the division below never
        // sees a zero time.
        if (seconds < left) {
            s.elapsed += seconds;
            apply(property, s, s.elapsed / s.args.time);
            return;
        }
        // The time past the end carries into the next cycle, so loops keep their period.
        seconds -= std::max(0.0, left);
        if (!finishRun(property, s)) return;
    }
}

}  // namespace rt
