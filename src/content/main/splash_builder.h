#pragma once
// Builds the splash screen and the slide menu of the main scene.
//
// The splash: a root "Splash" (carrying splashSc, its animator, its tap sound and a full-screen
// BoxCollider, so the bot's `tap-object Splash` leaves it) over scrolling hills, with the drawn
// title "Blaster Arcade", floating toy weapons, rising hexagons ("hex"), a pulsing "Tap to start"
// and the icons "ShareObj", "RateObj", "MoreObj" and "SlideMenuObj". The splash destroys itself
// once left: keep its ObjectId, not the pointer, past the build.
//
// The slide menu: a root "SlideMenu" (carrying _menu), hidden until the splash's menu icon opens
// it, with "HolderObj1".."HolderObj20" on "MenuSlide1".."MenuSlide3", "LeftObj" / "RightObj",
// "BackObj", "MenuShare" / "MenuRate" / "MenuMore", the title "Quorvo", the corner pieces and
// its hexagons ("HexParticle"). Holder N shows the carousel's picture of position N - 1.
//
// The pictures are drawn once per run into an atlas kept by a surviving root "SplashArt", so a
// splash built again (the way back to level 0) costs no drawing.
//
// Lays itself out for the main camera (orthographic, looking along +z) when it exists, else for
// a size-5 view at the origin; everything sits at z 0 and in front of it. Call inside the
// scene's build, after the camera is made.
#include <vector>

namespace rt {
class GameObject;
class Scene;
}  // namespace rt

namespace content {

struct SplashParts {
    rt::GameObject* splash = nullptr;     // root "Splash": the controller's splashObj
    rt::GameObject* slideMenu = nullptr;  // root "SlideMenu", inactive
    std::vector<rt::GameObject*> backgrounds;  // the scrolling layers (animBack), children of the two
};

SplashParts buildSplash(rt::Scene& scene);
// Has the asset cache ready the splash's atlas ahead, on its worker, while `scene` (another) shows.
void prepareSplash(rt::Scene& scene);

}  // namespace content
