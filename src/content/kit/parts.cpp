/*
 * Resolves part paths in two stages: the first name is searched through one tree or all the
 * scene's roots, and the rest is walked down from the single object that bears it. The search
 * gathers every match instead of stopping at the first, which is how a shared name is told from a
 * unique one. A failed find logs who asked and for which path.
 */
#include "content/kit/parts.h"

#include <vector>

#include "runtime/core/log.h"
#include "runtime/core/scene.h"

namespace content::kit {
namespace {

void collectNamed(rt::Transform& at, std::string_view name, std::vector<rt::GameObject*>& out) {
    rt::GameObject& object = at.gameObject();
    // A destroyed object is skipped with everything below it, so its name does not clash with that
    // of a live one.
    if (object.destroyed()) return;
    if (object.name() == name) out.push_back(&object);
    for (rt::Transform* child : at.children()) collectNamed(*child, name, out);
}

}  // namespace

rt::GameObject* PartFinder::find(std::string_view path) const {
    const auto slash = path.find('/');
    // Without a slash, npos makes this the whole path; "FlashToggle/On" gives the head FlashToggle
    // and leaves On for the walk below.
    const std::string_view head = path.substr(0, slash);
    std::vector<rt::GameObject*> named;
    if (root_) {
        collectNamed(root_->transform(), head, named);
    } else {
        for (rt::Transform* top : scene_.roots()) collectNamed(*top, head, named);
    }
    const std::string where = root_ ? "below '" + root_->name() + "'" : "in scene '" + scene_.name() + "'";
    if (named.empty()) {
        rt::logError("'", owner_, "' wants the part '", path, "': no object named '", head, "' ", where);
        return nullptr;
    }
    if (named.size() > 1) {
        rt::logError("'", owner_, "' wants the part '", path, "': ", named.size(), " objects are named '", head, "' ",
                     where, "; give the path from a name of its own");
        return nullptr;
    }
    if (slash == std::string_view::npos) return named.front();
    rt::Transform* found = named.front()->transform().find(path.substr(slash + 1));
    if (!found) {
        rt::logError("'", owner_, "' wants the part '", path, "': '", head, "' has no '", path.substr(slash + 1), "'");
        return nullptr;
    }
    return &found->gameObject();
}

rt::GameObject& child(rt::GameObject& parent, std::string_view path) {
    if (rt::Transform* found = parent.transform().find(path)) return found->gameObject();
    rt::logError("the builder wants '", path, "' below '", parent.name(), "', which has none");
    return parent;
}

void logMissingComponent(std::string_view owner, const rt::GameObject& object, std::string_view path) {
    rt::logError("'", owner, "' wants the part '", path, "': '", object.name(),
                 "' has not the component its field takes");
}

}  // namespace content::kit
