#pragma once
// What every scene builder makes in the world: the main camera and sprite objects (world texts:
// world_text.h). Call inside the scene's build; each returns what it made, so a builder can go on
// from there.
#include <string>
#include <string_view>

#include "runtime/core/color.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"

namespace rt {
class Camera;
class GameObject;
class Scene;
class SpriteAtlas;
class Transform;
}  // namespace rt

namespace content::kit {

struct CameraSetup {
    const char* name = "Main Camera";
    float depth = -10;                              // world z; it looks along +z from there
    float halfHeight = 5;                           // world units: the orthographic size
    rt::Color background = rt::Color::hex(0x1e2230);  // the palette's night
    float farClip = 1000;                           // world units from the camera
};

// An orthographic camera at (0, 0, depth) on a root object tagged "MainCamera".
rt::Camera& mainCamera(rt::Scene& scene, const CameraSetup& setup = {});

struct SpritePlace {
    rt::Transform* parent = nullptr;  // none: a root object
    rt::Vec3 at{0, 0, 0};             // local position, world units
    int order = 0;                    // sorting order
    float scale = 1;                  // uniform in x and y
};

// An object showing `picture` of `atlas` (an unknown name is logged as an error, and the object
// shows nothing), or a sprite at hand.
rt::GameObject& sprite(rt::Scene& scene, const rt::SpriteAtlas& atlas, std::string name, std::string_view picture,
                       const SpritePlace& place = {});
rt::GameObject& sprite(rt::Scene& scene, std::string name, rt::SpriteRef picture, const SpritePlace& place = {});

}  // namespace content::kit
