/*
 * Follows a press from down to release and shows it as a tint. held_ remembers that the press
 * began here while interactable; pressed_ says whether the pointer is over the control now. Each
 * change of pressed_ goes through setPressed, which recolours the graphic at once.
 */
#include "runtime/ui/ui_selectable.h"

#include "runtime/core/pointer_events.h"
#include "runtime/core/scene.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_canvas_group.h"
#include "runtime/ui/ui_graphic.h"

namespace rt {

UiGraphic* UiSelectable::targetGraphic() const {
    // An explicit target that no longer resolves yields null; it does not fall back to this
    // object.
    const GameObject* object = target_.valid() ? scene().resolve(target_) : &gameObject();
    return object ? object->getComponent<UiGraphic>() : nullptr;
}

bool UiSelectable::isInteractable() const {
    return interactable && UiCanvasGroup::allowsInteraction(gameObject());
}

void UiSelectable::refreshLook() {
    UiGraphic* graphic = targetGraphic();
    if (!graphic) return;
    const bool usable = isInteractable();
    graphic->setTint(!usable ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
}

void UiSelectable::onDisable() {
    held_ = false;
    setPressed(false);
}

void UiSelectable::setPressed(bool pressed) {
    pressed_ = pressed;
    refreshLook();
}

bool UiSelectable::isUnder(Vec2 screenPoint) const { return UiCanvas::pick(scene(), screenPoint) == &gameObject(); }

void UiSelectable::onPointerDown(const PointerEvent&) {
    held_ = isInteractable();
    setPressed(held_);
}

void UiSelectable::onDrag(const PointerEvent& e) {
    // held_ survives leaving the control, so sliding back on shows it pressed again.
    if (held_) setPressed(isUnder(e.position));
}

void UiSelectable::onPointerUp(const PointerEvent& e) {
    const bool wasHeld = held_;
    held_ = false;
    setPressed(false);
    // Interactability is checked again because it may have changed during the press. Both flags
    // are already cleared when tapped() runs.
    if (wasHeld && isInteractable() && isUnder(e.position)) tapped();
}

}  // namespace rt
