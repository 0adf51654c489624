// The UI's draw order and batching, through what the null device records: a run may join an
// earlier run on its texture only past runs it does not overlap.
#include "runtime/ui/ui_mesh.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/null/null_render_device.h"

namespace rt {
namespace {

constexpr TextureId atlas{1};
constexpr TextureId glyphs{2};

struct Box {
    int tag;  // told apart by the red channel
    TextureId texture;
    float x, y, size;  // screen pixels
};

struct Case {
    const char* name;
    std::vector<Box> boxes;
    std::vector<int> drawn;  // tags in the order the device receives them
    size_t drawCalls;
};

class UiMeshOrder : public ::testing::TestWithParam<Case> {};

TEST_P(UiMeshOrder, DrawsRunsTogetherOnlyWhereNothingBetweenOverlaps) {
    UiMesh mesh;
    for (const Box& b : GetParam().boxes)
        mesh.addRect(glm::mat3(1.0f), {b.x, b.y, b.size, b.size}, {0, 0, 1, 1}, Color{b.tag / 255.0f, 0, 0, 1}, b.texture);
    NullRenderDevice device;
    device.beginFrame(1280, 720);
    device.beginPass(PassDesc{});
    mesh.submit(device);
    device.endPass();
    std::vector<int> drawn;
    for (size_t i = 0; i < device.vertices().size(); i += 4) drawn.push_back(device.vertices()[i].color.r);
    EXPECT_EQ(drawn, GetParam().drawn);
    EXPECT_EQ(device.batches().size(), GetParam().drawCalls);
    device.endFrame();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiMeshOrder,
    ::testing::Values(
        // Two panels apart, each with its label on it: panels first, then the labels.
        Case{"labelled_panels_apart",
             {{1, atlas, 0, 0, 100}, {2, glyphs, 10, 10, 20}, {3, atlas, 300, 0, 100}, {4, glyphs, 310, 10, 20}},
             {1, 3, 2, 4},
             2},
        // A panel over a label over a panel: every change of texture is kept.
        Case{"stacked",
             {{1, atlas, 0, 0, 100}, {2, glyphs, 10, 10, 50}, {3, atlas, 20, 20, 50}},
             {1, 2, 3},
             3},
        // Shared edges count as overlapping, so touching pieces keep their order.
        Case{"touching",
             {{1, atlas, 0, 0, 100}, {2, glyphs, 100, 0, 50}, {3, atlas, 150, 0, 50}},
             {1, 2, 3},
             3},
        // A panel clear of everything joins the first; a label clear of the first label's panel
        // goes before that label; a panel over the first label still comes after it.
        Case{"some_overlap",
             {{1, atlas, 0, 0, 100}, {2, glyphs, 50, 50, 100}, {3, atlas, 400, 400, 50}, {5, glyphs, 500, 500, 10},
              {4, atlas, 120, 120, 10}},
             {1, 3, 5, 2, 4},
             3},
        // Quads that follow each other on one texture move as one: here the pair overlaps the label.
        Case{"runs_move_whole",
             {{1, atlas, 0, 0, 100}, {2, glyphs, 50, 50, 100}, {3, atlas, 400, 400, 50}, {4, atlas, 120, 120, 10}},
             {1, 2, 3, 4},
             3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rt
