#pragma once
// Draws a mesh on its object: sub-mesh i with material i, placed by the object's transform.
// Opaque materials draw depth tested before everything else of the camera's pass (a stack of 3D
// cubes beside 2D sprites); transparent ones sort with the sprites (see render_queue.h).
//
// Sharing, as in the usual component engines: `sharedMesh` and `sharedMaterials` may be shared
// by many renderers, and editing them shows on all of them. mesh() and material() first give
// this renderer a copy of its own (once; later calls return the same copy), so editing what they
// return changes this object only. Assigning a new shared mesh or material replaces the copy.
//
// The mesh is read while the frame is drawn; change it from game code (update, sequences), not
// from inside another renderer's drawing.
//
// The renderer keeps its mesh's vertices as placed in the world, and its world bounds, and
// places them again only when the mesh or the object's placement changes: a board of pieces
// at rest costs no vertex maths a frame, and only the pieces that move are placed anew.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/render/render_device.h"

#include "runtime/render/material.h"
#include "runtime/render/mesh.h"
#include "runtime/render/renderer.h"

namespace rt {

class MeshRenderer : public Renderer {
public:
    MeshPtr sharedMesh;                     // null: draws nothing
    std::vector<MaterialPtr> sharedMaterials;  // one per sub-mesh; missing ones are not drawn

    // This renderer's own copy of the mesh (an empty mesh when there was none).
    Mesh& mesh();

    // The first material, or null.
    const MaterialPtr& sharedMaterial() const;
    void setSharedMaterial(MaterialPtr material);
    // This renderer's own copy of material `index` (a default opaque one when there was none;
    // the list grows to reach it).
    Material& material(int index = 0);

    Bounds worldBounds() const override;
    void enqueue(RenderQueue& queue, const Camera& camera) const override;
    // New whenever the vertices are placed anew, a material's look or the sorting order changes.
    uint64_t drawStamp() const override;

private:
    // What a material slot draws with, as last stamped.
    struct Look {
        bool drawn = false;  // the slot has a material
        TextureId texture = TextureId::None;
        Color color;
        Vec2 textureOffset{0};
        BlendMode blend = BlendMode::Opaque;
        bool depthTest = false;
        bool depthWrite = false;
        int renderQueue = 0;
        friend bool operator==(const Look&, const Look&) = default;
    };

    // Whether the kept vertices and bounds are those of the current mesh and placement.
    bool placedIsCurrent() const;
    void place() const;

    std::weak_ptr<Mesh> ownMesh_;
    std::vector<std::weak_ptr<Material>> ownMaterials_;  // by slot

    // What was placed: the mesh object (by owner, so a new mesh at a freed one's address is not
    // taken for it), its revision and the object's local-to-world matrix.
    mutable std::weak_ptr<const Mesh> placedMesh_;
    mutable uint64_t placedRevision_ = 0;
    mutable Mat4 placedMatrix_{0.0f};
    mutable std::vector<Vertex> placed_;
    mutable Bounds placedBounds_;

    mutable uint64_t stamp_ = freshStamp();
    mutable bool stampedMesh_ = false;  // whether a mesh was there when last stamped
    mutable std::vector<Look> stampedLooks_;
    mutable int stampedOrder_ = 0;
};

}  // namespace rt
