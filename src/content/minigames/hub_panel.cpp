#include "content/main/main_scene_art.h"
#include "runtime/core/scene.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"
#include "runtime/render/sprite_atlas.h"
#include "content/minigames/hub_panel.h"

#include "ads/banner.h"

#include "content/kit/palette.h"
#include "content/kit/pop_in.h"
#include "content/minigames/hub_art.h"
#include "minigames/mini_game_scene_script.h"

namespace content {
namespace {

using namespace rt;
namespace names = main_scene_art::names;

namespace layout {
constexpr Vec2 panelSize{1180, 680};
constexpr int columns = 5;
constexpr Vec2 tileSize{206, 150};
constexpr Vec2 tileStep{222, 160};
constexpr float firstRowY = 170;       // canvas units from the panel's centre
constexpr Vec2 pictureSize{176, 104};
constexpr float inset = 8;             // canvas units from a tile's edges to its picture and name
constexpr float titleY = -20;          // canvas units from the panel's top to the title's
constexpr float promoY = 44;           // from the panel's bottom
constexpr Vec2 promoSize{200, 60};
constexpr float bannerX = 445;         // the kept promotion pictures, right of the sibling apps
constexpr Vec2 bannerSize{200, 55};    // canvas units: a 728x200 picture, scaled
}  // namespace layout

constexpr const char* hubObjectName = "MiniGameHub";

minigames::MiniGameSceneScript& hub(Scene& scene, GameObject& panel) {
    for (Transform* root : scene.roots())
        if (root->gameObject().name() == hubObjectName)
            if (auto* script = root->gameObject().getComponent<minigames::MiniGameSceneScript>()) return *script;
    // Reached only for the scene's first panel; a later one returns above, so MiniGamesGO keeps
    // pointing at the first.
    auto& script = scene.createObject(hubObjectName).addComponent<minigames::MiniGameSceneScript>();
    script.MiniGamesGO = panel.id();
    return script;
}

void gameTile(kit::UiKit& ui, Transform& parent, minigames::MiniGameSceneScript& hub, const minigames::HubLaunch& launch,
              Vec2 at) {
    auto& tile = ui.rect("HubButton" + std::to_string(launch.number), parent, {0.5f, 0.5f}, at, layout::tileSize);
    ui.sliced(ui.image(tile, names::chip, Color::white()), main_scene_art::chipBorder);
    auto& button = ui.pressable(tile);
    button.interactable = false;
    button.onClick.addCall(hub.gameObject(), "LoadScene", launch.number);
    hub.buttons.push_back(tile.id());

    // Placed by their top and bottom edges: a rect pivots at its anchor.
    auto& picture = ui.rect("Picture", tile.transform(), {0.5f, 1}, {0, -layout::inset}, layout::pictureSize);
    auto& image = picture.addComponent<UiImage>();
    image.sprite = hub_art::atlas(ui.scene).get(hub_art::pictureName(launch.number));
    image.raycastTarget = false;
    ui.label("Name", tile.transform(), hub_art::title(launch.number), {0.5f, 0}, {0, layout::inset}, {200, 28}, 21);
}

void siblingRow(kit::UiKit& ui, Transform& panel, minigames::MiniGameSceneScript& hub) {
    const auto apps = minigames::siblingApps();
    const float y = -layout::panelSize.y / 2 + layout::promoY;
    ui.label("MoreFromUs", panel, "MORE FROM US", {0.5f, 0.5f}, {-455, y}, {240, 40}, 24, palette::teal);
    for (size_t i = 0; i < apps.size(); ++i) {
        const float x = -240 + static_cast<float>(i) * (layout::promoSize.x + 15);
        auto& button = ui.textButton("SiblingApp" + std::to_string(i), panel, std::string(apps[i].title),
                                     {.at = {x, y}, .size = layout::promoSize, .tint = palette::blue});
        button.getComponent<UiButton>()->onClick.addCall(hub.gameObject(), "OpenSiblingApp", static_cast<int>(i));
        button.transform().find("Label")->gameObject().getComponent<UiText>()->fontSize = 22;
    }
}

// The promotion pictures kept in the data folder, shown one after the other at the end of the
// sibling row. One cache serves every hub panel; it lives on a root object of its own, as the
// panels are hidden most of the time and hiding the cache would stop its download and its show.
void keptBanner(kit::UiKit& ui, Transform& panel) {
    const float y = -layout::panelSize.y / 2 + layout::promoY;
    auto& picture = ui.rect("PromoBanner", panel, {0.5f, 0.5f}, {layout::bannerX, y}, layout::bannerSize);
    auto& image = picture.addComponent<UiImage>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    picture.setActive(false);
    ads::_banner* cache = nullptr;
    for (Transform* root : ui.scene.roots())
        if (root->gameObject().name() == "Banner") cache = root->gameObject().getComponent<ads::_banner>();
    if (!cache) {
        cache = &ui.scene.createObject("Banner").addComponent<ads::_banner>();
        cache->UrlMat = &image;
    }
    cache->banners.push_back(&picture);
}

}  // namespace

GameObject& buildMiniGameHubPanel(kit::UiKit& ui, std::string name, int order) {
    auto& root = ui.canvas(std::move(name), order);
    ui.veil(root.transform());
    auto& panel = ui.panel("Panel", root.transform(), layout::panelSize);
    panel.addComponent<PopIn>().from = 0.85f;
    auto& p = panel.transform();
    minigames::MiniGameSceneScript& script = hub(ui.scene, root);

    // The title's icon is the hidden shortcut: it answers presses but says nothing.
    auto& shortcut = ui.rect("HubShortcut", p, {0.5f, 1}, {-200, layout::titleY}, {72, 72});
    ui.image(shortcut, names::iconGamepad, palette::teal);
    shortcut.addComponent<UiButton>().onClick.addCall(script.gameObject(), "LoadCubeJump");
    ui.label("Title", p, "MINI GAMES", {0.5f, 1}, {40, layout::titleY}, {400, 64}, 46, palette::yellow);

    const auto launches = minigames::hubLaunches();
    for (size_t i = 0; i < launches.size(); ++i) {
        const int column = static_cast<int>(i) % layout::columns, row = static_cast<int>(i) / layout::columns;
        const Vec2 at{(static_cast<float>(column) - (layout::columns - 1) * 0.5f) * layout::tileStep.x,
                      layout::firstRowY - static_cast<float>(row) * layout::tileStep.y};
        gameTile(ui, p, script, launches[i], at);
    }
    siblingRow(ui, p, script);
    keptBanner(ui, p);
    root.setActive(false);
    return root;
}

}  // namespace content
