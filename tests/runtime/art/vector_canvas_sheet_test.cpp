// A dev tool more than a test: with BLASTER_ART_SHEET set (to a path, or to 1 for
// /tmp/art_sheet.png) it draws a sample sheet of everything the art toolkit does, so a person can
// look at edges, gradients and text. Without the variable it is skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/art/font.h"
#include "runtime/art/image.h"
#include "runtime/core/log.h"
#include "runtime/art/vector_canvas.h"

namespace rt {
namespace {

namespace palette {
// The colours shared by the drawing helpers. Each dark variant serves as the lower end of a
// gradient or as shading on its lighter partner.
constexpr Color ink = Color::hex(0x23262e);
constexpr Color paper = Color::hex(0xf4efe6);
constexpr Color orange = Color::hex(0xff8a3d);
constexpr Color orangeDark = Color::hex(0xd9621b);
constexpr Color teal = Color::hex(0x2ec4b6);
constexpr Color tealDark = Color::hex(0x1b8a80);
constexpr Color yellow = Color::hex(0xffd23f);
constexpr Color blue = Color::hex(0x3a86ff);
constexpr Color blueDark = Color::hex(0x2258b8);
constexpr Color pink = Color::hex(0xff5d8f);
constexpr Color grey = Color::hex(0x8d99ae);
}  // namespace palette

// A toy pistol about 300 x 190 local pixels, muzzle to the right.
void drawPistol(VectorCanvas& c) {
    using namespace palette;
    // Everything below is in local coordinates; the caller places the pistol with the canvas
    // transform. Later shapes cover earlier ones, so the order of the parts decides what is in
    // front.
    const StrokeStyle outline{4, LineCap::Round, LineJoin::Round};
    // Grip: a concave polygon leaning back.
    VectorPath grip;
    grip.moveTo({70, 80}).lineTo({150, 80}).lineTo({128, 178}).quadTo({124, 190}, {110, 190}).lineTo({58, 190});
    grip.quadTo({42, 190}, {46, 174}).close();
    c.fill(grip, Paint::linear({50, 80}, {150, 190}, orange, orangeDark));
    // Each stripe sits 18 lower and 4 further left than the one before, from (72, 112) to (60,
    // 166) at the left end, which follows the lean of the grip.
    for (int i = 0; i < 4; ++i) c.drawLine({72.0f - i * 4, 112.0f + i * 18}, {128.0f - i * 4, 112.0f + i * 18}, orangeDark, 4);
    // The outline comes after the fill because a stroke is centred on its path, and a later fill
    // would cover its inner half.
    c.stroke(grip, ink, outline);
    // Trigger guard and trigger.
    VectorPath guard;
    // An open path, drawn only as a thick line. It starts at y 84, where the slide painted later
    // reaches down to 86 and hides the joint, and it ends at the edge of the grip.
    guard.moveTo({150, 84}).lineTo({196, 84}).quadTo({204, 84}, {202, 100}).quadTo({196, 128}, {168, 128});
    guard.lineTo({140, 128});
    c.stroke(guard, ink, StrokeStyle{7, LineCap::Round, LineJoin::Round});
    VectorPath trigger;
    trigger.moveTo({166, 84}).quadTo({170, 104}, {160, 116}).quadTo({176, 104}, {178, 84}).close();
    c.fill(trigger, ink);
    // Barrel and slide.
    c.fillRoundedRect(200, 34, 96, 30, CornerRadii(4, 8, 8, 4), Paint::linear({0, 34}, {0, 64}, grey, Color::hex(0x5c677d)));
    c.strokeRoundedRect(200, 34, 96, 30, CornerRadii(4, 8, 8, 4), ink, 4);
    // The colour is flat down to 0.55 of the height, about y 56, and darkens only below that,
    // which makes the lower side look rounded.
    c.fillRoundedRect(40, 20, 200, 66, 14, Paint::linear({0, 20}, {0, 86}, {{0, teal}, {0.55f, teal}, {1, tealDark}}));
    for (int i = 0; i < 5; ++i) c.fillRoundedRect(60.0f + i * 14, 32, 6, 40, 3, tealDark);
    c.fillRoundedRect(50, 26, 180, 10, 5, Color::white().withAlpha(0.35f));
    c.strokeRoundedRect(40, 20, 200, 66, 14, ink, 4);
    // The muzzle sits on the middle of the barrel's right end: 200 + 96 across and 34 + 15 down.
    c.fillCircle({296, 49}, 7, ink);
    c.fillRoundedRect(218, 10, 14, 12, CornerRadii(4, 4, 0, 0), ink);
    c.fillCircle({210, 54}, 6, yellow);
    c.strokeCircle({210, 54}, 6, ink, 2.5f);
}

void drawButton(VectorCanvas& c, const Font* font, float x, float y, float w, float h, Color top, Color bottom,
                Color dark, const char* label) {
    // Layers from back to front: a dark slab 6 pixels lower that shows as the button's thickness,
    // the face, a pale shine on its upper part and the outline.
    c.fillRoundedRect(x, y + 6, w, h, h * 0.35f, dark);
    c.fillRoundedRect(x, y, w, h, h * 0.35f, Paint::linear({0, y}, {0, y + h}, top, bottom));
    c.fillRoundedRect(x + 8, y + 5, w - 16, h * 0.35f, h * 0.2f, Color::white().withAlpha(0.25f));
    c.strokeRoundedRect(x, y, w, h, h * 0.35f, palette::ink, 3);
    // A null font leaves the button without a label, so the sheet can still be drawn when a font
    // fails to load.
    if (font) {
        const float size = h * 0.45f;
        const TextLayout l = font->layout(label, size, TextAlign::Center, w);
        // Centres the height from ascent to descent rather than the line height. At h 64 the text
        // size is 28.8.
        const float ty = y + (h - (font->ascent(size) + font->descent(size))) * 0.5f;
        // The dark copy goes first, 2 pixels lower, and shows as a shadow under the white text.
        c.drawText(*font, label, {x, ty + 2}, size, dark, TextAlign::Center, w);
        c.drawText(*font, label, {x, ty}, size, Color::white(), TextAlign::Center, w);
        (void)l;
    }
}

std::vector<Vec2> star(Vec2 centre, float outer, float inner, int points) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at minus a quarter turn, which is straight up because y grows downward. Five
        // points give ten vertices 36 degrees apart, even ones on the outer radius and odd ones on
        // the inner.
        const float a = -1.5707963f + 3.14159265f * i / points;
        const float r = i % 2 ? inner : outer;
        pts.push_back(centre + r * Vec2(std::cos(a), std::sin(a)));
    }
    return pts;
}

