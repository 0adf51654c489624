#pragma once
// "StickHerooo": the camera carrying StickHeroScript, its MiniGameFrame and a CameraFollow, with
// the sky, hills and sea as its children; a pool of three platforms ("Platform", each with
// "PlatformEnd", "Bonus" and its column), the stick ("Stick", its tip "Tip"), the hero ("Player"),
// the diamond ("Diamond"), the centre target's burst, the splash, the frame's menus and the cover
// "Pozadina".
namespace rt {
class Scene;
}

namespace content {

void buildStickHeroScene(rt::Scene& scene);

}  // namespace content
