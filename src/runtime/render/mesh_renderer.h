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
#include <memory>
#include <vector>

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

private:
    std::weak_ptr<Mesh> ownMesh_;
    std::vector<std::weak_ptr<Material>> ownMaterials_;  // by slot
};

}  // namespace rt
