// See object_text.h: why this half lives apart.
#include "app/object_text.h"

#include "runtime/core/game_object.h"
#include "runtime/render/text_mesh.h"

namespace app::detail {

std::optional<std::string> worldTextOf(const rt::GameObject& object) {
    for (const rt::TextMesh* text : object.getComponents<rt::TextMesh>())
        if (text->enabled()) return text->text;
    return std::nullopt;
}

}  // namespace app::detail
