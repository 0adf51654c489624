#pragma once
// The bold face the builders draw titles and captions with (DejaVu Sans Bold from the resources).
#include <memory>
#include <string_view>

#include "runtime/art/font.h"

namespace content::kit {

// Baked at `pixelSize` pixels per em; null when the font is missing, logged as an error that
// names what goes without it (`forWhat`).
std::unique_ptr<rt::Font> boldFont(float pixelSize, std::string_view forWhat);

}  // namespace content::kit
