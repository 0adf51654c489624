/*
 * Fetches the text anew on each enabling, so a label shown again picks up a changed STRING; the
 * message is tried only without a UiText.
 */
#include "shell/tx_loc.h"

#include "runtime/core/log.h"
#include "runtime/ui/ui_text.h"
#include "shell/text_manager.h"

namespace shell {

void tx_LOC::onEnable() {
    const std::string text = TextManager::GetText(STRING);
    if (auto* label = getComponent<rt::UiText>()) {
        label->text = text;
        return;
    }
    if (!gameObject().sendMessage("SetText", text))
        rt::logWarning("tx_LOC on '", gameObject().name(), "': no text component to show '", STRING, "'");
}

}  // namespace shell
