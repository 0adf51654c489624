#pragma once
// A screen-space overlay canvas on a root object: everything below it is UI, laid out in canvas
// units and drawn over every camera's picture (SceneRenderer draws the canvases last).
//
// Canvas units follow the screen as a CanvasScaler set to "scale with screen size" does: a
// reference resolution is what the layout was made for, and the scale is the width ratio, the
// height ratio, or a blend of the two in log space by matchWidthOrHeight (0 = width, 1 = height);
// or, with ScreenMatch::Expand, the smaller of the two ratios, so that the whole reference
// resolution fits on every screen and a screen of another shape only adds room along one side.
// With ConstantPixelSize one canvas unit is `scaleFactor` pixels.
//
// The canvas' rect is the screen's safe area (Screen::safeArea): while the host covers an edge
// (a banner), everything anchored to that edge moves out from under it, a stretched panel ends
// where the cover begins, and a centred one centres in what is left. The scale still comes from
// the whole screen, so nothing changes size when a banner comes or goes. useSafeArea = false
// gives a canvas the whole screen.
//
// Drawing order: canvases by sortingOrder (equal orders in the order they woke), inside one
// canvas the hierarchy depth first, parents before their children. A canvas on a child of
// another canvas draws on its own with its own sortingOrder and still covers the whole screen.
//
// Presses: the first canvas that wakes in an App adds the UI's pointer picker (asked before the
// 2D and 3D colliders); it finds the topmost raycast target under the point and hands the press
// to the nearest button, slider or toggle on it or above it, so a label's press reaches its
// button. A modal canvas (a popup) takes every press while it is shown: what it does not handle
// goes to its own root object, so nothing beneath it (lower canvases, the scene's colliders)
// hears a press, even where the popup draws nothing.
#include <glm/mat3x3.hpp>

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/ui/ui_rect.h"

namespace rt {

class UiMesh;

class UiCanvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatch { MatchWidthOrHeight, Expand };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatch screenMatch = ScreenMatch::MatchWidthOrHeight;
    Vec2 referenceResolution{1280, 720};  // pixels the layout was made for
    float matchWidthOrHeight = 0;         // 0..1: 0 follows the width, 1 the height (MatchWidthOrHeight)
    float scaleFactor = 1;                // pixels per canvas unit with ConstantPixelSize
    int sortingOrder = 0;                 // higher draws on top
    bool useSafeArea = true;              // false: the whole screen, under the host's banner too
    bool modal = false;                   // while shown, nothing beneath it takes a press

    // Screen pixels per canvas unit.
    float scale() const;
    // The canvas' size in canvas units: its area of the screen divided by the scale.
    Vec2 size() const;
    // The screen pixels the canvas lays out in (origin lower left): the safe area, or the screen.
    Rect area() const;
    // The root of the rect chain: origin at the area's lower-left corner, canvas units.
    UiFrame rootFrame() const;

    // Adds this canvas' elements to `mesh` (nothing when inactive or disabled).
    void collect(UiMesh& mesh);
    // Every active canvas of the scene, in drawing order.
    static void collectAll(Scene& scene, UiMesh& mesh);
    // The pixel-space projection the canvases are drawn with (screen pixels -> clip space).
    static Mat4 screenProjection(int screenWidth, int screenHeight);

    // The object a press at `screenPoint` goes to, or null when no UI is there. Skips inactive
    // objects and subtrees under a canvas group that is not interactable or does not block
    // raycasts; stops at the topmost modal canvas shown (its root when nothing of it is hit).
    static GameObject* pick(Scene& scene, Vec2 screenPoint);

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace rt
