#pragma once
// Triangle meshes: per-vertex positions, colours and texture coordinates, and sub-meshes (lists of
// triangle indices), each drawn with its own material by a MeshRenderer.
//
// Contract:
// - Colours and uvs are either empty (white, and (0, 0)) or exactly as long as the positions.
//   Setting one of another length is refused with a log line and the mesh keeps what it had.
// - Sub-mesh indices count three to a triangle and must name existing vertices; a list that does
//   not is refused (logged) and the sub-mesh keeps its triangles. Set the positions first.
// - setVertices recalculates the bounds; recalculateBounds is there for callers that want it
//   explicitly. Replacing the positions with fewer of them empties the sub-meshes that would
//   reach past the end (logged), so a mesh never holds indices it cannot draw.
//
// Positions are in the mesh's local units (the object's), y up; uvs 0..1 with (0, 0) the lower
// left of the texture.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/core/color.h"
#include "runtime/core/math.h"
#include "runtime/render/renderer.h"

namespace rt {

class Mesh {
public:
    std::string name;

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    size_t vertexCount() const { return vertices_.size(); }

    void setVertices(std::vector<Vec3> positions);
    bool setColors(std::vector<Color> colors);
    bool setUv(std::vector<Vec2> uv);

    // At least one sub-mesh always exists (it may be empty). Growing adds empty ones; shrinking
    // drops the last ones.
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void setSubMeshCount(int count);
    // Empty for an index out of range (logged).
    const std::vector<uint32_t>& triangles(int subMesh = 0) const;
    // Grows the sub-mesh count when `subMesh` is past the end. False (logged) when refused.
    bool setTriangles(std::vector<uint32_t> indices, int subMesh = 0);
    // Every sub-mesh's indices, one after another.
    size_t indexCount() const;

    // In local units; all zero for a mesh without vertices.
    const Bounds& bounds() const { return bounds_; }
    // Rises whenever the positions, colours or uvs change: what a renderer placed in the world
    // from them is still good while it stays the same (for the same mesh object).
    uint64_t revision() const { return revision_; }
    void recalculateBounds();

    // Back to no vertices and one empty sub-mesh; the name stays.
    void clear();

    // An axis-aligned box centred on the origin, 24 vertices (4 per face, so every face has its
    // own corners for uvs 0..1 and colours), one sub-mesh. Faces: +x, -x, +y, -y, +z, -z.
    static std::shared_ptr<Mesh> box(Vec3 size = {1, 1, 1});
    // A quad in the x-y plane centred on the origin, facing -z (towards the usual camera).
    static std::shared_ptr<Mesh> quad(Vec2 size = {1, 1});

private:
    std::vector<Vec3> vertices_;
    std::vector<Color> colors_;
    std::vector<Vec2> uv_;
    std::vector<std::vector<uint32_t>> subMeshes_{1};
    Bounds bounds_;
    uint64_t revision_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

// One mesh to merge: its vertices placed by `transform` (mesh local -> combined local).
struct CombineInstance {
    static constexpr int allSubMeshes = -1;
    const Mesh* mesh = nullptr;  // null instances are skipped
    Mat4 transform{1.0f};
    // Which of its sub-meshes' triangles come along; allSubMeshes takes every one. All its
    // vertices come along either way, each with its own colour and uv.
    int subMesh = allSubMeshes;
};

// Merges the instances into `out` (which is replaced; its name stays). With mergeSubMeshes every
// triangle lands in one sub-mesh; without, every sub-mesh taken from an instance becomes a
// sub-mesh of its own, in instance order, so a renderer gives each its own material. Colours and
// uvs are kept when any instance has them (white and (0, 0) stand in for instances without).
// A sub-mesh index an instance does not have is skipped with a log line.
void combineMeshes(Mesh& out, std::span<const CombineInstance> instances, bool mergeSubMeshes = true);

}  // namespace rt
