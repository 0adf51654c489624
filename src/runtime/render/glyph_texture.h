#pragma once
// A font's glyph sheet on the device: a coverage texture (a quarter of the memory of the white
// picture it is), after which the font lets the sheet's pixels go. A font whose pixels an earlier
// upload let go bakes them again first, so a second device gets the same sheet.
#include "runtime/art/font.h"
#include "runtime/render/render_device.h"

namespace rt {

// None (and a log line) when the sheet cannot be had.
TextureId uploadGlyphSheet(RenderDevice& device, Font& font);

}  // namespace rt
