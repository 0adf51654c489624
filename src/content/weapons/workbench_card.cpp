/*
 * Builds the card shown for a carousel position, taking that position from the game's shared
 * state. The roster supplies the name, the menu's carousel the picture and the art atlas the card
 * face, all hung under one root that a tween then drops into place. A position outside the roster
 * falls back to the first weapon, and a missing picture leaves a card with text only.
 */
#include "content/weapons/workbench_card.h"

#include <algorithm>
#include <vector>

#include "content/kit/palette.h"
#include "content/main/main_scene_art.h"
#include "content/main/weapon_roster.h"
#include "runtime/anim/tween.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"
#include "shell/menu_holder_s.h"
#include "shell/text_manager.h"
#include "shell/the_game.h"

namespace content {
namespace {

using namespace rt;

constexpr float pictureWidth = 5.2f;   // world units the weapon picture may take on the card
constexpr float pictureHeight = 2.6f;  // world units
constexpr float cardDropFrom = 7;      // world units above its place the card falls in from
constexpr double cardDropSeconds = 0.6;

// Every label is centred on its own position, so a longer translation grows evenly to both sides.
GameObject& text(Scene& scene, Transform& parent, std::string name, std::string value, Vec3 at, float size,
                 Color color, int order) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(at);
    auto& mesh = object.addComponent<TextMesh>();
    mesh.text = std::move(value);
    mesh.characterSize = size;
    mesh.color = color;
    mesh.anchor = TextAnchor::MiddleCenter;
    mesh.alignment = TextAlign::Center;
    mesh.sortingOrder = order;
    return object;
}

// ToyInt counts from 1 and the roster from 0, so a ToyInt of 3 gives position 2. Anything outside
// the roster is logged with its 1-based number and becomes 0, which keeps later indexing in range.
int chosenPosition(App& app) {
    const int position = shell::_TheGame::statics(app).ToyInt - 1;
    if (position < 0 || position >= weapon_roster::count) {
        logWarning("workbench card: weapon ", position + 1, " is not on the roster; showing the first one");
        return 0;
    }
    return position;
}

}  // namespace

// Clamps the position itself, so a caller that passes -1 gets the first weapon's caption. Only the
// tail goes through TextManager; the name comes from the roster as it is.
std::string workbenchCaption(int position) {
    const auto& roster = weaponRoster();
    const int index = std::clamp(position, 0, weapon_roster::count - 1);
    return std::string(roster[index].name) + " \u2014 " + shell::TextManager::GetText("coming soon");
}

GameObject& buildWorkbenchCard(Scene& scene, Transform* parent) {
    App& app = scene.app();
    const int position = chosenPosition(app);
    const SpriteAtlas& atlas = main_scene_art::artAtlas(scene);
    // The tween at the end moves this root, so the face, picture and labels travel together and
    // keep their local offsets.
    auto& root = scene.createObject("WorkbenchCard", parent);
    auto& card = scene.createObject("Card", &root.transform());
    card.transform().setLocalPosition({0, 0.2f, 0});
    auto& face = card.addComponent<SpriteRenderer>();
    face.sprite = atlas.get(main_scene_art::names::card);
    // Face, picture and labels draw in the orders 10, 11 and 12; keep them rising or the face
    // covers the rest.
    face.sortingOrder = 10;

    // The carousel's own picture: the menu stays alive (hidden) while the stage is up.
    static const std::vector<SpriteRef> none;
    const auto* carousel = shell::menuHolderS::Instance();
    const auto& pictures = carousel ? carousel->weaponsImages : none;
    // The carousel may hold fewer pictures than the roster has weapons, or an empty entry; the
    // card is then built without one.
    if (position < static_cast<int>(pictures.size()) && pictures[position]) {
        auto& picture = scene.createObject("Picture", &card.transform());
        picture.transform().setLocalPosition({0, 0.45f, -0.01f});
        auto& renderer = picture.addComponent<SpriteRenderer>();
        renderer.sprite = pictures[position];
        renderer.sortingOrder = 11;
        const Vec2 size = pictures[position]->worldSize();
        // The smaller ratio wins, so the picture fits both limits without distortion: 10.4 by 2.6
        // units gives min(0.5, 1) = 0.5. Small pictures are enlarged, and the 0.01 floor avoids
        // dividing by zero.
        const float fit = std::min(pictureWidth / std::max(size.x, 0.01f), pictureHeight / std::max(size.y, 0.01f));
        picture.transform().setLocalScale({fit, fit, 1});
    }
    text(scene, card.transform(), "Caption", workbenchCaption(position), {0, -1.55f, -0.02f}, 0.5f, Color::white(), 12);
    text(scene, card.transform(), "Workbench", shell::TextManager::GetText("ON THE WORKBENCH"), {0, 2.15f, -0.02f}, 0.32f,
         palette::yellow, 12);
    // The card drops onto the bench once it is in the scene.
    Tween::moveFrom(root, {.position = root.transform().position() + Vec3(0, cardDropFrom, 0), .time = cardDropSeconds,
                           .easing = Easing::EaseOutBounce});
    return root;
}

}  // namespace content
