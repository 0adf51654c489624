/*
 * Stores each object's placement relative to its parent and derives world values on demand.
 * Setters change local values and mark the subtree dirty; localToWorld later rebuilds the matrices
 * it needs, parents first. World setters convert through the parent and then use the local
 * setters. Rotation and scale are combined by walking the parents, outside the matrix cache.
 * Relinking goes through siblings(), which picks the parent's child list or the scene's root list
 * from parent_.
 */
#include "runtime/core/transform.h"

#include <algorithm>

#include "runtime/core/game_object.h"
#include "runtime/core/log.h"
#include "runtime/core/scene.h"

namespace rt {

// Stopping early relies on a dirty transform having no clean descendants.
void Transform::markDirty() {
    if (worldDirty_) return;  // everything below is dirty already
    worldDirty_ = true;
    for (Transform* c : children_) c->markDirty();
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    // Clearing the flag makes markDirty visit the children even if this transform was dirty
    // already.
    worldDirty_ = false;
    markDirty();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    worldDirty_ = false;
    markDirty();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    worldDirty_ = false;
    markDirty();
}

const Mat4& Transform::localToWorld() const {
    if (worldDirty_) {
        // Applied to a point right to left: scale, rotation, translation, then the parent's
        // matrix. Asking the parent first also cleans every ancestor.
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
Vec3 Transform::inverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1)); }

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

// Multiplies scales per axis and ignores rotation between levels: under a parent scaled (2, 1, 1),
// an unscaled child turned 90 degrees around z still reports (2, 1, 1).
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

std::vector<Transform*>& Transform::siblings() const {
    return parent_ ? parent_->children_ : owner_.scene().roots_;
}

// A transform counts as a child of itself, which lets setParent refuse self-parenting with the
// same test.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent && newParent->isChildOf(*this)) {
        logWarning("'", owner_.name(), "' cannot become a child of its own descendant '",
                   newParent->gameObject().name(), "'");
        return;
    }
    // World values must be read before parent_ changes, since they are derived through it.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();

    // siblings() depends on parent_, so the removal comes before the assignment and the insertion
    // after it.
    std::erase(siblings(), this);
    parent_ = newParent;
    siblings().push_back(this);
    if (newParent) owner_.persistent_ = false;

    if (keepWorld) {
        if (parent_) {
            localPosition_ = parent_->inverseTransformPoint(worldPos);
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRot);
            const Vec3 ps = parent_->lossyScale();
            // World scale 6 under a parent scale of 2 becomes local 3; an axis where the parent's
            // scale is 0 gets 0 instead of a division by zero.
            localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                               ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed without keepWorld too: the local values stay, but the world matrix now depends on
    // another parent.
    worldDirty_ = false;
    markDirty();

    // The object may change its active state with its new parent.
    const bool parentActive = !parent_ || parent_->owner_.activeInHierarchy();
    owner_.scene().setHierarchyActive(owner_, owner_.activeSelf() && parentActive);
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_.name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A failed deeper search moves on to the next child of the same name, so "a/b" can match
        // under a second "a".
        if (Transform* deeper = c->find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    const auto& list = siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::setSiblingIndex(int index) {
    auto& list = siblings();
    std::erase(list, this);
    // The index is clamped after removal and counts places among the others: moving A to 1 in A,
    // B, C gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::setAsLastSibling() { setSiblingIndex(static_cast<int>(siblings().size())); }

}  // namespace rt
