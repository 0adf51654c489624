/*
 * Paints the menu's pictures from vector shapes and packs them into one atlas, keyed by the names
 * that callers later use to fetch sprites. The three card frames share one base painter and differ
 * in colours and in what is drawn on top; the other painters each start from a blank image. The
 * atlas callback runs them all, so a new picture needs both a name and an `add` there. The splash
 * mosaic stays outside the atlas and scales with the side it is asked for.
 */
#include "content/jigsaw/jigsaw_menu_art.h"

#include <cmath>

#include "content/kit/art_shapes.h"
#include "content/kit/atlas_holder.h"
#include "content/kit/palette.h"
#include "runtime/art/atlas_builder.h"
#include "runtime/art/vector_canvas.h"
#include "runtime/render/sprite_atlas.h"

namespace content::jigsaw_menu_art {
namespace {

using namespace rt;

constexpr Color gold = Color::hex(0xf2b705);
constexpr Color goldLight = Color::hex(0xffe08a);
constexpr Color slate = Color::hex(0x59627a);

// A card with a square window for the picture and a strip below it for the caption.
Image card(Color rim, Color rimLight, Color strip) {
    // The rim gradient runs from `rimLight` at the top to `rim` at the bottom, the reverse of the
    // parameter order.
    Image image(static_cast<int>(cardWidth), static_cast<int>(cardHeight));
    VectorCanvas canvas(image);
    VectorPath shape;
    shape.addRoundedRect(2, 2, cardWidth - 4, cardHeight - 4, 18);
    // A second outline in the same path: under the even-odd rule the area inside both is left
    // unfilled, so the window stays transparent and the picture can show through.
    shape.addRoundedRect(windowInset, windowInset, windowSide, windowSide, 6);
    canvas.fill(shape, Paint::linear({0, 0}, {0, cardHeight}, rimLight, rim), FillRule::EvenOdd);
    // With the header's sizes the window ends at 245, the strip starts at 253 and is 310 - 230 -
    // 30 - 10 = 40 high, ending at 293. Changing any card size moves it, so check that the height
    // stays positive.
    canvas.fillRoundedRect(windowInset, windowInset + windowSide + 8, windowSide, cardHeight - windowSide - 2 * windowInset - 10, 10, strip);
    canvas.strokeRoundedRect(2, 2, cardWidth - 4, cardHeight - 4, 18, palette::ink, 4);
    canvas.strokeRoundedRect(windowInset, windowInset, windowSide, windowSide, 6, palette::ink.withAlpha(0.6f), 3);
    return image;
}

Image frameComplete() {
    Image image = card(gold, goldLight, palette::ink.withAlpha(0.85f));
    VectorCanvas canvas(image);
    // The badge is centred at (230, 30) with radius 26, so it stays inside the 260 wide image
    // while overlapping the window's top right corner.
    canvas.fillCircle({cardWidth - 30, 30}, 26, palette::ink);
    canvas.fillPolygon(art_shapes::starPoints({cardWidth - 30, 30}, 22, 10), gold);
    return image;
}

Image frameLocked() {
    Image image = card(slate, palette::grey, palette::ink.withAlpha(0.85f));
    VectorCanvas canvas(image);
    // A veil over the picture and a padlock in its middle.
    canvas.fillRoundedRect(windowInset, windowInset, windowSide, windowSide, 6, palette::ink.withAlpha(0.45f));
    // The 8 pixel shift centres the whole padlock, not its body: the shackle's top is at 84 and
    // the body's bottom at 176, whose middle is 130, the window's centre.
    const Vec2 c{cardWidth / 2, windowInset + windowSide / 2 + 8};
    canvas.fillCircle(c, 64, palette::ink.withAlpha(0.55f));
    canvas.fillRing({c.x, c.y - 26}, 18, 28, Color::white());
    // Drawn after the ring so that it hides the ring's lower half and leaves only the shackle's
    // arch.
    canvas.fillRoundedRect(c.x - 38, c.y - 22, 76, 60, 10, palette::yellow);
    canvas.fillCircle({c.x, c.y + 4}, 8, palette::ink);
    canvas.fillRect(c.x - 3, c.y + 4, 6, 18, palette::ink);
    return image;
}

Image frameOpen() { return card(palette::paper, Color::white(), palette::teal); }

// A pale card with three dots: the picture is on its way.
Image placeholder() {
    Image image(128, 128);
    VectorCanvas canvas(image);
    canvas.fillRect(0, 0, 128, 128, Paint::linear({0, 0}, {128, 128}, palette::paper, Color::hex(0xd9d2c5)));
    for (int i = 0; i < 3; ++i) canvas.fillCircle({40.0f + 24.0f * i, 64}, 7, palette::grey);
    return image;
}

Image disc() {
    Image image(256, 256);
    VectorCanvas canvas(image);
    // The alpha falls from 0.9 to 0 exactly at the circle's radius, so no hard rim shows.
    canvas.fillCircle({128, 128}, 126, Paint::radial({128, 128}, 126, Color::white().withAlpha(0.9f), Color::white().withAlpha(0)));
    return image;
}

Image speaker(bool on) {
    Image image(96, 96);
    VectorCanvas canvas(image);
    // Both states share this body and image size, so swapping the sprites does not make the
    // speaker jump. The outline is symmetric about y = 48, the height on which the waves and the
    // cross are centred.
    const Vec2 body[] = {{14, 36}, {32, 36}, {54, 16}, {54, 80}, {32, 60}, {14, 60}};
    canvas.fillPolygon(body, Color::white());
    if (on) {
        canvas.fillRingSector({56, 48}, 14, 20, -45, 90, Color::white());
        canvas.fillRingSector({56, 48}, 26, 32, -45, 90, Color::white());
    } else {
        canvas.drawLine({64, 34}, {86, 62}, palette::pink, 7);
        canvas.drawLine({86, 34}, {64, 62}, palette::pink, 7);
    }
    return image;
}

Image iconStar() {
    Image image(96, 96);
    VectorCanvas canvas(image);
    canvas.fillPolygon(art_shapes::starPoints({48, 50}, 40, 18), Color::white());
    return image;
}

// A rounded card with a "more" ribbon; the promotion's icon sits on it.
Image promoCard() {
    Image image(180, 210);
    VectorCanvas canvas(image);
    canvas.fillRoundedRect(4, 4, 172, 202, 22, Paint::linear({0, 0}, {0, 210}, Color::white(), palette::paper));
    canvas.strokeRoundedRect(4, 4, 172, 202, 22, palette::ink, 4);
    // The ribbon starts at 166, leaving 162 pixels of card above it, enough for a 144 pixel icon
    // at the same scale.
    canvas.fillRoundedRect(18, 166, 144, 30, 12, palette::orange);
    return image;
}

// A sibling app's icon: its own colour and figure.
Image promoIcon(int index) {
    // `index` must be in 0 to promoIcons - 1, as it picks the colour row directly. Raising
    // `promoIcons` calls for a new row here and a new case below; without the case the extra icon
    // repeats the star.
    static constexpr Color colours[promoIcons][2] = {{palette::blue, palette::blueDark},
                                                     {palette::pink, palette::pinkDark},
                                                     {palette::green, palette::greenDark},
                                                     {palette::orange, palette::orangeDark}};
    Image image(144, 144);
    VectorCanvas canvas(image);
    canvas.fillRoundedRect(4, 4, 136, 136, 30, Paint::linear({0, 0}, {0, 144}, colours[index][0], colours[index][1]));
    switch (index) {
    case 0:  // a target
        canvas.fillRing({72, 72}, 34, 46, Color::white());
        canvas.fillRing({72, 72}, 12, 22, Color::white());
        break;
    case 1:  // a puzzle piece
        canvas.fillRoundedRect(38, 44, 60, 60, 8, Color::white());
        canvas.fillCircle({68, 38}, 14, Color::white());
        canvas.fillCircle({104, 74}, 14, Color::white());
        break;
    case 2:  // a car's wheels and body
        canvas.fillRoundedRect(26, 52, 92, 34, 12, Color::white());
        canvas.fillCircle({48, 94}, 14, Color::white());
        canvas.fillCircle({96, 94}, 14, Color::white());
        break;
    default:  // a star
        canvas.fillPolygon(art_shapes::starPoints({72, 74}, 50, 22), Color::white());
        break;
    }
    return image;
}

}  // namespace

// The atlas is filled through this function too, so asking here for "promo0" to "promo3" keeps
// both spellings the same.
std::string promoIconName(int index) { return "promo" + std::to_string(index); }

const SpriteAtlas& atlas(Scene& scene) {
    return kit::heldAtlas(
        scene, "JigsawMenuArt", "JigsawMenuArt-v2",
        [](AtlasBuilder& builder) {
            builder.add(names::frameComplete, frameComplete());
            builder.add(names::frameLocked, frameLocked());
            builder.add(names::frameOpen, frameOpen());
            builder.add(names::placeholder, placeholder());
            builder.add(names::disc, disc());
            builder.add(names::soundOn, speaker(true));
            builder.add(names::soundOff, speaker(false));
            builder.add(names::iconStar, iconStar());
            builder.add(names::promoCard, promoCard());
            for (int i = 0; i < promoIcons; ++i) builder.add(promoIconName(i), promoIcon(i));
        },
        pixelsPerUnit);
}

Image splashPicture(int side) {
    // Big soft tiles of the game's colours under a diagonal light: bright, and cut into pieces it
    // reads as a jigsaw from across the room.
    static constexpr Color tiles[] = {palette::teal, palette::orange, palette::yellow, palette::blue, palette::pink,
                                      palette::green};
    Image image(side, side);
    VectorCanvas canvas(image);
    // Usually fractional, so each tile is painted one pixel larger to cover seams between
    // neighbours. A step right moves the colour index by 2 and a step down by 3, modulo 6, so
    // touching tiles never match: row 0 begins teal, yellow, pink and row 1 blue, green, orange.
    const float cell = static_cast<float>(side) / 5;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            canvas.fillRect(x * cell, y * cell, cell + 1, cell + 1, tiles[(x * 2 + y * 3) % 6]);
    const float s = static_cast<float>(side);
    canvas.fillRect(0, 0, s, s, Paint::linear({0, 0}, {s, s}, Color::white().withAlpha(0.35f), Color::black().withAlpha(0.2f)));
    // Seven discs along a sine wave. Their centres stay between 0.1 and 0.88 of the side across
    // and 0.2 and 0.8 down, so with a radius of 0.05 none is cut by the edge.
    for (int i = 0; i < 7; ++i)
        canvas.fillCircle({s * (0.1f + 0.13f * i), s * (0.5f + 0.3f * std::sin(i * 1.3f))}, s * 0.05f, Color::white().withAlpha(0.5f));
    return image;
}

}  // namespace content::jigsaw_menu_art
