#pragma once
// The jigsaw scene's controller. Menu side: the turning wheel of pictures (this object is the
// wheel), locked pictures and their video unlock, the piece-count panel with the rotation option,
// new and continued games, the done menu with the best time, the settings, rate and exit menus, and
// the splash. Game side: the timer, the hint count and more hints for a video, the game options
// (border pieces only, placement guide, table background, sliding preview), the spread of the loose
// pieces on big boards, and the save panel that leaves a game saved or abandoned. Interstitials are
// paced by two stored counters; the way out stores the hub flag and loads the main scene.
//
// The wheel's children "0", "1", ... are its items (a collider tagged "MenuItem" named by the
// picture's index; first child the frame sprite, whose first child is the best-time text),
// followed by four children that are not items.
//
// Object fields are scene content, filled by the builder before the tree wakes; a field left
// empty is skipped. Every public operation without arguments is bound by its own name.
#include <functional>
#include <string>
#include <vector>

#include "runtime/art/image.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"
#include "runtime/render/sprite.h"

namespace rt {
class App;
class Camera;
class SpriteRenderer;
class TextMesh;
class UiButton;
class UiImage;
class UiText;
}  // namespace rt

namespace jigsaw {

class SliderScript1;
class SlidingPreviewControl;

namespace menu_keys {
inline constexpr const char* lastWheelPoint = "lastWheelPoint";
inline constexpr const char* numberOfHints = "numberOfHints";
inline constexpr const char* unlocked = "unlocked";        // + picture index: 1 once a video opened it
inline constexpr const char* bestTime = "bestTime";        // + picture index: whole seconds
inline constexpr const char* bestTimeOfSize = "bestTimeOfSize";  // + picture + "x" + side: per board size
inline constexpr const char* savedData = "savedData";      // + picture index: "in place/count"
inline constexpr const char* savedTime = "savedTime";      // + picture index: elapsed seconds
inline constexpr const char* useRotation = "useRotation";  // + picture index: 1 off, 0 on
inline constexpr const char* useSlidingPreview = "UseSlidingPreview";  // 1 hidden, 0 shown
inline constexpr const char* currentBgID = "currentBgID";
inline constexpr const char* closePuzzleCnt = "closePuzzleCnt";
inline constexpr const char* saveProgressInterst = "saveProgressInterst";
inline constexpr const char* upaliMGames = "upaliMGames";
inline constexpr const char* soundOn = "SoundOn";      // 1: the music is off
inline constexpr const char* effectsOn = "EffectsOn";  // 1: the effect sounds are off
inline constexpr const char* rated = "rated";
inline constexpr const char* dontRateEver = "dontRateEver";
}  // namespace menu_keys

namespace menu_tuning {
constexpr int defaultWheelPoint = 22;
constexpr int firstHints = 3;              // hints of a first visit
constexpr int hintsPerVideo = 3;
constexpr double afterHintVideo = 0.75;    // seconds before the video's result is read
constexpr double afterUnlockVideo = 0.7;
constexpr double doStartDelay = 0.7;
constexpr double destroySplashDelay = 0.5;
constexpr double startSplashDelay = 0.6;
constexpr double rotateOnDelay = 0.22;
constexpr double bannerAgainDelay = 1.5;
constexpr double doneEffectSeconds = 1.0;  // how long the finished-puzzle effect shows
constexpr float snapSpeed = 5;             // of the remaining turn per second
constexpr float snapDoneDegrees = 0.05f;
constexpr float bgScaleX = 0.3f;           // the table background per unit of zoom
constexpr float bgScaleY = 0.25f;
constexpr int spreadFromSide = 8;          // boards this big and bigger offer the spread
constexpr int galleryPictureSize = 512;    // pixels of the picture saved to the gallery
}  // namespace menu_tuning

class MainMenuControl : public rt::Component, public rt::SingleInstance<MainMenuControl> {
public:
    // Class-wide fields; they live as long as the App, not the controller.
    struct Statics {
        int selectedImage = 0;   // the current picture's index
        int numberOfHints = 0;
        bool canRotate = true;   // the wheel may turn
        bool useRot = false;     // the current game turns its pieces
    };
    static Statics& statics(rt::App& app);
    static Statics& statics();

