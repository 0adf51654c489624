#pragma once
// The splash screen's and slide menu's pictures: sky, three layers of tiling hills, the title
// "Blaster Arcade" with its burst, the "Tap to start" ribbon, the round share / rate / more /
// menu / back / arrow / exit / info / games icons, a hexagon, the slide menu's holder frame and corner pieces. The
// weapons themselves are the carousel's pictures. One flat style: palette fills, a dark ink
// outline, a light top highlight.
#include <string_view>

#include "runtime/art/image.h"

namespace rt {
class Font;
}

namespace content::splash_art {

inline constexpr float pixelsPerUnit = 100;
inline constexpr int hillsWidth = 1024;  // pixels: each hill tile, seamless left to right

enum class Icon { Share, Rate, More, Menu, Back, Left, Right, Exit, Info, Games };

rt::Image sky();                          // 256 x 256, stretched over the view
rt::Image hills(int layer);               // 0 far .. 2 near; hillsWidth wide, tiles seamlessly
rt::Image title(const rt::Font& bold, std::string_view text);
rt::Image burst();                        // the rays behind the title
rt::Image ribbon();                       // 560 x 110: the banner under the "Tap to start" text
rt::Image icon(Icon which);               // 150 x 150 round button
rt::Image hexagon();                      // 64 x 64, white (tinted by the particles)
rt::Image holderFrame();                  // the slide menu's weapon card
rt::Image corner();                       // a quarter burst for the screen corners

}  // namespace content::splash_art
