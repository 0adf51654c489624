/*
 * Turns a weapon's parts into pixels in two ways: one sprite per drawn part, packed into an atlas,
 * and a single flat picture of the weapon at rest. Both run the same draw functions in frame
 * coordinates, so only the canvas transform differs. Sprite size and pivot come from the same
 * padded area, which keeps a sprite's turning point on the spot where the part was drawn.
 */
#include "content/weapons/weapon_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/art/vector_canvas.h"

namespace content {

using namespace weapon_def;

// Rounds to whole frame pixels. The sniper's magazine area {268, 146, 64, 84} becomes {260, 138,
// 80, 100}, a sprite of 160 by 200 at draw scale 2.
rt::Rect spriteArea(const PartDef& part) {
    const rt::Rect& a = part.area;
    return {std::floor(a.x - outlineMargin), std::floor(a.y - outlineMargin), std::ceil(a.width + 2 * outlineMargin),
            std::ceil(a.height + 2 * outlineMargin)};
}

// The y fraction is flipped because frames count down and sprites up: pivot (300, 150) in that
// area gives (0.5, 0.88).
rt::Vec2 spritePivot(const PartDef& part) {
    const rt::Rect a = spriteArea(part);
    return {(part.pivot.x - a.x) / a.width, 1 - (part.pivot.y - a.y) / a.height};
}

std::string weaponAtlasKey(const WeaponDef& def) {
    return "Weapon-" + std::string(def.key) + "-v" + std::to_string(def.artVersion);
}

rt::Atlas packWeaponParts(const WeaponDef& def) {
    rt::AtlasBuilder builder;
    for (const PartDef& part : def.parts) {
        if (!part.draw) continue;
        const rt::Rect a = spriteArea(part);
        rt::Image image(static_cast<int>(a.width * stageDrawScale), static_cast<int>(a.height * stageDrawScale));
        rt::VectorCanvas canvas(image);
        canvas.scale(stageDrawScale);
        // Moves the padded corner to the image's origin, so the part can go on drawing in
        // whole-picture coordinates.
        canvas.translate(-a.x, -a.y);
        weapon_drawing::ToyBrush brush(canvas);
        part.draw(brush);
        builder.add(part.name, std::move(image));
    }
    return builder.build();
}

rt::Image drawWeaponPicture(const WeaponDef& def) {
    rt::Image image(weapon_drawing::width, weapon_drawing::height);
    rt::VectorCanvas canvas(image);
    weapon_drawing::ToyBrush brush(canvas);
    std::vector<const PartDef*> drawn;
    for (const PartDef& part : def.parts)
        if (part.draw && part.inPicture) drawn.push_back(&part);
    // Stable, so parts with equal order keep their place in the definition.
    std::stable_sort(drawn.begin(), drawn.end(), [](const PartDef* a, const PartDef* b) { return a->order < b->order; });
    for (const PartDef* part : drawn) {
        canvas.save();
        if (part->orbit.radius > 0) {
            // A flute turned away from the viewer shows foreshortened, or not at all behind.
            const float a = glm::radians(part->orbit.angle);
            const float facing = std::cos(a);
            // At 90 degrees or more the flute is edge on or behind, and near zero the scale would
            // flatten it to nothing. The restore keeps the save balanced before skipping.
            if (facing <= 0.02f) {
                canvas.restore();
                continue;
            }
            // At 60 degrees the flute moves up by 0.87 of the radius and is squashed to half its
            // height about its own pivot.
            const rt::Vec2 at = part->pivot - rt::Vec2(0, part->orbit.radius * std::sin(a));
            canvas.translate(at);
            canvas.scale(rt::Vec2(1, facing));
            canvas.translate(-part->pivot);
        }
        part->draw(brush);
        canvas.restore();
    }
    return image;
}

}  // namespace content
