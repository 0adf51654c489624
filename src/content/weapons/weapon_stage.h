#pragma once
// The weapon stage of the main scene, built from data:
//   - the template "ToyInst": the stage (_toyInst and the keys) with its four toggles "vibrate",
//     "auto", "flash" and "build" on the bench's right, its counters at the lower left;
//   - one template per weapon, under the carousel's template name for its position;
//   - the overlay on the stage's canvas: the bullet counter "BulletsText", the hint and the list
//     of keys "KeysHelp" that H shows.
// Register the templates once per App, before the main scene builds; build the overlay inside
// the main scene's build, after its InGameCanvas.
#include "runtime/core/object_id.h"

namespace rt {
class App;
class Scene;
}  // namespace rt

namespace content {

void registerWeaponStage(rt::App& app);
void buildWeaponHud(rt::Scene& scene, rt::ObjectId inGameCanvas);

}  // namespace content
