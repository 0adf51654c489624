/*
 * Assembles the CubeEscape scene and wires it to CubeEscapeMainScript, which sits on the camera
 * object together with the frame, the follower and the diamond trigger. Tracks are tinted squares
 * with a shadow child; the first is placed by hand, and the script gets the name of a template for
 * more. The atlas, the template and the clips are prepared first, then the camera object, and then
 * the pieces, whose ids are written into the script's fields. The diamond and the cut-off piece
 * start inactive.
 */
#include "content/minigames/cubeescape/cube_escape_scene.h"

#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pulse.h"
#include "content/kit/ui_kit.h"
#include "content/kit/world_kit.h"
#include "content/minigames/cubeescape/cube_escape_art.h"
#include "content/minigames/cubeescape/cube_escape_sounds.h"
#include "content/minigames/cubeescape/track_shadow.h"
#include "content/minigames/mini_game_menus.h"
#include "content/minigames/mini_game_sounds.h"
#include "host/receivers.h"
#include "minigames/camera_follow.h"
#include "minigames/cubeescape/cube_escape_main_script.h"
#include "minigames/mini_game_frame.h"
#include "runtime/anim/particle_system.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/physics/collider2d.h"
#include "runtime/physics/rigidbody2d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_text.h"

namespace content {
namespace {

using namespace rt;
using minigames::CubeEscapeMainScript;
namespace art = cube_escape_art;
namespace names = cube_escape_art::names;

namespace layout {
// Half the height, so the view shows 10 world units from top to bottom.
constexpr float cameraSize = 5;       // world units, half the view's height
constexpr float cubeSize = 0.8f;      // world units: the first track's thickness too
constexpr float firstLength = 8;      // world units of the first track
constexpr float cameraReach = 0.05f;  // world units of the camera's diamond trigger
constexpr float gemReach = 0.4f;      // of the diamond's size
constexpr float musicVolume = 0.3f;
}  // namespace layout

// The one link between registerTemplates and the script's trackPrefab; both use this constant so
// the names cannot drift apart.
constexpr const char* trackTemplate = "CubeEscapeTrack";
constexpr Color trackColor = palette::paper;
constexpr Color cubeColor = palette::yellow;
constexpr Color shadowColor = Color::hex(0x000000, 0.22f);

// Track shadows lie below every track, so one track's shadow never darkens another. The cube's own
// shadow uses pieceOrder - 1 = 7, which puts it over the tracks but under the cut piece and the
// cube.
enum Order { shadowOrder = -10, trackOrder = 0, pieceOrder = 8, cubeOrder = 10, gemOrder = 12, burstOrder = 15, sparkOrder = 16 };

// The background's colours in turn, round a forty-second cycle.
const std::vector<Color>& backgroundCycle() {
    // Built once and returned by reference. The first entry is also the camera's starting
    // background, so the cycle's first colour is already on screen.
    static const std::vector<Color> colours = {Color::hex(0x1a8f84), Color::hex(0x2358b8), Color::hex(0x5b2a86),
                                               Color::hex(0xc23a66), Color::hex(0xd9622b), Color::hex(0x2f8f48)};
    return colours;
}

// A unit square tinted `color`, with its shadow behind it.
GameObject& block(Scene& scene, const SpriteAtlas& atlas, std::string name, Transform* parent, Color color, int order) {
    auto& root = kit::sprite(scene, atlas, std::move(name), names::square, {.parent = parent, .order = order});
    root.getComponent<SpriteRenderer>()->color = color;
    // The child must be called "Shadow", because TrackShadow finds it by that name. As a child it
    // takes on the root's stretch and so keeps the block's size.
    auto& shadow = kit::sprite(scene, atlas, "Shadow", names::square, {.parent = &root.transform(), .at = {0, 0, 0.01f},
                                                                       .order = shadowOrder});
    shadow.getComponent<SpriteRenderer>()->color = shadowColor;
    // Divides its offset by the block's scale in each late update. For the first track, 0.8 by 8,
    // the offset 0.1 becomes 0.125 across and -0.0125 down in local units, which is 0.1 both ways
    // in the world.
    root.addComponent<TrackShadow>();
    return root;
}

void registerTemplates(App& app) {
    // Captures nothing and fetches the atlas from the scene it is given, because the template is
    // registered with the app and must not hold on to the scene that registered it.
    app.templates().add(trackTemplate, [](Scene& scene, Transform* parent) -> GameObject& {
        return block(scene, art::atlas(scene), "Track", parent, trackColor, trackOrder);
    });
}

ParticleSystem& sparks(Scene& scene, const SpriteAtlas& atlas, Transform& cube) {
    auto& object = scene.createObject("Sparks", &cube);
    auto& p = object.addComponent<ParticleSystem>();
    p.sprite = atlas.get(names::spark);
    // No steady stream: the system sheds nothing by itself and waits for a burst to be asked of
    // it.
    p.emissionEnabled = false;
    p.shape = {.type = ParticleShapeType::Circle, .radius = 0.3f};
    p.startLifetime = {0.35f, 0.7f};
    p.startSpeed = {1.5f, 4};
    p.startSize = {0.08f, 0.18f};
    p.gravityModifier = 0.4f;
    // Sparks already shed stay where they are in the world instead of being dragged along with the
    // cube, their parent.
    p.simulationSpace = ParticleSimulationSpace::World;
    p.colorOverLifetime.keys = {{0, Color::white()}, {0.6f, cubeColor}, {1, cubeColor.withAlpha(0)}};
    p.sortingOrder = sparkOrder;
    return p;
}

// Builds the opening position, with the cube as a child of the track, so the cube's scale and
// position are fractions of the track's. It also gives the script both ids.
GameObject& firstTrackAndCube(Scene& scene, const SpriteAtlas& atlas, CubeEscapeMainScript& game) {
    // The cube starts at the track's lower end, where the camera stands.
    auto& first = block(scene, atlas, "Track", nullptr, trackColor, trackOrder);
    // Centred at y = 8 / 2 - 0.8 / 2 = 3.6, the track runs from -0.4 to 7.6, which leaves the
    // cube's centre at the origin.
    first.transform().setPosition({0, layout::firstLength / 2 - layout::cubeSize / 2, 0});
    first.transform().setLocalScale({layout::cubeSize, layout::firstLength, 1});
    auto& cube = kit::sprite(scene, atlas, "Cube", names::square, {.parent = &first.transform(), .order = cubeOrder});
    cube.getComponent<SpriteRenderer>()->color = cubeColor;
    // Undoes the track's stretch: 0.8 / 8 = 0.1 of the length is 0.8 world units, and the full
    // width is 0.8 too, so the cube comes out square.
    cube.transform().setLocalScale({1, layout::cubeSize / layout::firstLength, 1});
    // The local height is 0.05 - 0.5 = -0.45, or -3.6 world units at length 8, which cancels the
    // track's 3.6. The formula holds for other values of firstLength.
    cube.transform().setLocalPosition({0, layout::cubeSize / layout::firstLength / 2 - 0.5f, -0.1f});
    sparks(scene, atlas, cube.transform());
    auto& burst = kit::sprite(scene, atlas, "Burst", names::ring, {.parent = &cube.transform(), .order = burstOrder});
    burst.setActive(false);
    // Made here rather than through block, because this shadow has to fall on the track and block
    // would put it at shadowOrder, hidden beneath it.
    auto& shadow = kit::sprite(scene, atlas, "Shadow", names::square, {.parent = &cube.transform(), .at = {0, 0, 0.01f},
                                                                       .order = pieceOrder - 1});
    shadow.getComponent<SpriteRenderer>()->color = shadowColor;
    cube.addComponent<TrackShadow>().offset = 0.06f;
    game.player = cube.id();
    game.currentTrack = first.id();
    return first;
}

// Builds the shared menus first, since the hint hangs from the game menu they return, then passes
// the hint's id to the script.
void hud(Scene& scene, minigames::MiniGameFrame& frame, CubeEscapeMainScript& game) {
    const MiniGameMenus menus = buildMiniGameMenus(
        scene, frame,
        {.title = "CUBE ESCAPE", .tagline = "Tap when the cube covers the crossing:\nwhat sticks out is cut off!",
         .launchNumber = 10, .accent = palette::orange, .scoreColor = Color::white()});
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &frame.gameObject()};
    auto& hint = ui.label("Hint", menus.gameMenu->transform(), "TAP AT THE CROSSING", {0.5f, 0.5f}, {0, -330}, {620, 60}, 38);
    hint.gameObject().addComponent<Pulse>().amount = 1.08f;
    game.hint = hint.gameObject().id();
}

}  // namespace

