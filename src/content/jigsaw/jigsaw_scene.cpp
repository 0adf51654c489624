#include "content/jigsaw/jigsaw_scene.h"

#include <memory>

#include "ads/ad_manager.h"
#include "content/jigsaw/jigsaw_art.h"
#include "content/jigsaw/jigsaw_hud.h"
#include "content/jigsaw/jigsaw_piece_shapes.h"
#include "content/jigsaw/jigsaw_pictures.h"
#include "content/jigsaw/jigsaw_sounds.h"
#include "content/jigsaw/picture_cache.h"
#include "content/jigsaw/puzzle_quick_start.h"
#include "content/jigsaw/jigsaw_menu.h"
#include "content/jigsaw/jigsaw_menu_art.h"
#include "content/jigsaw/jigsaw_wheel.h"
#include "jigsaw/board_view.h"
#include "content/kit/world_kit.h"
#include "host/receivers.h"
#include "jigsaw/assets_holder.h"
#include "jigsaw/audio_manager.h"
#include "jigsaw/main_menu_control.h"
#include "jigsaw/peice_script.h"
#include "jigsaw/piece_generator.h"
#include "jigsaw/splash_piece_script.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/render/camera.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/physics/physics3d.h"
#include "runtime/core/scene.h"
#include "runtime/core/scene_manager.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "content/sounds/synth_presets.h"
#include "shell/text_manager.h"

