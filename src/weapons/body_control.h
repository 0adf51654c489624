#pragma once
// The controller of the body-driven weapons: weapons with a detachable magazine, revolvers with a
// cylinder, the spell weapon whose magazine a charge refills and the bottle weapon whose canister
// empties with each shot. It sits on the root of the weapon template; the weapon's moving parts
// are objects below it, matched by name when a press lands on their colliders.
//
// A shot is possible exactly when bulletNum > 0, the magazine is in (magazineOn false), the safety
// is off (LockBoo false) and the slide is racked (pump true). A pull that cannot fire only twitches
// the body. The gestures on the parts (Sarzer, kocnica, dragObj) drive the same state: the message
// "Button" is Button(), "LockRotate" is LockRotate(), the slide sets pump. The keyboard reaches the
// same steps by the messages "PullTrigger", "ReleaseTrigger" and "KeyMagazine".
//
// The class-wide fields keep their values after the weapon goes; the next body-driven weapon
// resets them when it first runs. Host calls (flash, vibration, the advert's analytics) are made
// only when a host is present.
//
// Scene content: the fields of BodyControlFields, the part objects and clips below; the builder
// fills them before the tree wakes. Optional parts and clips left empty are skipped.
#include <string>
#include <vector>

#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"

namespace rt {
class Animator;
class App;
class AudioSource;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace rt

namespace weapons {

namespace body_tuning {
constexpr double openingDelay = 0.025;   // seconds before the opening slide cycle
constexpr double openingBack = 0.6;      // seconds the slide stays back in it
constexpr double openingSettle = 0.2;    // seconds before spell and bottle count as loaded
constexpr double spritesBack = 0.7;      // seconds after a magazine change the bullets show again
constexpr double spellStep = 0.5;        // seconds of each spell refill step
constexpr double bottleFill = 0.55;      // seconds the bottle refill runs before it shows full
constexpr double bottleSettle = 0.5;     // seconds
constexpr float tintStep = 0.1f;         // per shot: the spell's redness, the canister's fade
constexpr double laserOn = 0.1;          // seconds the beam shows before fading in
constexpr double laserStep = 0.01;       // seconds between beam alpha steps
constexpr double laserHold = 0.05;       // seconds at full before it fades out
constexpr int advertEveryMagazines = 2;  // full magazines of shots between adverts
constexpr float grayButton = 0.5f;       // the magazine button's shade while a refill runs
}  // namespace body_tuning

// What a weapon template sets on its body: capacity, timing and the kind flags.
struct BodyControlFields {
    int bulletFullNum = 10;           // bullets in a full magazine or cylinder
    float fireRate = 0.3f;            // a shot's recoil returns after fireRate × 0.5 seconds
    float magBtnUpTime = 0.35f;       // seconds the magazine button and the insert shake wait
    bool cylindar = false;            // revolver: starts full, the cylinder opens without emptying
    bool Spell = false;               // the button runs the spell refill; each shot tints redder
    bool bottle = false;              // the button runs the bottle refill; each shot fades JSc
    bool pumpa = false;               // always racked
    bool TranspBull = false;          // seven bullet sprites "bulletGO1".."bulletGO7"
    bool repetirSaPanelom = false;    // the recoil plays "panelAnim" on "relPanel"
    bool _buttonAnimated = false;     // the button shows its state by "buttonOn" / "buttonOff"
    bool hasStock = false;            // the stock folds and unfolds
};

class BodyControl : public rt::Component, public BodyControlFields {
public:
    struct Statics {
        int bulletNum = 0;        // bullets in the weapon now
        bool magazineOn = false;  // the magazine is out (or the cylinder open)
        bool pump = false;        // racked since the magazine last came out
        bool LockBoo = false;     // the safety is on
    };
    static Statics& statics(rt::App& app);

    // --- parts (scene content) ---
    rt::ObjectId _magazine, _button, _trigger, _recoil, _rotate, _stock, _laserBm;
    rt::AudioClipPtr audioTrigger, audioMagazine, audioMagazineClose, audioRecoil, audioLock, audioStock;
    // Takes of the shot; each shot plays another than the last one.
    std::vector<rt::AudioClipPtr> audioShoot;
    rt::ParticleSystem* effShoot = nullptr;  // muzzle flash: one particle a shot
    rt::ParticleSystem* effShell = nullptr;  // ejected shell
    std::vector<rt::ObjectId> magBullets;    // shown again after a magazine change
    rt::ObjectId JSc, canister;              // the fading object and the canister (bottle)

    // --- working state ---
    int brIspMetaka = 0;     // shots since the last advert request
    bool recoilOn = false;   // a shot's recoil is out
    bool stockBool = false;  // the stock is unfolded
    float colorR = 1;        // the spell magazine's tint and the laser's alpha
    float colorRe = 1;       // the canister's alpha
    rt::ObjectId Meci;       // "MetakLoad" of a revolver

    // --- operations ---
    void Button();
    void Magazine();
    void LockRotate();
    void magbtnUp();
    void Trigger();
    void Recoil();
    void Stock();
    // What a press on a part does (the trigger also plays its sound); the keys use them too.
    void touchTrigger();
    void releaseTrigger();
    void touchMetakLoad();
    // The R key: the button, except that an open cylinder short of bullets is loaded first.
    void KeyMagazine();
    // The advert check made when a magazine comes out and after a refill.
    void reklamaStart();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    rt::GameObject* part(rt::ObjectId id) const;
    rt::GameObject* findBelow(std::string_view name) const;
    void play(rt::Animator* animator, std::string_view state);
    void tintButton(float r, float g, float b, float a);
    void tintMagazine(float g);
    void showBulletSprites();
    void playShot();
    rt::Sequence repetir();
    rt::Sequence shoot();
    rt::Sequence SpritesOn();
    rt::Sequence SpellCo();
    rt::Sequence bootleS();
    rt::Sequence laser();

    rt::Animator* magazineAnim_ = nullptr;
    rt::Animator* triggerAnim_ = nullptr;
    rt::Animator* recoilAnim_ = nullptr;
    rt::Animator* rotateAnim_ = nullptr;
    rt::Animator* stockAnim_ = nullptr;
    rt::Animator* buttonAnim_ = nullptr;
    rt::Animator* panelAnimator = nullptr;  // of "relPanel"
    rt::AudioSource* ownSource_ = nullptr;
    rt::AudioSource* magazineSource_ = nullptr;
    rt::AudioSource* triggerSource_ = nullptr;
    rt::AudioSource* recoilSource_ = nullptr;
    rt::AudioSource* stockSource_ = nullptr;
    int lastShot_ = -1;  // index into audioShoot of the last take played
};

}  // namespace weapons
