#pragma once
// The controller of the bows (the bow and the crossbow): nock an arrow, draw the string, loose.
// It sits on the weapon's root; its three parts are matched by name when a press lands on their
// colliders.
//
// Normal mode: a tap on the arrow nocks it; a press on the string draws it ("bow") and letting go
// on the string looses the nocked arrow. Letting go anywhere else keeps the string drawn and the
// arrow nocked. Every sixth arrow loosed asks for an interstitial. Automatic mode
// (_TheGame.autoB): a press on the string nocks an arrow by itself, a release on it looses it,
// and no adverts are asked for.
//
// Keys (from WeaponKeys): "DrawBow" is a press on the string (in normal mode it first nocks an
// arrow when none is), "LooseBow" a release on it; so holding B and letting go looses one arrow.
//
// While it lives the stage shows no grenade counter (_toyInst.otherBullets false) and its arrow
// counter shows 1 while an arrow is nocked, else 0.
//
// Scene content: repetir (the string), arrow and bow (the limbs), each with an Animator and an
// AudioSource; the root's own AudioSource plays the nock. The states, by part:
//   arrow    "arow" (nocked on the string), "shoot" (flies), "new" (back, unseen, to be nocked)
//   repetir  "bow" (drawn), "bowstop" (let go)
//   bow      "telo" (the limbs spring with the shot), "telostop" (at rest)
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {
class Animator;
class AudioSource;
class GameObject;
}  // namespace rt

namespace weapons {

namespace bow_tuning {
constexpr double nockSettle = 0.02;     // seconds from the release to the string springing back
constexpr double shotLength = 1.0;      // seconds from the shot to the arrow being back
constexpr int advertAfterArrows = 5;    // an interstitial when more than this many were loosed
constexpr int bowBrMetaka = -5;         // what the bow publishes as the firearms' count
}  // namespace bow_tuning

class bowScript : public rt::Component {
public:
    // --- scene content ---
    rt::ObjectId repetir, arrow, bow;

    // --- working state ---
    bool loaded = false;   // an arrow is nocked
    int countreklama = 0;  // arrows loosed in normal mode since the last advert request

    // --- operations ---
    void DrawBow();
    void LooseBow();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void nock();
    void pressString();
    void releaseString();
    void showCount();
    rt::Sequence loose();
    bool automatic() const;
    bool isPart(const rt::GameObject* hit, rt::ObjectId part) const;

    rt::Animator* arrowAnim_ = nullptr;
    rt::Animator* stringAnim_ = nullptr;
    rt::Animator* bowAnim_ = nullptr;
    rt::AudioSource* ownSource_ = nullptr;
    rt::AudioSource* arrowSource_ = nullptr;
    rt::AudioSource* stringSource_ = nullptr;
};

}  // namespace weapons
