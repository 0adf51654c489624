#pragma once
// A localised label: whenever its object becomes active it shows TextManager::GetText(STRING)
// in the object's rt::UiText. An object without a UiText gets the text through the operation
// "SetText" instead, for text components of other kinds; with neither, a warning is logged.
// Give the object its text component before this one, or build both inside a Scene::BuildScope,
// so that the text component is there when this one wakes.
#include <string>

#include "runtime/core/component.h"

namespace shell {

class tx_LOC : public rt::Component {
public:
    explicit tx_LOC(std::string key = {}) : STRING(std::move(key)) {}

    std::string STRING;  // the key of the text it shows

protected:
    void onEnable() override;
};

}  // namespace shell
