/*
 * Bakes the font's sheet again if needed, uploads it and only then releases the pixels, since
 * createTexture reads them; a failed bake returns None before any upload.
 */
#include "runtime/render/glyph_texture.h"

#include "runtime/core/log.h"

namespace rt {

TextureId uploadGlyphSheet(RenderDevice& device, Font& font) {
    if (!font.restoreAtlas()) {
        logError("a font's glyph sheet could not be baked again; its text stays invisible");
        return TextureId::None;
    }
    const TextureId texture = device.createTexture(font.atlas(), TextureFilter::Linear, TextureWrap::Clamp,
                                                   TextureFormat::Coverage);
    font.releaseAtlas();
    return texture;
}

}  // namespace rt
