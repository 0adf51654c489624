#pragma once
// The placement of a UI element inside its parent's rect, as RectTransforms place them: anchors
// pick a region of the parent's rect (0..1 of its width and height), sizeDelta is what the
// element adds to that region's size, anchoredPosition moves the pivot away from the anchors'
// reference point, and the pivot (0..1 of the element's own rect) is what it turns and scales
// around. Units are canvas units (see UiCanvas); the canvas is the root rect.
//
// The object's Transform adds to this: its local scale and rotation apply around the pivot (for
// pop-in and wobble animations) and its local position x, y is an extra offset in canvas units.
// An object under a canvas without a UiRect takes its parent's rect as it is.
//
// Every query works out the chain of rects from the canvas down when it is made, so it is right
// at any time in the frame, and costs a walk up the hierarchy.
#include <glm/mat3x3.hpp>

#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {

class App;
class UiCanvas;

// An element's rect in its own local units (origin at its pivot) and the 2D affine map from those
// units to screen pixels.
struct UiFrame {
    glm::mat3 toScreen{1.0f};
    Rect rect;

    // Whether a screen point lies inside the rect, rotation and scale included. A map squashed to
    // nothing (a scale of 0) contains nothing.
    bool contains(Vec2 screenPoint) const;
    // The screen point in local units; false when the map cannot be inverted.
    bool toLocal(Vec2 screenPoint, Vec2& local) const;
    // The axis-aligned bounds of the four corners in screen pixels.
    Rect screenBounds() const;
};

class UiRect : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};        // 0..1 of the parent's rect
    Vec2 anchorMax{0.5f, 0.5f};        // 0..1 of the parent's rect
    Vec2 anchoredPosition{0, 0};       // canvas units, pivot from the anchors' reference point
    Vec2 sizeDelta{100, 100};          // canvas units added to the anchors' region
    Vec2 pivot{0.5f, 0.5f};            // 0..1 of its own rect

    // --- setters in the shapes layout code thinks in ------------------------------------------
    void setAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    // Fixed size at one anchor point (anchorMin = anchorMax = anchor, pivot too unless given).
    void place(Vec2 anchor, Vec2 position, Vec2 size);
    void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt);
    // Fills the parent's rect, inset by margins in canvas units.
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // The lower-left and upper-right corners relative to their anchors, canvas units.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);

    // --- where it ends up ---------------------------------------------------------------------
    // This rect placed inside `parent`'s.
    UiFrame placeIn(const UiFrame& parent) const;
    UiFrame frame() const;
    // The rect in its own local units (origin at the pivot), as RectTransform.rect.
    Rect rect() const { return frame().rect; }
    // Bounds in screen pixels (origin bottom left) and in canvas units from the canvas' lower-left
    // corner (which the safe area may lift off the screen's).
    Rect screenRect() const { return frame().screenBounds(); }
    Rect canvasRect() const;
    bool contains(Vec2 screenPoint) const { return frame().contains(screenPoint); }
    // The canvas this element belongs to, or null.
    UiCanvas* canvas() const;

    // The frame of any object: a canvas is the whole screen, an object with a UiRect is placed in
    // its parent's frame, anything else takes its parent's. Above every canvas lies the screen in
    // pixels.
    static UiFrame frameOf(const GameObject& object);
    static UiFrame screenFrame(App& app);
};

}  // namespace rt
