#pragma once
// The pictures of the loading screen: a steel gate of two doors, the tunnel behind it, the title,
// the Play button and the loading ring.
#include <string_view>

#include "runtime/art/image.h"

namespace rt {
class Font;
}

namespace content::loading_art {

inline constexpr float pixelsPerUnit = 50;  // the gate is drawn at half resolution and scaled up

rt::Image door(bool left, int width);  // width x 500: one half of the gate, panels across its width
rt::Image tunnel();                  // 890 x 500: what the open gate shows
rt::Image title(const rt::Font& bold, std::string_view text);
rt::Image playButton();              // the button's face; its label is a text on top
rt::Image ring();                    // the loading indicator

}  // namespace content::loading_art
