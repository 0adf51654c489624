/*
 * Places a mesh in the world, hands it with its materials to the render queue, and keeps a stamp
 * that changes when the drawn result may. With a mesh set, worldBounds, enqueue and drawStamp
 * share one kept placement: whichever first needs it after a change does the placing and the
 * others reuse it. Though const, they write mutable fields, so two threads must not call them on
 * one renderer at once.
 */
#include "runtime/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/camera.h"
#include "runtime/render/render_queue.h"

namespace rt {

namespace {

// Whether `copy` is still the very object in `slot`. Compared by owner, not by address: the weak
// pointer keeps the copy's control block alive, so a new object that reuses a freed copy's
// address is never mistaken for it.
template <typename T> bool isOwn(const std::weak_ptr<T>& copy, const std::shared_ptr<T>& slot) {
    // When neither owner comes before the other, both share one control block. The null test is
    // needed because an empty slot and an unset weak pointer would also count as equal.
    return slot && !copy.owner_before(slot) && !slot.owner_before(copy);
}

}  // namespace

Mesh& MeshRenderer::mesh() {
    if (!isOwn(ownMesh_, sharedMesh)) {
        sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
        ownMesh_ = sharedMesh;
    }
    return *sharedMesh;
}

const MaterialPtr& MeshRenderer::sharedMaterial() const {
    static const MaterialPtr none;
    return sharedMaterials.empty() ? none : sharedMaterials.front();
}

void MeshRenderer::setSharedMaterial(MaterialPtr material) {
    if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(material));
    else sharedMaterials.front() = std::move(material);
}

Material& MeshRenderer::material(int index) {
    const auto slot = static_cast<size_t>(std::max(index, 0));
    // The list grows before current is taken, since resizing would leave that reference dangling.
    // material(2) on an empty list leaves slots 0 and 1 null.
    if (sharedMaterials.size() <= slot) sharedMaterials.resize(slot + 1);
    if (ownMaterials_.size() < sharedMaterials.size()) ownMaterials_.resize(sharedMaterials.size());
    MaterialPtr& current = sharedMaterials[slot];
    if (!isOwn(ownMaterials_[slot], current)) {
        current = current ? std::make_shared<Material>(*current) : std::make_shared<Material>();
        ownMaterials_[slot] = current;
    }
    return *current;
}

bool MeshRenderer::placedIsCurrent() const {
    const std::shared_ptr<const Mesh> mesh = sharedMesh;
    // The revision alone is not enough: mesh() copies it along with the mesh, so two objects can
    // carry the same number.
    return mesh && !placedMesh_.owner_before(mesh) && !mesh.owner_before(placedMesh_) &&
           !placedMesh_.expired() && placedRevision_ == mesh->revision() &&
           placedMatrix_ == transform().localToWorld();
}

void MeshRenderer::place() const {
    const Mat4& m = transform().localToWorld();
    const Mesh& mesh = *sharedMesh;
    placed_.resize(mesh.vertexCount());
    if (!placed_.empty()) RenderQueue::placeVertices(mesh, m, placed_.data());
    if (mesh.vertexCount() == 0) {
        const Vec3 at(m[3]);
        placedBounds_ = {at, at};
    } else {
        const Bounds local = mesh.bounds();
        Bounds b{Vec3(INFINITY), Vec3(-INFINITY)};
        // The bits of i pick the corner: 5 is max x, min y, max z. All eight are needed once the
        // object turns: for a unit box at 45 degrees about z, min and max alone would give no
        // width in x.
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner{(i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                              (i & 4) ? local.max.z : local.min.z};
            const Vec3 p(m * Vec4(corner, 1));
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
        placedBounds_ = b;
    }
    placedMesh_ = sharedMesh;
    placedRevision_ = mesh.revision();
    placedMatrix_ = m;
    // Taken here, so a placing set off by worldBounds or enqueue still shows in the next
    // drawStamp, which then finds the placement current.
    stamp_ = freshStamp();
}

Bounds MeshRenderer::worldBounds() const {
    if (!sharedMesh) {
        const Vec3 at(transform().localToWorld()[3]);
        return {at, at};
    }
    if (!placedIsCurrent()) place();
    return placedBounds_;
}

void MeshRenderer::enqueue(RenderQueue& queue, const Camera& camera) const {
    if (!sharedMesh || sharedMaterials.empty()) return;
    if (!placedIsCurrent()) place();
    const Transform& eye = camera.transform();
    // Measured from the bounds' centre along the view direction, so the placing above must come
    // first; it is negative behind the camera.
    const float depth = glm::dot(placedBounds_.center() - eye.position(), eye.forward());
    queue.addPlacedMesh(*sharedMesh, placed_, sharedMaterials, sortingOrder, depth);
}

uint64_t MeshRenderer::drawStamp() const {
    bool changed = stampedMesh_ != static_cast<bool>(sharedMesh) || stampedOrder_ != sortingOrder ||
                   stampedLooks_.size() != sharedMaterials.size();
    stampedMesh_ = static_cast<bool>(sharedMesh);
    stampedOrder_ = sortingOrder;
    // Grows only when the renderer gets more materials than it ever had.
    stampedLooks_.resize(sharedMaterials.size());
    // Looks are compared by value, since a shared material can be edited without this renderer
    // being told. Swapping in one that looks the same keeps the stamp.
    for (size_t i = 0; i < sharedMaterials.size(); ++i) {
        Look look;
        if (const Material* m = sharedMaterials[i].get())
            look = {true,          m->mainTexture, m->color,      m->textureOffset,
                    m->blend,      m->depthTest,   m->depthWrite, m->renderQueue};
        if (look == stampedLooks_[i]) continue;
        stampedLooks_[i] = look;
        changed = true;
    }
    if (changed) stamp_ = freshStamp();
    // Placing takes a fresh stamp of its own.
    if (sharedMesh && !placedIsCurrent()) place();
    return stamp_;
}

}  // namespace rt
