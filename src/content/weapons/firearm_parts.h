#pragma once
// Pieces the firearm controllers' weapons share, made alike: the whole gun's jolts, the muzzle's
// flash sprite and the rows of bullet sprites the controllers hide shot by shot. Frame pixels
// throughout, as in weapon_def.h.
#include <string>
#include <vector>

#include "content/weapons/weapon_def.h"
#include "runtime/core/color.h"
#include "runtime/core/math.h"

namespace content::firearm_parts {

struct GunJolts {
    rt::Vec2 kick{-14, -6};   // frame pixels the gun jumps on a shot (y down)
    float roll = 5;           // degrees it tips up on a shot
    rt::Vec2 dry{-4, 0};      // on a pull with nothing to fire
    rt::Vec2 clip{0, 8};      // on a magazine going out or in (down, then back)
    rt::Vec2 grenade{-24, -12};
    float grenadeRoll = 9;
};

// Three takes of one shot sound, variations `firstTake` and the two after it, so that shots in
// a row never sound quite alike.
std::vector<SoundRef> shotTakes(rt::AudioClipPtr (*shot)(uint32_t variation), uint32_t firstTake);

// The gun's states: "shake", "shakeiddle", "shakeEmpty", "shakeClipUp", "shakeClipDown",
// "shakeGrenade", "shakeiddleGr" (the ones a controller does not play cost nothing).
std::vector<PartState> gunStates(const GunJolts& j);

// A loose piece on the bench: "rest" shows it in its place; a flight carries it `offset` pixels
// (turned by `angle` degrees) in `arrive` seconds and fades it out there by `seconds`.
PartState benchRest(std::string name);
PartState flight(std::string name, rt::Vec2 offset, float angle, float arrive, float seconds);

struct MuzzleFlash {
    std::string name = "shoot";
    rt::Vec2 at{0, 0};        // frame pixels: where the flash starts, it blooms to the right
    float length = 80;        // frame pixels
    rt::Color color = rt::Color::hex(0xffd23f);
    int order = 30;
};

// A flash sprite that shows with "shoot" (and "shoot2".."shoot4", each bloom a little
// different; "shootgr" for a launcher) and goes out with "shootiddle"; clear at rest, not in the
// picture.
PartDef muzzleFlash(const MuzzleFlash& f);

struct BulletRow {
    std::string stem = "metak";     // parts stem1 .. stemN
    std::string parent{};           // the part they ride on
    int count = 14;
    rt::Vec2 first{0, 0};           // frame pixels: the centre of stem1
    rt::Vec2 step{8, 0};            // to the next one
    rt::Vec2 size{6, 16};           // frame pixels of one round (standing, tip up)
    bool lying = false;             // tip to the right
    rt::Color tip = rt::Color::hex(0xe0a83a);
    int order = 10;
};

// The row's parts, added to `parts`.
void bulletRow(std::vector<PartDef>& parts, const BulletRow& row);

}  // namespace content::firearm_parts
