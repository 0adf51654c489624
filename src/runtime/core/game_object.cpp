/*
 * Hands changes of activation and newly attached components to the Scene, while messages go
 * directly to the object's components and then recurse through its child transforms.
 */
#include "runtime/core/game_object.h"

#include "runtime/core/component.h"
#include "runtime/core/scene.h"

namespace rt {

GameObject::GameObject(Scene& scene, ObjectId id, std::string name)
    : scene_(scene), id_(id), name_(std::move(name)), transform_(*this) {}

// Defined here because destroying the component list needs the complete Component type.
GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* parent = transform_.parent();
    // The object's own flag is not enough: under an inactive parent the Scene is still told false.
    const bool parentActive = !parent || parent->gameObject().activeInHierarchy();
    scene_.setHierarchyActive(*this, active && parentActive);
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before the Scene is told, so the component already knows its object by then.
    c.object_ = this;
    components_.push_back(std::move(component));
    scene_.onAttached(c);
    return c;
}

bool GameObject::sendMessage(std::string_view operation, const OpArg& arg) {
    if (!activeInHierarchy_) return false;
    bool any = false;
    // Index loop: an operation may add components.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->call(operation, arg)) any = true;
    return any;
}

bool GameObject::broadcastMessage(std::string_view operation, const OpArg& arg) {
    if (!activeInHierarchy_) return false;
    bool any = sendMessage(operation, arg);
    const auto children = transform_.children();  // a receiver may re-parent
    for (Transform* child : children)
        if (child->gameObject().broadcastMessage(operation, arg)) any = true;
    return any;
}

}  // namespace rt
