#pragma once
// The main scene's controller. It owns the menu level (0 splash, 1 weapon carousel, 2 weapon
// stage) and moves the scene between levels through one timed sequence, MenuWait; it spawns the
// stage (template "ToyInst", as a child of its own object) and destroys it by its name
// "ToyInst(Clone)", paces the stage-entry interstitials ("AdCounter"), answers the back key for
// every panel of the scene in one fixed order, and runs the settings panel and the effects panel
// holder.
//
// Whoever changes MenuInt sets changeMenu; the controller's next update clears it and starts
// MenuWait. The class-wide switches in Statics outlive scene loads (they live in app.shared()),
// so the weapon stage and the carousel read and write them through statics().
//
// Object fields are scene content: the builder fills them before the tree wakes. A field left
// empty is skipped. Every public operation without arguments is bound by its own name.
#include <array>
#include <functional>
#include <string>

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"

namespace rt {
class App;
class AudioSource;
class Scene;
}  // namespace rt

namespace shell {

class ColorCorrectionRamp;
class ImageEffectSwitch;
class _menu;

namespace the_game_keys {
inline constexpr const char* adCounter = "AdCounter";
inline constexpr const char* upaliMGames = "upaliMGames";
inline constexpr const char* animIsOn = "animIsOn";
inline constexpr const char* timeScaleTmp = "timeScaleTmp";
inline constexpr const char* reduceMotion = "ReduceMotion";
}  // namespace the_game_keys

// The stored "on" switches of the three switchable screen effects (1 = on).
namespace effect_keys {
inline constexpr const char* motionBlur = "MotionBlurScr";
inline constexpr const char* noise = "NoiseAScratches";
inline constexpr const char* vignette = "VignneteAndChrAberration";
}  // namespace effect_keys

namespace effect_tuning {
constexpr double rampCheckDelay = 0.02;  // seconds before the chosen effect's check mark shows
}  // namespace effect_tuning

// The tag of scene parts that the way back to the carousel must not sweep although they are named
// with "Effect" (the effects panel and its button): the sweep passes over them and all below.
inline constexpr const char* keptTag = "KeptOnReturn";

namespace the_game_tuning {
constexpr double levelSettle = 0.22;        // seconds the splash / carousel step waits first
constexpr double bannerSettle = 0.15;       // seconds before the last banner step of a level
constexpr double firstHideBanner = 0.75;    // seconds after a stage entry: banner hides again
constexpr double secondHideBanner = 2.0;    // seconds
constexpr double hubOpenDelay = 1.0;        // seconds before the hub opens after a mini-game
constexpr int interstitialEvery = 2;        // stage entries per interstitial
constexpr float settingsOffsetX = -50;      // world units the controller moves for the settings
constexpr float slowMotion = 0.15f;         // time scales of the three speed buttons
constexpr float halfSpeed = 0.5f;
}  // namespace the_game_tuning

namespace the_game_levels {
constexpr int splash = 0;
constexpr int carousel = 1;
constexpr int stage = 2;
}  // namespace the_game_levels

class _TheGame : public rt::Component, public rt::SingleInstance<_TheGame> {
public:
    // Class-wide fields; they live as long as the App (the process), not the object.
    struct Statics {
        int ToyInt = 0;            // the chosen weapon, 1-based (carousel position + 1)
        int MenuInt = 0;           // 0 splash, 1 carousel, 2 stage
        bool changeMenu = false;   // the next update starts MenuWait and clears it
        bool flashB = false;       // the camera flash fires with each shot
        bool vibrateB = false;     // the phone vibrates with each shot
        bool autoB = false;        // automatic fire on the stage
        int menuSlide = 1;         // the slide menu's page, 1..3
        bool buildBo = false;      // scope and lamp mounted
        bool buildBChanged = false;
        // The player's reduce-motion setting ("ReduceMotion"): no body shake, no flashes.
        bool reduceMotion = false;
        // The mini-game hub's "open me" flag; mirrors the stored "upaliMGames" while the hub's
        // own controller is not in the game.
        int upaliMGames = 0;
    };
    static Statics& statics(rt::App& app);
    // Of the current App, which must exist.
    static Statics& statics();

