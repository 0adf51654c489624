#pragma once
// What draws an object: the base of sprite, mesh, text and particle renderers. The scene's
// drawing pass asks each active, enabled renderer on a layer a camera draws to add itself to
// that camera's sprite batch; order is by sortingOrder, then by distance from the camera.
#include "runtime/component.h"
#include "runtime/math.h"

namespace rt {

class Camera;
class SpriteBatch;

// World-space axis-aligned bounds.
struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

class Renderer : public Component {
public:
    int sortingOrder = 0;

    virtual Bounds worldBounds() const = 0;
    // Adds what it draws to the batch of `camera`'s pass.
    virtual void collect(SpriteBatch& batch, const Camera& camera) const = 0;

    // Whether any part of its bounds lies inside the camera's view.
    bool isVisibleFrom(const Camera& camera) const;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace rt
