#pragma once
// The pictures the simulated phone's overlay is drawn from, drawn once on the CPU with the vector
// canvas and packed into one atlas: a white square and a disc to build flat shapes from, the
// glyphs of its buttons (white, tinted when drawn) and the game's app icon in colour.
#include <string_view>

#include "runtime/art/atlas_builder.h"

namespace host::overlay_art {

inline constexpr std::string_view white = "white";      // a plain white square
// White discs filling their squares, named "disc24", "disc48", ...: rounded shapes take their
// corners from the smallest one at least as large, so edges are never scaled down more than twice.
inline constexpr int discDiameters[] = {24, 48, 96, 192};  // pixels
inline constexpr std::string_view discNames[] = {"disc24", "disc48", "disc96", "disc192"};
inline constexpr std::string_view cross = "cross";      // the close mark
inline constexpr std::string_view check = "check";      // the reward-earned tick
inline constexpr std::string_view play = "play";        // a video's play triangle
inline constexpr std::string_view camera = "camera";    // the camera of the permission prompt
inline constexpr std::string_view door = "door";        // the exit dialog's mark, as the game's exit panel has it
inline constexpr std::string_view star = "star";        // the creative's sparkle
inline constexpr std::string_view appIcon = "appIcon";  // the game's icon, in colour, large
inline constexpr std::string_view appIconSmall = "appIconSmall";  // the same drawn for the banner

// Every picture above, packed into one page.
rt::Atlas build();

}  // namespace host::overlay_art
