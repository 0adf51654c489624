#pragma once
// The class-wide `Instance` of a game controller, one rule for every class that keeps one: the
// first object of the class to wake takes it; a second one that wakes while the first lives
// destroys its own object (at the end of the frame) and stays out of the way until then.
//
//   class AudioManager : public rt::Component, public rt::SingleInstance<AudioManager> { ... };
//   void AudioManager::awake() { if (!claimInstance()) return; ... }
//   void AudioManager::onDestroy() { releaseInstance(); }
//
// The slot is a per-class struct in the App's Shared, so it outlives scene loads as the class's
// other class-wide fields do, and a fresh App starts with none. Main thread only.
#include <type_traits>

#include "runtime/core/app.h"
#include "runtime/core/component.h"
#include "runtime/core/scene.h"

namespace rt {

template <typename T> class SingleInstance {
public:
    // The live instance of the current App; null without an App or while none is live.
    static T* Instance() {
        App* app = App::current();
        return app ? Instance(*app) : nullptr;
    }
    static T* Instance(App& app) { return app.shared().get<Slot>().live; }

protected:
    // Call first thing in awake(). True when this is now (or already was) the instance; false
    // when another one is, and then this object is marked for destruction and the caller should
    // skip its own set-up.
    bool claimInstance() {
        T& self = asT();
        T*& live = slot(self);
        if (live && live != &self) {
            self.scene().destroy(self.gameObject());
            return false;
        }
        live = &self;
        return true;
    }

    // False in a copy whose claim failed (it only waits for its destruction).
    bool isInstance() const { return Instance(asT().app()) == &asT(); }

    // Call from onDestroy(): frees the slot when this is the instance.
    void releaseInstance() {
        T& self = asT();
        T*& live = slot(self);
        if (live == &self) live = nullptr;
    }

private:
    struct Slot {
        T* live = nullptr;
    };
    static T*& slot(T& self) { return self.app().shared().template get<Slot>().live; }
    T& asT() {
        static_assert(std::is_base_of_v<Component, T>, "SingleInstance is for components");
        return static_cast<T&>(*this);
    }
    const T& asT() const { return static_cast<const T&>(*this); }
};

}  // namespace rt