void drawSheet(Image& image, const Font* font, const Font* bold) {
    using namespace palette;
    VectorCanvas c(image);
    c.clear(paper);

    // Pistols: one plain, one rotated and smaller.
    c.save();
    c.translate(20, 20);
    drawPistol(c);
    c.restore();
    c.save();
    c.translate(470, 120);
    c.rotateDegrees(-18);
    c.scale(0.6f);
    drawPistol(c);
    c.restore();
    c.save();
    c.translate(560, 20);
    // A quarter of the size, about 75 pixels wide, to see how the outlines and small parts hold
    // up.
    c.scale(0.25f);
    drawPistol(c);
    c.restore();

    // Buttons.
    drawButton(c, bold, 20, 240, 200, 64, Color::hex(0x7ee081), Color::hex(0x3bb54a), Color::hex(0x24803a), "PLAY");
    drawButton(c, bold, 240, 240, 200, 64, blue, blueDark, Color::hex(0x173d80), "Settings…");
    drawButton(c, font, 460, 246, 130, 44, pink, Color::hex(0xd6336c), Color::hex(0x99214c), "Back");
    // Round icon buttons.
    const Vec2 icons[] = {{640, 272}, {720, 272}, {800, 272}, {880, 272}};
    for (const Vec2 p : icons) {
        c.fillCircle(p + Vec2(0, 4), 32, Color::hex(0x99214c));
        // The gradient's centre lies up and to the left of the disc's, so the bright spot looks
        // lit from there.
        c.fillCircle(p, 32, Paint::radial(p - Vec2(10, 12), 44, yellow, orange));
        c.strokeCircle(p, 32, ink, 3);
    }
    // The tip reaches 15 to the right but the back only 9 to the left, which puts the triangle's
    // centre of mass within a pixel of the disc's centre.
    const Vec2 play[] = {icons[0] + Vec2(-9, -14), icons[0] + Vec2(15, 0), icons[0] + Vec2(-9, 14)};
    c.fillPolygon(play, ink);
    // Two bars from -13 to -4 and from 4 to 13, so the pause sign is symmetric about the icon.
    c.fillRoundedRect(icons[1].x - 13, icons[1].y - 14, 9, 28, 2, ink);
    c.fillRoundedRect(icons[1].x + 4, icons[1].y - 14, 9, 28, 2, ink);
    const auto st = star(icons[2], 20, 9, 5);
    c.fillPolygon(st, Color::white());
    c.strokePolygon(st, ink, StrokeStyle{2.5f, LineCap::Butt, LineJoin::Round});
    // Gear-ish: ring plus teeth.
    c.fillRing(icons[3], 7, 15, ink);
    for (int i = 0; i < 8; ++i) {
        // Saved and restored for each tooth, as the rotations would otherwise add up. A tooth
        // spans 12 to 22 pixels from the centre and so overlaps the ring, leaving no seam.
        c.save();
        c.rotateDegrees(i * 45.0f, icons[3]);
        c.fillRoundedRect(icons[3].x - 4, icons[3].y - 22, 8, 10, 2, ink);
        c.restore();
    }

    // Gradients.
    c.fillRoundedRect(20, 330, 300, 40, 8,
                      Paint::linear({20, 0}, {320, 0}, {{0, pink}, {0.33f, yellow}, {0.66f, teal}, {1, blue}}));
    // Both ends are the same blue and only alpha falls, so the bar fades into the paper without
    // drifting to another hue.
    c.fillRoundedRect(20, 380, 300, 40, 8, Paint::linear({20, 0}, {320, 0}, blue, blue.withAlpha(0)));
    for (int i = 0; i < 4; ++i) {
        const Vec2 p(370.0f + i * 90, 380);
        const Color base = i == 0 ? orange : i == 1 ? teal : i == 2 ? blue : pink;
        c.fillCircle(p + Vec2(6, 30), 34, Color::black().withAlpha(0.18f));  // soft-ish shadow
        // The highlight is off centre by about 18 pixels, so the far rim of the 38-pixel ball lies
        // about 56 away, where the gradient reaches ink.
        c.fillCircle(p, 38, Paint::radial(p - Vec2(12, 14), 56, {{0, Color::white()}, {0.25f, base}, {1, ink}}));
    }

    // Strokes: joins, caps, thin lines.
    const LineJoin joins[] = {LineJoin::Miter, LineJoin::Round, LineJoin::Bevel};
    const LineCap caps[] = {LineCap::Butt, LineCap::Round, LineCap::Square};
    for (int i = 0; i < 3; ++i) {
        const float x = 30.0f + i * 110;
        const Vec2 zig[] = {{x, 520}, {x + 25, 460}, {x + 50, 520}, {x + 80, 470}};
        // Caps and joins advance together, which shows each kind once in three figures instead of
        // all nine combinations.
        c.strokePolyline(zig, teal, StrokeStyle{14, caps[i], joins[i]});
        // A thin line along the same points shows where the path runs inside the thick stroke.
        c.strokePolyline(zig, ink, StrokeStyle{1.5f, LineCap::Butt, LineJoin::Miter});
    }
    for (int i = 0; i < 24; ++i) {
        // Steps of 7.5 degrees over a half turn, with the width growing from 0.6 to 2.9. The lines
        // begin 12 pixels out so they do not merge at the centre, and the negated sine turns the
        // fan upward.
        const float a = i * 3.14159265f / 24;
        const Vec2 centre(440, 560);
        c.drawLine(centre + 12.0f * Vec2(std::cos(a), -std::sin(a)), centre + 100.0f * Vec2(std::cos(a), -std::sin(a)),
                   ink, 0.6f + i * 0.1f, LineCap::Butt);
    }
    c.strokeArc({600, 520}, 40, -200, 220, orange, 12, LineCap::Round);
    c.fillRingSector({700, 520}, 22, 44, -90, 250, teal);
    c.fillPie({800, 520}, 44, -60, 300, yellow);
    c.strokeCircle({800, 520}, 44, ink, 2);
    c.strokeEllipse({920, 520}, {70, 30}, blue, 6);

    // Fill rules on a self-crossing star, and a concave L with a hole.
    const auto star5 = [](Vec2 ctr, float r) {
        std::vector<Vec2> p;
        for (int i = 0; i < 5; ++i) {
            // Moves 144 degrees each time, to every second corner of a pentagon, so the edges
            // cross and enclose the middle twice.
            const float a = -1.5707963f + i * 4 * 3.14159265f / 5;
            p.push_back(ctr + r * Vec2(std::cos(a), std::sin(a)));
        }
        return p;
    };
    // The middle has winding number 2: non-zero fills it, while even-odd leaves it open.
    c.fillPolygon(star5({80, 640}, 55), orange, FillRule::NonZero);
    c.fillPolygon(star5({200, 640}, 55), orange, FillRule::EvenOdd);
    const Vec2 ell[] = {{270, 590}, {310, 590}, {310, 660}, {370, 660}, {370, 700}, {270, 700}};
    c.fillPolygon(ell, blue);
    c.strokePolygon(ell, ink, StrokeStyle{3, LineCap::Butt, LineJoin::Miter});

    // Translucent overlaps composite once per shape.
    c.setOpacity(0.6f);
    c.fillCircle({900, 640}, 50, pink);
    c.fillCircle({950, 660}, 50, teal);
    c.setOpacity(1);
    c.drawLine({850, 600}, {1000, 700}, blue.withAlpha(0.5f), 20, LineCap::Round);

    // Everything below needs the regular font. The bold one is loaded separately and may be
    // missing on its own, so it has its own check.
    if (!font) return;
    // Text at several sizes, wrapping and aligned.
    float y = 715;
    for (float size : {12.0f, 16.0f, 24.0f, 32.0f}) {
        c.drawText(*font, "Blaster Arcade — “Ready?” Fire… • Déjà vu: Ærø Šž 123!", {20, y}, size, ink);
        y += font->lineHeight(size) + 2;
    }
    const char* para = "Tap the target to shoot. Hold to fire in bursts, swipe down to reload the toy blaster.";
    // The frame has the same left edge and width as the text box, so a line that wraps too late or
    // is aligned wrongly can be seen against it.
    c.strokeRect(400, 870, 180, 120, Color::hex(0xcccccc), 1);
    c.drawText(*font, para, {400, 870}, 16, ink, TextAlign::Left, 180);
    c.strokeRect(600, 870, 200, 120, Color::hex(0xcccccc), 1);
    c.drawText(*font, para, {600, 870}, 16, ink, TextAlign::Center, 200);
    c.strokeRect(820, 870, 180, 120, Color::hex(0xcccccc), 1);
    c.drawText(*font, "Right aligned\nsecond line", {820, 870}, 20, ink, TextAlign::Right, 180);
    if (bold) {
        c.drawText(*bold, "SCORE 12 450", {20, 870}, 48, orangeDark);
        c.drawText(*bold, "SCORE 12 450", {20, 935}, 20, ink);
        c.drawText(*bold, "x2 COMBO!", {20, 965}, 14, ink);
    }
}

