/*
 * Every state change goes through apply, which stores the state, updates the checkmark, clears the
 * rest of the group and only then notifies. Group and checkmark are held as object ids and looked
 * up at each use. Membership is two-sided: the toggle names its group, and the group lists the
 * toggle.
 */
#include "runtime/ui/ui_toggle.h"

#include "runtime/core/scene.h"
#include "runtime/ui/ui_toggle_group.h"

namespace rt {

void UiToggle::setIsOn(bool on) { apply(on, true); }
void UiToggle::setIsOnWithoutNotify(bool on) { apply(on, false); }

// notify silences only this toggle; others that the group turns off still tell their own
// listeners.
void UiToggle::apply(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    showCheckmark();
    // Others go off before this one's listeners hear, so they see the group as it now stands.
    if (on)
        if (UiToggleGroup* g = group()) g->turnOthersOff(*this);
    if (notify) onValueChanged.invoke(*this, on);
}

void UiToggle::setCheckmark(GameObject& object) {
    checkmark_ = object.id();
    showCheckmark();
}

void UiToggle::showCheckmark() const {
    if (GameObject* mark = scene().resolve(checkmark_)) mark->setActive(isOn_);
}

void UiToggle::setGroup(UiToggleGroup* group) {
    if (UiToggleGroup* old = this->group()) old->leave(*this);
    group_ = group ? group->gameObject().id() : ObjectId{};
    if (!group) return;
    group->join(*this);
    if (isOn_) group->turnOthersOff(*this);
}

UiToggleGroup* UiToggle::group() const {
    GameObject* object = scene().resolve(group_);
    return object ? object->getComponent<UiToggleGroup>() : nullptr;
}

void UiToggle::tapped() {
    const UiToggleGroup* g = group();
    if (isOn_ && g && !g->allowSwitchOff) return;
    setIsOn(!isOn_);
}

}  // namespace rt
