#pragma once
// KnifeHit's pictures: the dusk backdrop and the light behind the target, the knife (tip up), the
// six targets the levels turn (a log, an orange, a watermelon, a cheese, a doughnut and a shield),
// the wood chips of a good hit and the sparks of a bad one. Drawn at pixelsPerUnit with the
// game's ink outline.
#include "runtime/render/sprite_atlas.h"

namespace rt {
class Scene;
}

namespace content::knife_hit_art {

inline constexpr float pixelsPerUnit = 100;

namespace names {
inline constexpr const char* backdrop = "khBackdrop";  // 64 x 512, stretched over the view
inline constexpr const char* glow = "khGlow";
inline constexpr const char* knife = "khKnife";        // pivot at the tip
inline constexpr const char* targets[] = {"khLog", "khOrange", "khMelon", "khCheese", "khDonut", "khShield"};
inline constexpr const char* chip = "khChip";
inline constexpr const char* spark = "khSpark";
}  // namespace names

inline constexpr float targetRadius = 1.7f;  // world units of a target's rim
inline constexpr float knifeLength = 2.0f;   // world units from the tip to the end of the handle
inline constexpr float bladeLength = 1.1f;   // world units of the blade
inline constexpr float knifeWidth = 0.44f;   // world units of the picture

// The atlas of a scene, drawn on first use and held by its root object "KnifeHitArt".
const rt::SpriteAtlas& atlas(rt::Scene& scene);

}  // namespace content::knife_hit_art