// Nearest-neighbour enlargement of a crop, to inspect edge pixels by eye.
Image zoom(const Image& src, int x, int y, int w, int h, int factor) {
    Image out(w * factor, h * factor);
    for (int py = 0; py < out.height; ++py)
        for (int px = 0; px < out.width; ++px) out.setPixel(px, py, src.pixel(x + px / factor, y + py / factor));
    return out;
}

TEST(VectorCanvasSheet, DrawsSampleSheetWhenAsked) {
    const char* env = std::getenv("BLASTER_ART_SHEET");
    // GTEST_SKIP returns from the test, so nothing below runs in an ordinary test run.
    if (!env || !*env) GTEST_SKIP() << "set BLASTER_ART_SHEET to write the sample sheet";
    const std::string path = std::string(env) == "1" ? "/tmp/art_sheet.png" : env;
    // Neither font is required; drawSheet gets null pointers for missing ones and leaves their
    // text out.
    auto font = Font::load(std::string(BLASTER_RESOURCE_DIR) + "/fonts/DejaVuSans.ttf", 36);
    auto bold = Font::load(std::string(BLASTER_RESOURCE_DIR) + "/fonts/DejaVuSans-Bold.ttf", 64);
    Image image(1024, 1024);
    // Only the drawing is timed, without font baking or PNG writing, on a clock that never jumps
    // back.
    const auto start = std::chrono::steady_clock::now();
    drawSheet(image, font.get(), bold.get());
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    logInfo("art sheet drawn in ", ms, " ms");
    ASSERT_TRUE(savePng(image, path));
    if (font) {
        ASSERT_TRUE(savePng(font->atlas(), path + ".font.png"));
    }
    if (const char* z = std::getenv("BLASTER_ART_ZOOM")) {
        int x = 0, y = 0, w = 128, h = 128, f = 6;
        // Numbers that are left out keep their defaults: "100,200" crops 128 x 128 pixels at that
        // spot and enlarges them to 768 x 768.
        std::sscanf(z, "%d,%d,%d,%d,%d", &x, &y, &w, &h, &f);
        ASSERT_TRUE(savePng(zoom(image, x, y, w, h, f), path + ".zoom.png"));
    }
}

}  // namespace
}  // namespace rt
