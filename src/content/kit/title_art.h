#pragma once
// The game's title-text look: a yellow face over a thick ink outline (as if the text were drawn
// at offsets of up to 6 pixels every 3, 9 downwards for a drop shadow), spread from one drawing
// of it. With `highlight` the upper half of the face is lighter, as on the loading title.
#include <string_view>

#include "runtime/art/image.h"

namespace rt {
class Font;
}

namespace content::kit {

rt::Image outlinedText(const rt::Font& bold, std::string_view text, float size, bool highlight);

}  // namespace content::kit