namespace content {
namespace {

using namespace rt;

// Used both to register the template and to fill the generator's prefab field, so the two names
// cannot drift apart.
constexpr const char* pieceTemplate = "Piece";
constexpr const char* splashPieceTemplate = "SplashPiece";
constexpr float cameraDepth = -100;     // world z of the game camera: far in front of every piece
constexpr float tableDepth = 20;        // world z of the table, behind the guide
constexpr float pieceThickness = 0.1f;  // of the touch box, world units
constexpr Color guideTint{1, 1, 1, 0.28f};  // the guide is a faint hint, not the answer
constexpr Color tableColour = Color::hex(0x24574a);

// The pictures outlive the scene: made once a run, and once an install on disk.
struct PictureShelf {
    // Null until pictures() first runs, because the cache needs the app's data folder to be
    // constructed.
    std::unique_ptr<PictureCache> cache;
};

PictureCache& pictures(App& app) {
    auto& shelf = app.shared().get<PictureShelf>();
    if (!shelf.cache) shelf.cache = std::make_unique<PictureCache>(app.dataFolder());
    return *shelf.cache;
}

constexpr float musicVolume = 0.3f;  // under the effects

jigsaw::AssetsHolder& services(Scene& scene) {
    App& app = scene.app();
    // Opened without the loading scene before it (straight from the command line), the text
    // table is still empty.
    if (!shell::TextManager::statics(app).textTable) shell::TextManager::LoadLanguage("local_en");
    // A manager that came with the app from the loading scene stays; this one then goes.
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();

    auto& audioObject = scene.createObject("AudioManager");
    auto& effects = audioObject.addComponent<AudioSource>();
    effects.playOnAwake = false;
    auto& music = scene.createObject("Music", &audioObject.transform()).addComponent<AudioSource>();
    // Made beside the game on a first visit: the tune starts a moment late instead of the board.
    music.setClip(app.assets().clipWhenReady("jigsawLoop-v1", [] { return sounds::menuLoop(1); }));
    music.loop = true;
    music.volume = musicVolume;
    music.playOnAwake = false;
    auto& audio = audioObject.addComponent<jigsaw::AudioManager>();
    audio.effectsAsrc = &effects;
    audio.musicAsrc = &music;
    audio.puzzleSelectedSound = jigsaw_sounds::pieceLift();
    audio.puzzleInPlaceSound = jigsaw_sounds::pieceSnap();
    audio.puzzleDoneSound = sounds::jingle(0);
    audio.clickSound = sounds::buttonTap(0);
    audio.wheelSnap = sounds::buttonTap(2);
    audio.timerTick = sounds::click(1);
    audio.puzzleDoneMenuOn = sounds::coin(0);

    auto& assets = scene.createObject("AssetsHolder").addComponent<jigsaw::AssetsHolder>();
    assets.importedSet.setID = 0;
    assets.importedSet.setName = "Pictures";
    assets.setPictureCount(jigsaw_pictures::count);
    assets.pictureSource = [&app](int index) -> const Image& { return pictures(app).picture(index); };
    assets.iconSource = [&app](int index) -> const Image& { return pictures(app).icon(index); };
    assets.splashSource = [] { return jigsaw_menu_art::splashPicture(512); };
    return assets;
}

// The twelve side meshes: the top side's three outlines, turned for the other sides.
void sideMeshes(Scene& scene, jigsaw::PieceGenerator& generator) {
    auto& holder = scene.createObject("SideMeshes");
    // Twelve objects share these three meshes, so changing one mesh would change that kind on all
    // four sides.
    const MeshPtr kinds[3] = {piece_shapes::topU(), piece_shapes::topI(), piece_shapes::topR()};
    // Rows follow side_index and columns follow `kinds`. The loop joins all these tables by index
    // alone, so reorder them together: side 1, kind 0 makes "rightU" from topU, turned -90
    // degrees, and stores its id in generator.rightU.
    ObjectId* fields[4][3] = {{&generator.topU, &generator.topI, &generator.topR},
                              {&generator.rightU, &generator.rightI, &generator.rightR},
                              {&generator.botU, &generator.botI, &generator.botR},
                              {&generator.leftU, &generator.leftI, &generator.leftR}};
    const char* sideNames[4] = {"top", "right", "bot", "left"};
    const char* kindNames[3] = {"U", "I", "R"};
    for (int side = 0; side < 4; ++side) {
        for (int kind = 0; kind < 3; ++kind) {
            auto& object = scene.createObject(std::string(sideNames[side]) + kindNames[kind], &holder.transform());
            // The turn is held by the transform, not the vertices: the shared mesh still describes
            // a top side. At -90 degrees its edge midpoint (0, 0.5) lands on (0.5, 0).
            object.transform().setLocalEulerAngles({0, 0, piece_shapes::sideTurnDegrees[side]});
            object.addComponent<MeshRenderer>().sharedMesh = kinds[kind];
            *fields[side][kind] = object.id();
        }
    }
    // Outlines, not things to draw.
    holder.setActive(false);
}

void pieceTemplates(App& app, const MaterialPtr& pieceMaterial, const MaterialPtr& splashMaterial) {
    app.templates().add(pieceTemplate, [pieceMaterial](Scene& scene, Transform* parent) -> GameObject& {
        auto& piece = scene.createObject(pieceTemplate, parent);
        auto& renderer = piece.addComponent<MeshRenderer>();
        renderer.setSharedMaterial(pieceMaterial);
        // Its box reaches round the knobs; the piece's outline decides what a press takes.
        constexpr float across = 2 * piece_shapes::shape_constants::reach;
        piece.addComponent<BoxCollider>().size = {across, across, pieceThickness};
        piece.addComponent<jigsaw::PeiceScript>().mFilter = &renderer;
        return piece;
    });
    app.templates().add(splashPieceTemplate, [splashMaterial](Scene& scene, Transform* parent) -> GameObject& {
        auto& piece = scene.createObject(splashPieceTemplate, parent);
        piece.addComponent<MeshRenderer>().setSharedMaterial(splashMaterial);
        piece.addComponent<jigsaw::SplashPieceScript>();
        return piece;
    });
}

void buildJigsaw(Scene& scene) {
    App& app = scene.app();
    jigsaw::AssetsHolder& assets = services(scene);

    const SpriteAtlas& art = jigsaw_art::atlas(scene);
    auto& table = kit::sprite(scene, art, "TableBackground", jigsaw_art::names::table, {.at = {0, 0, tableDepth}, .order = -20});
    auto& guideRenderer = *kit::sprite(scene, "Guide", nullptr, {.order = -10}).getComponent<SpriteRenderer>();
    guideRenderer.color = guideTint;

    auto pieceMaterial = makeMaterial(Material::opaque());
    auto splashMaterial = makeMaterial(Material::opaque());
    pieceTemplates(app, pieceMaterial, splashMaterial);

    auto& gameCamera =
        kit::mainCamera(scene, {.name = "GameCamera", .depth = cameraDepth, .background = tableColour, .farClip = 500});
    // The board lies still almost all the time: drawn once, shown again, with only the moving
    // pieces drawn each frame.
    gameCamera.keepsPicture = true;
    gameCamera.liveLayers = 1u << jigsaw::layers::liftedPiece;
    auto& cameraObject = gameCamera.gameObject();
    auto& generator = cameraObject.addComponent<jigsaw::PieceGenerator>();
    generator.sourceMat = pieceMaterial;
    generator.bgRend = &guideRenderer;
    generator.piecePrefab = pieceTemplate;
    generator.splashPiecePrefab = splashPieceTemplate;
    sideMeshes(scene, generator);
    cameraObject.addComponent<jigsaw::BoardView>();

    jigsaw::MainMenuControl& control = buildJigsawWheel(scene, generator, assets, splashMaterial);
    control.bgTextureRend = table.getComponent<SpriteRenderer>();
    control.previewRend = &guideRenderer;
    control.gameMenu = cameraObject.id();
    control.galleryCopy = [](const Image& picture, int side) { return boxDownscale(picture, side); };
    generator.frame = buildJigsawHud(scene, control, cameraObject);
    buildJigsawMenu(scene, control);
    // The game view waits behind the menu until a puzzle starts.
    cameraObject.setActive(false);
    for (ObjectId canvas : control.gameCanvases)
        if (GameObject* object = scene.resolve(canvas)) object->setActive(false);

    auto& entry = control.gameObject().addComponent<PuzzleQuickStart>();
    entry.control = &control;
}

}  // namespace

void registerJigsawScene(App& app) { app.scenes().add({jigsawSceneName, jigsawBuildIndex, buildJigsaw, {}, {}}); }

}  // namespace content
