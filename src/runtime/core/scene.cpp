/*
 * Owns the game objects in reusable slots and takes their components through waking, starting, the
 * per-frame passes and destruction. Components attached during a build wait in pendingWake_ until
 * the outermost scope closes; waking puts them in pendingStart_, and runStarts marks them started,
 * which the update passes require. The destroy calls only mark and queue, and sweepDestroyed later
 * runs the closing hooks and frees the memory. Until then pointers stay usable, and afterwards an
 * old ObjectId resolves to null because its slot's generation has moved on.
 */
#include "runtime/core/scene.h"

#include <algorithm>

#include "runtime/core/app.h"
#include "runtime/core/component.h"
#include "runtime/core/log.h"

namespace rt {

Scene::Scene(App& app) : app_(app) {}

Scene::~Scene() {
    // Tear down without hooks: the App is going away.
    for (Slot& s : slots_) {
        if (!s.object) continue;
        for (auto& c : s.object->components_) {
            // Uses the App's sequences and delayed calls, so both must still exist when the scene
            // is destroyed.
            app_.sequences().stopAll(*c);
            app_.delayedCalls().cancelAll(*c);
        }
    }
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        // The slot freed last is reused first, so slot order is not creation order.
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    // The object lives on the heap, so references to it survive slots_ growing. The slot's current
    // generation goes into the id and tells it from earlier occupants.
    slot.object = std::make_unique<GameObject>(*this, ObjectId{index, slot.generation}, std::move(name));
    ++objectCount_;
    GameObject& object = *slot.object;
    roots_.push_back(&object.transform());
    if (parent) object.transform().setParent(parent, false);
    // Queued at creation, so objects made in this build wake in creation order, whichever gets a
    // component first.
    if (building()) pendingWake_.push_back(object.id());
    return object;
}

GameObject* Scene::instantiate(std::string_view templateName, Transform* parent) {
    GameObject* root = nullptr;
    {
        // The inner block closes the scope before the return: unless an outer scope is open,
        // active components have been woken when the caller gets the root. The result is null if
        // the template builds nothing.
        BuildScope scope(*this);
        root = app_.templates().build(templateName, *this, parent);
        if (root) root->setName(std::string(templateName) + "(Clone)");
    }
    return root;
}

GameObject* Scene::instantiate(std::string_view templateName, Vec3 position, Quat rotation, Transform* parent) {
    GameObject* root = nullptr;
    {
        BuildScope scope(*this);
        root = app_.templates().build(templateName, *this, parent);
        if (root) {
            root->setName(std::string(templateName) + "(Clone)");
            // Placed while the scope is still open, so the awake hooks already see the final
            // position and rotation.
            root->transform().setPosition(position);
            root->transform().setRotation(rotation);
        }
    }
    return root;
}

void Scene::closeBuildScope() {
    // Only the outermost scope wakes anything: closing an inner one takes the depth from 2 to 1
    // and returns.
    if (--buildDepth_ > 0) return;
    // Waking may build more (outside any scope now): take the list first.
    std::vector<ObjectId> toWake;
    toWake.swap(pendingWake_);
    for (ObjectId id : toWake) {
        GameObject* object = resolve(id);
        // An earlier hook may have deactivated this object. Inactive objects are left asleep, and
        // setHierarchyActive wakes them when they are activated.
        if (!object || !object->activeInHierarchy()) continue;
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            // A component added by an awake hook here is woken at once by onAttached, and this
            // test keeps it from waking twice.
            if (!c.awoken_) wake(c);
        }
    }
}

void Scene::onAttached(Component& c) {
    // The stored index lets releaseComponent clear this entry without searching live_.
    c.liveIndex_ = static_cast<int>(live_.size());
    live_.push_back(&c);
    if (building()) {
        GameObject& object = c.gameObject();
        if (std::find(pendingWake_.begin(), pendingWake_.end(), object.id()) == pendingWake_.end())
            pendingWake_.push_back(object.id());
        return;
    }
    // On an inactive object the component sleeps until setHierarchyActive turns the object on.
    if (c.gameObject().activeInHierarchy()) wake(c);
}

void Scene::wake(Component& c) {
    // Set before the hooks run, so that activation changes made inside awake do not wake the
    // component again.
    c.awoken_ = true;
    c.wakeFrame_ = app_.clock().frameCount();
    pendingStart_.push_back(&c);
    ComponentHooks::awake(c);
    // Checked after awake, which may itself have disabled or destroyed the component or
    // deactivated its object.
    if (c.enabled_ && c.gameObject().activeInHierarchy() && !c.destroyed_) ComponentHooks::onEnable(c);
}

