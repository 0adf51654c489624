#pragma once
// Templates: functions registered by name that build an object tree into a scene and return its
// root. Scene::instantiate runs them inside a build scope and names the root "<name>(Clone)".
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt {

class GameObject;
class Scene;
class Transform;

class Templates {
public:
    using Builder = std::function<GameObject&(Scene&, Transform* parent)>;

    // A second registration of a name replaces the first.
    void add(std::string name, Builder builder);
    bool has(std::string_view name) const;
    // Null (and a logged error) for an unknown name.
    GameObject* build(std::string_view name, Scene& scene, Transform* parent) const;

private:
    std::unordered_map<std::string, Builder> builders_;
};

}  // namespace rt
