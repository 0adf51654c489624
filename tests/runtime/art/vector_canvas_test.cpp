/*
 * Draws shapes, gradients, strokes and images onto small in-memory images through VectorCanvas,
 * then checks the result against geometry worked out by hand. Drawing goes straight into the Image
 * the canvas was built on, so each test reads pixels back right after the call, with no flush. Two
 * kinds of check recur: single pixels, whose centres sit at half coordinates, and the alpha summed
 * over the image, which equals the area covered. That sum only measures a shape on clear pixels,
 * so most area checks start from a fresh image.
 */
#include "runtime/art/vector_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace rt {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr Color red = Color::hex(0xff0000);
constexpr Color blue = Color::hex(0x0000ff);

float alphaAt(const Image& img, int x, int y) { return img.pixel(x, y).a; }

// Sum of alpha over the image: with exact-area coverage it is the shape's area in pixels.
double coveredArea(const Image& img) {
    // Pixels are four bytes each with alpha last, so the walk starts at index 3 and steps by 4.
    // Dividing by 255 makes a full pixel count 1 and a half-covered one about 0.5.
    double sum = 0;
    for (size_t i = 3; i < img.pixels.size(); i += 4) sum += img.pixels[i] / 255.0;
    return sum;
}

// The disc spans 12 to 52 on both axes. Pixel (32, 55) has its centre 23.5 px below the middle,
// clearly outside the radius of 20.
TEST(VectorCanvas, FilledCircleCoversCentreLeavesOutsideAndBlendsItsEdge) {
    Image img(64, 64);
    VectorCanvas canvas(img);
    canvas.fillCircle({32, 32}, 20, red);
    EXPECT_EQ(img.pixel(32, 32), red);
    EXPECT_EQ(img.pixel(5, 5), Color::clear());
    EXPECT_EQ(img.pixel(32, 55), Color::clear());
    // The pixel straddling the rim at (52, 32): [52, 53) holds x = 52 at the circle's edge.
    const float edge = alphaAt(img, 51, 32);
    // Pixel (51, 32) spans x 51 to 52 and y 32 to 33. The rim bends inward by up to 1/40 px over
    // that height, so the coverage is about 0.99: close to full, yet below 1 once stored in a
    // byte.
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 1.0f);
    // Colour is stored unmultiplied: partial coverage lowers alpha only, and the red byte stays
    // 255.
    EXPECT_EQ(img.at(51, 32)[0], 255) << "an edge pixel on clear keeps the paint's colour";
    // Every pixel whose centre lies on the rim is partly covered, diagonals included: no staircase.
    int rimPixels = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float distance = glm::length(Vec2(x + 0.5f, y + 0.5f) - Vec2(32, 32));
            // An edge 0.3 px from a pixel's centre leaves at least 0.2 of the pixel when it runs
            // along an axis. On a diagonal it leaves a corner triangle 0.407 high, an area of
            // about 0.17. Both stay within the 0.1 to 0.9 bounds below.
            if (std::abs(distance - 20) > 0.3f) continue;
            ++rimPixels;
            EXPECT_GT(alphaAt(img, x, y), 0.1f) << x << "," << y;
            EXPECT_LT(alphaAt(img, x, y), 0.9f) << x << "," << y;
        }
    }
    // Keeps the loop from passing by checking nothing. The band 0.6 px wide around the rim has an
    // area of about 2 * pi * 20 * 0.6 = 75 pixels, so 40 is a loose lower bound.
    EXPECT_GT(rimPixels, 40);
}

TEST(VectorCanvas, FractionalEdgesGiveExactPartialCoverage) {
    Image img(32, 8);
    VectorCanvas canvas(img);
    // The rectangle spans x 10.5 to 15.5 and y 2 to 6. Columns 10 and 15 are half covered, 11 to
    // 14 are full, and rows 1 and 6 lie just outside.
    canvas.fillRect(10.5f, 2, 5, 4, Color::white());
    EXPECT_NEAR(alphaAt(img, 10, 3), 0.5f, 0.01f);
    for (int x = 11; x <= 14; ++x) EXPECT_EQ(alphaAt(img, x, 3), 1.0f);
    EXPECT_NEAR(alphaAt(img, 15, 3), 0.5f, 0.01f);
    EXPECT_EQ(alphaAt(img, 16, 3), 0.0f);
    EXPECT_EQ(alphaAt(img, 12, 1), 0.0f);
    EXPECT_EQ(alphaAt(img, 12, 6), 0.0f);
}

