#pragma once
// The eight colour ramps of the effects panel (effect numbers 0..7) and the panel's little
// swatches of every effect. A ramp is a 256 x 1 picture the screen's colours are looked up in,
// each channel on its own (byChannel) or by luminance:
//   0 natural  each channel to itself: the picture as drawn
//   1 warm     red lifted, blue pressed down: late-afternoon light
//   2 cold     blue lifted, red pressed down: a winter morning
//   3 sepia    by luminance, dark brown through tan to cream: an old photograph
//   4 night    by luminance, black through phosphor green: a night-vision scope
//   5 neon     each channel through a steep S-curve, blue lifted: loud, saturated colours
//   6 noir     by luminance, grey with crushed shadows and burnt highlights: black-and-white film
//   7 candy    each channel lifted, red and blue most: a pink pastel wash
// through() is the same lookup as the device's shader, for swatches and for tests.
#include <string_view>

#include "runtime/art/image.h"
#include "runtime/core/color.h"

namespace rt {
class SpriteAtlas;
class Scene;
}  // namespace rt

namespace content::effect_ramps {

constexpr int rampCount = 8;
constexpr int rampWidth = 256;  // ramp pixels

enum Ramp { natural, warm, cold, sepia, night, neon, noir, candy };

// The ramp's colour at t (0..1), before it is stored in 8 bits.
rt::Color at(int ramp, float t);
bool byChannel(int ramp);
// The 256 x 1 picture of a ramp (ramp 0 for a number out of range).
rt::Image image(int ramp);
// A colour as the device draws it through the ramp's picture (8-bit steps, nearest entry).
rt::Color through(int ramp, rt::Color c);

// The name an effect's button shows, 0..10.
std::string_view label(int effect);

// Swatch sprites "swatch0".."swatch10" and the lock "lock", kept with the scene (by a holder not
// named with "Effect": the way back to the carousel sweeps those).
const rt::SpriteAtlas& swatchAtlas(rt::Scene& scene);

}  // namespace content::effect_ramps
