#pragma once
// A push button: a tap on it (down and up over it while interactable) fires onClick. Its target
// graphic (default: the UiImage on its object) shows the normal, pressed and disabled colours.
//
//   auto& button = object.addComponent<UiButton>();
//   button.onClick.addCall(menuObject, "OpenShop");          // sendMessage by name
//   button.onClick.addCall(menuObject, "SelectLevel", 3);    // with an argument
//   button.onClick.addListener([] { ... });
#include "runtime/ui/ui_event.h"
#include "runtime/ui/ui_selectable.h"

namespace rt {

class UiButton : public UiSelectable {
public:
    UiEvent<> onClick;

    // Fires onClick as a tap would; nothing when not interactable.
    void click();

protected:
    void tapped() override { onClick.invoke(*this); }
};

}  // namespace rt
