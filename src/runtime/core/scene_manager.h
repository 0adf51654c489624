#pragma once
// Scenes registered by name and build index, and their loading. A load replaces the running
// scene at the end of the frame: every object not kept across loads is destroyed, then the new
// scene's builder makes its objects, which wake at once and first run in the next frame. A
// background load advances over frames (one preparation step a frame, then waiting for the work
// the steps handed aside) up to progress 0.9 and holds there until activation is allowed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Scene;

struct SceneDef {
    std::string name;
    int buildIndex = -1;
    std::function<void(Scene&)> build;
    // Work that can be done ahead of activation (generating art, sounds), one step a frame.
    std::vector<std::function<void()>> prepare;
    // For steps that hand their work to a worker (AssetCache::prepare*): once the steps are run,
    // a background load still holds below its ready progress until this says the work is done.
    std::function<bool()> preparedAside;
};

// The handle of a background load.
class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    size_t stepsDone_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    // A second registration of a name or index replaces the first.
    void add(SceneDef def);
    const SceneDef* find(std::string_view name) const;
    const SceneDef* find(int buildIndex) const;
    // The scene with the lowest build index: the one the game starts in.
    const SceneDef* first() const;
    int count() const { return static_cast<int>(defs_.size()); }
    // The registered scenes' names, by build index.
    std::vector<std::string> names() const;

    // Queued to the end of the frame; false (and logged) for an unknown scene.
    bool load(std::string_view name);
    bool load(int buildIndex);
    // Null (and logged) for an unknown scene.
    std::shared_ptr<SceneLoad> loadInBackground(std::string_view name);

    // Advances background loads; once a frame, before the updates.
    void advance();
    // At the end of the frame: switches to a scene that is due. Returns whether it switched.
    bool applyPending(Scene& scene);

    void setSceneActivatedListener(std::function<void(const std::string&)> listener) {
        onActivated_ = std::move(listener);
    }

private:
    void activate(Scene& scene, const SceneDef& def);

    std::vector<SceneDef> defs_;
    // By name, not by pointer: registering scenes before the end of the frame moves the list.
    std::optional<std::string> pending_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::function<void(const std::string&)> onActivated_;
};

}  // namespace rt
