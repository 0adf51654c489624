#pragma once
// The splash screen (menu level 0): the animated title scene the main scene opens on. A tap that
// begins and ends on the splash itself leaves for the weapon carousel: the hexagons rush away,
// "splashExit" plays on its animator and, 1 s later, the menu level becomes 1 (counting as a
// return to the carousel for the rewarded-interstitial offer) and the splash destroys its own
// object. Its share / rate / more icons call the host ("Share", "Rate", "More") with a tap sound
// and a short grey flash; the menu icon opens the slide menu, the second way to pick a weapon.
//
// Taps are found by a ray from the main camera through the touch point against the 3D colliders;
// the hit object's name is compared with the names of the targets. The icons' colliders must lie
// nearer the camera than the splash's own full-screen collider. A press that a UI element on a
// canvas takes (a panel shown over the splash) is not the splash's.
//
// Ownership: sits on the splash root, which it destroys once the player leaves it, so others must
// keep its ObjectId, never a pointer. thisAnim and audSrc are components of the same object.
//
// Operations by name: "exitSplash", "openSlideMenu".
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class Animator;
class AudioSource;
class GameObject;
}  // namespace rt

namespace shell {

namespace splash_tuning {
constexpr double exitSeconds = 1.0;       // from the tap to menu level 1
constexpr float exitHexSpeed = 8;         // playback speed of "hex" while the splash leaves
constexpr double pressFlashSeconds = 0.15;  // an icon stays grey this long after its tap
}  // namespace splash_tuning

namespace splash_names {
inline constexpr const char* hexParticle = "HexParticle";  // the slide menu's hexagons
inline constexpr const char* hex = "hex";                  // the splash's own hexagons
inline constexpr const char* exitState = "splashExit";
}  // namespace splash_names

class splashSc : public rt::Component {
public:
    rt::ObjectId ShareObj, MoreObj, RateObj;  // tap targets (their names are compared)
    rt::ObjectId SlideObj;                    // tap target: opens the slide menu
    rt::ObjectId slideMenu;                   // the slide menu's root, hidden until then
    rt::Animator* thisAnim = nullptr;         // plays "splashExit"
    rt::AudioSource* audSrc = nullptr;        // its clip plays on every tap

    // What a tap on the splash itself does; later calls while it is leaving are ignored.
    void exitSplash();
    // Hides the splash and shows the slide menu (menu level stays 0).
    void openSlideMenu();
    bool leaving() const { return leaving_; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    rt::Sequence exitSequence();
    // The object the press at `screen` hits, or null (also when the UI took it).
    rt::GameObject* hitAt(rt::Vec2 screen) const;
    bool named(const rt::GameObject& hit, rt::ObjectId target) const;
    void pressIcon(rt::GameObject& icon, const char* hostMethod);
    void playTap();

    bool leaving_ = false;
    bool pressedOnSplash_ = false;  // the current press began on the splash itself
};

}  // namespace shell
