#pragma once
// The keyboard keys the game and the bot know. The window (or the bot) feeds them to Input; the
// back keys (Escape, Backspace and the phone's Back) also press the back key.
#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

enum class Key : uint8_t {
    Space, Enter, Escape, Backspace, Back, Tab,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Count
};

inline constexpr int keyCount = static_cast<int>(Key::Count);

// "Space", "Enter", "Escape", "Backspace", "Back", "Tab", "Left", "Right", "Up", "Down", a letter
// "A".."Z" or a digit "0".."9"; letters and names in any case ("space", "q"). Also "Return" and
// "Esc". Nothing for an unknown name.
std::optional<Key> keyFromName(std::string_view name);
// The name keyFromName reads back ("Space", "Q", "7").
std::string_view keyName(Key key);

inline bool isBackKey(Key key) { return key == Key::Escape || key == Key::Backspace || key == Key::Back; }

}  // namespace rt
