// Mesh: what it refuses (and keeps), its bounds, the box and quad it makes, and combineMeshes
// (placement, colours and uvs carried per vertex, sub-meshes merged or kept apart).
#include "runtime/render/mesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace rt {
namespace {

// The checks are non-fatal and made per axis, so one call can report several wrong components at
// once.
void expectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A triangle with distinct uvs and colours per vertex; `tag` sets the first vertex's red channel.
Mesh triangle(float tag = 1) {
    Mesh m;
    // Vertices have to come first: colours and uvs are refused unless their count matches the
    // vertices, and triangles are refused if an index points past the last one.
    m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m.setColors({{tag, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    m.setUv({{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}});
    m.setTriangles({0, 1, 2});
    return m;
}

TEST(MeshTest, RefusesAttributesAndIndicesThatDoNotFitAndKeepsWhatItHad) {
    Mesh m = triangle();
    m.name = "tri";
    // The mesh has three vertices, so one colour or two uvs cannot line up with them. Each refused
    // call returns false, and the reads further down show that the old data survived it.
    EXPECT_FALSE(m.setColors({Color::white()}));
    EXPECT_FALSE(m.setUv({{0, 0}, {1, 1}}));
    EXPECT_FALSE(m.setTriangles({0, 1, 3}));  // no vertex 3
    EXPECT_FALSE(m.setTriangles({0, 1}));     // not a whole triangle
    // The indices are fine here; the negative sub-mesh number alone is enough to be refused.
    EXPECT_FALSE(m.setTriangles({0, 1, 2}, -1));
    EXPECT_EQ(m.colors().size(), 3u);
    EXPECT_EQ(m.uv()[2], Vec2(0.5f, 0.6f));
    EXPECT_EQ(m.triangles(), (std::vector<uint32_t>{0, 1, 2}));
    // Reading a sub-mesh the mesh does not have yields an empty list, so callers need no range
    // check first.
    EXPECT_TRUE(m.triangles(5).empty());
    EXPECT_TRUE(m.setColors({}));  // empty means white everywhere
    EXPECT_TRUE(m.colors().empty());
}

TEST(MeshTest, FewerVerticesDropTheTrianglesThatWouldReachPastThem) {
    Mesh m = triangle();
    // This triangle uses vertices 0 and 1 only, so it still fits once two vertices remain.
    // Sub-mesh 0 needs vertex 2 and is emptied.
    ASSERT_TRUE(m.setTriangles({0, 1, 1}, 1));
    m.setVertices({{0, 0, 0}, {2, 0, 0}});
    EXPECT_TRUE(m.triangles(0).empty());
    EXPECT_EQ(m.triangles(1), (std::vector<uint32_t>{0, 1, 1}));
    EXPECT_TRUE(m.colors().empty());  // three colours no longer line up with two vertices
    EXPECT_TRUE(m.uv().empty());
}

TEST(MeshTest, SubMeshesGrowOnDemandAndNeverGoBelowOne) {
    Mesh m = triangle();
    EXPECT_EQ(m.subMeshCount(), 1);
    // Writing to sub-mesh 2 also creates sub-mesh 1, which stays empty. The index count is summed
    // over them: 3 + 0 + 3 = 6.
    ASSERT_TRUE(m.setTriangles({2, 1, 0}, 2));
    EXPECT_EQ(m.subMeshCount(), 3);
    EXPECT_TRUE(m.triangles(1).empty());
    EXPECT_EQ(m.indexCount(), 6u);
    // A request for zero is raised to one, and the surviving sub-mesh keeps its triangles.
    m.setSubMeshCount(0);
    EXPECT_EQ(m.subMeshCount(), 1);
    EXPECT_EQ(m.triangles(0), (std::vector<uint32_t>{0, 1, 2}));
}

TEST(MeshTest, BoundsFollowTheVertices) {
    Mesh m;
    // The extremes are spread over different vertices, so the bounds must be taken per axis: the
    // lowest x comes from the first vertex, the lowest y and z from the second.
    m.setVertices({{-1, 2, 3}, {4, -5, 0}, {0, 0, 9}});
    expectVec(m.bounds().min, {-1, -5, 0});
    expectVec(m.bounds().max, {4, 2, 9});
    m.clear();
    expectVec(m.bounds().size(), {0, 0, 0});
    EXPECT_EQ(m.subMeshCount(), 1);
}

TEST(MeshTest, BoxAndQuadHaveTheirSizeAndWholeFacesOfUvs) {
    const MeshPtr box = Mesh::box({2, 4, 6});
    // Each of the six faces has four vertices of its own, because a shared corner could not carry
    // a different uv per face. Two triangles per face give 6 * 2 * 3 = 36 indices.
    EXPECT_EQ(box->vertexCount(), 24u);
    EXPECT_EQ(box->triangles().size(), 36u);
    expectVec(box->bounds().min, {-1, -2, -3});
    expectVec(box->bounds().max, {1, 2, 3});
    // Every face is a full 0..1 uv square.
    for (size_t face = 0; face < 6; ++face) {
        // Starting from the opposite ends, lo reaches 0 and hi reaches 1 only if the face's
        // corners do. A uv outside 0..1 would push them further and fail as well.
        Vec2 lo(1), hi(0);
        for (size_t i = 0; i < 4; ++i) {
            lo = glm::min(lo, box->uv()[face * 4 + i]);
            hi = glm::max(hi, box->uv()[face * 4 + i]);
        }
        EXPECT_EQ(lo, Vec2(0)) << "face " << face;
        EXPECT_EQ(hi, Vec2(1)) << "face " << face;
    }
    const MeshPtr quad = Mesh::quad({3, 1});
    expectVec(quad->bounds().size(), {3, 1, 0});
    EXPECT_EQ(quad->triangles().size(), 6u);
}

TEST(CombineMeshesTest, PlacesEachInstanceAndKeepsEveryVertexsUvAndColour) {
    // The tags tell the two sources apart after combining, and 0.25 and 0.75 are exact in a float,
    // so they can be compared with plain equality.
    const Mesh a = triangle(0.25f);
    const Mesh b = triangle(0.75f);
    const CombineInstance parts[] = {
        {&a, glm::translate(Mat4(1), Vec3(10, 0, 0))},
        {&b, glm::scale(glm::translate(Mat4(1), Vec3(0, 5, 1)), Vec3(2, 2, 2))},
    };
    Mesh out;
    out.name = "board";
    combineMeshes(out, parts);

    EXPECT_EQ(out.name, "board");
    ASSERT_EQ(out.vertexCount(), 6u);
    expectVec(out.vertices()[1], {11, 0, 0});
    // Scaling applies before the move: (1, 0, 0) becomes (2, 0, 0) and then (2, 5, 1).
    expectVec(out.vertices()[4], {2, 5, 1});
    expectVec(out.vertices()[5], {0, 7, 1});
    ASSERT_EQ(out.uv().size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(out.uv()[i], a.uv()[i]);
        EXPECT_EQ(out.uv()[3 + i], b.uv()[i]);
    }
    EXPECT_EQ(out.colors()[0].r, 0.25f);
    EXPECT_EQ(out.colors()[3].r, 0.75f);
    EXPECT_EQ(out.subMeshCount(), 1);
    // The second instance's indices are shifted by the three vertices placed before it.
    EXPECT_EQ(out.triangles(), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    expectVec(out.bounds().min, {0, 0, 0});
    expectVec(out.bounds().max, {11, 7, 1});
}

TEST(CombineMeshesTest, SubMeshesMergeOrStayApartAsAsked) {
    Mesh twoPart = triangle();
    ASSERT_TRUE(twoPart.setTriangles({2, 1, 0}, 1));
    const Mesh plain = triangle();
    // An instance that names no sub-mesh brings all of its mesh's sub-meshes, while a number, as
    // below, picks one.
    const CombineInstance all[] = {{&twoPart}, {&plain}};
    const CombineInstance onlySecond[] = {{&twoPart, Mat4(1), 1}, {&plain, Mat4(1), 0}};

    struct Case {
        const char* name;
        std::span<const CombineInstance> instances;
        bool merge;
        // One inner list per sub-mesh of the result. Plain's indices start at 3 even when only
        // part of twoPart is drawn, since all its vertices are copied.
        std::vector<std::vector<uint32_t>> expected;
    } cases[] = {
        {"merged", all, true, {{0, 1, 2, 2, 1, 0, 3, 4, 5}}},
        {"kept apart", all, false, {{0, 1, 2}, {2, 1, 0}, {3, 4, 5}}},
        {"one sub-mesh each, kept apart", onlySecond, false, {{2, 1, 0}, {3, 4, 5}}},
        {"one sub-mesh each, merged", onlySecond, true, {{2, 1, 0, 3, 4, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh out;
        combineMeshes(out, c.instances, c.merge);
        EXPECT_EQ(out.vertexCount(), 6u);  // every vertex comes along, used or not
        ASSERT_EQ(out.subMeshCount(), static_cast<int>(c.expected.size()));
        for (size_t s = 0; s < c.expected.size(); ++s) EXPECT_EQ(out.triangles(static_cast<int>(s)), c.expected[s]);
    }
}

TEST(CombineMeshesTest, FillsInMissingAttributesAndSkipsWhatIsNotThere) {
    const Mesh textured = triangle();
    Mesh bare;
    bare.setVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    bare.setTriangles({0, 1, 2});
    const CombineInstance parts[] = {{&bare}, {nullptr}, {&textured, Mat4(1), 4}, {&textured}};
    Mesh out;
    combineMeshes(out, parts);
    // Three vertices each from bare and from both uses of textured; the null entry adds none.
    // Vertices 3 to 5 belong to the instance without triangles, which is why the last one's
    // indices begin at 6.
    ASSERT_EQ(out.vertexCount(), 9u);
    ASSERT_EQ(out.uv().size(), 9u);
    // Since textured has uvs and colours, the result needs them for every vertex, and bare's are
    // filled in with the origin and white.
    EXPECT_EQ(out.uv()[0], Vec2(0));
    EXPECT_EQ(out.colors()[1], Color::white());
    // The instance asking for a missing sub-mesh brings its vertices but no triangles.
    EXPECT_EQ(out.triangles(), (std::vector<uint32_t>{0, 1, 2, 6, 7, 8}));

    // Combining nothing empties the destination instead of leaving its old triangle behind.
    Mesh stays = triangle();
    combineMeshes(stays, {});
    EXPECT_EQ(stays.vertexCount(), 0u);
    EXPECT_EQ(stays.subMeshCount(), 1);
}

}  // namespace
}  // namespace rt
