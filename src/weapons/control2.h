#pragma once
// The break-open single shot: the barrel ("magacin") is broken open ("left") and closed
// ("right") by a touch on it or on the latch ("kocnica"), one round ("metak") goes in while it
// is open and empty, and a pull on the closed weapon fires it. Every seventh opening asks for an
// advert.
//
// In automatic mode no loading is needed: each pull on the closed weapon fires and the barrel
// opens and closes by itself; openings count nothing toward adverts then. The stage shows the
// chambered round (0 or 1), and 0 in automatic mode.
#include "weapons/firearm_control.h"

namespace weapons {

namespace control2_tuning {
constexpr double autoCycle = 0.1;     // seconds the barrel stays open in the automatic cycle
constexpr double roundIn = 0.5;       // seconds until the loaded round clicks home
constexpr double triggerBack = 0.1;   // seconds
constexpr double flashFor = 0.5;      // seconds
constexpr int advertAfterOpenings = 6;  // the advert comes at the opening after this many
}  // namespace control2_tuning

// Nothing to set: the weapon always starts closed and empty.
struct control2Fields {};

class control2 : public FirearmControl {
public:
    // --- parts (scene content) ---
    rt::ObjectId magacin, okidac, kocnica, metak, shoot, gun;

    int brojMetaka = 0;        // the round in the chamber: 0 or 1
    bool magacinBool = false;  // broken open
    int countreklama = 0;      // openings since the last advert request

    void forEachPart(const PartVisitor& visit) override;

    void touchBarrel();
    void touchTrigger();
    void touchLatch();
    void touchRound();

    void keyTrigger() override { touchTrigger(); }
    // R: an open, empty weapon takes its round; otherwise it opens or closes.
    void keyMagazine() override;
    void keySafety() override { touchLatch(); }

protected:
    void start() override;
    void update() override;

private:
    void advertCheck();
    rt::Sequence Magacin();
    rt::Sequence Pucaj();
    rt::Sequence shootwait();
    rt::Sequence Puni();
};

}  // namespace weapons