    // --- scene fields: menu ---
    rt::Camera* mainMenu = nullptr;  // the menu camera; its object is the menu's root
    rt::ObjectId menuCanvas;
    std::vector<float> points;       // the wheel's stop angles, degrees about the vertical
    rt::SpriteRef puzzleCompleteFrame, puzzleLockedFrame, puzzleUnlockedFrame;
    rt::ObjectId settingsButton;
    rt::ObjectId dificultPanel;
    SliderScript1* slider = nullptr;
    rt::UiImage* dificultyImagePreview = nullptr;
    rt::ObjectId useRotToggle;
    rt::ObjectId continuePuzzleMenu;
    rt::UiImage* continuePuzzlePreview = nullptr;
    rt::UiText* savedTimeDisplay = nullptr;
    rt::UiText* savedDataDisplay = nullptr;
    rt::ObjectId puzzleDoneMenu, puzzleDoneEffect;
    rt::UiImage* puzzleDoneImgPreview = nullptr;
    rt::UiText* puzzleDoneTimeDisplay = nullptr;  // the finished time and the best
    rt::ObjectId watchVideoPanel, watchVideoButton;
    rt::UiText* watchVideoText = nullptr;
    rt::ObjectId settingsMenu;
    rt::UiImage* soundImage = nullptr;
    rt::UiImage* effectsImage = nullptr;
    rt::SpriteRef soundOnSprite, soundOffSprite;
    rt::ObjectId rateMenu, exitMenu, splash;
    rt::UiText* bestTimesDisplay = nullptr;  // the front picture's best time of every size
    // --- scene fields: game view ---
    rt::ObjectId gameMenu;                  // the game camera's object, with the PieceGenerator
    std::vector<rt::ObjectId> gameCanvases;  // its controls, shown and hidden with it
    rt::SpriteRenderer* bgTextureRend = nullptr;
    std::vector<rt::SpriteRef> bgTextures;
    rt::ObjectId gameOptionsPanel;
    rt::UiText* currentBgDisplay = nullptr;
    rt::ObjectId edgesToggle, previewToggle;
    rt::SpriteRenderer* previewRend = nullptr;  // the placement guide
    SlidingPreviewControl* slidingPreview = nullptr;
    rt::UiText* hintsDisplay = nullptr;
    rt::ObjectId hintWatchVideoButton, watchVideoForHintsPanel, videoForHintsCompletedPanel, videoForHintsNotCompleted;
    rt::ObjectId tutorialMenu, saveProgressPanel;
    rt::UiButton* useEdgesButton = nullptr;
    rt::ObjectId spreadButton;
    rt::UiText* timerGameDisplay = nullptr;
    // The picture for the gallery, scaled to fill side × side pixels (scene content; none: as it is).
    std::function<rt::Image(const rt::Image& picture, int side)> galleryCopy;

    // --- working fields ---
    int timer = 0;  // elapsed seconds of the game
    int nextPoint = 0;
    float yLimit = 0;
    rt::Vec2 startPos{0}, currentPos{0};
    rt::Quat targetRot{1, 0, 0, 0};
    bool snap = false;
    bool pressed = false;  // a press below the limit began and has not ended
    bool splashStarted = false;
    bool isSettingsOpenedFromGame = false;
    int currentBgTexID = 0;
    int closePuzzleCnt = 0, saveProgressInterst = 0;
    std::string shareName;

    // --- menu ---
    void CheckIfCanContinue(int picture);
    void WatchVideoToUnlock();
    void ShowDificultPanel();
    void CloseDificultPanel();
    void CloseSelectDificultPanel();
    void ToggleRotation();
    void SelectPuzzle();
    void ContinuePuzzle();
    void CloseContinuePuzzleMenu();
    void ClosePuzzleDoneMenu();
    void QuitGame();
    void BackButton();
    // --- game ---
    void ShowSaveProgressMenu();
    void CloseSaveProgressMenu();
    void SaveProgress();
    void DontSaveProgress();
    void Home();
    void ShowPuzzleDoneEffect();
    void ShowPuzzleDoneMenu();
    void ScaleBgRend(float camScale);
    void RefreshHintsDisplay();
    void ShowWatchVideoForHints();
    void WatchVideoForHints();
    void SetEdgesButtonInteractable(bool interactable);
    void ToggleGameOptionsPanel();
    void ToggleEdges();
    void TogglePreview();
    void ChangeBgTexture();
    void ToggleSlidingPreview();
    void SpreadPieces();
    // The game view's back key: an open hint-video panel closes first.
    void GameViewBack();
    // --- settings, rating, sharing ---
    void ShowSettingsMenu(bool isFromGame);
    void CloseSettingsMenu();
    void ToggleAudio();
    void ToggleEffects();
    void MoveImageToGalery();
    void OpenShareMore();
    void RateApp();
    void RateLater();
    void DontRateEver();
    void ShareApp();
    void OpenMoreGames();
    void OpenPrivacyPolicy();
    void OpenSocialPage();

    // The menu's set-up after the splash (or at once without one), and the splash's end.
    void DoStart();
    void DestroySplash();
    // Whether the game view is up (a puzzle is being played).
    bool inGame() const;
    // The wheel's item of picture `n`, or null.
    rt::GameObject* item(int n) const;
    int itemCount() const;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void StartSplash();
    void pressSplash();
    void UnlockImageAfterVideo();
    void AfterHintVideo();
    void HideDoneEffect();
    void TimerTick();
    void okRotate();
    void rotateOn();
    void ugasiBanner();
    void wheelInput();
    void turnWheel();
    void tapAt(rt::Vec2 screen);
    void showItemState(int n);
    void refreshBestTimes();
    void startGame(bool isContinue);
    void StartTimer(int from);
    void showTimer();
    void showGameView(bool on);
    void applyBackground();
    void paceAdvert(const char* key, int& counter, int defaultValue);
    void interstitial();
    void askForVideo();
    void applySoundSwitches();
    void clickSound();
    bool shown(rt::ObjectId id) const;
    void show(rt::ObjectId id, bool on);
};

}  // namespace jigsaw
