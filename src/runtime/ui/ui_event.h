#pragma once
// What a button, slider or toggle calls when it fires: operations by name on target objects (as
// content wires them) and C++ callbacks. Operations run first, in the order added, then callbacks.
//
// An operation reaches every component of the target that has it (Component::call), also while
// the target is inactive, so a button can call into a panel it is about to show. "SetActive", when
// no component has it, activates (argument non-zero) or deactivates the target object itself.
//
// An operation added without an argument gets the event's value: nothing for a click, the float
// for a slider, 1 or 0 for a toggle. One added with an argument always gets that argument.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/log.h"
#include "runtime/core/object_id.h"
#include "runtime/core/operation.h"
#include "runtime/core/scene.h"

namespace rt {

template <typename... Args> class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    void addCall(const GameObject& target, std::string operation) {
        calls_.push_back({target.id(), std::move(operation), std::nullopt});
    }
    void addCall(const GameObject& target, std::string operation, OpArg argument) {
        calls_.push_back({target.id(), std::move(operation), std::move(argument)});
    }
    void addListener(Callback callback) { listeners_.push_back(std::move(callback)); }
    void removeAllListeners() { listeners_.clear(); }
    void removeAllCalls() { calls_.clear(); }
    size_t callCount() const { return calls_.size(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Fires the event for `owner` (whose scene resolves the targets). A target that is gone, or
    // has no such operation, is logged and skipped. Calls may add calls or listeners.
    void invoke(const Component& owner, Args... args) const {
        const OpArg value = toArg(args...);
        for (size_t i = 0; i < calls_.size(); ++i) {
            const Call call = calls_[i];  // a copy: the call may change the list
            GameObject* target = owner.scene().resolve(call.target);
            if (!target) {
                logWarning("'", owner.name(), "': the target of '", call.operation, "' is gone");
                continue;
            }
            const OpArg& arg = call.argument ? *call.argument : value;
            bool reached = false;
            const auto& components = target->components();
            for (size_t k = 0; k < components.size(); ++k)  // index loop: an operation may add components
                if (components[k]->call(call.operation, arg)) reached = true;
            if (!reached && call.operation == "SetActive") {
                target->setActive(opArgInt(arg) != 0);
                reached = true;
            }
            if (!reached)
                logWarning("'", owner.name(), "': '", target->name(), "' has no operation '", call.operation, "'");
        }
        for (size_t i = 0; i < listeners_.size(); ++i) {
            const Callback callback = listeners_[i];
            if (callback) callback(args...);
        }
    }

private:
    struct Call {
        ObjectId target;
        std::string operation;
        std::optional<OpArg> argument;
    };

    static OpArg toArg() { return {}; }
    static OpArg toArg(float v) { return v; }
    static OpArg toArg(int v) { return v; }
    static OpArg toArg(bool v) { return v ? 1 : 0; }

    std::vector<Call> calls_;
    std::vector<Callback> listeners_;
};

}  // namespace rt
