#pragma once
// The weapon stage as it stands until the real stage arrives: the template "ToyInst" (its copy
// is named "ToyInst(Clone)", the name the host answers the camera permission to) and the
// workbench card "WeaponPlaceholder" that it spawns for a position whose weapon template is not
// registered yet. The card shows the weapon's picture, its name and "coming soon"; the back
// button of the main scene's InGameCanvas leads back to the carousel.
//
// The stage keeps the switch duties the settings panel relies on: the flash switch with its
// camera permission ("provereZaFlash", "AskForCameraPremission", "GivePremissionToCameraFromAS",
// stored in "FlashUkljucen"), the vibration mark kept in step, and "destroyResidue".
//
// Register both templates once per App with registerStagePlaceholder.
#include <string>

#include "runtime/core/component.h"
#include "runtime/core/singleton.h"

namespace rt {
class App;
}

namespace content {

namespace stage_placeholder_names {
inline constexpr const char* stageTemplate = "ToyInst";
inline constexpr const char* weaponTemplate = "WeaponPlaceholder";
inline constexpr const char* flashKey = "FlashUkljucen";
}  // namespace stage_placeholder_names

namespace stage_placeholder_tuning {
constexpr double flashCheckDelay = 0.3;  // seconds after the stage wakes
}

class StagePlaceholder : public rt::Component, public rt::SingleInstance<StagePlaceholder> {
public:
    struct Statics {
        int FlashTurnedOn = 0;  // mirrors "FlashUkljucen"
        bool hasCameraPremission = false;
    };
    static Statics& statics(rt::App& app);

    // The template it spawns for the chosen weapon (ToyInt - 1): the roster's own when it is
    // registered, else the workbench card.
    static std::string weaponTemplateFor(rt::App& app, int position);

    void provereZaFlash();
    void AskForCameraPremission();
    void GivePremissionToCameraFromAS(const std::string& itsBool);
    void destroyResidue();

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    void showFlash(bool on);
};

void registerStagePlaceholder(rt::App& app);

}  // namespace content
