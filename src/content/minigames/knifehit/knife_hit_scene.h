#pragma once
// Builds "KnifeHit": the turning target, the spot where a knife waits, the knife templates (one to
// throw, one stuck from the start), the level list, the praise panel, the knives-left counter and
// stage, the menus of the mini-game frame, the sounds, and the controller that carries
// KnifeMainScript.
namespace rt {
class Scene;
}

namespace content {

void buildKnifeHitScene(rt::Scene& scene);

}  // namespace content
