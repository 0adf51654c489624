#pragma once
// Drawing pieces the weapon definitions share, in the carousel's style (weapon_drawing's brush):
// trigger blades and guards, rounds, magazines, levers, sockets, a revolver's flutes. Everything
// in frame pixels (y down); angles in degrees as the canvas turns them (clockwise on screen).
#include "content/main/weapon_drawing.h"
#include "runtime/core/color.h"
#include "runtime/core/math.h"

namespace content::weapon_part_art {

inline constexpr rt::Color wood = rt::Color::hex(0xb5703a);
inline constexpr rt::Color gold = rt::Color::hex(0xf2b731);
inline constexpr rt::Color steel = rt::Color::hex(0x9aa6b8);
inline constexpr rt::Color laserRed = rt::Color::hex(0xff3b3b);
inline constexpr rt::Color brass = rt::Color::hex(0xe0a83a);
inline constexpr rt::Color clear = rt::Color::hex(0x9be7ff);

using weapon_drawing::ToyBrush;

// A curved blade hanging from `pivot`, `length` long, its face toward the muzzle.
void triggerBlade(ToyBrush& b, rt::Vec2 pivot, float length, rt::Color color);
// The loop under the body from x to x + w, h deep (no trigger).
void guardLoop(ToyBrush& b, float x, float y, float w, float h);
// A round standing up (tip to the top) with its centre at `at`.
void roundUp(ToyBrush& b, rt::Vec2 at, float w, float h, rt::Color tip = brass);
// A round lying down (tip to the right).
void roundSide(ToyBrush& b, rt::Vec2 at, float w, float h, rt::Color tip = brass);
// A shotgun shell lying down.
void shellSide(ToyBrush& b, rt::Vec2 at, float w, float h, rt::Color hull);
// A box magazine whose top centre is `top`, leaning back by `lean` degrees, with its base plate.
void magazine(ToyBrush& b, rt::Vec2 top, float w, float h, float lean, rt::Color body, rt::Color base);
// A dark recess in the frame (what a pressed-in button leaves to see).
void socket(ToyBrush& b, float x, float y, float w, float h);
// A lever of `length` from `pivot` along the x axis, with a knurled end.
void lever(ToyBrush& b, rt::Vec2 pivot, float length, float thickness, rt::Color color);
// A mark the safety uncovers when it is off: a red dot.
void fireDot(ToyBrush& b, rt::Vec2 at, float radius);
// A revolver's flute seen face on: a dark rounded groove centred on `at`.
void flute(ToyBrush& b, rt::Vec2 at, float length, float width, rt::Color metal);

}  // namespace content::weapon_part_art
