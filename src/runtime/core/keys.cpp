/*
 * Converts between keys and their names through one table, searched in order for a name and
 * indexed directly for a key.
 */
#include "runtime/core/keys.h"

#include <array>
#include <cctype>

namespace rt {
namespace {

// Must follow the order of the Key enum, since the position is the key's value: "A" is at 10, as
// Key::A is 10.
constexpr std::array<std::string_view, keyCount> names = {
    "Space", "Enter", "Escape", "Backspace", "Back", "Tab", "Left", "Right", "Up", "Down",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
    if (sameIgnoringCase(name, "Return")) return Key::Enter;
    if (sameIgnoringCase(name, "Esc")) return Key::Escape;
    for (int i = 0; i < keyCount; ++i)
        if (sameIgnoringCase(name, names[i])) return static_cast<Key>(i);
    return std::nullopt;
}

std::string_view keyName(Key key) {
    const int i = static_cast<int>(key);
    // Key::Count gives "?", which keyFromName does not accept.
    return i >= 0 && i < keyCount ? names[i] : std::string_view("?");
}

}  // namespace rt
