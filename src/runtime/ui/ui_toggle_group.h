#pragma once
// Makes the toggles that join it a set of radio buttons: turning one on turns the others off.
// With allowSwitchOff a tap may also turn the one that is on off; without it a tap on it does
// nothing. Members are kept by object id, so a destroyed toggle simply drops out.
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {

class UiToggle;

class UiToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The first member that is on (in the order they joined), or null.
    UiToggle* activeToggle() const;
    bool anyTogglesOn() const { return activeToggle() != nullptr; }
    // Turns every member off (telling their listeners).
    void setAllTogglesOff();

private:
    friend class UiToggle;
    void join(const UiToggle& toggle);
    void leave(const UiToggle& toggle);
    void turnOthersOff(const UiToggle& keep);
    UiToggle* member(size_t index) const;

    std::vector<ObjectId> members_;
};

}  // namespace rt
