/*
 * Builds the ramp effect's object and the grid of buttons that drives it. buildColorCorrection
 * must run first, because buildEffectsPanel finds that object by name and writes the ids of its
 * check marks and locks into the ColorCorrectionRamp. Presses travel as named calls: the ramps'
 * entries call the ramp object directly, the lockable ones call the kit's controller.
 */
#include "content/main/effects_panel.h"

#include <string>

#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/ui_kit.h"
#include "content/main/effect_ramps.h"
#include "content/main/main_scene_art.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/scene.h"
#include "runtime/render/render_device.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_image.h"
#include "shell/color_correction_ramp.h"
#include "shell/the_game.h"

namespace content {
namespace {

using namespace rt;
namespace names = main_scene_art::names;
namespace numbers = shell::color_ramp_numbers;

constexpr int columns = 4;
constexpr Vec2 entrySize{112, 104};   // canvas units
constexpr Vec2 swatchSize{96, 60};
constexpr float entryGap = 8;
constexpr float firstRowY = -66;      // canvas units from the panel's top to the first row's top
// Indexed by effect number minus firstLockable, so the order has to follow effect_ramps' labels
// and swatches: blur, grain, vignette.
constexpr const char* switchNames[] = {shell::effect_keys::motionBlur, shell::effect_keys::noise,
                                       shell::effect_keys::vignette};

}  // namespace

GameObject& buildColorCorrection(Scene& scene, Transform& parent) {
    auto& object = scene.createObject("ColorCorrection", &parent);
    // Ramps are pushed in number order, so a ramp's place in textureRamps is its effect number.
    auto& ramp = object.addComponent<shell::ColorCorrectionRamp>();
    for (int i = 0; i < effect_ramps::rampCount; ++i)
        ramp.textureRamps.push_back({scene.app().graphics().createTexture(effect_ramps::image(i)),
                                     effect_ramps::byChannel(i)});
    ramp.setEnabled(false);
    return object;
}

void buildEffectsPanel(kit::UiKit& ui, Transform& panel) {
    GameObject* rampObject = ui.scene.find("ColorCorrection");
    auto* ramp = rampObject ? rampObject->getComponent<shell::ColorCorrectionRamp>() : nullptr;
    // Without the ramp effect the function logs and leaves before making any entry, so the panel
    // stays empty.
    if (!ramp) {
        logError("effects panel: no ColorCorrection in the scene to choose ramps on");
        return;
    }
    const SpriteAtlas& swatches = effect_ramps::swatchAtlas(ui.scene);
    // Both lists get a slot for every effect, so they are indexed by effect number. In
    // rampVideoBtn the slots of effects without a lock keep an empty id.
    ramp->rampCheck.assign(numbers::effects, ObjectId{});
    ramp->rampVideoBtn.assign(numbers::effects, ObjectId{});
    for (int i = 0; i < numbers::effects; ++i) {
        // Columns are centred on the panel: with a step of 120 they lie at -180, -60, 60 and 180.
        // A short last row still fills from the left.
        const float x = (float(i % columns) - (columns - 1) * 0.5f) * (entrySize.x + entryGap);
        // The integer division picks the row: entry 5 is in row 1, at -66 - 112 = -178.
        const float y = firstRowY - float(i / columns) * (entrySize.y + entryGap);
        auto& entry = ui.rect("Effect" + std::to_string(i), panel, {0.5f, 1}, {x, y}, entrySize);
        ui.sliced(ui.image(entry, names::chip), main_scene_art::chipBorder);
        auto& button = ui.pressable(entry);
        ui.picture("Swatch", entry.transform(), {0.5f, 1}, {0, -8}, swatchSize,
                   swatches.get("swatch" + std::to_string(i)));
        ui.label("Label", entry.transform(), std::string(effect_ramps::label(i)), {0.5f, 0}, {0, 6},
                 {entrySize.x, 28}, 19);
        auto& check = ui.picture("Check" + std::to_string(i), entry.transform(), {1, 1}, {-4, -4}, {32, 32},
                                 main_scene_art::artAtlas(ui.scene).get(names::check));
        check.setActive(false);
        ramp->rampCheck[size_t(i)] = check.id();
        if (i < numbers::firstLockable) {
            button.onClick.addCall(*rampObject, "turnRampOn", i);
            continue;
        }
        // With no controller in the kit the entry is still built, lock included, but gets no call
        // for its press.
        if (ui.controller) button.onClick.addCall(*ui.controller, "SwitchEffScripts",
                                                  std::string(switchNames[i - numbers::firstLockable]));
        // The lock covers the swatch; presses go through it to the entry, which offers the video.
        auto& lock = ui.rect("Lock" + std::to_string(i), entry.transform(), {0.5f, 0.5f}, {0, 0}, entrySize);
        lock.addComponent<UiImage>().color = Color{0.08f, 0.08f, 0.16f, 0.62f};
        lock.getComponent<UiImage>()->raycastTarget = false;
        ui.picture("Padlock", lock.transform(), {0.5f, 1}, {0, -12}, {48, 48}, swatches.get("lock"));
        ramp->rampVideoBtn[size_t(i)] = lock.id();
    }
}

}  // namespace content
