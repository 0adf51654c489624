#pragma once
// A toy weapon as data: its parts (how each is drawn, where it turns, where it is touched, its
// animation states, its sound, the gesture or mechanism on it), its body's capacity, rate and
// kind flags, its shake, its sounds and its effects. The stage's weapon template is built from
// it (weapon_template.h) and the carousel's picture is drawn from the same parts at rest
// (weapon_picture.h), so a weapon looks the same in the menu and on the stage. Adding a weapon
// is adding a definition to the catalog (weapon_catalog.h).
//
// Units are those of the drawing: frame pixels of the weapon_drawing frame (560 × 320, origin at
// the top left, y down), muzzle to the right. Angles are degrees, counter-clockwise on screen.
// A part's name is the name of its object: the body's parts are named after BodyControl's fields
// without the underscore ("trigger", "button", "magazine", "recoil", "rotate", "stock",
// "laserBm"); the rest by the names the controllers look up ("MetakLoad", "relPanel",
// "bulletGO1" ...) or freely.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "content/main/weapon_drawing.h"
#include "runtime/anim/animation_clip.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/core/math.h"
#include "weapons/body_control.h"
#include "weapons/control.h"
#include "weapons/control2.h"
#include "weapons/control3.h"
#include "weapons/control4.h"
#include "weapons/control6.h"

