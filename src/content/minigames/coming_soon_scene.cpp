/*
 * Builds one scene from a mini-game's table row: the row sets the screen orientation, and its
 * scene name leads to a launch number. That number picks both the picture and the title from
 * hub_art, so the card matches the game's button in the hub. The orientation is set before the
 * canvas is made, and the same portrait flag later chooses the canvas resolution and the card's
 * scale.
 */
#include "content/minigames/coming_soon_scene.h"

#include <string>

#include "ads/ad_manager.h"
#include "content/kit/palette.h"
#include "content/kit/pop_in.h"
#include "content/main/main_scene_art.h"
#include "runtime/core/scene.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"
#include "runtime/render/sprite_atlas.h"
#include "content/kit/ui_kit.h"
#include "content/minigames/hub_art.h"
#include "host/receivers.h"
#include "minigames/coming_soon.h"
#include "minigames/mini_game_scene_script.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"

namespace content {
namespace {

using namespace rt;

// The hub's first launch number for the scene: the picture and the name its button shows.
int launchNumberOf(std::string_view scene) {
    for (const minigames::HubLaunch& launch : minigames::hubLaunches())
        if (launch.scene == scene) return launch.number;
    // Zero stands for a scene that the hub does not launch; hub_art has no entry for it, so its
    // title comes back empty.
    return 0;
}

}  // namespace

void buildComingSoonScene(Scene& scene, minigames::MiniGameId id) {
    const minigames::MiniGameRow& row = minigames::miniGameRow(id);
    App& app = scene.app();
    const bool portrait = row.orientation == Orientation::Portrait;
    app.screen().setOrientation(row.orientation);
    scene.createObject(std::string(host::receivers::adManager)).addComponent<ads::AdManager>();

    auto& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    cameraObject.addComponent<Camera>().backgroundColor = palette::night;

    auto& root = scene.createObject("ComingSoon");
    root.addComponent<minigames::ComingSoon>();
    kit::UiKit ui{scene, kit::UiFaces::standard(scene), &root};
    auto& canvas = ui.canvas("Canvas", 10);
    // On a canvas 720 units wide, the 620 unit card leaves 50 units on either side.
    if (portrait) canvas.getComponent<UiCanvas>()->referenceResolution = {720, 1280};
    auto& panel = ui.panel("Panel", canvas.transform(), {620, 640});
    panel.addComponent<PopIn>();
    auto& p = panel.transform();
    const int number = launchNumberOf(row.scene);
    // Placed by their top edges: a rect pivots at its anchor.
    auto& picture = ui.rect("Picture", p, {0.5f, 1}, {0, -40}, {384, 240});
    auto& image = picture.addComponent<UiImage>();
    // The 384 by 240 rect keeps the 1.6 ratio of the 240 by 150 picture, so nothing is stretched.
    image.sprite = hub_art::atlas(scene).get(hub_art::pictureName(number));
    image.raycastTarget = false;
    ui.label("Title", p, hub_art::title(number), {0.5f, 1}, {0, -296}, {560, 64}, 48, palette::yellow);
    ui.label("Soon", p, "COMING SOON", {0.5f, 1}, {0, -366}, {560, 44}, 32, palette::teal);
    ui.label("Text", p, "This game is still being built.\nBack to the arcade in a moment!", {0.5f, 1}, {0, -420},
             {560, 80}, 26, Color::white(), false);
    auto& home = ui.textButton("ComingSoonHome", p, "BACK TO THE ARCADE", {.at = {0, -220}, .size = {440, 96}, .fontSize = 30});
    ui.calls(home, {"GoHome"});
    // Landscape has less height to give, so the card shrinks from 640 to 576 units.
    if (!portrait) panel.transform().setLocalScale({0.9f, 0.9f, 1});
}

}  // namespace content