// Each shape's covered area (sum of alpha) matches geometry: this catches lost or doubled
// coverage anywhere along an outline, at joins, caps and curve flattening.
TEST(VectorCanvas, ShapesCoverTheirGeometricArea) {
    struct Case {
        const char* name;
        std::function<void(VectorCanvas&)> draw;
        // Expected area in pixels, after any transform that draw applies.
        double area;
    };
    const Vec2 c(100, 100);
    // The last two angles of the ring sector and the pie are a start and a sweep in degrees: 10
    // and 90 give a quarter ring, -90 and 270 three quarters of a disc. The rounded rectangle
    // loses (4 - pi) * 20² at its four corners together. Strokes are centred on their outline, so
    // the rectangle 100 by 60 stroked 6 wide is 106 by 66 outside and 94 by 54 inside. Square caps
    // add half the width at each end: 140 + 2 * 5 = 150.
    const Case cases[] = {
        {"rect", [](VectorCanvas& v) { v.fillRect(20.3f, 30.7f, 100, 50.5f, Color::white()); }, 100 * 50.5},
        {"circle", [&](VectorCanvas& v) { v.fillCircle(c, 60, Color::white()); }, pi * 3600},
        {"ellipse", [&](VectorCanvas& v) { v.fillEllipse(c, {80, 30}, Color::white()); }, pi * 80 * 30},
        {"rounded rect", [](VectorCanvas& v) { v.fillRoundedRect(10, 10, 150, 100, 20, Color::white()); },
         150.0 * 100 - (4 - pi) * 400},
        {"ring", [&](VectorCanvas& v) { v.fillRing(c, 30, 50, Color::white()); }, pi * (2500 - 900)},
        {"ring sector", [&](VectorCanvas& v) { v.fillRingSector(c, 30, 50, 10, 90, Color::white()); },
         pi * (2500 - 900) / 4},
        {"pie", [&](VectorCanvas& v) { v.fillPie(c, 50, -90, 270, Color::white()); }, pi * 2500 * 0.75},
        {"triangle",
         [](VectorCanvas& v) {
             // The expected area is half the cross product of two sides from (10, 10): (160 * 170
             // - 50 * 30) / 2 = 12850.
             const Vec2 t[] = {{10, 10}, {170, 40}, {60, 180}};
             v.fillPolygon(t, Color::white());
         },
         0.5 * std::abs((170 - 10) * (180 - 10) - (60 - 10) * (40 - 10))},
        {"stroked circle", [&](VectorCanvas& v) { v.strokeCircle(c, 50, Color::white(), 8); }, 2 * pi * 50 * 8},
        // Wider than the circle: the inner edge folds past the centre and the stroke is a disc.
        {"fat stroke on a small circle", [&](VectorCanvas& v) { v.strokeCircle(c, 5, Color::white(), 20); }, pi * 225},
        {"stroked rect", [](VectorCanvas& v) { v.strokeRect(20, 20, 100, 60, Color::white(), 6); },
         106.0 * 66 - 94.0 * 54},
        {"butt line", [](VectorCanvas& v) { v.drawLine({20, 30}, {150, 170}, Color::white(), 7, LineCap::Butt); },
         std::hypot(130.0, 140.0) * 7},
        {"round line", [](VectorCanvas& v) { v.drawLine({20, 30}, {150, 170}, Color::white(), 7, LineCap::Round); },
         std::hypot(130.0, 140.0) * 7 + pi * 3.5 * 3.5},
        {"square line", [](VectorCanvas& v) { v.drawLine({30, 100}, {170, 100}, Color::white(), 10, LineCap::Square); },
         150.0 * 10},
        {"arc", [&](VectorCanvas& v) { v.strokeArc(c, 60, 0, 180, Color::white(), 10); }, pi * 60 * 10},
        {"scaled circle",
         [&](VectorCanvas& v) {
             // The later call acts on local points first: the radius 20 becomes 40, and the local
             // origin still lands on c. In the opposite order the centre would go to (200, 200)
             // and only a quarter of the disc would be on the image.
             v.translate(c);
             v.scale(2);
             v.fillCircle({0, 0}, 20, Color::white());
         },
         pi * 1600},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case needs its own clear image, as the alpha sum cannot tell one shape from
        // another.
        Image img(200, 200);
        VectorCanvas canvas(img);
        k.draw(canvas);
        // The tolerance is 0.2 percent plus one pixel, about 11 pixels for the first rectangle. It
        // leaves room for alpha rounded to bytes and curves cut into lines.
        EXPECT_NEAR(coveredArea(img), k.area, k.area * 0.002 + 1);
    }
}

