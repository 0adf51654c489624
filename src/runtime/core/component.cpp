/*
 * Forwards a component's requests to its object, or through the object's scene to the App's
 * delayed calls and sequences, passing itself as the owner. Apart from isActiveAndEnabled(), these
 * calls need the component to be attached to an object already.
 */
#include "runtime/core/component.h"

#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/scene.h"

namespace rt {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
App& Component::app() const { return object_->scene().app(); }
const std::string& Component::name() const { return object_->name(); }

// The null test lets this answer false for a component not yet attached.
bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is already stored; only the hook is held back. Testing awoken_ first also keeps an
    // unattached, unwoken component from reaching object_.
    if (!awoken_ || destroyed_ || !object_->activeInHierarchy()) return;
    if (on) ComponentHooks::onEnable(*this);
    else ComponentHooks::onDisable(*this);
}

void Component::invoke(std::string_view operation, double delaySeconds) {
    // The final 0 is the repeat interval, which marks a single call.
    app().delayedCalls().schedule(*this, operation, delaySeconds, 0);
}

void Component::invokeRepeating(std::string_view operation, double delaySeconds, double repeatSeconds) {
    app().delayedCalls().schedule(*this, operation, delaySeconds, repeatSeconds);
}

void Component::cancelInvoke(std::string_view operation) { app().delayedCalls().cancel(*this, operation); }
void Component::cancelInvoke() { app().delayedCalls().cancelAll(*this); }
bool Component::isInvoking(std::string_view operation) const { return app().delayedCalls().pending(*this, operation); }

SequenceHandle Component::startSequence(Sequence sequence, std::string_view name) {
    // A refused sequence yields a default handle, and its body is dropped with the parameter.
    if (!object_->activeInHierarchy() || destroyed_) {
        logWarning("'", object_->name(), "' is inactive: sequence '", name, "' not started");
        return {};
    }
    return app().sequences().start(*this, std::move(sequence), std::string(name));
}

void Component::stopSequence(SequenceHandle handle) { app().sequences().stop(handle); }
void Component::stopSequence(std::string_view name) { app().sequences().stopNamed(*this, name); }
void Component::stopAllSequences() { app().sequences().stopAll(*this); }

}  // namespace rt
