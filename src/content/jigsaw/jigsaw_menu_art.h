#pragma once
// The jigsaw menu's own pictures: the wheel's three card frames (finished with a gold rim and a
// star, locked with a padlock, open), the card shown while a thumbnail is still being painted, the
// soft disc under the wheel, the speaker switches, and the icons of the maker's other apps in the promotion slots. One atlas kept by the scene; the splash
// picture, a bright mosaic cut into the splash's pieces, is painted apart at its own size.
#include <string>

#include "runtime/art/image.h"

namespace rt {
class Scene;
class SpriteAtlas;
}  // namespace rt

namespace content::jigsaw_menu_art {

namespace names {
inline constexpr const char* frameComplete = "frameComplete";
inline constexpr const char* frameLocked = "frameLocked";
inline constexpr const char* frameOpen = "frameOpen";
inline constexpr const char* placeholder = "placeholder";
inline constexpr const char* disc = "disc";
inline constexpr const char* soundOn = "soundOn";
inline constexpr const char* soundOff = "soundOff";
inline constexpr const char* iconStar = "iconStar";
inline constexpr const char* promoCard = "promoCard";
}  // namespace names

// The promotion icon of the maker's app number `index` (0 … promoIcons − 1).
std::string promoIconName(int index);
inline constexpr int promoIcons = 4;

inline constexpr float pixelsPerUnit = 100;
// The card: its size in pixels, the picture's window in it, the caption strip below.
inline constexpr float cardWidth = 260, cardHeight = 310;
inline constexpr float windowInset = 15, windowSide = 230;

const rt::SpriteAtlas& atlas(rt::Scene& scene);

// The splash's picture, side × side pixels; cheap to paint.
rt::Image splashPicture(int side);

}  // namespace content::jigsaw_menu_art