TEST(VectorCanvas, ConcavePolygonLeavesItsNotchEmpty) {
    Image img(100, 100);
    VectorCanvas canvas(img);
    const Vec2 ell[] = {{10, 10}, {40, 10}, {40, 60}, {90, 60}, {90, 90}, {10, 90}};
    canvas.fillPolygon(ell, blue);
    EXPECT_EQ(img.pixel(25, 30), blue);  // upright arm
    EXPECT_EQ(img.pixel(70, 75), blue);  // foot
    EXPECT_EQ(img.pixel(70, 30), Color::clear()) << "the notch of the L";
    // This pixel is the stricter test: it lies inside the convex hull of the L, 5 px from the
    // upright and 4 px above the foot, while (70, 30) is outside the hull altogether.
    EXPECT_EQ(img.pixel(45, 55), Color::clear());
}

TEST(VectorCanvas, FillRulesDecideSelfOverlaps) {
    // A pentagram: its centre is wound twice.
    std::vector<Vec2> star;
    for (int i = 0; i < 5; ++i) {
        // Each step turns 4 * pi / 5, or 144 degrees, so every edge skips a corner of the pentagon
        // and the five edges cross into a star. The start at -pi / 2 points the first tip up,
        // since y grows downwards.
        const float a = -pi / 2 + i * 4 * pi / 5;
        star.push_back(Vec2(50, 50) + 40.0f * Vec2(std::cos(a), std::sin(a)));
    }
    Image nonZero(100, 100), evenOdd(100, 100);
    VectorCanvas(nonZero).fillPolygon(star, red, FillRule::NonZero);
    VectorCanvas(evenOdd).fillPolygon(star, red, FillRule::EvenOdd);
    // The centre has winding number 2: not zero, so NonZero fills it, but even, so EvenOdd leaves
    // it clear.
    EXPECT_EQ(nonZero.pixel(50, 52), red);
    EXPECT_EQ(evenOdd.pixel(50, 52), Color::clear());
    EXPECT_EQ(evenOdd.pixel(50, 20), red) << "a point of the star is wound once";

    // A hole wound the other way is empty under the non-zero rule as well.
    Image holed(60, 60);
    VectorCanvas canvas(holed);
    VectorPath path;
    // Both outlines go into one path so that their windings add up: +1 from one and -1 from the
    // other give 0 inside the hole. Filled one after the other, the inner square would just be
    // painted over the outer one.
    path.addPolygon(std::vector<Vec2>{{5, 5}, {55, 5}, {55, 55}, {5, 55}});
    path.addPolygon(std::vector<Vec2>{{20, 20}, {20, 40}, {40, 40}, {40, 20}});
    canvas.fill(path, red, FillRule::NonZero);
    EXPECT_EQ(holed.pixel(30, 30), Color::clear());
    EXPECT_EQ(holed.pixel(10, 30), red);
    Image ring(100, 100);
    VectorCanvas(ring).fillRing({50, 50}, 20, 40, red);
    EXPECT_EQ(ring.pixel(50, 50), Color::clear());
    // The centre of this pixel is 30.5 px below the middle, between the radii 20 and 40.
    EXPECT_EQ(ring.pixel(50, 80), red);
}

