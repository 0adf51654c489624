#include "content/minigames/stack/stack_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pop_in.h"
#include "content/kit/pulse.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "content/minigames/stack/stack_art.h"
#include "content/minigames/stack/stack_sounds.h"
#include "host/receivers.h"
#include "minigames/mini_game_frame.h"
#include "minigames/stack/cube_script.h"
#include "minigames/stack/stack_main.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/core/templates.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/camera.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_text.h"

namespace content {
namespace {

using namespace rt;
using minigames::StackMain;
namespace names = stack_art::names;

namespace layout {
constexpr Vec3 slab{4, 1, 4};           // world units of the first tower element
constexpr float pedestalHeight = 16;    // world units of the base block under it
constexpr Vec3 view{30, 45, 0};         // degrees: the camera looks down on a corner of the tower
constexpr float cameraSize = 9;         // world units, half the view's height
constexpr float cameraDistance = 40;    // world units from the tower's top
constexpr float topBelowCentre = 0.45f; // of the half height: where the tower's top starts
constexpr float pathEnd = 1.75f;        // slab widths from the centre to a corner
constexpr float endBeyond = 0.1f;       // of that, the path's ends lie beyond the corners
constexpr float backdropDepth = 90;     // world units in front of the camera
constexpr float musicVolume = 0.35f;
constexpr const char* slabTemplate = "StackCube";
constexpr const char* pieceTemplate = "StackFallOff";
}  // namespace layout

// A unit cube of 24 vertices laid out for the slab's three painted faces: 0-3 the face on the
// camera's left (-x), 4, 5, 8 and 9 the top, 16-19 the face on its right (-z); the faces nobody
// sees take the rest.
MeshPtr slabMesh() {
    struct Face {
        Vec3 normal, u, v;
        uint32_t index[4];
    };
    const Face faces[] = {
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {0, 1, 2, 3}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {4, 5, 8, 9}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, {6, 7, 10, 11}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {12, 13, 14, 15}},
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {16, 17, 18, 19}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {20, 21, 22, 23}},
    };
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<Vec3> positions(24);
    std::vector<uint32_t> triangles;
    for (const Face& f : faces) {
        for (int i = 0; i < 4; ++i) positions[f.index[i]] = (f.normal + f.u * corners[i].x + f.v * corners[i].y) * 0.5f;
        for (int i : {0, 1, 2, 2, 3, 0}) triangles.push_back(f.index[i]);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Slab";
    mesh->setVertices(std::move(positions));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

GameObject& block(Scene& scene, std::string name, const MeshPtr& mesh, const MaterialPtr& material, Transform* parent) {
    auto& object = scene.createObject(std::move(name), parent);
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.sharedMesh = mesh;
    renderer.setSharedMaterial(material);
    return object;
}

void templates(App& app, const MeshPtr& mesh, const MaterialPtr& material) {
    app.templates().add(layout::slabTemplate, [mesh, material](Scene& scene, Transform* parent) -> GameObject& {
        auto& slab = block(scene, layout::slabTemplate, mesh, material, parent);
        slab.addComponent<minigames::CubeScript>();
        return slab;
    });
    app.templates().add(layout::pieceTemplate, [mesh, material](Scene& scene, Transform* parent) -> GameObject& {
        auto& piece = block(scene, layout::pieceTemplate, mesh, material, parent);
        auto& body = piece.addComponent<Rigidbody>();
        body.angularVelocity = {0, 0, 0};
        return piece;
    });
}

// The four start corners on the top of the slab below, each with the two ends of its path: from
// the screen's upper left and lower right along z, from its upper right and lower left along x.
void corners(Scene& scene, StackMain& game) {
    auto& holder = scene.createObject("CubePositions");
    game.cubePositions = holder.id();
    auto corner = [&](const char* name, Vec3 at) {
        auto& c = scene.createObject(name, &holder.transform());
        c.transform().setLocalPosition(at);
        // Each end a little beyond where the slab turns, so it enters from the corner heading across.
        scene.createObject("From", &c.transform()).transform().setLocalPosition(at * layout::endBeyond);
        scene.createObject("To", &c.transform()).transform().setLocalPosition(-at * (2 + layout::endBeyond));
        return c.id();
    };
    const float e = layout::pathEnd;
    game.leftUp = corner("LeftUp", {0, 0, e});
    game.leftDown = corner("LeftDown", {-e, 0, 0});
    game.rightUp = corner("RightUp", {e, 0, 0});
    game.rightDown = corner("RightDown", {0, 0, -e});
}

ParticleSystem& sparkle(Scene& scene, const SpriteAtlas& atlas, const Camera& camera) {
    auto& object = scene.createObject("CollisionEffect");
    object.transform().setRotation(camera.transform().rotation());  // its quads face the camera
    auto& p = object.addComponent<ParticleSystem>();
    p.sprite = atlas.get(names::sparkle);
    p.playOnAwake = false;
    p.emissionEnabled = false;
    p.looping = false;
    p.maxParticles = 32;
    p.shape = {.type = ParticleShapeType::Circle, .radius = 1.2f};
    p.startLifetime = {0.5f, 0.9f};
    p.startSpeed = {2, 4};
    p.startSize = {0.5f, 1.0f};
    p.startRotation = {0, 90};
    p.simulationSpace = ParticleSimulationSpace::World;
    p.sizeOverLifetime.keys = {{0, 0.4f}, {0.3f, 1}, {1, 0}};
    p.colorOverLifetime.keys = {{0, Color::white()}, {1, palette::yellow.withAlpha(0)}};
    p.sortingOrder = 500;
    return p;
}

void backdrop(Scene& scene, const SpriteAtlas& atlas, GameObject& camera, StackMain& game) {
    const float z = layout::backdropDepth;
    const float tall = layout::cameraSize * 2 / 5.12f;  // the picture is 5.12 units tall
    auto& sky = kit::sprite(scene, atlas, "Backdrop", names::backdrop, {.parent = &camera.transform(), .at = {0, 0, z}, .order = -100});
    sky.transform().setLocalScale({40, tall * 1.05f, 1});  // wide enough for any phone
    game.backdrop = sky.getComponent<SpriteRenderer>();
    const Vec3 glows[] = {{-3.2f, 5.5f, 1.4f}, {3.6f, 2.2f, 2.2f}, {-2.5f, -4.5f, 1.8f}};
    for (const Vec3& g : glows) {
        auto& light = kit::sprite(scene, atlas, "Glow", names::glow, {.parent = &camera.transform(), .at = {g.x, g.y, z - 1}, .order = -90});
        light.transform().setLocalScale({g.z * 2, g.z * 2, 1});
        light.addComponent<Pulse>().amount = 1.1f;
    }
}

void sounds(Scene& scene, const mini_game_sounds::Sources& sources, minigames::MiniGameFrame& frame, StackMain& game) {
    const auto clips = stack_sounds::clips(scene.app());
    mini_game_sounds::wireFrame(frame, sources, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
    game.stackInPlace = clips.stackInPlace;
    game.rightInCenter = clips.rightInCenter;
    game.stackFallen = clips.stackFallen;
}

void hud(Scene& scene, minigames::MiniGameFrame& frame, StackMain& game) {
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "STACK", .tagline = "Tap to drop the sliding slab.\nWhat hangs over is cut off: stay centred!",
         .launchNumber = 3, .accent = palette::yellow, .scoreColor = palette::ink});
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    auto& hint = ui.label("Hint", menus.gameMenu->transform(), "TAP TO PLACE THE SLAB", {0.5f, 0}, {0, 200}, {620, 60}, 36,
                          palette::ink);
    hint.gameObject().addComponent<Pulse>().amount = 1.08f;
    game.hint = hint.gameObject().id();
    auto& perfect = ui.label("Perfect", menus.gameMenu->transform(), "PERFECT!", {0.5f, 1}, {0, -320}, {600, 100}, 64,
                             palette::pink);
    perfect.gameObject().addComponent<PopIn>().from = 0.4f;
    perfect.gameObject().setActive(false);
    game.perfectBadge = perfect.gameObject().id();
    // The watch-video button asks for a video as a thank-you; Stack gives nothing for it.
    menus.watchVideoButton->getComponent<UiButton>()->onClick.addListener([] { ads::AdManager::ShowRewardVideo(); });
}

}  // namespace

void buildStackScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Portrait);
    // A manager that came with the app from the loading scene stays; this one then goes.
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    const SpriteAtlas& atlas = stack_art::atlas(scene);
    const mini_game_sounds::Sources audio = mini_game_sounds::sources(scene, layout::musicVolume);
    const MeshPtr mesh = slabMesh();
    const MaterialPtr material = makeMaterial(Material::opaque());
    templates(app, mesh, material);

    // The tower: the pedestal, and on it the first element the run's slabs hang from.
    auto& pedestal = block(scene, "Cube", mesh, material, nullptr);
    pedestal.transform().setLocalScale({layout::slab.x, layout::pedestalHeight, layout::slab.z});
    pedestal.transform().setPosition({0, -(layout::slab.y + layout::pedestalHeight) / 2, 0});
    auto& first = block(scene, "CubesParent", mesh, material, nullptr);
    first.transform().setLocalScale(layout::slab);

    auto& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setLocalEulerAngles(layout::view);
    const Vec3 top{0, layout::slab.y / 2, 0};
    const Transform& view = cameraObject.transform();
    cameraObject.transform().setPosition(top - view.forward() * layout::cameraDistance +
                                         view.up() * (layout::cameraSize * layout::topBelowCentre));
    auto& camera = cameraObject.addComponent<Camera>();
    camera.orthographicSize = layout::cameraSize;
    camera.farClip = 200;
    camera.backgroundColor = Color::hex(0xe3d6f2);
    auto& frame = cameraObject.addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::Stack);
    auto& game = cameraObject.addComponent<StackMain>();
    game.cube = pedestal.id();
    game.cubesParent = first.id();
    game.cubePrefab = layout::slabTemplate;
    game.cubeFalloffPrefab = layout::pieceTemplate;
    game.cubeMat = material;
    game.cubeGradient.keys = {{{0, Color::hex(0xff5a33)},
                               {0.2f, Color::hex(0xf240b3)},
                               {0.4f, Color::hex(0x9a59ff)},
                               {0.6f, Color::hex(0x338cff)},
                               {0.8f, Color::hex(0x1ab89e)},
                               {1, Color::hex(0xff5a33)}}};
    corners(scene, game);
    // Behind the start menu the corners wait on the first element, as in a run.
    scene.resolve(game.cubePositions)->transform().setParent(&first.transform(), false);
    game.collisionEffect = &sparkle(scene, atlas, camera);
    sounds(scene, audio, frame, game);
    backdrop(scene, atlas, cameraObject, game);
    hud(scene, frame, game);
}

}  // namespace content
