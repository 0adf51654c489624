/*
 * Keeps timed calls in one list: scheduling appends an entry, cancelling only flags it, and run()
 * fires what is due, then moves flagged entries to a spare list that schedule() draws from. Due
 * times come from the clock's time, while its frame count holds a new call back until a later
 * frame.
 */
#include "runtime/core/delayed_calls.h"

#include <algorithm>

#include "runtime/core/clock.h"
#include "runtime/core/component.h"
#include "runtime/core/log.h"

namespace rt {
namespace {
constexpr double timeTolerance = 1e-7;     // seconds
constexpr double minimumRepeat = 1e-4;     // seconds: a repeat of 0 would spin
}  // namespace

void DelayedCalls::schedule(Component& target, std::string_view operation, double delaySeconds,
                            double repeatSeconds) {
    // Finished calls are kept for reuse, so a call a frame costs no allocation once warm.
    std::unique_ptr<Call> call;
    if (!spare_.empty()) {
        call = std::move(spare_.back());
        spare_.pop_back();
    } else {
        call = std::make_unique<Call>();
    }
    // A reused entry still carries its old values, so every field is set again here.
    call->target = &target;
    call->operation.assign(operation);
    call->dueAt = clock_.time() + std::max(0.0, delaySeconds);
    // Zero or less means once; a tiny positive repeat is raised, so 0.00005 becomes 0.0001.
    call->repeat = repeatSeconds > 0 ? std::max(repeatSeconds, minimumRepeat) : 0.0;
    call->scheduledFrame = clock_.frameCount();
    call->cancelled = false;
    calls_.push_back(std::move(call));
}

void DelayedCalls::cancel(const Component& target, std::string_view operation) {
    // Entries are flagged, not erased, because an operation may cancel while run() walks the list
    // by index.
    for (auto& c : calls_)
        if (c->target == &target && c->operation == operation) c->cancelled = true;
}

void DelayedCalls::cancelAll(const Component& target) {
    for (auto& c : calls_)
        if (c->target == &target) c->cancelled = true;
}

bool DelayedCalls::pending(const Component& target, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) {
        return !c->cancelled && c->target == &target && c->operation == operation;
    });
}

void DelayedCalls::run() {
    const uint64_t frame = clock_.frameCount();
    const double now = clock_.time();
    const size_t count = calls_.size();  // calls scheduled while running wait for a later frame
    for (size_t i = 0; i < count; ++i) {
        Call& c = *calls_[i];
        if (c.cancelled || frame <= c.scheduledFrame || now + timeTolerance < c.dueAt) continue;
        // Settled before the operation runs, so it can cancel or reschedule itself. Stepping from
        // the due time keeps the beat: due at 1.0 with repeat 0.5 but run at 1.2, it is next due
        // at 1.5.
        if (c.repeat > 0) c.dueAt += c.repeat;
        else c.cancelled = true;
        if (!c.target->call(c.operation))
            logWarning("delayed call: '", c.target->name(), "' has no operation '", c.operation, "'");
    }
    size_t kept = 0;
    for (auto& c : calls_) {
        if (c->cancelled) spare_.push_back(std::move(c));
        else calls_[kept++] = std::move(c);
    }
    calls_.resize(kept);
}

}  // namespace rt
