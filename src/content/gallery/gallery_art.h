#pragma once
// The pictures of the art gallery, drawn with the vector toolkit.
#include <string>
#include <string_view>

#include "runtime/art/image.h"

namespace rt {
class Font;
}

namespace content::gallery_art {

rt::Image pistol();
rt::Image button(const rt::Font& font, std::string_view label, rt::Color top, rt::Color bottom, rt::Color dark);
rt::Image roundIcon(std::string_view kind);  // "play", "pause", "star", "gear"
rt::Image ball(rt::Color color);
rt::Image star(rt::Color color);
rt::Image soundPad(const rt::Font& font, std::string_view label, rt::Color color);
rt::Image label(const rt::Font& font, std::string_view text, float pixelSize, rt::Color color);

}  // namespace content::gallery_art
