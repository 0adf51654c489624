#pragma once
// Texts in the world (TextMesh) as the builders make them: plain, or localised through the text
// table. Apart from world_kit.h because TextMesh's anchors and the UI's share a name: a file
// includes this or ui_kit.h, not both.
#include <string>

#include "runtime/core/color.h"
#include "runtime/core/math.h"
#include "runtime/render/text_mesh.h"

namespace rt {
class Scene;
class Transform;
}  // namespace rt

namespace content::kit {

struct TextStyle {
    rt::Vec3 at{0, 0, 0};   // local position, world units
    float size = 0.5f;      // world units per em
    rt::Color color = rt::Color::white();
    int order = 0;          // sorting order
    rt::TextAnchor anchor = rt::TextAnchor::MiddleCenter;
};

// A world text (TextMesh), its lines centred.
rt::TextMesh& worldText(rt::Scene& scene, rt::Transform& parent, std::string name, std::string text,
                        const TextStyle& style = {});
// The same showing the text table's text for `key`, refreshed whenever the object shows.
rt::TextMesh& worldLabel(rt::Scene& scene, rt::Transform& parent, std::string name, std::string key,
                         const TextStyle& style = {});

}  // namespace content::kit
