#pragma once
// Builds "SpaceShooter": deep space with its scrolling stars, the ship that carries
// SpaceShooterScript, the pools of bullets, meteors and explosions, the top and bottom edges, the
// menus of the mini-game frame with the lives counter, the sounds, and the shaking camera.
namespace rt {
class Scene;
}

namespace content {

void buildSpaceShooterScene(rt::Scene& scene);

}  // namespace content
