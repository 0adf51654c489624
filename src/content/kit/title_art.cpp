/*
 * Draws a text once in white, spreads that drawing into the ink outline and lays the coloured face
 * over it at the same spot.
 */
#include "content/kit/title_art.h"

#include <cmath>

#include "content/kit/palette.h"
#include "runtime/art/font.h"
#include "runtime/art/vector_canvas.h"

namespace content::kit {

using namespace rt;

Image outlinedText(const Font& bold, std::string_view text, float size, bool highlight) {
    constexpr float margin = 20;  // pixels round the text for its outline
    const TextLayout layout = bold.layout(text, size, TextAlign::Center, 0);
    const int w = static_cast<int>(std::ceil(layout.size.x + 2 * margin));
    const int h = static_cast<int>(std::ceil(layout.size.y + 2 * margin));
    // Taken from the rounded-up image, so the text is not squeezed below its measured width: 200.3
    // pixels give an image of 241 and a width of 201.
    const float width = static_cast<float>(w) - 2 * margin;
    Image shape(w, h);
    VectorCanvas(shape).drawText(bold, text, {margin, margin}, size, Color::white(), TextAlign::Center, width);
    Image image = spreadCopies(shape, palette::ink, 6, 6, 6, 9, 3);
    VectorCanvas c(image);
    c.drawText(bold, text, {margin, margin}, size, palette::yellow, TextAlign::Center, width);
    if (highlight) {
        c.save();
        // At size 100 the lighter face ends 75 pixels down, 20 of margin plus 55.
        c.clipRect(0, 0, static_cast<float>(w), margin + size * 0.55f);
        c.drawText(bold, text, {margin, margin}, size, Color::hex(0xfff3b0), TextAlign::Center, width);
        c.restore();
    }
    return image;
}

}  // namespace content::kit
