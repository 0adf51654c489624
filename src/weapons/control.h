#pragma once
// The four-shot gun: a magazine taken down (out) and put up (in) by a touch on it or on its
// latch, loaded round by round from the loose round ("metak") or all four at once from the quick
// loader ("moon") while it is down and empty, a slide part touched to cycle it, and one shot per
// pull. The rounds show as "metakD1".."metakD4".
//
// Normal mode fires only with the magazine up, a round left and the slide cycled since the
// magazine last went down. Automatic mode needs only the magazine up and a round: the shot
// leaves 0.4 s after the pull, with the slide cycling by itself. A new pull cuts a shot whose
// sound has not played yet. Taking the magazine down is where the advert is asked for, once
// eight shots were fired since the last one. The stage shows brojMetaka; no grenade count.
#include "weapons/firearm_control.h"

namespace weapons {

namespace control_tuning {
constexpr int capacity = 4;
constexpr double looseIn = 0.5;        // seconds until a loose round shows in the magazine
constexpr double looseSettle = 0.2;    // seconds
constexpr double loaderIn = 0.95;      // seconds the quick loader takes
constexpr double slideBack = 0.15;     // seconds
constexpr double autoShotAfter = 0.4;  // seconds from the pull to the shot in automatic mode
constexpr double triggerBack = 0.1;    // seconds
constexpr double soundAfter = 0.1;     // seconds from the gun's jolt to the bang
constexpr double flashFor = 0.2;       // seconds
constexpr int advertShots = 8;
}  // namespace control_tuning

// What a weapon template sets.
struct controlFields {
    int brojMetaka = 0;  // the rounds it starts with (their sprites start hidden)
};

class control : public FirearmControl, public controlFields {
public:
    // --- parts (scene content) ---
    rt::ObjectId magacin, repetir, okidac, kocnica, metak, shoot, moon, gun;
    rt::ObjectId metakD[control_tuning::capacity];  // "metakD1".."metakD4"

    bool magacinBool = false;  // the magazine is down
    bool repetirBool = false;  // the slide was cycled since the magazine last went down
    int countreklama = 0;      // shots since the last advert request

    void forEachPart(const PartVisitor& visit) override;

    void Magacin();
    void Puni();
    void touchMagazine();
    void touchSlide();
    void touchTrigger();
    void touchLatch();
    void touchLoader();

    void keyTrigger() override { touchTrigger(); }
    // R: an empty magazine that is down takes the quick loader, one short of four a loose
    // round; otherwise the magazine goes down or up.
    void keyMagazine() override;
    void keyRack() override { touchSlide(); }
    void keySafety() override { touchLatch(); }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void takeShot();
    rt::Sequence Pucaj();
    rt::Sequence shootwait();
    rt::Sequence repetirwait();
    rt::Sequence metakwait();
    rt::Sequence Moon();
};

}  // namespace weapons
