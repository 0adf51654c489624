#pragma once
// Hands a controller the parts of its scene, checked. A builder names what it makes; the
// controller's builder then lists, in one place, which object each field takes:
//
//   kit::wire(scene, game, {{"InGameCanvas", &_TheGame::InGameCanvas},
//                           {"FlashToggle/On", &_TheGame::flashImg},
//                           {"ClickSound", &_TheGame::audSrc}});
//
// A path's first name is an object anywhere in the scene (or in the tree of `root`) that no
// other object there bears; the rest walks down its children by name. Inactive objects count. A
// field takes the object's ObjectId, the object itself (GameObject*), or its component of the
// field's type (T*). A part that is missing, a first name borne by several objects, or an object
// without the wanted component is logged as an error naming the controller and the path, and
// leaves the field as it was: the scene lint and the scene tests fail on it. Build time only (it
// walks the scene).
#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/core/component.h"
#include "runtime/core/game_object.h"
#include "runtime/core/object_id.h"

namespace rt {
class Scene;
}

namespace content::kit {

class PartFinder {
public:
    // `owner` names who asks, for the log; without `root` the whole scene is searched.
    PartFinder(rt::Scene& scene, std::string owner, rt::GameObject* root = nullptr)
        : scene_(scene), owner_(std::move(owner)), root_(root) {}
    // Null (logged) when the path leads nowhere or its first name is not unique.
    rt::GameObject* find(std::string_view path) const;

private:
    rt::Scene& scene_;
    std::string owner_;
    rt::GameObject* root_;
};

// The object at `path` below `parent` (children by name, inactive ones included); when there is
// none, logged as an error and `parent` itself, so a builder goes on and the fault shows.
rt::GameObject& child(rt::GameObject& parent, std::string_view path);

inline bool takePart(rt::ObjectId& field, rt::GameObject& object) {
    field = object.id();
    return true;
}
inline bool takePart(rt::GameObject*& field, rt::GameObject& object) {
    field = &object;
    return true;
}
template <std::derived_from<rt::Component> T> bool takePart(T*& field, rt::GameObject& object) {
    T* found = object.getComponent<T>();
    if (found) field = found;
    return found != nullptr;
}

template <typename C> class Part {
public:
    template <typename F>
    Part(std::string_view path, F C::*field)
        : path_(path), take_([field](C& controller, rt::GameObject& object) { return takePart(controller.*field, object); }) {}
    std::string_view path() const { return path_; }
    bool take(C& controller, rt::GameObject& object) const { return take_(controller, object); }

private:
    std::string path_;
    std::function<bool(C&, rt::GameObject&)> take_;
};

void logMissingComponent(std::string_view owner, const rt::GameObject& object, std::string_view path);

// Fills every listed field; false when any part was missing (each one logged).
template <typename C>
bool wire(rt::Scene& scene, C& controller, std::initializer_list<Part<C>> parts, rt::GameObject* root = nullptr) {
    std::string owner;
    if constexpr (std::derived_from<C, rt::Component>) owner = controller.gameObject().name();
    const PartFinder finder(scene, owner, root);
    bool whole = true;
    for (const Part<C>& part : parts) {
        rt::GameObject* object = finder.find(part.path());
        if (object && part.take(controller, *object)) continue;
        if (object) logMissingComponent(owner, *object, part.path());
        whole = false;
    }
    return whole;
}

}  // namespace content::kit
