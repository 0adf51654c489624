/*
 * Makes the pieces that the gun builders put into their definitions: sound takes, whole-gun jolts,
 * bench states, the muzzle flash and rows of rounds. The functions keep no state between calls;
 * they return new values, apart from the bullet row, which appends to the caller's list. Timelines
 * are lists of keys at rising times, and the poses in them are offsets from the part's place at
 * rest. Draw functions capture their settings by value, so the argument records can be
 * temporaries.
 */
#include "content/weapons/firearm_parts.h"

#include "content/weapons/weapon_part_art.h"

namespace content::firearm_parts {

using namespace rt;

// A first take of 11, for example, gives variations 11, 12 and 13.
std::vector<SoundRef> shotTakes(rt::AudioClipPtr (*shot)(uint32_t variation), uint32_t firstTake) {
    return {{shot, firstTake}, {shot, firstTake + 1}, {shot, firstTake + 2}};
}

std::vector<PartState> gunStates(const GunJolts& j) {
    const PartPose rest{};
    // Goes from rest to the pose in `out` seconds and is back at rest after `back` more, so
    // "shake" lasts 0.04 + 0.14 = 0.18 seconds and leaves no offset behind.
    auto jolt = [](std::string name, PartPose to, float out, float back) {
        return PartState{std::move(name), out + back, {{"", {{0, {}}, {out, to}, {out + back, {}}}}}, {}, {}};
    };
    // At rest first: the gun's animator starts in its first state.
    return {hold("shakeiddle", rest),
            jolt("shake", {j.kick, j.roll}, 0.04f, 0.14f),
            jolt("shakeEmpty", {j.dry, 1}, 0.04f, 0.08f),
            jolt("shakeClipDown", {j.clip, -2}, 0.05f, 0.12f),
            jolt("shakeClipUp", {-j.clip * 0.5f, 2}, 0.05f, 0.12f),
            jolt("shakeGrenade", {j.grenade, j.grenadeRoll}, 0.05f, 0.25f),
            hold("shakeiddleGr", rest)};
}

// A flight ends displaced and at alpha 0, so this state keys the default pose with the same two
// track flags to bring the piece back.
PartState benchRest(std::string name) {
    const PartPose shown{};
    return {std::move(name), 0.01f, {{"", {{0, shown}, {0.01f, shown}}, true, true}}, {}, {}};
}

// `arrive` must come before `seconds`, as the fade fills the gap: with 0.35 and 0.5 the piece
// fades during the last 0.15 seconds.
PartState flight(std::string name, Vec2 offset, float angle, float arrive, float seconds) {
    const PartPose there{offset, angle, 1}, gone{offset, angle, 0};
    return {std::move(name), seconds, {{"", {{0, {}}, {arrive, there}, {seconds, gone}}, true, true}}, {}, {}};
}

PartDef muzzleFlash(const MuzzleFlash& f) {
    const float h = f.length * 0.6f;
    PartDef p{.name = f.name,
              .draw = [f, h](weapon_drawing::ToyBrush& b) {
                  auto& c = b.canvas();
                  const Vec2 a = f.at;
                  // A star of fire: long along the barrel, short across it.
                  VectorPath star;
                  // For a length of 110, h is 66: the star is widest 38.5 pixels along at 33 to
                  // either side, narrows to 9.9 at 49.5, and ends in a point at 110. That just
                  // fills the area given below.
                  star.moveTo(a)
                      .lineTo(a + Vec2(f.length * 0.35f, -h * 0.5f))
                      .lineTo(a + Vec2(f.length * 0.45f, -h * 0.15f))
                      .lineTo(a + Vec2(f.length, 0))
                      .lineTo(a + Vec2(f.length * 0.45f, h * 0.15f))
                      .lineTo(a + Vec2(f.length * 0.35f, h * 0.5f))
                      .close();
                  c.fill(star, f.color);
                  c.fillCircle(a + Vec2(f.length * 0.3f, 0), h * 0.22f, Color::white());
              },
              .area = {f.at.x, f.at.y - h * 0.5f, f.length, h},
              .pivot = f.at,
              .order = f.order,
              .inPicture = false,
              .alpha = 0};
    // Peaks at 40% of its time, pushed `grow` pixels along the barrel and turned from `turn` to
    // `-turn`, then slides back while fading to alpha 0. It ends as clear as the resting state.
    auto bloom = [](std::string name, float grow, float turn, float seconds) {
        return PartState{std::move(name),
                         seconds,
                         {{"",
                           {{0, {{0, 0}, turn, 1}}, {seconds * 0.4f, {{grow, 0}, -turn, 1}}, {seconds, {{0, 0}, 0, 0}}},
                           true,
                           true}},
                         {},
                         {}};
    };
    p.states = {hold("shootiddle", {{}, 0, 0}), bloom("shoot", 4, 0, 0.12f), bloom("shoot2", 8, 6, 0.12f),
                bloom("shoot3", 2, -6, 0.12f), bloom("shoot4", 10, 3, 0.14f), bloom("shootgr", 10, 0, 0.2f)};
    p.defaultState = "shootiddle";
    return p;
}

void bulletRow(std::vector<PartDef>& parts, const BulletRow& row) {
    for (int i = 0; i < row.count; ++i) {
        const Vec2 at = row.first + row.step * static_cast<float>(i);
        const Vec2 size = row.size;
        const BulletRow r = row;
        // `size` describes a standing round, width then length, so lying down swaps the area: {6,
        // 16} covers 16 by 6.
        const Vec2 extent = row.lying ? Vec2(size.y, size.x) : size;
        parts.push_back({.name = row.stem + std::to_string(i + 1),
                         .parent = row.parent,
                         .draw = [r, at, size](weapon_drawing::ToyBrush& b) {
                             if (r.lying) weapon_part_art::roundSide(b, at, size.y, size.x, r.tip);
                             else weapon_part_art::roundUp(b, at, size.x, size.y, r.tip);
                         },
                         .area = {at.x - extent.x * 0.5f, at.y - extent.y * 0.5f, extent.x, extent.y},
                         .pivot = at,
                         .order = row.order});
    }
}

}  // namespace content::firearm_parts