namespace content {

namespace weapon_def {
constexpr float unitsPerPixel = 0.0225f;  // world units per frame pixel on the stage (560 px: 12.6 units)
constexpr float stageDrawScale = 2;       // the stage's sprites are drawn at twice the picture's size
constexpr float outlineMargin = 8;        // frame pixels added around a part's area for its ink
constexpr rt::Vec2 stageCentre{0, 0.35f};  // world units: the middle of the stage between the overlay and the bench
}  // namespace weapon_def

// Draws a part in frame pixels, where it sits in the whole picture.
using PartDraw = std::function<void(weapon_drawing::ToyBrush&)>;

// A synthesised clip: a recipe and the take of it.
struct SoundRef {
    rt::AudioClipPtr (*make)(uint32_t variation) = nullptr;
    uint32_t variation = 0;
    explicit operator bool() const { return make != nullptr; }
};

struct PartPose {
    rt::Vec2 offset{0, 0};  // frame pixels from the rest place, y down
    float angle = 0;        // degrees about the pivot, counter-clockwise
    float alpha = 1;        // opacity, for tracks that fade
};

struct PartKey {
    float time = 0;  // seconds into the state
    PartPose pose{};
    rt::KeyInterp interp = rt::KeyInterp::Smooth;
};

struct PartTrack {
    std::string path{};       // "" the part itself, else a part below it by name ("bulletGO3")
    std::vector<PartKey> keys{};
    bool moves = true;      // the poses' offsets and angles are played
    bool fades = false;     // their alphas are played on the sprite
};

struct PartEvent {
    float time = 0;         // seconds into the state
    std::string operation{};  // sent to the part's object
    float argument = 0;
};

struct PartState {
    std::string name{};
    float seconds = 0;      // 0: a state that poses nothing
    std::vector<PartTrack> tracks{};
    std::string next{};       // entered when it ends; "" stays on its last pose
    std::vector<PartEvent> events{};
};

// What sits on a part besides its sprite, collider, animation and sound.
struct NoMechanism {};
struct MagazineSwipe {};  // Sarzer
struct SafetyLever {      // kocnica
    bool tap = false;     // NaKlik
    bool inverse = false; // leftRightInverse
};
struct Slide {            // dragObj
    float travel = 40;    // frame pixels back to the stop (XlockMax)
    bool swipe = false;   // repetNaSwipe
    SoundRef grab{}, back{}, forward{};
};
struct Cylinder {};       // ChamberControl
// The accessories.
struct LampSwitches {     // lampa: its parts below are "lamp", "laser" (the two switches, each a
    SoundRef snd1{}, snd2{};  // lit picture), "Lampa OFF", "Laser OFF", "spot" and "laserSp"
};
struct Hexagon {};        // hex: blinks through its states "hexStop" and "hexStart"
struct Spiral {           // tesTada: points along spiral arms about the world's origin
    std::string point{};  // the part (hidden) whose picture every point shows
    int arms = 10;        // spiralNumber
    float length = 25;    // spiralLength, points per arm
    float pointLifetime = 4;  // seconds a point shows, fading, before its place is taken
};
struct LerpTurn {         // locklerp
    float angle = 0;      // degrees about the mount's x axis
    float blend = 0.2f;
};
// spustiCyl: a press raises or lowers it; its states "podignicil" (raise) and "spusticilindar"
// (lower) are played by its LegacyAnimation, `startState` at the start.
struct Drum {
    std::string startState = "spusticilindar";
};
using PartMechanism = std::variant<NoMechanism, MagazineSwipe, SafetyLever, Slide, Cylinder, LerpTurn, LampSwitches,
                                   Hexagon, Spiral, Drum>;

// A part on a cylinder's surface (a flute): it sits `radius` pixels out from its parent's x axis,
// turned `angle` degrees about it (0 faces the viewer), so the cylinder's spin carries it round.
// It is drawn facing the viewer; the picture shows it as the turn projects it.
struct Orbit {
    float radius = 0;
    float angle = 0;
};

struct PartDef {
    std::string name{};
    std::string parent{};              // "" the weapon's body; "^" the weapon's root (it does not
                                     // shake); else a part listed before it
    PartDraw draw{};                   // null: nothing is drawn (a mount)
    rt::Rect area{};                   // frame pixels the drawing covers: x, y of the top left, w, h
    rt::Vec2 pivot{0, 0};            // frame pixels: the part's origin, what it turns about
    int order = 0;                   // drawing order, back to front
    std::optional<rt::Rect> touch{};   // frame pixels of its collider; none: not touched
    std::vector<PartState> states{};
    std::string defaultState{};        // "" the first state
    SoundRef sound{};                  // its own sound ("MetakLoad", "aud1"); the body's parts get
                                     // theirs from BodyControl
    PartMechanism mechanism{};
    Orbit orbit{};
    bool inPicture = true;           // drawn in the carousel's picture
    float alpha = 1;                 // the sprite's opacity at the start
    bool spriteHidden = false;       // its sprite starts switched off (a switch's lit picture)
    bool startsHidden = false;       // its object starts inactive (an accessory not mounted)
};

// Which particle looks the muzzle and the ejection port use.
enum class FlashLook { Fire, Magic, Bubbles };
enum class ShellLook { None, Brass, Shotshell, Stars, Droplets };

struct WeaponEffects {
    rt::Vec2 muzzle{0, 0};   // frame pixels
    FlashLook flash = FlashLook::Fire;
    float flashSize = 1.6f;  // world units
    rt::Vec2 shellPort{0, 0};
    ShellLook shell = ShellLook::Brass;
    // Energy weapons: "Lightning" sparks at the muzzle with each shot, "Lightning2" crackles
    // along the barrel from `barrelFrom` to the muzzle while a magazine is in.
    bool lightning = false;
    rt::Vec2 barrelFrom{0, 0};  // frame pixels
    // The extra effects: "particleEff", a burst of fire and smoke at the muzzle per shot, and
    // "particleEff2", a bigger one at `grenadeMuzzle` per grenade.
    bool bursts = false;
    rt::Vec2 grenadeMuzzle{0, 0};  // frame pixels
};

// Which controller runs the weapon, with what its template sets on it: BodyControl (with
// WeaponDef::body), the bow's bowScript (its parts "repetir" the string, "arrow" and "bow" the
// limbs; no muzzle flash or shells) or one of the firearm controllers, whose parts are named
// after their fields.
struct BowRoot {};
using WeaponController = std::variant<std::monostate, BowRoot, weapons::control4Fields, weapons::control3Fields,
                                      weapons::controlFields, weapons::control2Fields, weapons::control6Fields>;

struct WeaponShake {
    float roll = 6;                  // RotateInt, degrees
    float magazineRoll = 4;          // shakingFloat, degrees
    rt::Vec2 recoil{-16, -6};        // frame pixels the body kicks to on a shot (y down)
    rt::Vec2 dry{-4, 0};             // and on a dry pull or a magazine going in
    rt::Vec2 magazineOut{0, 10};     // and with the magazine out or the slide back
};

// How the weapon fills the stage: `zoom` times the picture's size, with the frame point
// `centre` put at the stage's centre (weapon_def::stageCentre).
struct StagePlacement {
    float zoom = 1;
    rt::Vec2 centre{weapon_drawing::width * 0.5f, weapon_drawing::height * 0.5f};  // frame pixels
};

struct WeaponDef {
    std::string_view key{};            // names its sprites and sounds in the asset cache
    int position = 0;                // its carousel position
    int artVersion = 1;              // bump when its drawing changes
    StagePlacement stage{};
    std::vector<PartDef> parts{};      // back to front in the picture
    weapons::BodyControlFields body{};
    WeaponController controller{};
    // A firearm controller's weapon: the states of the whole gun (the object "gun", which the
    // parts sit on): "shake", "shakeiddle", "shakeEmpty", "shakeClipUp", ...
    std::vector<PartState> gunStates{};
    WeaponShake shake{};
    std::vector<SoundRef> shots{};     // takes of the shot, three or more
    SoundRef trigger{}, magazineOut{}, magazineIn{}, recoil{}, lock{}, stock{};
    SoundRef openingBack{}, openingForward{};  // "aud1" and "aud2" of the opening slide cycle
    SoundRef nock{};                   // the bow's own sound when an arrow is nocked
    SoundRef grenadeShot{};            // a launcher's grenade leaving
    std::vector<std::string> magBullets{};   // parts shown again after a magazine change
    std::string fading{}, canister{};  // the bottle's fading part (JSc) and its canister
    WeaponEffects effects{};

    const PartDef* part(std::string_view name) const;
};

// The usual states: from one pose to another, holding one, or posing nothing.
inline PartState move(std::string name, PartPose from, PartPose to, float seconds, std::string next = {}) {
    return {std::move(name), seconds, {{"", {{0, from}, {seconds, to}}}}, std::move(next), {}};
}
inline PartState hold(std::string name, PartPose pose) {
    return {std::move(name), 0.01f, {{"", {{0, pose}, {0.01f, pose}}}}, {}, {}};
}
inline PartState still(std::string name) { return {std::move(name), 0, {}, {}, {}}; }

}  // namespace content
