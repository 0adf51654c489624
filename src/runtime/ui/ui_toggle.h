#pragma once
// An on/off switch: a tap flips isOn, the checkmark object is shown while it is on and hidden
// while it is off, and onValueChanged gets the new state (operations by name get 1 or 0). In a
// UiToggleGroup, turning one on turns the others of the group off.
#include "runtime/core/object_id.h"
#include "runtime/ui/ui_event.h"
#include "runtime/ui/ui_selectable.h"

namespace rt {

class UiToggleGroup;

class UiToggle : public UiSelectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Fires onValueChanged when the state changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    // The object shown while on (activated and deactivated with the state).
    void setCheckmark(GameObject& object);
    // Joins a group (null: none). Joining while on turns the group's others off.
    void setGroup(UiToggleGroup* group);
    UiToggleGroup* group() const;

protected:
    void tapped() override;

private:
    void apply(bool on, bool notify);
    void showCheckmark() const;

    bool isOn_ = false;
    ObjectId checkmark_;
    ObjectId group_;
};

}  // namespace rt
