#pragma once
// The main scene's own pictures: the three stage backdrops, the workbench card the stage shows
// for a weapon that is not built yet, particle sprites, and the UI of the settings, exit, hub,
// no-video, more-games and privacy panels (panel and button faces, round icon buttons, icons). All drawn in the game's
// palette with a dark ink outline, like the rest of the game.
#include <string_view>

#include "runtime/art/image.h"

namespace rt {
class AtlasBuilder;
class Scene;
class SpriteAtlas;
}  // namespace rt

namespace content::main_scene_art {

inline constexpr float backdropPixelsPerUnit = 40;  // backdrops are soft and drawn at low resolution
inline constexpr float artPixelsPerUnit = 80;       // the card and the particles

// Sprite names in the two atlases.
namespace names {
inline constexpr const char* backdrop1 = "backdropWorkshop";
inline constexpr const char* backdrop2 = "backdropRange";
inline constexpr const char* backdrop3 = "backdropSunset";
inline constexpr const char* spark = "spark";
inline constexpr const char* flake = "flake";
inline constexpr const char* panel = "panel";        // nine-sliced, border panelBorder
inline constexpr const char* button = "button";      // nine-sliced, border buttonBorder
inline constexpr const char* buttonPink = "buttonPink";  // the same in pink, for a way out
inline constexpr const char* roundButton = "roundButton";
inline constexpr const char* chip = "chip";          // a choice tile's frame, nine-sliced
inline constexpr const char* check = "check";
inline constexpr const char* iconBack = "iconBack";
inline constexpr const char* iconGear = "iconGear";
inline constexpr const char* iconClose = "iconClose";
inline constexpr const char* iconFlash = "iconFlash";
inline constexpr const char* iconVibrate = "iconVibrate";
inline constexpr const char* iconScope = "iconScope";
inline constexpr const char* iconFilters = "iconFilters";
inline constexpr const char* iconGamepad = "iconGamepad";
inline constexpr const char* iconNoVideo = "iconNoVideo";
inline constexpr const char* iconNone = "iconNone";
inline constexpr const char* iconInfo = "iconInfo";
inline constexpr const char* iconDoor = "iconDoor";
inline constexpr const char* sliderTrack = "sliderTrack";
inline constexpr const char* sliderFill = "sliderFill";
inline constexpr const char* sliderKnob = "sliderKnob";
}  // namespace names

inline constexpr float panelBorder = 40;   // sprite pixels of the panel's corners
inline constexpr float buttonBorder = 30;  // sprite pixels of the button's corners
inline constexpr float chipBorder = 24;

// The three backdrops (backdropPixelsPerUnit).
void addBackdrops(rt::AtlasBuilder& builder);
// Everything else (artPixelsPerUnit; the UI sprites are sized by their rects).
void addArt(rt::AtlasBuilder& builder);

// The two atlases of a scene, drawn on first use and kept by an AtlasHolder on a root object of
// that scene ("MainSceneBackdrops", "MainSceneArt"), so they go with the scene, before the
// graphics device does.
const rt::SpriteAtlas& backdropAtlas(rt::Scene& scene);
const rt::SpriteAtlas& artAtlas(rt::Scene& scene);
// Has the asset cache ready both ahead, on its worker, while `scene` (another) shows.
void prepareAtlases(rt::Scene& scene);

}  // namespace content::main_scene_art
