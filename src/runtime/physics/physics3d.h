#pragma once
// The small 3D physics the game needs: box colliders that rays hit (the touchable parts of the
// weapons, the stage's toggles) and bodies that fall under gravity with frozen axes (the cut
// slabs of the stacking game). Bodies do not collide with each other.
#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/render/camera.h"
#include "runtime/render/mesh.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {

class BoxCollider : public Component {
public:
    Vec3 center{0, 0, 0};  // local units
    Vec3 size{1, 1, 1};    // local units; scaled with the object
    bool isTrigger = false;
    // A flat shape inside the box, lying in the object's local x-y plane (a jigsaw piece's
    // outline, knobs and sockets): when set, a ray that meets the box hits it only where it
    // crosses that plane inside one of the mesh's triangles. Null: the whole box.
    std::shared_ptr<const Mesh> outline;

protected:
    void awake() override;
    void onDestroy() override;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vec3 point{0, 0, 0};
    float distance = 0;  // world units along the ray
    GameObject& gameObject() const { return collider->gameObject(); }
};

// The nearest active, enabled collider the ray hits within `maxDistance`, on the layers of
// `layerMask` (through the holes of an outlined one). Triggers are hit too. Of colliders equally near (faces at one depth) the one
// added last wins: the renderer, too, draws the later of two meshes that share a material and a
// depth over the earlier one, so a press takes what is seen on top.
std::optional<RaycastHit> raycast(Scene& scene, const Ray& ray, float maxDistance = 1e6f,
                                  uint32_t layerMask = 0xffffffffu);

namespace physics3d {
constexpr Vec3 defaultGravity{0, -9.81f, 0};  // world units per second squared
}

struct FreezeAxes {
    bool positionX = false, positionY = false, positionZ = false;
    bool rotationX = false, rotationY = false, rotationZ = false;
};

class Rigidbody : public Component {
public:
    Vec3 velocity{0, 0, 0};         // world units per second
    Vec3 angularVelocity{0, 0, 0};  // degrees per second around the world axes
    bool useGravity = true;
    bool isKinematic = false;       // moved by the game only
    float mass = 1;                 // kilograms
    float drag = 0;                 // 1/seconds
    FreezeAxes freeze;

    void addForce(Vec3 force);      // newtons, for the next step
    void addImpulse(Vec3 impulse);  // at once

    // One fixed step; the App calls this for every body.
    void step(float dt, Vec3 gravity);

protected:
    void awake() override;
    void onDestroy() override;

private:
    Vec3 force_{0, 0, 0};
};

}  // namespace rt
