#pragma once
// The scene "DropTheBall": the field with its six columns, the walls and the roof the shot
// bounces off, the floor that ends a shot, the shooter with its arrow and trail, the pool of
// numbered balls, the marker and the emitters, and the mini-games' menus.
namespace rt {
class Scene;
}

namespace content {

void buildDropTheBallScene(rt::Scene& scene);

}  // namespace content
