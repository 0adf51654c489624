#pragma once
// The base of the UI controls that take presses (UiButton, UiSlider, UiToggle): an interactable
// flag, the colours that show its state on a target graphic, and the press-and-release logic of a
// tap. Its own flag and every canvas group above decide whether it is interactable.
//
// The target graphic's tint is set from the state every frame (late update) and at once when the
// state changes through a press: normal, pressed (held down over it), disabled.
#include "runtime/core/color.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {

class UiGraphic;

struct UiColors {
    Color normal = Color::white();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class UiSelectable : public Component {
public:
    bool interactable = true;
    UiColors colors;

    // The graphic tinted by the state: the first UiGraphic on `object` (default: this object's).
    void setTargetGraphic(const GameObject& object) { target_ = object.id(); }
    UiGraphic* targetGraphic() const;

    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    // Applies the current state's colour now.
    void refreshLook();

protected:
    void onEnable() override { refreshLook(); }
    void onDisable() override;
    void lateUpdate() override { refreshLook(); }

    // A tap: down on it while interactable, released with the pointer still over it (nothing
    // else of the UI on top). Calls tapped().
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    virtual void tapped() {}

    void setPressed(bool pressed);
    // Whether the UI at `screenPoint` is this object (or something that hands its presses here).
    bool isUnder(Vec2 screenPoint) const;

private:
    ObjectId target_;
    bool pressed_ = false;
    bool held_ = false;  // went down on it while interactable, not yet released
};

}  // namespace rt