    // --- scene content ------------------------------------------------------------------------
    int AdCounter = 0;
    rt::ObjectId flashImg, vibrateImg, buildImg;  // "on" marks of the settings toggles
    rt::ObjectId reduceMotionImg;
    bool backg1 = true, backg2 = false, backg3 = false;
    bool peff0 = true, peff1 = false, peff2 = false;
    std::array<rt::ObjectId, 2> Particle_Media_Effect{};
    rt::ObjectId bgd1, bgd2, bgd3;
    rt::ObjectId MoreGames1, MoreGames2, privacy1, privacy2;
    rt::ObjectId MiniGames1, MiniGames2;
    rt::ObjectId M_Parent, Eff_Button, effPanel;
    rt::Vec3 vectorLevo{-100, 0, 10};
    rt::Vec3 vectorCentar{0, 0, 10};
    bool animIsOn = false;
    rt::ObjectId MBGO, VignetteGO, ScratchNoiseGO;
    float tmp = 1;                         // the slow-motion time scale, 1 = normal
    rt::AudioSource* audSrc = nullptr;     // the back key's and exit button's click
    rt::AudioSource* audSrcExpl = nullptr; // the explosion when a weapon is chosen
    rt::ObjectId ExitPanel, NoVideoPanel;
    rt::ObjectId InGameCanvas;             // active only at level 2
    rt::ObjectId menuObj, splashObj;
    // The splash destroys itself when the player leaves it; the way back to level 0 builds a
    // fresh one through this (set by the scene builder) and shows that.
    std::function<rt::ObjectId(rt::Scene&)> makeSplash;
    rt::ObjectId SettingsPanel;            // shown while the controller sits at settingsOffsetX
    ColorCorrectionRamp* colorCorrection = nullptr;  // enabled only at level 2
    ImageEffectSwitch* MotionBlurScr = nullptr;
    ImageEffectSwitch* NoiseAScratches = nullptr;
    ImageEffectSwitch* VignneteAndChrAberration = nullptr;
    std::string whatScript;

    // --- operations bound to buttons -----------------------------------------------------------
    void timeScale1();
    void timeScale2();
    void timeScale3();
    void MenuIntPlus();
    void MenuIntMinus();
    void SetujMGnaNulu();
    void mparentOnOff();
    void FlashFun();
    void VibrationFun();
    void BuildFun();
    // Flips the reduce-motion setting and stores it.
    void ReduceMotionFun();
    void settingsFunction();
    void settingsOff();
    void Background1();
    void Background2();
    void Background3();
    void Efekti0();
    void Efekti1();
    void Efekti2();
    void ShowExitBanner();
    void ExitGame();
    void ShowBanner();
    void HideBanner();
    void BackFunction();
    // Destroys every live object named with "Effect", except kept ones (keptTag) and theirs.
    void destroyResidue();

    // --- switchable screen effects -------------------------------------------------------------
    // Bound to the buttons of effects 8..10 with a text containing "MotionBlurScr",
    // "NoiseAScratches" or "VignneteAndChrAberration": leaves that one on alone when it is
    // unlocked (else offers its video and leaves all three off), and puts the ramp back to 0.
    void SwitchEffScripts(const std::string& effscript);
    // Disables each present switchable effect and stores it off.
    void turnOffAllScripts();
    // Disables each present switchable effect without touching the stored choices.
    void turnOffAllScripts2();
    void delayRampCheck();
    // The video about to be offered unlocks an effect; the number is the ramp's rampNo.
    void intEffToUnlock(int effInt);
    // Re-enables the stored choice: the first of "MotionBlurScr", "NoiseAScratches",
    // "VignneteAndChrAberration" stored above 0.
    void turnSelectedEff();

    // The back key's cascade; public so that a test can run one press without the input.
    void backKey();
    // Starts MenuWait for the current MenuInt (what a level change does).
    void startMenuWait();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void bindOperations();
    rt::Sequence MenuWait();
    rt::Sequence CheckEffects();
    rt::Sequence UpaliMGames1();
    void closeEffectsPanel();
    void openEffectsPanel();
    void click();
    void show(rt::ObjectId id, bool on);
    bool isActive(rt::ObjectId id) const;
    void destroyStage();
    // The splash's slide menu (the quick pick) when it is shown.
    _menu* shownQuickPick();
    void applyMark(rt::ObjectId mark, bool on);
};

}  // namespace shell