TEST(VectorCanvas, LinearGradientEndsHaveTheStopColours) {
    Image img(101, 10);
    VectorCanvas canvas(img);
    // The end points sit on the centres of columns 0 and 100, so column x gets exactly x / 100.
    // That is why the end pixels can be compared for equality and column 50 is the even mix.
    canvas.fillRect(0, 0, 101, 10, Paint::linear({0.5f, 0}, {100.5f, 0}, red, blue));
    EXPECT_EQ(img.pixel(0, 5), red);
    EXPECT_EQ(img.pixel(100, 5), blue);
    const Color mid = img.pixel(50, 5);
    EXPECT_NEAR(mid.r, 0.5f, 0.01f);
    EXPECT_NEAR(mid.b, 0.5f, 0.01f);
    // Past the ends the end colours continue.
    Image wide(50, 4);
    // The gradient covers only x 20 to 30. Column 2 lies before its start and column 47 beyond its
    // end.
    VectorCanvas(wide).fillRect(0, 0, 50, 4, Paint::linear({20, 0}, {30, 0}, red, blue));
    EXPECT_EQ(wide.pixel(2, 1), red);
    EXPECT_EQ(wide.pixel(47, 1), blue);
}

TEST(VectorCanvas, GradientStopsAreSortedAndHitExactly) {
    const Color green = Color::hex(0x00ff00);
    Image img(201, 4);
    VectorCanvas canvas(img);
    // Out of order on purpose; the middle stop sits at a quarter.
    canvas.fillRect(0, 0, 201, 4, Paint::linear({0.5f, 0}, {200.5f, 0}, {{1, blue}, {0, red}, {0.25f, green}}));
    EXPECT_EQ(img.pixel(0, 1), red);
    // Column x is at x / 200 here, so column 50 falls exactly on the stop at 0.25.
    EXPECT_EQ(img.pixel(50, 1), green);
    EXPECT_EQ(img.pixel(200, 1), blue);
    // Column 125 is at 0.625, and (0.625 - 0.25) / (1 - 0.25) = 0.5, halfway from green to blue.
    EXPECT_NEAR(img.pixel(125, 1).b, 0.5f, 0.01f);
}

TEST(VectorCanvas, RadialGradientRunsFromCentreToRadius) {
    Image img(101, 101);
    VectorCanvas canvas(img);
    canvas.fillRect(0, 0, 101, 101, Paint::radial({50.5f, 50.5f}, 40, Color::white(), blue));
    EXPECT_EQ(img.pixel(50, 50), Color::white());
    // This pixel is 45 px from the centre and (2, 2) about 68, both past the radius of 40, where
    // the last colour goes on.
    EXPECT_EQ(img.pixel(50, 95), blue);
    EXPECT_EQ(img.pixel(2, 2), blue);
    const Color half = img.pixel(70, 50);  // 20 px out: halfway
    // From white to blue only red and green fall, so red is at half while blue stays full.
    EXPECT_NEAR(half.r, 0.5f, 0.02f);
    EXPECT_NEAR(half.b, 1.0f, 0.01f);
}

TEST(VectorCanvas, GradientsFollowTheTransform) {
    Image img(20, 100);
    VectorCanvas canvas(img);
    canvas.rotateDegrees(90, {10, 10});  // local +x now points down the image
    // The rotation about (10, 10) sends local (x, y) to image (20 - y, x), so the gradient from 10
    // to 90 runs down the rows. The oversized rectangle still covers the whole image after the
    // turn.
    canvas.fillRect(-100, -100, 300, 300, Paint::linear({10, 0}, {90, 0}, red, blue));
    EXPECT_EQ(img.pixel(10, 2), red);
    EXPECT_EQ(img.pixel(10, 97), blue);
    EXPECT_EQ(img.pixel(1, 50), img.pixel(18, 50)) << "constant across the rotated axis";
}

