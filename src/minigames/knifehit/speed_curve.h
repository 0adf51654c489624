#pragma once
// A speed profile over one cycle: values at times 0..1, blended in a straight line between
// neighbours and held flat before the first key and after the last. A curve without keys is 1.
// Up to eight keys, kept in the order given (rising times).
#include <array>
#include <cstddef>
#include <initializer_list>

namespace minigames {

struct SpeedCurve {
    struct Key {
        float time = 0;   // 0..1 of the cycle
        float value = 1;  // × the base speed; below 0 turns the other way
    };
    static constexpr size_t maxKeys = 8;
    std::array<Key, maxKeys> keys{};
    size_t count = 0;

    SpeedCurve() = default;
    SpeedCurve(std::initializer_list<Key> list) {
        for (const Key& k : list)
            if (count < maxKeys) keys[count++] = k;
    }

    float evaluate(float t) const {
        if (count == 0) return 1;
        if (!(t > keys[0].time)) return keys[0].value;  // NaN lands here too
        for (size_t i = 1; i < count; ++i) {
            if (t <= keys[i].time) {
                const float span = keys[i].time - keys[i - 1].time;
                const float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
                return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
            }
        }
        return keys[count - 1].value;
    }
};

}  // namespace minigames
