#pragma once
// Delayed and repeating calls of a component's operations by name, in scaled time. A delay of 0
// runs in the next frame; a repeating call runs at most once a frame. They go on while the
// component is disabled or its object inactive, and end with the component.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Clock;
class Component;

class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

    void schedule(Component& target, std::string_view operation, double delaySeconds, double repeatSeconds);
    void cancel(const Component& target, std::string_view operation);
    void cancelAll(const Component& target);
    bool pending(const Component& target, std::string_view operation) const;

    // Runs what is due; called once a frame after the updates.
    void run();
    size_t count() const { return calls_.size(); }

private:
    struct Call {
        Component* target = nullptr;
        std::string operation;
        double dueAt = 0;
        double repeat = 0;  // 0 = once
        uint64_t scheduledFrame = 0;
        bool cancelled = false;
    };
    const Clock& clock_;
    // Calls stay put while the vector grows, so a running call may schedule more.
    std::vector<std::unique_ptr<Call>> calls_;
    std::vector<std::unique_ptr<Call>> spare_;
};

}  // namespace rt
