/*
 * Looks for an enabled UI label on the object first and a world text second, then goes down
 * through the children when the object has neither.
 */
#include "app/object_text.h"

#include "runtime/core/game_object.h"
#include "runtime/render/text_mesh.h"
#include "runtime/ui/ui_text.h"

namespace app {

std::optional<std::string> ownText(const rt::GameObject& object) {
    for (const rt::UiText* text : object.getComponents<rt::UiText>())
        if (text->enabled()) return text->text;
    for (const rt::TextMesh* text : object.getComponents<rt::TextMesh>())
        if (text->enabled()) return text->text;
    return std::nullopt;
}

std::optional<std::string> shownText(const rt::GameObject& object) {
    if (auto text = ownText(object)) return text;
    for (const rt::Transform* child : object.transform().children()) {
        const rt::GameObject& below = child->gameObject();
        // An inactive child is skipped with everything below it, because the recursion does not
        // enter it.
        if (!below.activeInHierarchy()) continue;
        if (auto text = shownText(below)) return text;
    }
    return std::nullopt;
}

}  // namespace app
