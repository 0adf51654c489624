/*
 * Fires onClick from code, provided the button is active and interactable.
 */
#include "runtime/ui/ui_button.h"

namespace rt {

void UiButton::click() {
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke(*this);
}

}  // namespace rt
