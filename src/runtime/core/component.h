#pragma once
// Components give objects their behaviour. The runtime calls these hooks, in this order:
//
//   awake        once, when the object is first active in the hierarchy: at creation or
//                instantiation if it is active then (after the whole template tree is built),
//                else at its first activation. Also for a disabled component.
//   onEnable     right after awake when enabled, and whenever the component becomes active and
//                enabled again (object activated, component enabled).
//   start        once, before the first fixedUpdate/update, in the first frame after the one it
//                woke in, when it is active and enabled then (else at the first such frame).
//
//   Each frame (see App::step): host callbacks, start, fixedUpdate and contact callbacks (0..5
//   fixed steps of 0.02 s scaled time), pointer events, update, delayed calls, timed sequences,
//   lateUpdate, destruction of what was marked, drawing, end-of-frame waits, destruction of what
//   they marked, scene switch.
//
//   onDisable    when it stops being active and enabled (object deactivated, component disabled,
//                object destroyed while active). Deactivating the object also stops its timed
//                sequences; disabling only the component does not.
//   onDestroy    once, at the end of the frame in which it or its object was destroyed, if it woke.
//
// Contact and pointer hooks run only for active, enabled, woken components.
#include <coroutine>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/core/operation.h"
#include "runtime/core/sequence.h"

namespace rt {

class App;
class GameObject;
class Scene;
class Transform;
struct Collision2D;
class Collider2D;
struct PointerEvent;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    App& app() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    template <typename T> T* getComponent() const;

    // --- operations by name ----------------------------------------------------------------
    // Bind a member function: bind("NewScene", &LoadScene::NewScene). It may take nothing, an
    // int, a float or a const std::string&.
    template <typename C> void bind(std::string name, void (C::*fn)());
    template <typename C> void bind(std::string name, void (C::*fn)(int));
    template <typename C> void bind(std::string name, void (C::*fn)(float));
    template <typename C> void bind(std::string name, void (C::*fn)(const std::string&));
    void bindFn(std::string name, OperationTable::Fn fn) { operations_.bind(std::move(name), std::move(fn)); }
    bool hasOperation(std::string_view name) const { return operations_.has(name); }
    bool call(std::string_view name, const OpArg& arg = {}) const { return operations_.call(name, arg); }

    // --- delayed and repeating calls (scaled time; a delay of 0 runs in the next frame) --------
    void invoke(std::string_view operation, double delaySeconds);
    void invokeRepeating(std::string_view operation, double delaySeconds, double repeatSeconds);
    void cancelInvoke(std::string_view operation);
    void cancelInvoke();
    bool isInvoking(std::string_view operation) const;

    // --- timed sequences ------------------------------------------------------------------
    // Runs the body at once up to its first wait, then from the scheduler. A name lets
    // stopSequence(name) stop it. Refused (logged) when the object is inactive.
    SequenceHandle startSequence(Sequence sequence, std::string_view name = {});
    void stopSequence(SequenceHandle handle);
    void stopSequence(std::string_view name);
    // Every sequence of this component.
    void stopAllSequences();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}

    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentHooks;

    GameObject* object_ = nullptr;
    OperationTable operations_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;  // marked; gone at the end of the frame
    uint64_t wakeFrame_ = 0;
    int liveIndex_ = -1;      // slot in the scene's list of live components
    int sequenceCount_ = 0;   // sequences this component owns that have not ended
};

// The runtime's door into the protected hooks, so game classes can keep them protected.
class ComponentHooks {
public:
    static void awake(Component& c) { c.awake(); }
    static void onEnable(Component& c) { c.onEnable(); }
    static void start(Component& c) { c.start(); }
    static void fixedUpdate(Component& c) { c.fixedUpdate(); }
    static void update(Component& c) { c.update(); }
    static void lateUpdate(Component& c) { c.lateUpdate(); }
    static void onDisable(Component& c) { c.onDisable(); }
    static void onDestroy(Component& c) { c.onDestroy(); }
    static void collisionEnter2D(Component& c, const Collision2D& k) { c.onCollisionEnter2D(k); }
    static void collisionExit2D(Component& c, const Collision2D& k) { c.onCollisionExit2D(k); }
    static void triggerEnter2D(Component& c, Collider2D& other) { c.onTriggerEnter2D(other); }
    static void triggerExit2D(Component& c, Collider2D& other) { c.onTriggerExit2D(other); }
    static void pointerDown(Component& c, const PointerEvent& e) { c.onPointerDown(e); }
    static void drag(Component& c, const PointerEvent& e) { c.onDrag(e); }
    static void endDrag(Component& c, const PointerEvent& e) { c.onEndDrag(e); }
    static void pointerUp(Component& c, const PointerEvent& e) { c.onPointerUp(e); }
    static int& sequenceCount(Component& c) { return c.sequenceCount_; }
};

template <typename C> void Component::bind(std::string name, void (C::*fn)()) {
    static_assert(std::is_base_of_v<Component, C>);
    C* self = static_cast<C*>(this);
    bindFn(std::move(name), [self, fn](const OpArg&) { (self->*fn)(); });
}
template <typename C> void Component::bind(std::string name, void (C::*fn)(int)) {
    C* self = static_cast<C*>(this);
    bindFn(std::move(name), [self, fn](const OpArg& a) { (self->*fn)(opArgInt(a)); });
}
template <typename C> void Component::bind(std::string name, void (C::*fn)(float)) {
    C* self = static_cast<C*>(this);
    bindFn(std::move(name), [self, fn](const OpArg& a) { (self->*fn)(opArgFloat(a)); });
}
template <typename C> void Component::bind(std::string name, void (C::*fn)(const std::string&)) {
    C* self = static_cast<C*>(this);
    bindFn(std::move(name), [self, fn](const OpArg& a) { (self->*fn)(opArgText(a)); });
}

}  // namespace rt

#include "runtime/core/game_object.h"

template <typename T> T* rt::Component::getComponent() const { return object_->getComponent<T>(); }
