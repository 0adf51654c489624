#pragma once
// The game's icon look: white on a clear 96 px square with a soft ink shadow below, so an icon
// sits on any button. `draw(canvas, colour)` draws the icon's shape in the colour it is given.
#include "content/kit/palette.h"
#include "runtime/art/image.h"
#include "runtime/art/vector_canvas.h"

namespace content::kit {

template <typename Draw> rt::Image shadowedIcon(Draw draw) {
    rt::Image image(96, 96);
    rt::VectorCanvas c(image);
    c.save();
    c.translate(0, 4);
    c.setOpacity(0.35f);
    draw(c, palette::ink);
    c.restore();
    draw(c, rt::Color::white());
    return image;
}

}  // namespace content::kit
