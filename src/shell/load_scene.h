#pragma once
// The loading screen's controller, the first scene of the app. It counts the app's starts, loads
// "mainScene" in the background with its activation held, turns the loading indicator into the
// Play button when the load is nearly done and keeps the banner hidden meanwhile. Play opens the
// gate; the gate animation's events play the door sound and then ask the host for its start-up
// ad (NewScene); the main scene opens only when the host answers (nastaviContinueIzAS).
//
// Operations by name: "playDoorSnd", "startEffects", "NewScene", "nastaviContinueIzAS",
// "OpenScene", "HideBanner".
#include <memory>

#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/scene_manager.h"

namespace rt {
class Animator;
class AudioSource;
}  // namespace rt

namespace shell {

namespace load_scene_keys {
inline constexpr const char* firstStart = "firstStart";
inline constexpr const char* upaliMGames = "upaliMGames";
inline constexpr const char* noOfStartsBanner = "noOfStartsBanner";
inline constexpr const char* adCounter = "AdCounter";
inline constexpr const char* noOfStarts = "noOfStarts";
inline constexpr const char* rated = "rated";
}  // namespace load_scene_keys

class LoadScene : public rt::Component {
public:
    rt::ObjectId PlayGO;          // the Play button, hidden until the load is ready
    rt::ObjectId continueGO;      // the loading indicator shown while the load runs
    rt::Animator* GateAnimator = nullptr;
    rt::AudioSource* audSrc = nullptr;
    rt::AudioClipPtr doorSnd;

    int AdCounter = 0;
    int noOfStarts = 0;
    int firstStart = 0;
    int noOfStartsBanner = 0;
    std::shared_ptr<rt::SceneLoad> asnc;

    void playDoorSnd();
    void startEffects();
    void NewScene();
    void nastaviContinueIzAS(const std::string& nesto);
    void OpenScene();
    void HideBanner();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    rt::Sequence loading();
    void show(rt::ObjectId id, bool on);
};

}  // namespace shell
