#pragma once
// The objects of the running scene, and of the few that survive scene loads. Owns every
// GameObject; finds them by name and tag; queues destruction to the end of the frame; runs the
// component hooks for the App's frame (see component.h for the order).
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/core/game_object.h"
#include "runtime/core/math.h"

namespace rt {

class App;

class Scene {
public:
    explicit Scene(App& app);
    Scene(const Scene&) = delete;
    ~Scene();

    App& app() const { return app_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // A new empty object, active, at the parent's origin (or the world origin).
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Builds the registered template, names its root "<name>(Clone)" and wakes the tree. Returns
    // null (and logs) for an unknown template.
    GameObject* instantiate(std::string_view templateName, Transform* parent = nullptr);
    GameObject* instantiate(std::string_view templateName, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);

    // Marks for destruction at the end of this frame (after `delaySeconds` of scaled time when
    // given); until then the object still answers and can be found.
    void destroy(GameObject& object, double delaySeconds = 0);
    void destroy(Component& component);
    // Keeps a root object (and its tree) alive through scene loads.
    void dontDestroyOnLoad(GameObject& object);

    GameObject* resolve(ObjectId id) const;
    // Active objects only.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    int countActiveNamed(std::string_view name) const;
    template <typename T> T* findObjectOfType() const;
    template <typename T> std::vector<T*> findObjectsOfType() const;

    const std::vector<Transform*>& roots() const { return roots_; }
    size_t objectCount() const { return objectCount_; }

    // While a build scope is open, new objects and components are not woken; closing the last
    // scope wakes, in creation order, everything made inside that is active. Templates and scene
    // builders run inside one so that a tree wakes only once it is whole.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }
        ~BuildScope() { scene_.closeBuildScope(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    private:
        Scene& scene_;
    };
    bool building() const { return buildDepth_ > 0; }

    // Components that want to be enumerated quickly (cameras, colliders, renderers) add
    // themselves here when they wake and remove themselves when destroyed.
    template <typename T> std::vector<T*>& registry();

    // --- the App's frame -----------------------------------------------------------------
    void runStarts();
    void runFixedUpdates();
    void runUpdates();
    void runLateUpdates();
    void sweepDestroyed();
    // Destroys every object not kept across loads (at once, with their hooks) and renames the scene.
    void clearForLoad(std::string name, int buildIndex);

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    struct Slot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 1;
    };
    struct DelayedDestroy {
        ObjectId id;
        double at;
    };
    struct RegistryBase {
        virtual ~RegistryBase() = default;
    };
    template <typename T> struct Registry : RegistryBase {
        std::vector<T*> items;
    };

    void closeBuildScope();
    void wake(Component& c);
    void setHierarchyActive(GameObject& object, bool active);
    void onAttached(Component& c);
    void destroyNow(GameObject& object);
    void disableTree(GameObject& object);
    void destroyTree(GameObject& object);
    void releaseComponent(Component& c);
    void compactLive();

    App& app_;
    std::string name_;
    int buildIndex_ = -1;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    size_t objectCount_ = 0;
    std::vector<Transform*> roots_;
    std::vector<Component*> live_;          // every attached component, in attach order
    std::vector<Component*> pendingStart_;
    std::vector<ObjectId> pendingWake_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::unordered_map<std::type_index, std::unique_ptr<RegistryBase>> registries_;
    int buildDepth_ = 0;
    bool liveHasHoles_ = false;
};

template <typename T> std::vector<T*>& Scene::registry() {
    auto& slot = registries_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<Registry<T>>();
    return static_cast<Registry<T>*>(slot.get())->items;
}

template <typename T> T* Scene::findObjectOfType() const {
    for (const Slot& s : slots_)
        if (s.object && s.object->activeInHierarchy())
            if (T* t = s.object->getComponent<T>()) return t;
    return nullptr;
}

template <typename T> std::vector<T*> Scene::findObjectsOfType() const {
    std::vector<T*> out;
    for (const Slot& s : slots_)
        if (s.object && s.object->activeInHierarchy())
            for (T* t : s.object->getComponents<T>()) out.push_back(t);
    return out;
}

}  // namespace rt
