/*
 * Draws the weapon menu's pictures and icons in code, packs them into an atlas and hands out the
 * sprites cut from it. weaponMenuSprites returns the set kept in the app's shared state while the
 * object owning its textures is alive; otherwise it takes the atlas from the asset cache, with
 * drawMenuArt as the way to make it, and fills that state again. prepareWeaponMenuSprites can be
 * called beforehand to get the same cache entry ready, and is optional because both pass the same
 * key and drawing function.
 */
#include "content/main/weapon_pictures.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/kit/art_shapes.h"
#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "content/main/weapon_pictures_draw.h"
#include "content/main/weapon_roster.h"
#include "content/weapons/weapon_art.h"
#include "content/weapons/weapon_catalog.h"
#include "runtime/core/app.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/core/scene.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/art/vector_canvas.h"

namespace content {
namespace {

using namespace rt;
using namespace palette;

// Kept per App. The sprites are usable only as long as the holder's object lives, so menuArtHeld
// must be asked before they are handed out.
struct WeaponArtState {
    WeaponMenuSprites sprites;
    ObjectId holder;  // the surviving object whose AtlasHolder owns the textures
};

Image padlock() {
    Image image(120, 140);
    VectorCanvas c(image);
    // The wide ink arc goes under the narrower grey one, leaving (22 - 10) / 2 = 6 pixels of
    // outline on each side of the shackle.
    c.strokeArc({60, 56}, 30, 180, 180, ink, 22, LineCap::Butt);
    c.strokeArc({60, 56}, 30, 180, 180, grey, 10, LineCap::Butt);
    // The legs continue the arc's ends at x 30 and 90 (60 ± 30) down to y 68; the body, drawn next
    // from y 60, hides their lower ends.
    c.fillRect(26, 56, 8, 12, grey);
    c.fillRect(86, 56, 8, 12, grey);
    c.fillRoundedRect(12, 60, 96, 72, 16, Paint::linear({0, 60}, {0, 132}, yellow, orangeDark));
    c.fillRoundedRect(22, 66, 76, 12, 6, Color::white().withAlpha(0.35f));
    c.strokeRoundedRect(12, 60, 96, 72, 16, ink, 5);
    c.fillCircle({60, 92}, 10, ink);
    c.fillRoundedRect(55, 94, 10, 22, 4, ink);
    return image;
}

// Plain white so that the menu can tint it: it serves as page dot and also as the countdown's
// clock, ring and face.
Image dot() {
    Image image(24, 24);
    VectorCanvas c(image);
    c.fillCircle({12, 12}, 10, Color::white());
    return image;
}

// Points right; the menu mirrors it for the previous button. The face is shifted by (-2, -4) over
// the unshifted dark triangle, which therefore shows as a shadow at the lower right.
Image arrow() {
    Image image(96, 112);
    VectorCanvas c(image);
    const Vec2 tri[] = {{26, 14}, {84, 56}, {26, 98}};
    c.fillPolygon(tri, Color::black().withAlpha(0.25f));
    c.save();
    c.translate(-2, -4);
    c.fillPolygon(tri, Paint::linear({0, 14}, {0, 98}, Color::hex(0xfff3b0), orange));
    c.strokePolygon(tri, ink, StrokeStyle{6, LineCap::Round, LineJoin::Round});
    c.restore();
    return image;
}

Image glow() {
    Image image(256, 256);
    VectorCanvas c(image);
    c.fillCircle({128, 128}, 126, Paint::radial({128, 128}, 126, {{0, Color::white().withAlpha(0.55f)},
                                                                  {0.55f, Color::white().withAlpha(0.18f)},
                                                                  {1, Color::white().withAlpha(0)}}));
    return image;
}

// Stretched by nine-slicing with panelBorder. The rounded corners reach 3 + 30 = 33 pixels in from
// each side, so a change of inset or radius has to be checked against that border.
Image panel() {
    constexpr float s = 128;
    Image image(static_cast<int>(s), static_cast<int>(s));
    VectorCanvas c(image);
    c.fillRoundedRect(3, 3, s - 6, s - 6, 30, Paint::linear({0, 0}, {0, s}, Color::white(), Color::hex(0xdcdfe6)));
    c.strokeRoundedRect(3, 3, s - 6, s - 6, 30, ink, 5);
    return image;
}

Image button() {
    constexpr float w = 128, h = 80;
    Image image(static_cast<int>(w), static_cast<int>(h));
    VectorCanvas c(image);
    // The shadow spans y 8 to 77 and the face over it y 3 to 71, so 6 pixels of shadow stay
    // visible below. The face is near white to take the menu's tint.
    c.fillRoundedRect(3, 8, w - 6, h - 11, 30, ink.withAlpha(0.6f));
    c.fillRoundedRect(3, 3, w - 6, h - 12, 30, Paint::linear({0, 3}, {0, h - 9}, Color::white(), Color::hex(0xc8ccd6)));
    c.fillRoundedRect(16, 9, w - 32, 14, 7, Color::white().withAlpha(0.55f));
    c.strokeRoundedRect(3, 3, w - 6, h - 12, 30, ink, 4);
    return image;
}

Image playIcon() {
    Image image(64, 64);
    VectorCanvas c(image);
    c.fillCircle({32, 32}, 29, Color::white());
    c.strokeCircle({32, 32}, 29, ink, 4);
    const Vec2 tri[] = {{25, 18}, {47, 32}, {25, 46}};
    c.fillPolygon(tri, pink);
    return image;
}

Image star() {
    Image image(96, 96);
    VectorCanvas c(image);
    // The gradient below runs over the star's own extent, 50 ± 42, which is y 8 to 92.
    const std::vector<Vec2> pts = art_shapes::starPoints({48, 50}, 42, 19);
    c.fillPolygon(pts, Paint::linear({0, 8}, {0, 92}, Color::hex(0xfff3b0), yellow));
    c.strokePolygon(pts, ink, StrokeStyle{5, LineCap::Round, LineJoin::Round});
    return image;
}

// The pictures are a pure function of the roster; they are drawn only when the asset cache has
// no sheet of them, and go once they are packed.
std::vector<Image> drawnPictures() {
    std::vector<Image> all;
    all.reserve(weapon_roster::count);
    for (int i = 0; i < weapon_roster::count; ++i) {
        // A weapon with its definition is drawn from its parts, as the stage shows it.
        const WeaponDef* def = weaponDefAt(i);
        // The index in this list is the roster position, which the sprite names and the carousel
        // rely on; a position without a definition falls back to the drawing for its kind.
        all.push_back(def ? drawWeaponPicture(*def) : drawWeaponPicture(weaponRoster()[i].kind));
    }
    return all;
}

// Used both to pack and to look up, so the two sides cannot drift apart.
std::string pictureName(int position) { return "weapon" + std::to_string(position); }


// Drawn once and then read from the asset cache; bump the key's version when any of it changes
// (the weapons drawn from their definitions count their own versions in).
std::string menuArtKey() {
    int defined = 0;
    // Position + 1 lets position 0 count too: definitions at positions 0 and 3 with art versions 2
    // and 1 give 1 * 2 + 4 * 1 = 6, hence "WeaponMenuArt-v3-6".
    for (const WeaponDef& def : weaponDefs()) defined += (def.position + 1) * def.artVersion;
    return "WeaponMenuArt-v3-" + std::to_string(defined);
}

// One page, so the carousel and the splash's cards draw every weapon in one go (phones take
// textures of 4096 pixels a side).
Atlas drawMenuArt() {
    AtlasBuilder builder({.maxPageSize = 4096, .trimPages = true, .tightWidth = true});
    std::vector<Image> pictures = drawnPictures();
    // The pictures keep the stage's frame around each toy; only what shows of it is packed.
    for (int i = 0; i < weapon_roster::count; ++i)
        builder.add(pictureName(i), std::move(pictures[i]), SpriteCut::TrimTransparent);
    builder.add("padlock", padlock());
    builder.add("dot", dot());
    builder.add("arrow", arrow());
    builder.add("glow", glow());
    builder.add("panel", panel());
    builder.add("button", button());
    builder.add("play", playIcon());
    builder.add("star", star());
    return builder.build();
}

bool menuArtHeld(App& app) {
    const auto& state = app.shared().get<WeaponArtState>();
    // An id that was set can outlive its object, so it is resolved as well; once the holder is
    // destroyed this turns false and the sprites are built anew.
    return state.holder.valid() && app.scene().resolve(state.holder);
}

}  // namespace

void prepareWeaponMenuSprites(App& app) {
    if (!menuArtHeld(app)) app.assets().prepareAtlas(menuArtKey(), drawMenuArt);
}

const WeaponMenuSprites& weaponMenuSprites(App& app) {
    auto& state = app.shared().get<WeaponArtState>();
    if (menuArtHeld(app)) return state.sprites;
    const Atlas packed = app.assets().atlas(menuArtKey(), drawMenuArt);

    auto& owner = app.scene().createObject("WeaponMenuArt");
    // Without this the holder would go with the scene that first asked, and its textures with it.
    app.scene().dontDestroyOnLoad(owner);
    auto& holder = owner.addComponent<AtlasHolder>();
    holder.atlas = std::make_unique<SpriteAtlas>(app.graphics(), packed);
    const SpriteAtlas& atlas = *holder.atlas;
    // Filled from empty, then moved over the old set, so a rebuild replaces the weapons instead of
    // appending a second run of them.
    WeaponMenuSprites sprites;
    for (int i = 0; i < weapon_roster::count; ++i) sprites.weapons.push_back(atlas.get(pictureName(i)));
    sprites.padlock = atlas.get("padlock");
    sprites.dot = atlas.get("dot");
    sprites.arrow = atlas.get("arrow");
    sprites.glow = atlas.get("glow");
    sprites.panel = atlas.get("panel");
    sprites.button = atlas.get("button");
    sprites.play = atlas.get("play");
    sprites.star = atlas.get("star");
    state.sprites = std::move(sprites);
    // Set last, so the art counts as held only once the sprites are complete. The returned
    // reference points into shared state, and a later rebuild changes what it shows.
    state.holder = owner.id();
    return state.sprites;
}

}  // namespace content
