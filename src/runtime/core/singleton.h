#pragma once
// The game's controllers keep a class-wide Instance: the first one to wake takes it, and a later
// one (a second copy of the object in another scene) destroys its own object.
#include "runtime/core/component.h"
#include "runtime/core/scene.h"

namespace rt {

// True when `self` is now the instance; false when another holds it and `self`'s object is
// marked for destruction.
template <typename T> bool claimInstance(T& self, T*& instance) {
    if (instance && instance != &self) {
        self.scene().destroy(self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}

// Clears the instance when it is `self` (call from onDestroy).
template <typename T> void releaseInstance(const T& self, T*& instance) {
    if (instance == &self) instance = nullptr;
}

}  // namespace rt
