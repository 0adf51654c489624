/*
 * Climbs from the object to the top of its hierarchy and refuses at the first enabled,
 * non-interactable group; disabled groups are ignored.
 */
#include "runtime/ui/ui_canvas_group.h"

namespace rt {

bool UiCanvasGroup::allowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (const auto* group = dynamic_cast<const UiCanvasGroup*>(c.get()))
                if (group->enabled() && !group->interactable) return false;
    return true;
}

}  // namespace rt