void Scene::setHierarchyActive(GameObject& object, bool active) {
    if (object.activeInHierarchy_ == active) return;
    object.activeInHierarchy_ = active;
    // Index loop: a hook may add components to this object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyed_) continue;
        if (active) {
            // Awake runs once in a component's life; later activations send only onEnable.
            if (c.awoken_) {
                if (c.enabled_) ComponentHooks::onEnable(c);
            } else if (building()) {
                // Woken when the scope closes, with the rest of what is being built.
                if (std::find(pendingWake_.begin(), pendingWake_.end(), object.id()) == pendingWake_.end())
                    pendingWake_.push_back(object.id());
            } else {
                wake(c);
            }
        } else if (c.awoken_) {
            // Deactivation stops running sequences, but delayed calls are not cancelled here.
            app_.sequences().stopAll(c);
            if (c.enabled_) ComponentHooks::onDisable(c);
        }
    }
    for (Transform* child : object.transform().children()) {
        GameObject& go = child->gameObject();
        // A child switched off by itself is already inactive in the hierarchy and stays so,
        // whatever its parent does.
        if (go.activeSelf_) setHierarchyActive(go, active);
    }
}

void Scene::destroy(GameObject& object, double delaySeconds) {
    if (object.destroyed_) return;
    if (delaySeconds > 0) {
        // The object is not marked yet, so it lives on normally and can still be destroyed sooner.
        // With the clock at 10 and a delay of 2.5, it goes in the first sweep at 12.5 or later.
        delayedDestroys_.push_back({object.id(), app_.clock().time() + delaySeconds});
        return;
    }
    // The mark makes repeated calls harmless. The object still resolves until the sweep frees it.
    object.destroyed_ = true;
    destroyQueue_.push_back(object.id());
}

void Scene::destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    componentDestroyQueue_.push_back(&component);
}

void Scene::dontDestroyOnLoad(GameObject& object) {
    Transform& root = object.transform().root();
    if (&root != &object.transform())
        logWarning("'", object.name(), "' is kept across loads with its root '", root.gameObject().name(), "'");
    // The flag goes on the root because clearForLoad looks at roots alone.
    root.gameObject().persistent_ = true;
}

GameObject* Scene::resolve(ObjectId id) const {
    if (!id.valid() || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    // If slot 4 is freed at generation 1 it moves to 2, so the id {4, 1} gives null even after the
    // slot is reused.
    return s.generation == id.generation ? s.object.get() : nullptr;
}

GameObject* Scene::find(std::string_view name) const {
    // Returns the first match in slot order, which need not be the oldest object.
    for (const Slot& s : slots_)
        if (s.object && s.object->activeInHierarchy() && s.object->name() == name) return s.object.get();
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (const Slot& s : slots_)
        if (s.object && s.object->activeInHierarchy() && s.object->tag() == tag) return s.object.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const Slot& s : slots_)
        if (s.object && s.object->activeInHierarchy() && s.object->tag() == tag) out.push_back(s.object.get());
    return out;
}

int Scene::countActiveNamed(std::string_view name) const {
    int n = 0;
    for (const Slot& s : slots_)
        if (s.object && s.object->activeInHierarchy() && s.object->name() == name) ++n;
    return n;
}

// --- the frame ---------------------------------------------------------------------------------

void Scene::runStarts() {
    const uint64_t frame = app_.clock().frameCount();
    // Start hooks may append to the list, so this pass covers only the entries present now.
    // Survivors are packed to the front in place; kept never passes i, so no unread entry is
    // overwritten.
    const size_t count = pendingStart_.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* c = pendingStart_[i];
        // releaseComponent leaves null where a released component stood.
        if (!c) continue;
        // A component starts in a later frame than it woke: one woken in frame 7 starts in frame 8
        // at the earliest.
        if (!c->destroyed_ && c->wakeFrame_ < frame && c->isActiveAndEnabled()) {
            c->started_ = true;
            ComponentHooks::start(*c);
        } else if (!c->started_) {
            pendingStart_[kept++] = c;  // not yet: enabled or activated later
        }
    }
    // Keep what woke during this pass too.
    for (size_t i = count; i < pendingStart_.size(); ++i) pendingStart_[kept++] = pendingStart_[i];
    pendingStart_.resize(kept);
}

namespace {
// Inactive or unstarted components stay in live_ and are passed over here; null marks a released
// one.
inline bool runnable(const Component* c) { return c && c->started() && c->isActiveAndEnabled(); }
}  // namespace

void Scene::runFixedUpdates() {
    // Components attached during the pass wait for the next one. The fixed count relies on live_
    // not shrinking meanwhile, so compactLive must not run from inside a hook of this pass; the
    // other two passes need the same.
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = live_[i]; runnable(c)) ComponentHooks::fixedUpdate(*c);
}

void Scene::runUpdates() {
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = live_[i]; runnable(c)) ComponentHooks::update(*c);
}

void Scene::runLateUpdates() {
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = live_[i]; runnable(c)) ComponentHooks::lateUpdate(*c);
}