// The order matters: the pieces need the atlas, and the frame and the script must exist before
// sounds, ids and menus can be attached to them.
void buildCubeEscapeScene(Scene& scene) {
    App& app = scene.app();
    app.screen().setOrientation(Orientation::Portrait);
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();
    const SpriteAtlas& atlas = art::atlas(scene);
    registerTemplates(app);
    const auto clips = cube_escape_sounds::clips(app);
    const mini_game_sounds::Sources audio = mini_game_sounds::sources(scene, layout::musicVolume);

    Camera& camera = kit::mainCamera(scene, {.halfHeight = layout::cameraSize, .background = backgroundCycle().front()});
    GameObject& cameraObject = camera.gameObject();
    // The diamond has a collider but no body, so the camera brings the body to their meeting.
    // Kinematic keeps gravity and contacts from moving the camera.
    auto& body = cameraObject.addComponent<Rigidbody2D>();
    body.setBodyType(RigidbodyType2D::Kinematic);
    auto& reach = cameraObject.addComponent<CircleCollider2D>();
    reach.isTrigger = true;
    // Almost a point: with the diamond's radius of 0.4, the two triggers touch once their centres
    // are within 0.45 units at unit scale.
    reach.radius = layout::cameraReach;
    cameraObject.addComponent<minigames::CameraFollow>();
    auto& frame = cameraObject.addComponent<minigames::MiniGameFrame>(minigames::MiniGameId::CubeEscape);
    auto& game = cameraObject.addComponent<CubeEscapeMainScript>();
    // The frame gets the sounds common to the mini-games; those of CubeEscape's own play go
    // straight to the script below.
    mini_game_sounds::wireFrame(frame, audio, {.click = clips.click, .menuIn = clips.menuIn, .gameOver = clips.gameOver});
    game.playerTapSound = clips.tap;
    game.cutOffSound = clips.cutOff;
    game.rightInCenter = clips.perfect;
    game.diamondCollectedSound = clips.diamond;
    game.camColor = backgroundCycle();
    game.trackPrefab = trackTemplate;

    firstTrackAndCube(scene, atlas, game);
    auto& gem = kit::sprite(scene, atlas, "Diamond", names::diamond, {.at = {0, 0, -0.2f}, .order = gemOrder});
    auto& gemReach = gem.addComponent<CircleCollider2D>();
    gemReach.isTrigger = true;
    gemReach.radius = layout::gemReach;
    // Hidden at the start, yet its id is handed over all the same, so the script can reach it
    // while it is inactive.
    gem.setActive(false);
    game.collectableGem = gem.id();
    auto& piece = kit::sprite(scene, atlas, "CutPiece", names::square, {.order = pieceOrder});
    // The same colour as the cube, so the piece looks sliced from it; its order keeps it above the
    // tracks and below the cube.
    piece.getComponent<SpriteRenderer>()->color = cubeColor;
    piece.setActive(false);
    game.cutPiece = piece.id();
    hud(scene, frame, game);
}

}  // namespace content
