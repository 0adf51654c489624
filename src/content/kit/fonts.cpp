/*
 * Loads the bundled bold face at the asked size; an unresolved path and a failed load end alike,
 * in one error and a null.
 */
#include "content/kit/fonts.h"

#include "runtime/core/log.h"
#include "runtime/core/resources.h"

namespace content::kit {

std::unique_ptr<rt::Font> boldFont(float pixelSize, std::string_view forWhat) {
    const auto path = rt::resourcePath("fonts/DejaVuSans-Bold.ttf");
    auto font = path ? rt::Font::load(*path, pixelSize) : nullptr;
    if (!font) rt::logError("the bold font is missing; ", forWhat, " goes without it");
    return font;
}

}  // namespace content::kit
