/*
 * Meshes become one draw record per sub-mesh, filed as opaque or transparent, and the records are
 * sorted and replayed into the device later. addMesh and addPlacedMesh differ in who holds the
 * vertices; both end in addDraws, which fills the records. submit draws the opaque list, then
 * merges the transparent list with the sorted sprites through spriteGoesFirst. Records keep
 * pointers to index arrays and to caller-placed vertices, so those must outlive the last submit
 * before clear.
 */
#include "runtime/render/render_queue.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/mesh.h"

namespace rt {

void RenderQueue::clear() {
    sprites_.clear();
    vertices_.clear();
    opaque_.clear();
    transparent_.clear();
    // Numbering can restart because no older record is left to be compared with.
    sequence_ = 0;
}

// `out` needs room for vertexCount() entries. An empty uv or colour array gives default values,
// but one that is not empty is read for every vertex and so must be at least as long as the
// positions.
void RenderQueue::placeVertices(const Mesh& mesh, const Mat4& localToWorld, Vertex* out) {
    const size_t count = mesh.vertexCount();
    const auto& positions = mesh.vertices();
    const auto& colors = mesh.colors();
    const auto& uv = mesh.uv();
    for (size_t i = 0; i < count; ++i) {
        out[i].position = Vec3(localToWorld * Vec4(positions[i], 1));
        out[i].uv = uv.empty() ? Vec2(0) : uv[i];
        out[i].color = colors.empty() ? Rgba8{} : Rgba8::from(colors[i]);
    }
}

void RenderQueue::addMesh(const Mesh& mesh, const Mat4& localToWorld, std::span<const MaterialPtr> materials,
                          int sortingOrder, float depth) {
    const size_t count = mesh.vertexCount();
    if (count == 0 || materials.empty()) return;
    // An offset is kept, not a pointer, because a later addMesh may grow vertices_ and move its
    // storage. With 4 vertices already stored, a mesh of 24 gets first = 4 and fills 4 to 27.
    const auto first = static_cast<uint32_t>(vertices_.size());
    vertices_.resize(vertices_.size() + count);
    placeVertices(mesh, localToWorld, &vertices_[first]);
    addDraws(mesh, nullptr, first, materials, sortingOrder, depth);
}

void RenderQueue::addPlacedMesh(const Mesh& mesh, std::span<const Vertex> placed, std::span<const MaterialPtr> materials,
                                int sortingOrder, float depth) {
    // Each draw takes its vertex count from the mesh, so a shorter span would be read past its
    // end; a mismatch drops the whole mesh.
    if (mesh.vertexCount() == 0 || materials.empty() || placed.size() != mesh.vertexCount()) return;
    addDraws(mesh, placed.data(), 0, materials, sortingOrder, depth);
}

void RenderQueue::addDraws(const Mesh& mesh, const Vertex* placed, uint32_t firstVertex,
                           std::span<const MaterialPtr> materials, int sortingOrder, float depth) {
    if (std::isnan(depth)) depth = 0;  // keeps the sort's ordering strict
    const int subMeshes = std::min(mesh.subMeshCount(), static_cast<int>(materials.size()));
    for (int s = 0; s < subMeshes; ++s) {
        const Material* material = materials[static_cast<size_t>(s)].get();
        const std::vector<uint32_t>& indices = mesh.triangles(s);
        if (!material || indices.empty()) continue;
        MeshDraw d;
        // State is copied out of the material, so a change to the material after this point does
        // not reach the draw already queued.
        d.look.texture = material->mainTexture;
        d.look.blend = material->blend;
        d.look.depthTest = material->depthTest;
        d.look.depthWrite = material->depthWrite;
        d.look.tint = material->color;
        d.look.uvOffset = material->textureOffset;
        d.placed = placed;
        d.firstVertex = firstVertex;
        d.vertexCount = static_cast<uint32_t>(mesh.vertexCount());
        d.indices = indices.data();
        d.indexCount = static_cast<uint32_t>(indices.size());
        d.renderQueue = material->renderQueue;
        d.sortingOrder = sortingOrder;
        d.depth = depth;
        d.sequence = sequence_++;
        // With 5 sprites in the batch this stores 5: on a full tie sprites 0 to 4 go before the
        // mesh and sprite 5 after it.
        d.spritesBefore = static_cast<uint32_t>(sprites_.size());
        (material->isTransparent() ? transparent_ : opaque_).push_back(d);
    }
}

// Compares by the same keys, in the same order, as the sort of transparent_ in submit; the merge
// there relies on both lists agreeing. At equal queue and sorting order, a sprite at depth 5 goes
// before a mesh at depth 3.
bool RenderQueue::spriteGoesFirst(const SpriteBatch::SortKey& sprite, const MeshDraw& mesh) const {
    if (render_queue::transparent != mesh.renderQueue) return render_queue::transparent < mesh.renderQueue;
    if (sprite.sortingOrder != mesh.sortingOrder) return sprite.sortingOrder < mesh.sortingOrder;
    if (sprite.depth != mesh.depth) return sprite.depth > mesh.depth;
    return sprite.index < mesh.spritesBefore;
}

void RenderQueue::draw(RenderDevice& device, const MeshDraw& d) {
    DrawItem item = d.look;
    // The address is taken only now, when vertices_ has stopped growing for this submit.
    item.vertices = d.placed ? d.placed : &vertices_[d.firstVertex];
    item.vertexCount = d.vertexCount;
    item.indices32 = d.indices;
    item.indexCount = d.indexCount;
    device.draw(item);
}

void RenderQueue::submit(RenderDevice& device) {
    // Grouping equal state lets the device merge neighbours into one draw call; the sequence as
    // the last key keeps the order deterministic without stable_sort's scratch allocation.
    std::sort(opaque_.begin(), opaque_.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
        if (a.look.texture != b.look.texture) return a.look.texture < b.look.texture;
        if (a.look.blend != b.look.blend) return a.look.blend < b.look.blend;
        if (a.look.depthTest != b.look.depthTest) return a.look.depthTest < b.look.depthTest;
        if (a.look.depthWrite != b.look.depthWrite) return a.look.depthWrite < b.look.depthWrite;
        return a.sequence < b.sequence;
    });
    std::sort(transparent_.begin(), transparent_.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Farther draws come first so that nearer ones blend over them.
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });

    // GL writes no depth for a draw that is not depth tested.
    bool depthWritten = false;
    for (const MeshDraw& d : opaque_) {
        draw(device, d);
        depthWritten = depthWritten || (d.look.depthTest && d.look.depthWrite);
    }

    sprites_.sort();
    const size_t spriteCount = sprites_.size();
    // A merge of two sorted lists: nextSprite is the first sprite not drawn yet, and each mesh is
    // preceded by the run of sprites that sort before it. With 6 sprites, one mesh after the third
    // and another after the fifth, the runs are [0, 3), [3, 5) and [5, 6).
    size_t nextSprite = 0;
    for (const MeshDraw& d : transparent_) {
        size_t end = nextSprite;
        while (end < spriteCount && spriteGoesFirst(sprites_.sortedKey(end), d)) ++end;
        sprites_.drawSorted(device, nextSprite, end, depthWritten);
        nextSprite = end;
        draw(device, d);
        // Transparent meshes can write depth too, so sprites after this mesh may be depth tested
        // where earlier ones were not.
        depthWritten = depthWritten || (d.look.depthTest && d.look.depthWrite);
    }
    sprites_.drawSorted(device, nextSprite, spriteCount, depthWritten);
}

}  // namespace rt
