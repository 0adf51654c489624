#pragma once
// The look of the simulated phone's overlay: the game's palette (the same hex values as the
// content's, kept here so that the host does not depend on the game's content) and the sizes of
// its parts in layout units (one unit is a pixel of a 720-pixel-high landscape picture).
#include "runtime/core/color.h"

namespace host::overlay_style {

namespace colors {
constexpr rt::Color ink = rt::Color::hex(0x1f2433);
constexpr rt::Color paper = rt::Color::hex(0xf4efe6);
constexpr rt::Color night = rt::Color::hex(0x1e2230);
constexpr rt::Color teal = rt::Color::hex(0x2ec4b6);
constexpr rt::Color tealDark = rt::Color::hex(0x1a8f84);
constexpr rt::Color orange = rt::Color::hex(0xff8c42);
constexpr rt::Color orangeDark = rt::Color::hex(0xd9622b);
constexpr rt::Color yellow = rt::Color::hex(0xffd23f);
constexpr rt::Color blue = rt::Color::hex(0x3a86ff);
constexpr rt::Color blueDark = rt::Color::hex(0x2358b8);
constexpr rt::Color pink = rt::Color::hex(0xff5d8f);
constexpr rt::Color pinkDark = rt::Color::hex(0xc23a66);
constexpr rt::Color green = rt::Color::hex(0x4cc96b);
constexpr rt::Color greenDark = rt::Color::hex(0x2f8f48);
constexpr rt::Color grey = rt::Color::hex(0x8d99ae);
constexpr rt::Color greyDark = rt::Color::hex(0x5c677d);
constexpr rt::Color dim = rt::Color::hex(0x0d0f16, 0.72f);  // over the game behind a dialog
constexpr rt::Color panel = rt::Color::hex(0x262c3e);        // the game's own panels (the exit dialog)
}  // namespace colors

}  // namespace host::overlay_style
