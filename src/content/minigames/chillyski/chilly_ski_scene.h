#pragma once
// The scene "ChillySki": the slope under a following camera, its snowbanks and the crevasse at
// the course's foot, the skier with its trail, the templates of the course markers, diamonds and
// score popups, and the mini-games' menus.
namespace rt {
class Scene;
}

namespace content {

void buildChillySkiScene(rt::Scene& scene);

}  // namespace content