TEST(VectorCanvas, TranslucentShapeCompositesOnceWhereItsPartsOverlap) {
    Image img(100, 100);
    VectorCanvas canvas(img);
    // A polyline crossing itself, with round joins and caps overlapping too.
    const Vec2 zig[] = {{10, 10}, {90, 90}, {90, 10}, {10, 90}};
    canvas.strokePolyline(zig, red.withAlpha(0.5f), StrokeStyle{10, LineCap::Round, LineJoin::Round});
    // The first and third segments cross here. Painted one by one they would build up to 1 - 0.5 *
    // 0.5 = 0.75, so 0.5 shows that the stroke is composited as a single shape.
    EXPECT_NEAR(alphaAt(img, 50, 50), 0.5f, 0.01f) << "the crossing";
    EXPECT_NEAR(alphaAt(img, 30, 30), 0.5f, 0.01f);
    EXPECT_NEAR(alphaAt(img, 90, 90), 0.5f, 0.01f) << "a join";
}

TEST(VectorCanvas, BlendsOverWhatIsThere) {
    Image img(10, 10, blue);
    VectorCanvas canvas(img);
    // Two routes to the same mix: a half-transparent paint on the left, an opaque paint under half
    // opacity on the right. The opacity is set after the first rectangle, so it acts on the second
    // alone.
    canvas.fillRect(0, 0, 5, 10, red.withAlpha(0.5f));
    canvas.setOpacity(0.5f);
    canvas.fillRect(5, 0, 5, 10, red);
    for (const int x : {2, 7}) {
        const Color c = img.pixel(x, 5);
        EXPECT_NEAR(c.r, 0.5f, 0.01f);
        EXPECT_NEAR(c.b, 0.5f, 0.01f);
        // Blending over an opaque background must leave it opaque.
        EXPECT_EQ(c.a, 1.0f);
    }
}

TEST(VectorCanvas, JoinsShapeTheOutsideOfCorners) {
    // A right angle at (50, 50) stroked 20 wide: the miter fills the corner square, a bevel cuts
    // it diagonally, a round join rounds it.
    const Vec2 corner[] = {{10, 50}, {50, 50}, {50, 90}};
    // Butt caps keep the ends of the line from adding anything, so the three images differ only at
    // the corner.
    auto draw = [&](LineJoin join) {
        Image img(100, 100);
        VectorCanvas(img).strokePolyline(corner, red, StrokeStyle{20, LineCap::Butt, join});
        return img;
    };
    const Image miter = draw(LineJoin::Miter), bevel = draw(LineJoin::Bevel), round = draw(LineJoin::Round);
    // Pixel (58, 41) lies beyond both the bevel line (x - y = 10) and the join circle (r = 10).
    EXPECT_EQ(miter.pixel(58, 41), red);
    // The pixel's centre is (58.5, 41.5): x - y is 17, past the bevel line at 10, and its distance
    // from the corner is 8.5 * sqrt(2), about 12, past the join radius of 10. It is still inside
    // the miter's square, which ends at x = 60 and y = 40.
    EXPECT_EQ(bevel.pixel(58, 41), Color::clear());
    EXPECT_EQ(round.pixel(55, 45), red);
    EXPECT_EQ(round.pixel(58, 41), Color::clear());
    // Here x - y is 5, on the near side of the bevel line, so the wedge between the two segments
    // has to be filled.
    EXPECT_EQ(bevel.pixel(52, 47), red);
    // The inside of the corner is solid in every style.
    for (const Image* img : {&miter, &bevel, &round}) EXPECT_EQ(img->pixel(44, 56), red);

    // Turning straight back, a round join caps the turn ahead of it, not behind.
    Image uTurn(100, 100);
    // At a turn of exactly 180 degrees both sides look alike as the outside. The join must reach
    // from x = 70 to 75. Placed behind, it would vanish under the line and leave pixel (72, 49)
    // clear.
    const Vec2 there[] = {{20, 50}, {70, 50}, {20, 50}};
    VectorCanvas(uTurn).strokePolyline(there, red, StrokeStyle{10, LineCap::Butt, LineJoin::Round});
    EXPECT_EQ(uTurn.pixel(72, 49), red);
    EXPECT_EQ(uTurn.pixel(76, 49), Color::clear());
}

