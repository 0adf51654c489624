#pragma once
// The weapon stage: the component of the template "ToyInst" that the main scene's controller
// spawns at menu level 2 (its copy "ToyInst(Clone)" is the name the host answers the camera
// permission to) and destroys on the way back to the carousel.
//
// When it becomes active it fits the stage to the screen's aspect and instantiates the chosen
// weapon (the carousel's template ToyInt - 1) as its child. Each frame it shows the bullet count
// (BodyControl's bulletNum, or BrMetaka for a weapon whose firearm controller publishes its own)
// on the stage and in the overlay's "BulletsText", the grenade count
// while a weapon with a grenade launcher is up, keeps the settings' vibration mark in step, and
// turns presses on its four toggles ("vibrate", "auto", "flash", "build") into the app-wide
// switches, each with its own click pitch. It owns the flash switch and its camera permission,
// stored in "FlashUkljucen", and on the way back removes the effect objects weapons left behind.
//
// Scene content (filled by the template's builder): the texts, toggles, collidingDetector and
// guiObj below, and an AudioSource on the stage's object whose clip is the toggles' click.
#include <string>

#include "runtime/core/component.h"
#include "runtime/core/singleton.h"
#include "runtime/core/object_id.h"

namespace rt {
class App;
class AudioSource;
class TextMesh;
class UiText;
}  // namespace rt

namespace weapons {

namespace toy_inst_names {
inline constexpr const char* bulletsText = "BulletsText";
inline constexpr const char* hexParticle = "HexParticle";
inline constexpr const char* lamp = "Lamp";
inline constexpr const char* optika = "Optika";
inline constexpr const char* flashKey = "FlashUkljucen";
}  // namespace toy_inst_names

namespace toy_inst_tuning {
constexpr double flashCheckDelay = 0.3;  // seconds after the stage becomes active
constexpr double settle = 0.05;          // seconds waitload waits after its one pass
constexpr float guiDepth = -1;           // world z of the overlay anchor
constexpr float hexSpeed = 5;            // playback speed of the menus' hexagons under the stage
constexpr float vibratePitch = 1.8f;
constexpr float autoPitch = 1.2f;
constexpr float flashPitch = 2.16f;
constexpr float buildPitch = 3;
constexpr double keepScaleFrom = 1.55;   // aspect from which the weapon keeps its scale
constexpr float narrowScaleX = 0.685f;   // below it: the weapon's scale is multiplied by these
constexpr float narrowScaleY = 0.7f;
}  // namespace toy_inst_tuning

// The detector's x offset for a screen aspect (width / height). The rows are tested from the top:
//   a > 1.91: 12.91; 1.7 <= a <= 1.9: 11.8; 1.55 <= a <= 1.7: 10.63; 1.28 <= a <= 1.55: 9;
//   anything else: 11.8.
// The lower bounds are compared in double precision against the single-precision aspect, the
// upper bounds in single precision, so the float nearest 1.55 lands in the row of 9.
float detectorOffset(float aspect);

class _toyInst : public rt::Component, public rt::SingleInstance<_toyInst> {
public:
    struct Statics {
        bool otherBullets = false;         // the weapon shows a grenade count
        int BrGranata = 0;                 // the grenade count to show
        int BrMetaka = 0;                  // the count the firearm controllers publish
        int FlashTurnedOn = 0;             // mirrors "FlashUkljucen": 1 = flash with each shot
        bool hasCameraPremission = false;  // the host's last answer
    };
    static Statics& statics(rt::App& app);

    // --- scene content ---
    rt::UiText* brojMetaka = nullptr;      // the overlay's "BulletsText", found when active
    rt::TextMesh* text = nullptr;          // the bullet count on the stage
    rt::TextMesh* textOthBullets = nullptr;// the grenade count on the stage
    rt::ObjectId vibrate, auto_, flash, build;  // the four toggles (`auto` is a C++ keyword)
    rt::ObjectId buildObj, buildOpt;       // the weapon's "Lamp" and "Optika", when it has them
    rt::ObjectId collidingDetector;        // moved sideways to fit the aspect
    rt::ObjectId guiObj;                   // moved to the screen's lower left corner
    rt::ObjectId autoLamp, vibrateLamp, flashLamp;  // lit while their switch is on

    // The weapon this stage instantiated, or an invalid id before.
    rt::ObjectId weapon() const { return weapon_; }

    // --- operations ---
    void provereZaFlash();
    void AskForCameraPremission();
    void GivePremissionToCameraFromAS(const std::string& itsBool);
    void buildFunc();
    void buildFunRemote();
    void destroyResidue();

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    rt::Sequence waitload();
    void showFlash(bool on);
    void click(float pitch);
    void showCount(rt::TextMesh* mesh, int count);
    void light(rt::ObjectId lamp, bool on);

    rt::AudioSource* clickSource_ = nullptr;
    rt::ObjectId weapon_;
    int shownBullets_ = -1;   // what the texts show, so they are written only on a change
    int shownGrenades_ = -1;
    bool countsOwnBullets_ = false;  // the weapon's controller publishes BrMetaka
};

}  // namespace weapons
