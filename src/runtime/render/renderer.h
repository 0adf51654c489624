#pragma once
// What draws an object: the base of sprite, mesh, text and particle renderers. The scene's
// drawing pass asks each active, enabled renderer on a layer a camera draws, whose bounds that
// camera can see, to add itself to the camera's render queue (see render_queue.h for the order:
// opaque meshes first, then everything else by sortingOrder and distance from the camera).
#include <cstdint>

#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {

class Camera;
class RenderQueue;
class SpriteBatch;

// Axis-aligned bounds, in world space unless the owner says otherwise.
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
    // Adds what it draws to `camera`'s pass. The default hands the queue's sprite batch to
    // collect(); renderers that draw meshes override this instead.
    virtual void enqueue(RenderQueue& queue, const Camera& camera) const;
    // Adds its quads to the sprite batch of `camera`'s pass (sprite-like renderers).
    virtual void collect(SpriteBatch& batch, const Camera& camera) const;

    // Whether any part of its bounds lies inside the camera's view.
    bool isVisibleFrom(const Camera& camera) const;
    // Whether `camera`'s pass shows it: active and enabled, on a layer the camera draws, and
    // visible from it.
    bool isDrawnBy(const Camera& camera) const;

    // A value that changes whenever what the renderer draws changes (its look or its placement),
    // so that a camera keeping its picture knows when to draw it again. Every value comes from
    // one counter (freshStamp), so no two renderers ever show the same one. The default takes a
    // new value at every call: a camera with such a renderer in its picture draws it every frame.
    virtual uint64_t drawStamp() const;

protected:
    // A value no stamp had before.
    static uint64_t freshStamp();

    void awake() override;
    void onDestroy() override;
};

}  // namespace rt
