/*
 * Holds the ids of joined toggles in join order and turns the others off through setIsOn(false),
 * so their listeners hear of it. Lookups go through member(), so an id that no longer leads to a
 * toggle is skipped, not removed.
 */
#include "runtime/ui/ui_toggle_group.h"

#include <algorithm>

#include "runtime/core/scene.h"
#include "runtime/ui/ui_toggle.h"

namespace rt {

// A toggle counts only while it still names this group; otherwise the result is null. The index
// must be below members_.size().
UiToggle* UiToggleGroup::member(size_t index) const {
    GameObject* object = scene().resolve(members_[index]);
    UiToggle* toggle = object ? object->getComponent<UiToggle>() : nullptr;
    return toggle && toggle->group() == this ? toggle : nullptr;
}

void UiToggleGroup::join(const UiToggle& toggle) {
    const ObjectId id = toggle.gameObject().id();
    if (std::find(members_.begin(), members_.end(), id) == members_.end()) members_.push_back(id);
}

void UiToggleGroup::leave(const UiToggle& toggle) { std::erase(members_, toggle.gameObject().id()); }

UiToggle* UiToggleGroup::activeToggle() const {
    for (size_t i = 0; i < members_.size(); ++i)
        if (UiToggle* t = member(i); t && t->isOn()) return t;
    return nullptr;
}

void UiToggleGroup::setAllTogglesOff() {
    for (size_t i = 0; i < members_.size(); ++i)  // index loop: a listener may join more
        if (UiToggle* t = member(i)) t->setIsOn(false);
}

void UiToggleGroup::turnOthersOff(const UiToggle& keep) {
    for (size_t i = 0; i < members_.size(); ++i)
        if (UiToggle* t = member(i); t && t != &keep) t->setIsOn(false);
}

}  // namespace rt
