/*
 * Turns a few measurements into complete part definitions, so weapons differ only in the numbers
 * they pass.
 */
#include "content/weapons/weapon_parts.h"

#include "content/weapons/weapon_part_art.h"

namespace content::weapon_parts {

PartDef bladeTrigger(const BladeTrigger& t) {
    // The drawing captures a copy of `t` because it runs after this call has returned. The
    // negative travel turns the hanging blade clockwise, away from the muzzle.
    return {.name = t.name,
            .draw = [t](weapon_drawing::ToyBrush& b) { weapon_part_art::triggerBlade(b, t.pivot, t.length, t.color); },
            .area = t.area,
            .pivot = t.pivot,
            .order = t.order,
            .touch = t.touch,
            .states = {move(t.pull, {}, {{}, -t.travel}, t.pullSeconds), move(t.release, {{}, -t.travel}, {}, t.releaseSeconds)},
            .defaultState = t.release};
}

PartDef hiddenCatch(const HiddenCatch& c) {
    return {.name = "button",
            .draw = [c](weapon_drawing::ToyBrush& b) { b.block(c.area.x, c.area.y, c.area.width, c.area.height, c.radius, c.color); },
            .area = c.area,
            .pivot = c.pivot,
            .order = c.order,
            .touch = c.touch,
            .alpha = 0};
}

}  // namespace content::weapon_parts
