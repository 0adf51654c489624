#pragma once
// The placement of an object: a parent, ordered children and a local position, rotation
// (quaternion) and scale. World values are derived through the parents and cached until a local
// value up the chain changes. Every GameObject owns exactly one Transform.
//
// Conventions (those of the usual 2D/3D game editors): x right, y up, z forward into the screen;
// a positive rotation around z turns counter-clockwise on screen.
#include <string_view>
#include <vector>

#include "runtime/core/math.h"

namespace rt {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(eulerDegrees(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 degrees) { setRotation(eulerDegrees(degrees)); }

    void translate(Vec3 delta) { setPosition(position() + delta); }
    // Turns by `degrees` around the local axes.
    void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * eulerDegrees(degrees)); }

    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    // With `keepWorld` the object stays where it is on screen; without, its local values are kept.
    // A null parent makes the object a root. Making an object its own ancestor is refused.
    void setParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, inactive ones included; "a/b" walks down the path.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

private:
    friend class Scene;
    void markDirty();
    std::vector<Transform*>& siblings() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{1};
    mutable bool worldDirty_ = true;
};

}  // namespace rt