void Scene::sweepDestroyed() {
    if (!delayedDestroys_.empty()) {
        const double now = app_.clock().time();
        for (auto& d : delayedDestroys_) {
            if (d.at > now) continue;
            if (GameObject* o = resolve(d.id)) destroy(*o);
            // An emptied id marks the entry for removal below, including when its object was
            // already gone.
            d.id = {};
        }
        std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.id.valid(); });
    }
    // Hooks may destroy more: loop until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> components;
        // Working on a swapped-out list lets hooks queue more components without disturbing this
        // loop; those are handled in the next round.
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            GameObject& owner = c->gameObject();
            if (owner.destroyed_) continue;  // goes with its object
            if (c->awoken_ && c->enabled_ && owner.activeInHierarchy()) ComponentHooks::onDisable(*c);
            if (c->awoken_) ComponentHooks::onDestroy(*c);
            // Clears the scene's raw pointers to the component before the erase below frees it.
            releaseComponent(*c);
            auto& list = owner.components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::vector<ObjectId> objects;
        // Objects go after the component list, so the owners read in the loop above have not been
        // freed by this round.
        objects.swap(destroyQueue_);
        // An object queued together with its parent may already have been freed with it, and its
        // id then resolves to null.
        for (ObjectId id : objects)
            if (GameObject* o = resolve(id)) destroyNow(*o);
    }
    if (liveHasHoles_) compactLive();
}

void Scene::destroyNow(GameObject& object) {
    // The whole tree gets its onDisable hooks before the first onDestroy, and memory is freed only
    // after both walks, so hooks can still reach other objects of the tree.
    if (object.activeInHierarchy_) disableTree(object);
    destroyTree(object);
    Transform& t = object.transform();
    auto& siblings = t.siblings();
    std::erase(siblings, &t);
    t.parent_ = nullptr;
    // Free bottom-up: children first.
    std::vector<Transform*> stack{&t};
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        Transform* top = stack.back();
        stack.pop_back();
        order.push_back(&top->gameObject());
        for (Transform* child : top->children_) stack.push_back(child);
    }
    // The walk lists parents before children, so reading it backwards frees children first: for A
    // with children B and C the list is A, C, B and the freeing order B, C, A.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        // The children are freed by now, so these pointers must not be left for the transform's
        // destruction.
        o->transform_.children_.clear();
        Slot& slot = slots_[o->id().index];
        ++slot.generation;
        // Generation 0 means no object, so a counter that wraps skips it.
        if (slot.generation == 0) slot.generation = 1;
        freeSlots_.push_back(o->id().index);
        slot.object.reset();
        --objectCount_;
    }
}

void Scene::disableTree(GameObject& object) {
    object.activeInHierarchy_ = false;
    for (auto& c : object.components_) {
        app_.sequences().stopAll(*c);
        // Components already queued by destroy get their onDisable here too, since sweepDestroyed
        // leaves them to their object.
        if (c->awoken_ && c->enabled_) ComponentHooks::onDisable(*c);
    }
    for (Transform* child : object.transform().children()) {
        GameObject& go = child->gameObject();
        if (go.activeInHierarchy_) disableTree(go);
    }
}

void Scene::destroyTree(GameObject& object) {
    // Marked before the hooks, so a destroy call on this object from its own onDestroy does not
    // queue it again.
    object.destroyed_ = true;
    for (auto& c : object.components_) {
        if (c->awoken_) ComponentHooks::onDestroy(*c);
        releaseComponent(*c);
    }
    for (Transform* child : object.transform().children()) destroyTree(child->gameObject());
}

void Scene::releaseComponent(Component& c) {
    c.destroyed_ = true;
    app_.sequences().stopAll(c);
    app_.delayedCalls().cancelAll(c);
    if (c.liveIndex_ >= 0) {
        // A null hole instead of an erase keeps the other components' liveIndex_ correct and does
        // not shift entries under a running pass.
        live_[c.liveIndex_] = nullptr;
        c.liveIndex_ = -1;
        liveHasHoles_ = true;
    }
    // Nulled rather than erased for the same reason: runStarts may be partway through this list.
    std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
    // A hook of the tree going now may have queued it: it must not be visited once freed.
    std::erase(componentDestroyQueue_, &c);
}

void Scene::compactLive() {
    size_t kept = 0;
    for (Component* c : live_) {
        if (!c) continue;
        // Packing keeps the update order, and each moved component must learn its new index or
        // releaseComponent would clear the wrong entry.
        c->liveIndex_ = static_cast<int>(kept);
        live_[kept++] = c;
    }
    live_.resize(kept);
    std::erase(pendingStart_, nullptr);
    liveHasHoles_ = false;
}

void Scene::clearForLoad(std::string name, int buildIndex) {
    std::vector<Transform*> doomed;
    for (Transform* root : roots_)
        if (!root->gameObject().persistent_) doomed.push_back(root);
    for (Transform* root : doomed) destroy(root->gameObject());
    // Sweeping at once runs the old objects' closing hooks while name_ and buildIndex_ still
    // describe the old scene. It also carries out any other destruction that is queued or due,
    // persistent objects included.
    sweepDestroyed();
    name_ = std::move(name);
    buildIndex_ = buildIndex;
}

}  // namespace rt
