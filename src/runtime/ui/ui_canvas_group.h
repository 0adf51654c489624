#pragma once
// Fades and locks a whole UI subtree at once, as a CanvasGroup: alpha multiplies everything drawn
// below (the object included), and a group that is not interactable or does not block raycasts
// lets presses through to whatever is behind. Buttons, sliders and toggles below a
// non-interactable group show their disabled look.
#include "runtime/core/component.h"

namespace rt {

class UiCanvasGroup : public Component {
public:
    float alpha = 1;             // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether every enabled group on `object` and above it allows interaction.
    static bool allowsInteraction(const GameObject& object);
};

}  // namespace rt
