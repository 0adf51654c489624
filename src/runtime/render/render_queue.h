#pragma once
// Everything one camera's pass draws, gathered from the renderers and then put in drawing order:
//
//   1. opaque mesh draws (materials with queue <= render_queue::opaqueLast), in ascending queue;
//      inside a queue grouped by texture and state so that equal materials merge into one draw
//      call. The depth buffer decides what is in front.
//   2. everything else, sorted as one list: transparent mesh draws and the sprite batch's quads
//      (sprites, particles, trails, text; queue render_queue::transparent) by queue, then
//      sortingOrder, then farther first; equal keys keep the order they were added in.
//      Once anything in the pass has written depth, sprites are depth tested against it (so a
//      background sprite never covers a cube in front of it); they never write depth.
//
// A mesh's vertices are placed in the world when it is added (the device has no model matrix);
// its indices are read at submit, so the mesh must stay as it is until then.
//
// Memory: every buffer keeps its capacity across clear(); a steady frame allocates nothing.
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/render/material.h"
#include "runtime/core/math.h"
#include "runtime/render/render_device.h"
#include "runtime/render/sprite_batch.h"

namespace rt {

class Mesh;

class RenderQueue {
public:
    void clear();

    // Where sprite-like renderers add their quads.
    SpriteBatch& sprites() { return sprites_; }
    // The camera's world -> clip transform, so sprites apart on screen may share a draw call.
    void setViewProjection(const Mat4& viewProjection) { sprites_.setViewProjection(viewProjection); }

    // Draws sub-mesh i of `mesh` with materials[i], placed by `localToWorld`. Sub-meshes without a
    // material (or with a null one) are not drawn; extra materials are ignored. `depth` is the
    // distance from the camera along its view, world units, used to sort transparent draws.
    void addMesh(const Mesh& mesh, const Mat4& localToWorld, std::span<const MaterialPtr> materials,
                 int sortingOrder, float depth);
    // The same for a mesh whose vertices the caller placed in the world already (one for each of
    // the mesh's, kept unchanged until submit): nothing is transformed or copied here.
    void addPlacedMesh(const Mesh& mesh, std::span<const Vertex> placed, std::span<const MaterialPtr> materials,
                       int sortingOrder, float depth);

    // Places the mesh's vertices in the world: what addMesh does, for a caller that keeps them.
    static void placeVertices(const Mesh& mesh, const Mat4& localToWorld, Vertex* out);

    // Into the device's current pass, in the order above. The queue keeps its contents, so it can
    // be submitted to another pass.
    void submit(RenderDevice& device);

    size_t opaqueDrawCount() const { return opaque_.size(); }
    size_t transparentDrawCount() const { return transparent_.size(); }
    bool empty() const { return opaque_.empty() && transparent_.empty() && sprites_.empty(); }

private:
    struct MeshDraw {
        DrawItem look;  // state only; the arrays are filled in at submit
        const Vertex* placed = nullptr;  // the caller's vertices, else vertices_ from firstVertex
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        const uint32_t* indices = nullptr;
        uint32_t indexCount = 0;
        int renderQueue = render_queue::geometry;
        int sortingOrder = 0;
        float depth = 0;
        uint32_t sequence = 0;       // add order among the mesh draws
        uint32_t spritesBefore = 0;  // sprites added before it, to keep ties in add order
    };

    void addDraws(const Mesh& mesh, const Vertex* placed, uint32_t firstVertex, std::span<const MaterialPtr> materials,
                  int sortingOrder, float depth);
    void draw(RenderDevice& device, const MeshDraw& d);
    bool spriteGoesFirst(const SpriteBatch::SortKey& sprite, const MeshDraw& mesh) const;

    SpriteBatch sprites_;
    std::vector<Vertex> vertices_;
    std::vector<MeshDraw> opaque_;
    std::vector<MeshDraw> transparent_;
    uint32_t sequence_ = 0;
};

}  // namespace rt
