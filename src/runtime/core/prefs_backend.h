#pragma once
// Where PrefsStore keeps its values between runs. The store talks to storage only through this
// interface: the SQLite file on devices, an in-memory map in tests and headless runs.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

// One stored value; the alternative held is the key's type.
using PrefValue = std::variant<std::int32_t, float, std::string>;

// Every stored key with its value. std::less<> so lookups take a string_view without a copy.
using PrefsMap = std::map<std::string, PrefValue, std::less<>>;

// A key to write, or to remove when `value` is empty.
struct PrefChange {
    std::string key;
    std::optional<PrefValue> value;
};

// Everything one flush writes. `clearAll` empties the storage first, then `changes` apply.
struct PrefsBatch {
    bool clearAll = false;
    std::vector<PrefChange> changes;
};

class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;

    // Everything stored. The store calls it once, when it is made. A backend that cannot read its
    // storage logs why and returns what it could keep (usually nothing); it never throws.
    virtual PrefsMap loadAll() = 0;

    // Applies the whole batch atomically: afterwards either all of it is stored durably or none of
    // it is. Returns false (after logging the reason) when nothing was stored.
    virtual bool commit(const PrefsBatch& batch) = 0;
};

}  // namespace rt
