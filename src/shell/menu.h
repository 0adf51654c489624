#pragma once
// The slide menu: twenty weapon holders on three slides, opened from the splash as a second way
// to pick a weapon. A tap on holder N (its animator plays "zoom", except for N = 9) opens the
// weapon stage with weapon N (_TheGame ToyInt = N, MenuInt = 2, changeMenu); for N = 1 to 11 the
// title ("quorvo") also plays "ExitA". The left / right objects move between the slides
// (wrapping 1 <-> 3; the slide plays "slideOut" after a move to the left, else "slideIn"), the
// back object (and the back key, through the controller) returns to the splash (MenuInt = 0,
// changeMenu), and the share / rate / more objects call the host. A pressed object turns grey
// and back to white when a touch ends on it.
//
// A holder whose weapon is still locked (menuHolderS::isLocked) shows its lock and a dark
// picture each time the menu is shown; its tap does not open the stage but the carousel at that
// weapon, where the lock panel offers the rewarded unlock, counted as a return to the carousel.
//
// The current slide is the class-wide _TheGame menuSlide (1..3), so it survives the menu being
// closed and reopened. Taps are found by a ray from the main camera through the touch point
// against the 3D colliders, comparing the hit object's name.
//
// The menu closes itself (hides its own object) when the player leaves it, a moment after the
// back object's tap and after the holder's zoom when a weapon is picked, since the menu levels
// never show or hide it; it takes no taps in between. Object fields are scene content filled by the builder; their sprites are tinted
// through their SpriteRenderer.
//
// Operations by name: "slideStep", "closeSlideMenu", "backToSplash".
#include <array>

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object_id.h"

namespace rt {
class Animator;
class AudioSource;
class GameObject;
}  // namespace rt

namespace shell {

namespace menu_tuning {
constexpr int holderCount = 20;
constexpr int slideCount = 3;
constexpr int silentHolder = 9;           // the holder whose tap plays no "zoom"
constexpr int lastTitleExitHolder = 11;   // holders 1..this also send the title away
constexpr double cornerDelay = 0.5;       // seconds before the corner pieces are placed
constexpr float cornerDepth = -1;         // world z of the corner pieces
constexpr double closeAfterPick = 0.45;   // seconds the zoom shows before the menu closes
constexpr double closeAfterBack = 0.12;   // seconds the back tap sounds before the menu closes
}  // namespace menu_tuning

namespace menu_states {
inline constexpr const char* enterA = "EnterA";
inline constexpr const char* exitA = "ExitA";
inline constexpr const char* zoom = "zoom";
inline constexpr const char* slideIn = "slideIn";
inline constexpr const char* slideOut = "slideOut";
}  // namespace menu_states

class _menu : public rt::Component {
public:
    rt::ObjectId back, ShareObj, RateObj, MoreObj, LeftObj, RightObj;  // tap targets
    rt::ObjectId LeftObjGui, RightObjGui;     // placed in the lower-left / upper-right corner
    std::array<rt::ObjectId, menu_tuning::holderCount> HolderObj{};  // [0] is holder 1
    std::array<rt::ObjectId, menu_tuning::holderCount> HolderLock{};     // its lock, shown while locked
    std::array<rt::ObjectId, menu_tuning::holderCount> HolderPicture{};  // its SpriteRenderer picture
    std::array<rt::ObjectId, menu_tuning::slideCount> MenuSlide{};   // [0] is slide 1
    rt::ObjectId quorvo;                      // the title
    bool left = false;                        // the last slide move was to the left
    rt::AudioSource* audSrc = nullptr;        // its clip plays on taps

    // Hides the three slides, shows slide menuSlide and plays its entrance.
    void slideStep();
    void closeSlideMenu();
    // What the back object's tap does: back to the splash.
    void backToSplash();
    // A holder or the back object was chosen: the menu is on its way out and takes no more taps.
    bool leaving() const { return picked_; }

    // The holder number (1..20) of a hit object's name, 0 for none.
    int holderNumber(const rt::GameObject& hit) const;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    rt::Sequence placeCorners();
    rt::GameObject* hitAt(rt::Vec2 screen) const;
    bool named(const rt::GameObject& hit, rt::ObjectId target) const;
    void tint(rt::ObjectId target, bool pressed);
    void play(rt::ObjectId target, const char* state);
    void playTap();
    void pressHolder(int number);
    void openInCarousel(int position);
    void showLocks();

    bool picked_ = false;  // a holder was chosen in this showing of the menu
};

}  // namespace shell
