#pragma once
// What a UI element draws (the base of UiImage and UiText): a colour, whether it takes pointer
// presses, and a tint that buttons, sliders and toggles set to show their state. The canvas that
// holds it asks it to add its quads once a frame, in hierarchy order.
#include "runtime/core/color.h"
#include "runtime/core/component.h"
#include "runtime/ui/ui_rect.h"

namespace rt {

class UiMesh;

struct UiDrawContext {
    UiFrame frame;           // the element's rect and its map to screen pixels
    float alpha = 1;         // the product of the canvas groups above
    float canvasScale = 1;   // screen pixels per canvas unit
};

class UiGraphic : public Component {
public:
    Color color = Color::white();  // straight alpha
    // Whether presses inside its rect land on it (and so on the UI rather than the scene).
    bool raycastTarget = true;

    // Set by the selectable that uses this graphic; multiplies `color`.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    // colour x tint, with its alpha times `groupAlpha`.
    Color drawnColor(float groupAlpha = 1) const;

    // Adds its quads in screen pixels. Called by the canvas for active, enabled graphics.
    virtual void emit(UiMesh& mesh, const UiDrawContext& context) = 0;

private:
    Color tint_ = Color::white();
};

}  // namespace rt
