#pragma once
// The weapon menu's sprites: one drawn picture per carousel position (the 22 toy weapons and the
// mini-games entry) and the few shapes its panels and buttons use, packed into one atlas.
//
// Drawn on the first call of an App and packed into an atlas kept by an AtlasHolder on a root
// object ("WeaponMenuArt") that survives scene loads, so the main scene can be built again after
// every mini-game without drawing again; the sprites stay valid while the App lives. Call from
// the main thread while a scene is loaded (during a scene build is fine).
#include <vector>

#include "runtime/render/sprite.h"

namespace rt {
class App;
}

namespace content {

struct WeaponMenuSprites {
    std::vector<rt::SpriteRef> weapons;  // position order, weapon_roster::count entries
    rt::SpriteRef padlock;
    rt::SpriteRef dot;
    rt::SpriteRef arrow;   // points right; the left one is mirrored by scale
    rt::SpriteRef glow;    // soft disc behind the picture
    rt::SpriteRef panel;   // white rounded panel, nine-sliced by panelBorder, tinted by colour
    rt::SpriteRef button;  // white rounded button, nine-sliced by buttonBorder, tinted by colour
    rt::SpriteRef play;    // the video triangle of the unlock buttons
    rt::SpriteRef star;
};

namespace weapon_pictures {
constexpr float panelBorder = 36;   // sprite pixels of the panel's rounded corners
constexpr float buttonBorder = 34;  // sprite pixels of the button's rounded ends
}  // namespace weapon_pictures

const WeaponMenuSprites& weaponMenuSprites(rt::App& app);
// Has the asset cache ready the menu's atlas ahead, on its worker, unless it is held already.
void prepareWeaponMenuSprites(rt::App& app);

}  // namespace content
