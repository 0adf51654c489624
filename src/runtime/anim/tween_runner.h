#pragma once
// The component that runs one object's tweens (see tween.h, which adds it). It holds one slot
// per property, so running tweens never allocate; it advances them in update.
#include <array>
#include <cstdint>

#include "runtime/core/component.h"
#include "runtime/anim/tween.h"

namespace rt {

enum class TweenProperty : uint8_t { Position, Rotation, Scale };

class TweenRunner : public Component {
public:
    // A tween towards `value`, or, with `from`, from `value` back to the current value (set at once).
    void run(TweenProperty property, const TweenArgs& args, Vec3 value, bool from);
    // A shake of args.amount over args.time.
    void shake(TweenProperty property, const TweenArgs& args);
    // Stops every tween where it is; shakes put their property back first.
    void stopAll();
    bool tweening() const;
    bool tweening(TweenProperty property) const;

protected:
    void update() override;
    void onDisable() override { stopAll(); }

private:
    struct Slot {
        bool active = false;
        bool shake = false;
        bool started = false;    // its delay is over and its start value read
        bool haveStart = false;  // the start value was given (a "from" tween)
        bool reverse = false;    // on the way back of a ping-pong
        uint64_t serial = 0;     // which tween this is, so a completion handler's changes are seen
        uint64_t bornFrame = 0;  // the frame it was made in; it first moves in the next one
        Vec3 start{0, 0, 0};     // shake: the value shaken around
        Vec3 end{0, 0, 0};       // shake: the amount
        double elapsed = 0;      // seconds into this run
        double delayLeft = 0;    // seconds
        TweenArgs args;
    };

    Slot& prepare(TweenProperty property, const TweenArgs& args);
    void advance(TweenProperty property, double seconds);
    void begin(TweenProperty property, Slot& slot);
    void apply(TweenProperty property, Slot& slot, double progress);
    // Ends one run: the exact end value, the next cycle set up, the completion sent. False when
    // the tween is over or a handler replaced it.
    bool finishRun(TweenProperty property, Slot& slot);
    void cancel(TweenProperty property);
    Vec3 read(TweenProperty property, bool isLocal) const;
    void write(TweenProperty property, bool isLocal, Vec3 value);

    std::array<Slot, 3> slots_;
    uint64_t serials_ = 0;
};

}  // namespace rt
