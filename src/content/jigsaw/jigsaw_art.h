#pragma once
// The jigsaw scene's own pictures: the felt of the table the pieces lie on (three cloths), the
// wooden frame around the play area, the icons of the game view's buttons, and the star of the
// finished-puzzle burst. Drawn once per scene visit into one atlas kept by the scene.
#include "runtime/art/image.h"

namespace rt {
class Scene;
class SpriteAtlas;
}  // namespace rt

namespace content::jigsaw_art {

namespace names {
inline constexpr const char* table = "table";
inline constexpr const char* tableBlue = "tableBlue";  // the other table cloths
inline constexpr const char* tableWine = "tableWine";
inline constexpr const char* frame = "frame";  // nine-sliced, border frameBorder
inline constexpr const char* iconHint = "iconHint";
inline constexpr const char* iconEdges = "iconEdges";
inline constexpr const char* star = "star";
inline constexpr const char* iconOptions = "iconOptions";
inline constexpr const char* iconPreview = "iconPreview";
inline constexpr const char* iconSpread = "iconSpread";
inline constexpr const char* iconRotate = "iconRotate";
}  // namespace names

inline constexpr float tablePixelsPerUnit = 50;  // the table spans 12.8 × 8 units before its zoom scale
inline constexpr float frameBorder = 48;          // sprite pixels of the frame's corners

// The atlas of `scene`, drawn on first use and kept by a root object "JigsawArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::jigsaw_art