TEST(VectorCanvas, ThinLinesLandOnThePixelsTheyCover) {
    Image img(20, 20);
    VectorCanvas canvas(img);
    canvas.drawLine({2, 5.5f}, {18, 5.5f}, Color::white(), 1, LineCap::Butt);  // exactly row 5
    canvas.drawLine({2, 12}, {18, 12}, Color::white(), 1, LineCap::Butt);      // half of rows 11 and 12
    EXPECT_EQ(alphaAt(img, 10, 5), 1.0f);
    EXPECT_EQ(alphaAt(img, 10, 4), 0.0f);
    EXPECT_EQ(alphaAt(img, 10, 6), 0.0f);
    EXPECT_NEAR(alphaAt(img, 10, 11), 0.5f, 0.01f);
    EXPECT_NEAR(alphaAt(img, 10, 12), 0.5f, 0.01f);
}

TEST(VectorCanvas, TransformStackMovesShapesAndRestores) {
    Image img(100, 100);
    VectorCanvas canvas(img);
    canvas.save();
    canvas.translate(50, 50);
    canvas.rotateDegrees(90);  // local +x points down
    // Under this transform local (x, y) lands on (50 - y, 50 + x), so the bar covers x 48 to 52
    // and y 50 to 80. Without the rotation, pixel (70, 50) would be red.
    canvas.fillRect(0, -2, 30, 4, red);
    canvas.restore();
    canvas.fillRect(0, 0, 4, 4, blue);
    EXPECT_EQ(img.pixel(50, 70), red);
    EXPECT_EQ(img.pixel(70, 50), Color::clear());
    EXPECT_EQ(img.pixel(1, 1), blue);
    canvas.restore();  // unmatched: logged and ignored
    // The extra restore must leave the transform as it was, so this square lands untransformed at
    // x 10 to 14.
    canvas.fillRect(10, 0, 4, 4, blue);
    EXPECT_EQ(img.pixel(11, 1), blue);
}

TEST(VectorCanvas, ClipRectConfinesDrawing) {
    Image img(40, 40);
    VectorCanvas canvas(img);
    canvas.save();
    canvas.clipRect(10, 10, 10, 10);
    // The corner of the clip farthest from the centre, (10, 10), is 14.1 px away, inside the
    // radius of 15. The clip square is therefore filled completely, and the area is 10 * 10 = 100.
    canvas.fillCircle({20, 20}, 15, red);
    canvas.restore();
    EXPECT_EQ(img.pixel(15, 15), red);
    EXPECT_EQ(img.pixel(25, 20), Color::clear());
    EXPECT_EQ(img.pixel(20, 9), Color::clear());
    EXPECT_NEAR(coveredArea(img), 100, 0.5);
}

TEST(VectorCanvas, ShapesOffTheImageAreClippedSafely) {
    Image img(50, 50);
    VectorCanvas canvas(img);
    canvas.fillCircle({0, 0}, 20, Color::white());
    // Only the quarter with positive x and y is on the image, about 314 pixels.
    EXPECT_NEAR(coveredArea(img), pi * 400 / 4, 3);
    canvas.fillCircle({500, 500}, 20, red);
    canvas.fillRect(-1e9f, -1e9f, 2e9f, 10, red);  // huge but clipped away above the image
    // A single NaN vertex makes the whole polygon draw nothing, instead of being skipped with the
    // other two points kept.
    const Vec2 bad[] = {{NAN, 3}, {10, 10}, {20, 3}};
    canvas.fillPolygon(bad, red);
    // This and the later degenerate shapes sit on clear pixels away from the quarter disc, so
    // stray paint from them would raise the alpha sum.
    canvas.fillRect(40, 40, 0, 0, red);
    canvas.fillCircle({25, 25}, -5, red);
    canvas.fillPolygon(std::span<const Vec2>(), red);
    canvas.drawLine({30, 30}, {30, 30}, red, 4, LineCap::Butt);  // zero length, no caps: nothing
    EXPECT_NEAR(coveredArea(img), pi * 400 / 4, 3);
    // A shape crossing the right and bottom edges keeps what is inside.
    Image edge(20, 20);
    VectorCanvas(edge).fillRect(10, 10, 30, 30, red);
    EXPECT_EQ(edge.pixel(19, 19), red);
    // Of the 30 by 30 rectangle, the 10 by 10 part inside the image remains.
    EXPECT_NEAR(coveredArea(edge), 100, 0.5);
}

