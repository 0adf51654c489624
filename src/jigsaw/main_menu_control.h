#pragma once
// The jigsaw scene's controller, play side: the hint count and its display, more hints for a
// rewarded video, the border-pieces-only option, the table background that follows the zoom, the
// finished-puzzle effect and menu, and the way out of a game (the back key saves the board and
// leaves the scene; the next visit picks it up again).
//
// The scene opens straight into a puzzle: `startPuzzle` is how its entry begins one.
//
// Object fields are scene content, filled by the builder before the tree wakes; a field left
// empty is skipped. Every public operation without arguments is bound by its own name.
#include <functional>

#include "runtime/core/component.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"
#include "runtime/render/sprite.h"

namespace rt {
class App;
class SpriteRenderer;
class UiButton;
class UiImage;
class UiText;
}  // namespace rt

namespace jigsaw {

namespace menu_keys {
inline constexpr const char* numberOfHints = "numberOfHints";
inline constexpr const char* savedData = "savedData";      // + picture index: "in place/count"
inline constexpr const char* useRotation = "useRotation";  // + picture index: 1 off, 0 on
}  // namespace menu_keys

namespace menu_tuning {
constexpr int firstHints = 3;             // hints of a first visit
constexpr int hintsPerVideo = 3;
constexpr double afterHintVideo = 0.75;   // seconds before the video's result is read
constexpr double doneEffectSeconds = 1.0; // how long the finished-puzzle effect shows
constexpr float bgScaleX = 0.3f;          // the table background per unit of zoom
constexpr float bgScaleY = 0.25f;
}  // namespace menu_tuning

class MainMenuControl : public rt::Component, public rt::SingleInstance<MainMenuControl> {
public:
    // Class-wide fields; they live as long as the App, not the controller.
    struct Statics {
        int selectedImage = 0;   // the current picture's index
        int numberOfHints = 0;
        bool useRot = false;     // the current game turns its pieces
    };
    static Statics& statics(rt::App& app);
    static Statics& statics();

    // --- scene fields ---
    rt::SpriteRenderer* bgTextureRend = nullptr;
    rt::UiText* hintsDisplay = nullptr;
    rt::ObjectId hintWatchVideoButton, watchVideoForHintsPanel, videoForHintsCompletedPanel, videoForHintsNotCompleted;
    rt::UiButton* useEdgesButton = nullptr;
    rt::ObjectId edgesToggle;  // the check mark; its visibility is the option
    rt::ObjectId puzzleDoneMenu, puzzleDoneEffect;
    rt::UiImage* puzzleDoneImgPreview = nullptr;
    // Begins a puzzle of the selected picture: the scene's entry (a saved board continues).
    std::function<void()> startPuzzle;

    void ScaleBgRend(float camScale);
    void RefreshHintsDisplay();
    void ShowWatchVideoForHints();
    void WatchVideoForHints();
    void SetEdgesButtonInteractable(bool interactable);
    void ToggleEdges();
    void ShowPuzzleDoneEffect();
    void ShowPuzzleDoneMenu();
    void ClosePuzzleDoneMenu();
    void PlayAgain();
    // Writes the board and how far it got, then leaves for the main scene.
    void SaveProgress();
    void BackButton();
    // The game view's back key: an open hint-video panel closes first.
    void GameViewBack();

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void AfterHintVideo();
    void forgetSavedGame(int picture);
    void HideDoneEffect();
    void clickSound();
    bool shown(rt::ObjectId id) const;
    void show(rt::ObjectId id, bool on);
};

}  // namespace jigsaw
