#pragma once
// How a mesh's triangles look: a texture, a colour multiplied over it, a scroll of the texture,
// and the blend and depth state. Materials are shared through MaterialPtr; a renderer's
// material() hands out its own copy (see MeshRenderer), so changing it recolours one object
// while changing a shared material recolours every renderer that uses it.
//
// The render queue decides when a material draws inside a camera's pass: queues up to
// render_queue::opaqueLast are opaque and draw first, in ascending queue, in any order inside a
// queue (the depth buffer sorts them out); higher queues are transparent and draw afterwards,
// sorted together with the sprites, particles and text by queue, then sortingOrder, then farthest
// first. Sprites and text count as render_queue::transparent.
#include <memory>

#include "runtime/core/color.h"
#include "runtime/core/math.h"
#include "runtime/render/render_device.h"

namespace rt {

namespace render_queue {
constexpr int background = 1000;
constexpr int geometry = 2000;    // ordinary opaque meshes
constexpr int alphaTest = 2450;
constexpr int opaqueLast = 2500;  // the highest queue still drawn as opaque
constexpr int transparent = 3000; // sprites, text, particles, see-through meshes
constexpr int overlay = 4000;
}  // namespace render_queue

struct Material {
    TextureId mainTexture = TextureId::None;  // None: plain white
    Color color = Color::white();             // multiplies the texture and the vertex colours
    Vec2 textureOffset{0, 0};                 // uv units added to every uv (scrolling textures)
    BlendMode blend = BlendMode::Opaque;
    bool depthTest = true;   // hidden behind what is nearer
    bool depthWrite = true;  // hides what is drawn later behind it
    int renderQueue = render_queue::geometry;

    bool isTransparent() const { return renderQueue > render_queue::opaqueLast; }

    // A depth-writing opaque material (the usual one for solid 3D objects).
    static Material opaque(Color color = Color::white(), TextureId texture = TextureId::None) {
        Material m;
        m.color = color;
        m.mainTexture = texture;
        return m;
    }
    // An alpha-blended material that is depth tested but writes no depth, sorted with the sprites.
    static Material transparent(Color color = Color::white(), TextureId texture = TextureId::None) {
        Material m;
        m.color = color;
        m.mainTexture = texture;
        m.blend = BlendMode::Alpha;
        m.depthWrite = false;
        m.renderQueue = render_queue::transparent;
        return m;
    }
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(const Material& look = {}) { return std::make_shared<Material>(look); }

}  // namespace rt
