#pragma once
// A scene object: name, tag, layer, active flag, one Transform and its components. Objects are
// made and owned by the Scene (Scene::createObject, Scene::instantiate) and destroyed through it
// (deferred to the end of the frame).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/object_id.h"
#include "runtime/core/operation.h"
#include "runtime/core/transform.h"

namespace rt {

class Component;
class Scene;

class GameObject {
public:
    GameObject(Scene& scene, ObjectId id, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return scene_; }
    ObjectId id() const { return id_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Wakes, enables or disables the components of every object below whose state changes.
    void setActive(bool active);
    bool destroyed() const { return destroyed_; }

    // Adds a component. Outside a template build it wakes at once when the object is active.
    template <typename T, typename... Args> T& addComponent(Args&&... args);
    template <typename T> T* getComponent() const;
    template <typename T> std::vector<T*> getComponents() const;
    // This object first, then its children depth-first; inactive objects only when asked.
    template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Runs the named operation on every component of this object that has it, at once. Returns
    // whether any had it. Inactive objects get no messages.
    bool sendMessage(std::string_view operation, const OpArg& arg = {});
    // The same, on this object and every active object below it.
    bool broadcastMessage(std::string_view operation, const OpArg& arg = {});

private:
    friend class Scene;
    friend class Transform;
    Component& attach(std::unique_ptr<Component> component);
    template <typename T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Scene& scene_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;  // survives scene loads (roots only)
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T, typename... Args> T& GameObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
}

template <typename T> T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T> void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().collectInChildren(out, includeInactive);
}

template <typename T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) {
        if (T* t = getComponent<T>()) return t;
    }
    for (Transform* child : transform_.children()) {
        const GameObject& go = child->gameObject();
        if (!includeInactive && !go.activeInHierarchy()) continue;
        if (T* t = go.getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
}

template <typename T> T* GameObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* found = t->gameObject().getComponent<T>()) return found;
    return nullptr;
}

}  // namespace rt
