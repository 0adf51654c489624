// An assembled board drawn for real (offscreen GL) shows its picture seamlessly: away from the
// pieces' shaded rims every pixel is the picture's, knobs included, and nothing shows through
// between the pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/jigsaw/jigsaw_piece_shapes.h"
#include "jigsaw/jigsaw_test_fixture.h"
#include "runtime/core/scene.h"
#include "platform/gl_test_context.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/render_queue.h"

namespace {

using namespace rt;

constexpr int boardSize = 4;       // pieces along a side
constexpr int targetPixels = 512;  // the render target's side: 128 pixels a cell
constexpr float rimClearance = 0.06f;  // world units kept away from every outline

// A smooth, everywhere-different picture, so bilinear sampling differs little from the exact value.
Image testPicture() {
    Image image(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, Color{x / 63.0f, 1 - y / 63.0f, 0.5f + 0.4f * std::sin(x * 0.15f + y * 0.1f), 1});
    return image;
}

// The picture at board point p (the board spans -2 .. 2), sampled the way the GPU does.
Rgba8 pictureAt(const Image& picture, Vec2 p) {
    const float u = (p.x + 2) / 4 * picture.width - 0.5f;
    const float v = (1 - (p.y + 2) / 4) * picture.height - 0.5f;
    const int x0 = std::clamp(static_cast<int>(std::floor(u)), 0, picture.width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(v)), 0, picture.height - 1);
    const int x1 = std::min(x0 + 1, picture.width - 1), y1 = std::min(y0 + 1, picture.height - 1);
    const float fx = std::clamp(u - x0, 0.0f, 1.0f), fy = std::clamp(v - y0, 0.0f, 1.0f);
    auto c = [&](int x, int y) { return picture.pixel(x, y); };
    return Rgba8::from(lerp(lerp(c(x0, y0), c(x1, y0), fx), lerp(c(x0, y1), c(x1, y1), fx), fy));
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-12f), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t);
}

class AssembledBoardRenderTest : public test::GlTest {};

TEST_F(AssembledBoardRenderTest, ShowsThePictureSeamlessly) {
    jigsaw_test::Options options;
    options.size = boardSize;
    jigsaw_test::JigsawFixture fixture(options);
    const Image picture = testPicture();

    // Every outline of the assembled board, in world units.
    std::vector<std::pair<Vec2, Vec2>> outlines;
    for (auto* piece : fixture.pieces()) {
        const std::string& name = piece->gameObject().name();
        const char letters[4] = {name[2], name[1], name[3], name[0]};  // top, right, bottom, left
        for (int side = 0; side < 4; ++side) {
            const auto points = content::piece_shapes::topOutline(letters[side]);
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                const float turn = content::piece_shapes::sideTurnDegrees[side];
                outlines.emplace_back(piece->defaultPos + content::piece_shapes::turned(points[i], turn),
                                      piece->defaultPos + content::piece_shapes::turned(points[i + 1], turn));
            }
        }
    }

    const TextureId texture = device->createTexture(picture);
    auto material = makeMaterial(Material::opaque(Color::white(), texture));
    const std::vector<MaterialPtr> materials{material};
    RenderQueue queue;
    for (auto* piece : fixture.pieces()) {
        piece->transform().setPosition({piece->defaultPos, 0});
        const auto* renderer = piece->gameObject().getComponent<MeshRenderer>();
        queue.addMesh(*renderer->sharedMesh, piece->transform().localToWorld(), materials, 0, 0);
    }
    const RenderTargetId target = device->createRenderTarget(targetPixels, targetPixels);
    device->beginFrame(test::gl_test::screenWidth, test::gl_test::screenHeight);
    PassDesc pass;
    pass.target = target;
    pass.clearColor = Color{1, 0, 1, 1};
    pass.viewProjection = glm::ortho(-2.0f, 2.0f, -2.0f, 2.0f, -10.0f, 10.0f);
    device->beginPass(pass);
    queue.submit(*device);
    device->endPass();
    device->endFrame();
    const Image image = device->readPixels(target);
    device->destroyRenderTarget(target);
    device->destroyTexture(texture);

    auto pointOf = [](int x, int y) {  // pixel centre, rows top-down
        return Vec2((x + 0.5f) / targetPixels * 4 - 2, 2 - (y + 0.5f) / targetPixels * 4);
    };
    int compared = 0, inKnobs = 0, mismatched = 0, gaps = 0;
    for (int y = 2; y < targetPixels; y += 5) {
        for (int x = 2; x < targetPixels; x += 5) {
            const Vec2 p = pointOf(x, y);
            const uint8_t* px = image.at(x, y);
            const Rgba8 drawn{px[0], px[1], px[2], px[3]};
            if (drawn == Rgba8{255, 0, 255, 255}) ++gaps;
            float nearest = 1e9f;
            for (const auto& [a, b] : outlines) nearest = std::min(nearest, distanceToSegment(p, a, b));
            if (nearest < rimClearance) continue;
            ++compared;
            // Within 0.21 of a cell edge lies a knob of one neighbour or the other.
            const Vec2 inCell = glm::abs(glm::fract(p + Vec2(2)) - Vec2(0.5f));
            if (std::max(inCell.x, inCell.y) > 0.5f - 0.2f) ++inKnobs;
            if (!test::near(drawn, pictureAt(picture, p), 6)) {
                if (++mismatched <= 5) ADD_FAILURE() << "at " << p.x << ", " << p.y << ": " << drawn;
            }
        }
    }
    EXPECT_GT(compared, 7000);
    EXPECT_GT(inKnobs, 1000) << "the seams are tested too";
    EXPECT_EQ(mismatched, 0);
    EXPECT_EQ(gaps, 0) << "nothing shows between the pieces";
}

}  // namespace
