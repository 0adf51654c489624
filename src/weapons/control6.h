#pragma once
// The drum gun: ten rounds in a drum ("metak1".."metak10") that the cylinder gesture (spustiCyl)
// raises to fire and lowers to refill, a release button ("ReleaseButt") that works the drum too,
// the loader ("metak") that refills it round by round, a slide and a safety. It starts full
// (the rounds show one by one within about a second) with the safety on.
//
// A pull fires only with the safety off and the drum raised; normal mode also wants the slide
// cycled while rounds remain, and the last round un-cycles it. In automatic mode every pull
// takes a round and cycles the slide by itself, the pull at 0 taking the count to -1 without a
// shot. Each refill is where the advert is asked for, once thirty shots were fired since the
// last one. The count is class-wide: it outlives the weapon, and each drum gun resets it.
#include "weapons/firearm_control.h"

namespace rt {
class App;
}

namespace weapons {

namespace control6_tuning {
constexpr int capacity = 10;
constexpr double firstRound = 0.05;   // seconds after the first round of a refill shows
constexpr double evenRound = 0.08;    // seconds after each even-numbered round
constexpr double oddRound = 0.15;     // seconds after each odd-numbered round
constexpr double slideBack = 0.2;     // seconds
constexpr double autoRack = 0.1;      // seconds after an automatic shot the slide cycles
constexpr double flashFor = 0.18;     // seconds
constexpr int advertShots = 30;
}  // namespace control6_tuning

// What a weapon template sets.
struct control6Fields {
    bool chamberD = true;   // the drum's state given to the cylinder gesture: true = lowered
    bool specEff = false;   // "particleEff" replays with each shot
};

class control6 : public FirearmControl, public control6Fields {
public:
    struct Statics {
        int brojMetaka = 0;  // rounds in the drum
    };
    static Statics& statics(rt::App& app);

    // --- parts (scene content) ---
    rt::ObjectId okidac, metak, shoot, gun, repetir, kocnica, blow, shootSprite;
    rt::ObjectId metakSprites[control6_tuning::capacity];  // "metak1".."metak10"

    bool repetirBool = false;  // the slide was cycled with rounds in the drum
    bool zakljucano = true;    // the safety is on
    int shootbroj = 0;         // shots since the last advert request

    void forEachPart(const PartVisitor& visit) override;

    void touchSlide();
    void touchTrigger();
    void touchRelease();
    void touchLoader();
    void touchSafety();

    void keyTrigger() override { touchTrigger(); }
    // R: a lowered drum short of rounds is refilled; otherwise the drum goes up or down.
    void keyMagazine() override;
    void keyRack() override { touchSlide(); }
    void keySafety() override { touchSafety(); }

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void takeShot();
    bool drumDown() const;
    rt::GameObject* ReleaseButt_ = nullptr;
    rt::GameObject* particleEff_ = nullptr;
    rt::Sequence Pucaj();
    rt::Sequence shootwait();
    rt::Sequence repetirwait();
    rt::Sequence Moon();
};

}  // namespace weapons