TEST(VectorCanvas, DotsFromCapsOnALonePoint) {
    Image img(40, 20);
    VectorCanvas canvas(img);
    const Vec2 one[] = {{10, 10}};
    // A lone point has no direction, yet its caps are drawn: round caps 8 wide make a disc of
    // radius 4, with an area of 16 * pi.
    canvas.strokePolyline(one, Color::white(), StrokeStyle{8, LineCap::Round});
    EXPECT_NEAR(coveredArea(img), pi * 16, 0.5);
    const Vec2 other[] = {{30, 10}};
    canvas.strokePolyline(other, Color::white(), StrokeStyle{8, LineCap::Square});
    // The image is not cleared between the dots, so the 8 by 8 square adds 64 to the disc. The
    // dots are 20 px apart and do not overlap.
    EXPECT_NEAR(coveredArea(img), pi * 16 + 64, 0.5);
}

TEST(VectorCanvas, DrawImageCopiesExactlyAtScaleOneAndTints) {
    Image src(4, 3);
    // Gives each source pixel a colour of its own, so a shifted or swapped pixel shows. The
    // largest is 0x4080c0 + 0x140000 = 0x5480c0, so no channel carries into the next.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) src.setPixel(x, y, Color::hex(0x102030u * (x + 1) + 0x0a0000u * y));
    Image img(10, 10);
    VectorCanvas canvas(img);
    canvas.drawImage(src, 3, 2);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(img.pixel(3 + x, 2 + y), src.pixel(x, y));
    // The copy fills columns 3 to 6; its neighbours on both sides must stay clear, with no
    // filtering spilled over the border.
    EXPECT_EQ(img.pixel(2, 2), Color::clear());
    EXPECT_EQ(img.pixel(7, 2), Color::clear());

    Image white(2, 2, Color::white());
    Image tinted(4, 4);
    // The first four numbers are the source rectangle and the next four the destination. The tint
    // multiplies the image, so white takes on the tint's colour and alpha.
    VectorCanvas(tinted).drawImage(white, 0, 0, 2, 2, 0, 0, 4, 4, red.withAlpha(0.5f));
    EXPECT_EQ(tinted.at(1, 1)[0], 255);
    EXPECT_NEAR(alphaAt(tinted, 1, 1), 0.5f, 0.01f);
    // The last pixel must be as strong as the inner ones: mixing in clear from beyond the source's
    // border would fade it.
    EXPECT_NEAR(alphaAt(tinted, 3, 3), 0.5f, 0.01f) << "stretched over the whole destination";
}

TEST(VectorCanvas, DrawImageShrinksWithoutSkippingPixels) {
    // A one-pixel grid shrunk 4x must average to grey, not alias to solid black or white.
    Image grid(64, 64, Color::black());
    // Even columns become white. Each destination pixel covers four source columns, two white and
    // two black, while taking every fourth column would hit the same colour each time.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; x += 2) grid.setPixel(x, y, Color::white());
    Image img(16, 16);
    VectorCanvas(img).drawImage(grid, 0, 0, 64, 64, 0, 0, 16, 16);
    for (const int x : {3, 8, 12}) EXPECT_NEAR(img.pixel(x, 8).r, 0.5f, 0.08f);
}

}  // namespace
}  // namespace rt
