#pragma once
// The weapon stage's colour effects: the ramp effect's object "ColorCorrection" (the
// ColorCorrectionRamp with its eight ramps) and the effects panel's entries "Effect0".."Effect10",
// each a swatch of the effect, its name, a check mark "Check<n>" and, on 8..10, a lock "Lock<n>". Ramps
// 0..7 call turnRampOn with their number; 8..10 call the controller's SwitchEffScripts with the
// effect's name. The panel's holder is to be tagged shell::keptTag: the way back to the
// carousel sweeps objects named with "Effect" and leaves kept ones alone. Call inside the scene's
// build, after buildColorCorrection.
namespace rt {
class GameObject;
class Transform;
class Scene;
}  // namespace rt

namespace content {
namespace kit {
class UiKit;
}

// The ramp effect under `parent`, disabled: the stage's level enables it.
rt::GameObject& buildColorCorrection(rt::Scene& scene, rt::Transform& parent);
// Fills `panel` with the eleven entries and hands their marks to the ramp effect of the scene.
void buildEffectsPanel(kit::UiKit& ui, rt::Transform& panel);

}  // namespace content
