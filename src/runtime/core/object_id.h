#pragma once
// Objects refer to each other by a small id that resolves to nothing once the object is gone, so
// nothing dangles. `Ref<T>` pairs the id of a component's object with the component.
#include <cstdint>

namespace rt {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    bool valid() const { return generation != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace rt
