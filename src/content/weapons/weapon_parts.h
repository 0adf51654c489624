#pragma once
// Parts most weapons carry, made alike: the blade trigger that pulls back and springs forward,
// and the magazine catch that shows only while pressed. Frame pixels throughout, as in
// weapon_def.h.
#include "content/weapons/weapon_def.h"
#include "runtime/core/color.h"
#include "runtime/core/math.h"

namespace content::weapon_parts {

struct BladeTrigger {
    rt::Vec2 pivot{0, 0};     // frame pixels: where the blade hangs and turns
    float length = 36;        // frame pixels
    rt::Color color = rt::Color::black();
    rt::Rect area{};          // frame pixels the blade's drawing covers
    int order = 4;            // drawing order
    rt::Rect touch{};         // frame pixels of its collider
    float travel = 16;        // degrees it turns back when pulled
    float pullSeconds = 0.05f;
    float releaseSeconds = 0.08f;
    // The part's name and its two states: BodyControl's by default, a firearm controller's
    // ("okidac", "trigStart", "trigStopanim") where it pulls a blade.
    const char* name = "trigger";
    const char* pull = "Start";
    const char* release = "Stop";
};

// "trigger": "Start" pulls it back, "Stop" (where it rests) lets it go (or the names it is given).
PartDef bladeTrigger(const BladeTrigger& t);

struct HiddenCatch {
    rt::Rect area{};          // frame pixels: the rounded block it is drawn as
    float radius = 6;         // frame pixels of its corners
    rt::Color color = rt::Color::black();
    rt::Vec2 pivot{0, 0};     // frame pixels
    int order = 5;            // drawing order
    rt::Rect touch{};         // frame pixels of its collider
};

// "button": the magazine catch, touched where it sits but clear (alpha 0) until pressed.
PartDef hiddenCatch(const HiddenCatch& c);

}  // namespace content::weapon_parts
