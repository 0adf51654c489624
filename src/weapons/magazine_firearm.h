#pragma once
// The magazine guns' common rules (control4 and control3 are the two kinds): a magazine of 14 or
// 9 bullets shown as the sprites "metak1".."metak14", dropped and inserted by a touch on it or on
// the release button, a slide racked by a touch, a safety, a loose bullet that tops up a dropped
// magazine short of four, a handle that swings, and the muzzle flash.
//
// A shot in the normal mode needs the safety off, the magazine in, the slide racked and a bullet;
// the last bullet un-racks the slide. In automatic mode (the stage's auto switch) only the safety
// matters: each pull fires and racks the slide by itself, the pull at 0 still fires (down to -1)
// and the next only twitches the gun and, half a second later, pushes the magazine in.
//
// The weapon starts with a full magazine lying out. Dropping the magazine un-racks the slide,
// brings a fresh full one after half a second and is where the advert is asked for, once
// 3 × capacity shots have been fired since the last one.
//
// The kinds differ in small points (the launcher, the energy display, the lightning, which sounds
// play where); each says so through the hooks below.
#include <string>

#include "weapons/firearm_control.h"

namespace weapons {

namespace magazine_tuning {
constexpr int fullMagazine = 14;
constexpr int shortMagazine = 9;              // DiffNoBull
constexpr int looseBulletsUpTo = 4;           // a loose bullet tops up only a magazine below this
constexpr double freshMagazine = 0.5;         // seconds until a dropped magazine is full again
constexpr double looseBulletIn = 1.3;         // seconds
constexpr double looseBulletSettle = 0.2;     // seconds
constexpr double slideBack = 0.18;            // seconds the slide is back in a cycle
constexpr double autoRack = 0.3;              // seconds after an automatic shot the slide cycles
constexpr double triggerBack = 0.1;           // seconds until the trigger springs back
constexpr double shotFlash = 0.2;             // seconds the muzzle flashes
constexpr double emptyWait = 0.5;             // seconds after a pull with nothing to fire
constexpr double shakeDownAfter = 0.1;        // seconds after a drop the gun jolts down
constexpr double shakeUpAfter = 0.4;          // seconds after an insert it jolts up
constexpr int advertMagazines = 3;            // capacities of shots between adverts
}  // namespace magazine_tuning

class MagazineFirearm : public FirearmControl {
public:
    // --- parts (scene content) ---
    rt::ObjectId magacin, okidac, kocnica, metak, shoot, gun, repetir, rucka, blow;
    rt::ObjectId metakSprites[magazine_tuning::fullMagazine];  // "metak1".."metak14"
    rt::AudioClipPtr clipDown, clipUp, metakSndShoot;

    // --- working state ---
    int brojMetaka = 0;        // bullets in the magazine; -1 after automatic mode's extra shot
    int startbulletno = 0;     // the capacity
    bool magacinBool = false;  // the magazine is out
    bool repetirBool = false;  // the slide is racked
    bool zakljucano = false;   // the safety is on
    bool first = true, second = false, third = false, fourth = false;  // the four-state flash's turn
    bool ruckaBool = false;    // the handle's side
    int shootbroj = 0;         // shots since the last advert request

    void forEachPart(const PartVisitor& visit) override;

    // --- operations ---
    void Magacin();
    void Puni();
    void Vibration();
    void shakeUp();
    void shakeDown();
    void reklamaSarzer();
    // What a press on each part does; the keys use them too.
    void touchMagazine();
    void touchRelease();
    void touchSlide();
    void touchTrigger();
    void touchSafety();
    void touchHandle();

    void keyTrigger() override { touchTrigger(); }
    void keyMagazine() override { touchMagazine(); }
    void keyRack() override { touchSlide(); }
    void keySafety() override {
        if (part(kocnica)) touchSafety();
    }

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

    // --- what the kinds set or differ in ---
    virtual bool shortMagazine() const = 0;
    virtual bool startsUnlocked() const = 0;
    virtual bool fourStateFlash() const = 0;
    virtual bool extraEffects() const = 0;
    virtual bool keepsSlideRacked() const { return false; }  // a weapon without a slide
    virtual const char* advertText() const = 0;
    // The press on a part by name, each test on its own in the kind's order.
    virtual void onPress(const std::string& name) = 0;
    virtual void startLauncher() {}
    virtual void publish() const;
    virtual void onShotTaken(int before) { (void)before; }
    virtual void onMagazineIn() {}
    virtual void onMagazineOut() {}
    virtual void onLastShotDone() {}  // after the flash of a shot that left the magazine empty
    virtual void emptyPullShake() { play(gun, "shakeEmpty"); }
    virtual void shotSound() { playOneShot(shoot, metakSndShoot); }
    virtual void freshMagazineSound() { playSound(magacin); }
    virtual void releaseSound() { playSound(kocnica); }
    virtual void turnHandle();

    void takeShot();
    const char* nextFlashState();
    rt::GameObject* lightning_ = nullptr;   // "Lightning": crackles with each shot
    rt::GameObject* lightning2_ = nullptr;  // "Lightning2"
    rt::GameObject* particleEff_ = nullptr;
    rt::GameObject* ReleaseButt_ = nullptr;

    rt::Sequence Pucaj();
    rt::Sequence shootwait();
    rt::Sequence repetirwait();
    rt::Sequence Moon();
    rt::Sequence metakwait();
};

}  // namespace weapons
