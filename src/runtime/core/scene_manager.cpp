/*
 * Keeps the registered scene definitions and carries out scene changes in two stages. A request
 * only records a scene name or queues a load handle; the switch itself happens in applyPending(),
 * which empties the old scene, builds the new one and then tells the listener. Background loads
 * first gain progress through advance() and become eligible once they reach the held value and
 * their handle allows activation. Definitions are looked up by name again at each stage.
 */
#include "runtime/core/scene_manager.h"

#include <algorithm>

#include "runtime/core/log.h"
#include "runtime/core/scene.h"

namespace rt {
namespace {
constexpr float heldProgress = 0.9f;  // a background load waits here for its activation
}

void SceneManager::add(SceneDef def) {
    // One call can drop two entries: with A at index 0 and B at index 1 registered, adding A at
    // index 1 removes both.
    std::erase_if(defs_, [&](const SceneDef& d) { return d.name == def.name || d.buildIndex == def.buildIndex; });
    defs_.push_back(std::move(def));
}

const SceneDef* SceneManager::find(std::string_view name) const {
    for (const auto& d : defs_)
        if (d.name == name) return &d;
    return nullptr;
}

const SceneDef* SceneManager::find(int buildIndex) const {
    for (const auto& d : defs_)
        if (d.buildIndex == buildIndex) return &d;
    return nullptr;
}

const SceneDef* SceneManager::first() const {
    const SceneDef* best = nullptr;
    for (const auto& d : defs_)
        if (!best || d.buildIndex < best->buildIndex) best = &d;
    return best;
}

std::vector<std::string> SceneManager::names() const {
    std::vector<const SceneDef*> sorted;
    for (const auto& d : defs_) sorted.push_back(&d);
    std::sort(sorted.begin(), sorted.end(), [](const SceneDef* a, const SceneDef* b) { return a->buildIndex < b->buildIndex; });
    std::vector<std::string> out;
    for (const SceneDef* d : sorted) out.push_back(d->name);
    return out;
}

bool SceneManager::load(std::string_view name) {
    const SceneDef* def = find(name);
    if (!def) {
        logError("no scene named '", name, "'");
        return false;
    }
    // A later direct load before the switch overwrites this one, so the last request wins.
    pending_ = def->name;
    return true;
}

bool SceneManager::load(int buildIndex) {
    const SceneDef* def = find(buildIndex);
    if (!def) {
        logError("no scene with build index ", buildIndex);
        return false;
    }
    pending_ = def->name;
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::loadInBackground(std::string_view name) {
    if (!find(name)) {
        logError("no scene named '", name, "'");
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->name_ = std::string(name);
    loads_.push_back(load);
    return load;
}

void SceneManager::advance() {
    for (auto& load : loads_) {
        const SceneDef* def = find(load->name_);
        if (!def || load->progress_ >= heldProgress) continue;
        if (load->stepsDone_ < def->prepare.size()) def->prepare[load->stepsDone_++]();
        // Work handed aside counts as one more step, done when it says so.
        const bool aside = static_cast<bool>(def->preparedAside);
        const size_t total = def->prepare.size() + (aside ? 1 : 0);
        // The short circuit keeps preparedAside() from being asked before every step has run. With
        // two steps and work aside, progress goes 0.3, then 0.6, or straight to 0.9 if that work
        // is already finished when the second step returns.
        const size_t done = load->stepsDone_ + (aside && load->stepsDone_ >= def->prepare.size() && def->preparedAside() ? 1 : 0);
        // Exactly the held value once all is prepared: callers compare against it.
        load->progress_ = done >= total ? heldProgress
                                        : heldProgress * static_cast<float>(done) / static_cast<float>(total);
    }
}

bool SceneManager::applyPending(Scene& scene) {
    const SceneDef* due = pending_ ? find(*pending_) : nullptr;
    // Cleared before activation, so a load requested by the new scene's builder is kept for the
    // next call.
    pending_.reset();
    // A direct load wins this frame; a ready background load then waits for the next.
    for (auto& load : loads_) {
        if (due) break;
        // A load still held back is skipped without blocking those queued after it.
        if (load->done_ || load->progress_ < heldProgress || !load->allowSceneActivation) continue;
        if (const SceneDef* def = find(load->name_)) {
            due = def;
            load->progress_ = 1;
            load->done_ = true;
            break;
        }
    }
    // Only the manager's reference goes; a caller holding the handle can still read that it is
    // done.
    std::erase_if(loads_, [](const auto& l) { return l->done_; });
    if (!due) return false;
    activate(scene, *due);
    return true;
}

void SceneManager::activate(Scene& scene, const SceneDef& def) {
    // Copy: a builder may register scenes and move the list.
    const SceneDef chosen = def;
    scene.clearForLoad(chosen.name, chosen.buildIndex);
    {
        // The scope closes before the listener is called, so the new active objects are already
        // awake by then.
        Scene::BuildScope scope(scene);
        if (chosen.build) chosen.build(scene);
    }
    logInfo("scene '", chosen.name, "' is active");
    if (onActivated_) onActivated_(chosen.name);
}

}  // namespace rt
