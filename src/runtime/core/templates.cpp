/*
 * Keeps builder functions in a map by name and runs the requested one against a scene and parent.
 */
#include "runtime/core/templates.h"

#include "runtime/core/game_object.h"
#include "runtime/core/log.h"

namespace rt {

void Templates::add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool Templates::has(std::string_view name) const { return builders_.contains(std::string(name)); }

GameObject* Templates::build(std::string_view name, Scene& scene, Transform* parent) const {
    auto it = builders_.find(std::string(name));
    if (it == builders_.end()) {
        logError("no template named '", name, "'");
        return nullptr;
    }
    // A builder returns a reference, so a null result can only mean the lookup failed.
    return &it->second(scene, parent);
}

}  // namespace rt
