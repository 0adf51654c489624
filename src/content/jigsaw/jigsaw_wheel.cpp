/*
 * Builds the world the jigsaw menu lives in, nearly all of it hanging from one perspective camera,
 * and fills in the card pictures while the menu runs. buildJigsawWheel makes the camera first,
 * since the backdrop, the wheel, the promotion slots and the splash become its children, then
 * hands the frames, angles and splash id to the MainMenuControl it returns. The helpers in the
 * unnamed namespace build one part apiece, and cards start out with a placeholder.
 * WheelThumbnails::update later swaps placeholders for icons from the AssetsHolder, and for that
 * it relies on the child order set up in card().
 */
#include "content/jigsaw/jigsaw_wheel.h"

#include <string>

#include "ads/native_ad_control.h"
#include "ads/native_ad_unit_custom.h"
#include "content/jigsaw/jigsaw_art.h"
#include "content/jigsaw/jigsaw_menu_art.h"
#include "content/jigsaw/puzzle_quick_start.h"
#include "content/kit/palette.h"
#include "content/kit/world_kit.h"
#include "content/kit/world_text.h"
#include "jigsaw/assets_holder.h"
#include "jigsaw/main_menu_control.h"
#include "jigsaw/main_menu_item.h"
#include "jigsaw/piece_generator.h"
#include "jigsaw/splash_piece_script.h"
#include "minigames/mini_game_scene_script.h"
#include "runtime/anim/animation_clip.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/render/sprite_renderer.h"

namespace content {
namespace {

using namespace rt;
using namespace wheel_layout;
namespace art = jigsaw_menu_art;

constexpr float cardWidth = art::cardWidth / art::pixelsPerUnit;
constexpr float cardHeight = art::cardHeight / art::pixelsPerUnit;
// The picture's window centre on the card, from the card's centre, world units.
constexpr float windowLift = (art::cardHeight / 2 - art::windowInset - art::windowSide / 2) / art::pixelsPerUnit;
// The strip under the window is what remains of the card's height after the inset and the window.
// The caption sits 4 pixels below the middle of that strip, and the minus sign is there because y
// points up.
constexpr float captionDrop = -(art::cardHeight / 2 - (art::cardHeight - art::windowInset - art::windowSide) / 2 + 4) / art::pixelsPerUnit;
// Nearer than slotDistance and than the front card (26.2 - 16 = 10.2), so the splash stands in
// front of both.
constexpr float splashDistance = 9;    // world units in front of the menu camera
constexpr float splashBoard = 4.6f;    // world units the splash picture spans
constexpr float slotDistance = 10;

void placeholder(GameObject& picture, const SpriteAtlas& atlas, float side) {
    auto* renderer = picture.getComponent<SpriteRenderer>();
    renderer->sprite = atlas.get(art::names::placeholder);
    // The sprite's own width is pixels over pixels per unit, so a 256-pixel sprite at 100 per unit
    // is 2.56 wide and a side of 2.3 gives a scale of about 0.9. Only the width is measured, which
    // suits square art. Without a sprite the divisor is 1, which avoids reading through null.
    const float scale = side / (renderer->sprite ? renderer->sprite->pixelSize.x / renderer->sprite->pixelsPerUnit : 1);
    picture.transform().setLocalScale({scale, scale, 1});
}

// The order of creation matters: "Frame" becomes child 0 and the picture child 1, and
// WheelThumbnails::update finds the picture by that index. A new child of the card has to come
// after these two. The time text hangs from the frame, so it does not shift the count.
void card(Scene& scene, const SpriteAtlas& atlas, Transform& wheel, int n, float angle) {
    auto& item = scene.createObject(std::to_string(n), &wheel);
    item.setTag("MenuItem");
    // Angle 0 lands at (0, 0, -16), the side of the wheel facing the camera. The offset is turned
    // by minus the angle, so turning the wheel by plus the same angle about y brings this card to
    // the front. Only the position is set here, not the card's own rotation.
    item.transform().setLocalPosition(eulerDegrees({0, -angle, 0}) * Vec3(0, 0, -radius));
    item.addComponent<BoxCollider>().size = {cardWidth, cardHeight, 0.1f};
    item.addComponent<jigsaw::MainMenuItem>();
    auto& frame = kit::sprite(scene, atlas, "Frame", art::names::frameOpen, {.parent = &item.transform(), .at = {0, 0, -0.02f}});
    auto& time = kit::worldText(scene, frame.transform(), "BestTime", "", {.at = {0, captionDrop, -0.01f}, .size = 0.3f, .color = Color::white()});
    time.gameObject().setActive(false);
    // Lies at z 0 while the frame is at -0.02, so on the front card the picture is behind the
    // frame and shows through its window. It has no sprite until placeholder() sets one.
    auto& picture = kit::sprite(scene, "Puzzle" + std::to_string(n), nullptr, {.parent = &item.transform(), .at = {0, windowLift, 0}});
    placeholder(picture, atlas, art::windowSide / art::pixelsPerUnit);
}

// Four flat discs round the axis, under the cards: they read as the wheel's stand and look the
// same at every turn.
void stand(Scene& scene, const SpriteAtlas& atlas, Transform& wheel) {
    struct Disc {
        const char* name;
        float y, scale;
        Color tint;
    };
    // The heights rise by a hundredth of a card as the discs get smaller, so no two share a plane
    // and the small ones lie on top. All are below the cards' lower edge, which is at -0.5 of the
    // card height.
    const Disc discs[] = {{"Floor", -cardHeight * 0.75f, 15, palette::night.withAlpha(0.9f)},
                          {"FloorGlow", -cardHeight * 0.74f, 12, palette::teal.withAlpha(0.25f)},
                          {"Hub", -cardHeight * 0.73f, 4, palette::yellow.withAlpha(0.2f)},
                          {"HubRing", -cardHeight * 0.72f, 2, palette::paper.withAlpha(0.2f)}};
    for (const Disc& d : discs) {
        auto& disc = kit::sprite(scene, atlas, d.name, art::names::disc, {.parent = &wheel, .at = {0, d.y, 0}, .order = -5, .scale = d.scale});
        // Sprites are made upright; a quarter turn about x lays the disc flat.
        disc.transform().setLocalEulerAngles({90, 0, 0});
        disc.getComponent<SpriteRenderer>()->color = d.tint;
    }
}

// The four promotion slots, two on each side of the wheel, fixed to the camera.
void nativeSlots(Scene& scene, const SpriteAtlas& atlas, Transform& camera, float aspect) {
    auto& controlObject = scene.createObject("NativeADControl");
    auto& control = controlObject.addComponent<ads::NativeADControl>();
    const auto apps = minigames::siblingApps();
    for (size_t i = 0; i < apps.size(); ++i)
        control.crossPromo.push_back({atlas.get(art::promoIconName(static_cast<int>(i % art::promoIcons))), std::string(apps[i].packageId)});
    // Half of what the camera sees vertically at the slots' distance: 10 * tan(22.5°) is about
    // 4.14 units. At 16:9 the slots then stand about 6.46 units to either side, 0.9 in from the
    // edge. The aspect is the one passed in at build time, so a later resize does not move them.
    const float halfHeight = slotDistance * std::tan(glm::radians(fieldOfView / 2));
    const float x = halfHeight * aspect - 0.9f;
    // Addresses of the control's four fields, so the loop can fill them by index. Slots 0 and 1
    // are on the left, 2 and 3 on the right; even ones are the upper of each pair.
    ads::NativeADUnitCustom** slots[4] = {&control._mainMenu0, &control._mainMenu1, &control._mainMenu2, &control._mainMenu3};
    for (int i = 0; i < 4; ++i) {
        const Vec3 at{i < 2 ? -x : x, i % 2 == 0 ? 0.6f : -1.9f, slotDistance};
        auto& slot = scene.createObject("NativeAdSlot" + std::to_string(i), &camera);
        slot.transform().setLocalPosition(at);
        slot.transform().setLocalScale({0.8f, 0.8f, 1});
        auto& native = scene.createObject("NativeAd", &slot.transform());
        native.addComponent<SpriteRenderer>();
        // Starts hidden, which leaves the promo picture as the one on view in the slot.
        native.setActive(false);
        auto& promo = kit::sprite(scene, "Promo", nullptr, {.parent = &slot.transform(), .at = {0, 0.12f, -0.01f}, .scale = 0.75f});
        promo.setTag("Finish");
        promo.addComponent<BoxCollider>().size = {1.44f, 1.44f, 0.1f};
        kit::sprite(scene, atlas, "Card", art::names::promoCard, {.parent = &slot.transform(), .at = {0, 0, 0}});
        kit::worldText(scene, slot.transform(), "More", "GET IT", {.at = {0, -0.76f, -0.02f}, .size = 0.2f, .color = Color::white()});
        *slots[i] = &slot.addComponent<ads::NativeADUnitCustom>();
    }
}

// "Shown" has no clip and is the default, so the panel rests until "HideUpwards" is played by
// name; no transition is defined here. That clip dips 0.3 units in the first 0.15 s, then rises to
// `travel` by 0.6 s. The empty path means the animator's own object.
std::shared_ptr<const AnimatorController> splashAnimator(float travel) {
    auto controller = std::make_shared<AnimatorController>();
    controller->addState({.name = "Shown"});
    controller->addState({.name = "HideUpwards",
                          .clip = AnimationClip::Builder("HideUpwards", 0.6)
                                      .position("", {{0, {0, 0, 0}}, {0.15, {0, -0.3f, 0}, KeyInterp::Smooth},
                                                     {0.6, {0, travel, 0}, KeyInterp::Smooth}})
                                      .build()});
    controller->defaultState = "Shown";
    return controller;
}

void splash(Scene& scene, const SpriteAtlas& atlas, Transform& camera, jigsaw::PieceGenerator& generator,
            jigsaw::AssetsHolder& assets, const MaterialPtr& splashMaterial, float aspect) {
    auto& root = scene.createObject("Splash", &camera);
    root.transform().setLocalPosition({0, 0, splashDistance});
    const float halfHeight = splashDistance * std::tan(glm::radians(fieldOfView / 2));

    // The pieces: cut at the splash's size about the world's origin, then brought in front of
    // the camera and shrunk to cover the splash's board.
    auto& pieces = scene.createObject("SplashPieces");
    const SpriteRef picture = assets.splash();
    if (splashMaterial) splashMaterial->mainTexture = picture ? picture->texture : TextureId::None;
    // The parent has to be set before GenerateSplash, and the pieces are moved under the splash
    // only afterwards. Passing false keeps the local values, so the cut made about the origin is
    // carried into the splash's frame instead of staying at its world position.
    generator.splashParent = pieces.id();
    generator.GenerateSplash();
    pieces.transform().setParent(&root.transform(), false);
    const float scale = splashBoard / static_cast<float>(jigsaw::generator_tuning::splashSize);
    pieces.transform().setLocalPosition({0, -0.25f, 0});
    pieces.transform().setLocalScale({scale, scale, scale});

    // Stars round the picture, flying off with the pieces.
    auto& stars = scene.createObject("SplashStars", &root.transform());
    const Color colours[] = {palette::yellow, palette::orange, palette::pink, palette::teal};
    for (int i = 0; i < 10; ++i) {
        // Ten stars 36 degrees apart on an ellipse of 3.3 by 2.9 units, centred 0.25 down like the
        // pieces. The first, at 18 degrees, is at about (3.14, 0.65).
        const float a = glm::radians(i * 36.0f + 18);
        auto& star = kit::sprite(scene, atlas, "Star", art::names::iconStar,
                                 {.parent = &stars.transform(), .at = {3.3f * std::cos(a), -0.25f + 2.9f * std::sin(a), -0.1f}, .scale = i % 2 ? 0.35f : 0.5f});
        star.getComponent<SpriteRenderer>()->color = colours[i % 4];
        star.addComponent<jigsaw::SplashPieceScript>();
    }

    // The curtain, the title and the button, which go up and away together.
    auto& panel = scene.createObject("SplashPanel", &root.transform());
    const SpriteAtlas& table = jigsaw_art::atlas(scene);
    auto& curtain = kit::sprite(scene, table, "Curtain", jigsaw_art::names::table, {.parent = &panel.transform(), .at = {0, 0, 1.5f}, .order = -30});
    if (const SpriteRef& felt = curtain.getComponent<SpriteRenderer>()->sprite) {
        const float w = felt->pixelSize.x / felt->pixelsPerUnit, h = felt->pixelSize.y / felt->pixelsPerUnit;
        // The larger ratio fills the view in both directions. The curtain is 1.5 units behind the
        // splash plane, where the view is 10.5 / 9 = 1.17 times as large, so a factor below that
        // would leave the edges bare; 1.25 covers it.
        const float cover = 1.25f * std::max(2 * halfHeight * aspect / w, 2 * halfHeight / h);
        curtain.transform().setLocalScale({cover, cover, 1});
    }
    kit::worldText(scene, panel.transform(), "Title", "JIGSAW PUZZLE", {.at = {0, halfHeight - 0.75f, -0.2f}, .size = 0.7f, .color = palette::yellow});
    auto& button = kit::sprite(scene, atlas, "SplashButton", art::names::promoCard, {.parent = &panel.transform(), .at = {0, -halfHeight + 0.8f, -0.3f}});
    button.transform().setLocalScale({1.6f, 0.55f, 1});
    button.getComponent<SpriteRenderer>()->color = palette::orange;
    // The size is in the button's local units and gets its uneven scale: 1.8 * 1.6 = 2.88 wide and
    // 2.1 * 0.55 = 1.16 high. The label is a child of the panel rather than the button, so it is
    // not squashed the same way.
    button.addComponent<BoxCollider>().size = {1.8f, 2.1f, 0.1f};
    kit::worldText(scene, panel.transform(), "PlayLabel", "PLAY", {.at = {0, -halfHeight + 0.82f, -0.4f}, .size = 0.5f, .color = Color::white()});
    // The animator sits on the panel, so it moves the curtain, title and button but not the pieces
    // and stars, which are outside it.
    panel.addComponent<Animator>().setController(splashAnimator(2 * halfHeight + 1));
}

}  // namespace

void WheelThumbnails::update() {
    auto* control = getComponent<jigsaw::MainMenuControl>();
    jigsaw::AssetsHolder* assets = jigsaw::AssetsHolder::Instance();
    if (!control || !assets) return;
    const int count = control->itemCount();
    if (count == 0) return;
    const int front = control->nextPoint;
    for (int step = 0; step <= reach; ++step) {
        // Works outwards from the front, wrapping round the wheel: with 32 cards and the front at
        // 0, step 1 tries 1 and then 31. Adding count before the remainder keeps the second index
        // from going negative, provided `reach` is not larger than the number of cards.
        for (const int n : {(front + step) % count, (front - step + count) % count}) {
            rt::GameObject* item = control->item(n);
            if (!item || item->transform().childCount() < 2) continue;
            GameObject& picture = item->transform().child(1)->gameObject();
            auto* renderer = picture.getComponent<SpriteRenderer>();
            // A card already showing its icon is passed over before icon() is called, so the
            // frame's one swap goes to the next card outwards.
            if (!renderer || assets->importedSet.setIcons[static_cast<size_t>(n)] == renderer->sprite) continue;
            SpriteRef icon = assets->icon(n);
            // Without an icon the card keeps what it shows and is tried again next frame, while
            // the search moves on to the others.
            if (!icon) continue;
            renderer->sprite = icon;
            const float scale = pictureSide / (icon->pixelSize.x / icon->pixelsPerUnit);
            picture.transform().setLocalScale({scale, scale, 1});
            return;  // one a frame
        }
    }
}

jigsaw::MainMenuControl& buildJigsawWheel(Scene& scene, jigsaw::PieceGenerator& generator, jigsaw::AssetsHolder& assets,
                                          const MaterialPtr& splashMaterial) {
    const SpriteAtlas& atlas = art::atlas(scene);
    // The height is held to at least 1 so that a screen of zero height does not divide by zero.
    const float aspect = static_cast<float>(scene.app().screen().width()) / static_cast<float>(std::max(scene.app().screen().height(), 1));

    auto& cameraObject = scene.createObject("MenuCamera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({menuX, 0, -cameraDistance});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = fieldOfView;
    camera.nearClip = 0.5f;
    camera.farClip = 200;
    camera.depth = 1;
    camera.backgroundColor = Color::hex(0x1b3d35);

    // The felt far behind the wheel, as on the game's table.
    const SpriteAtlas& table = jigsaw_art::atlas(scene);
    // At 90 units it is behind the far side of the wheel (26.2 + 16 = 42.2) and still inside the
    // far clip of 200.
    auto& back = kit::sprite(scene, table, "MenuBackdrop", jigsaw_art::names::table, {.parent = &cameraObject.transform(), .at = {0, 0, 90}, .order = -40});
    back.transform().setLocalScale({16, 16, 1});

    auto& wheel = scene.createObject("Wheel", &cameraObject.transform());
    // The camera is at z -26.2, so this puts the wheel's axis at world z 0.
    wheel.transform().setLocalPosition({0, -axisDrop, cameraDistance});
    auto& control = wheel.addComponent<jigsaw::MainMenuControl>();
    control.mainMenu = &camera;
    control.puzzleCompleteFrame = atlas.get(art::names::frameComplete);
    control.puzzleLockedFrame = atlas.get(art::names::frameLocked);
    control.puzzleUnlockedFrame = atlas.get(art::names::frameOpen);
    const int pictures = assets.pictureCount();
    for (int n = 0; n < pictures; ++n) {
        // 32 pictures stand 11.25 degrees apart, about 3.1 units between neighbours at radius 16,
        // which leaves room for cards 2.6 wide. With no pictures the loop does not run, so nothing
        // is divided by zero.
        const float angle = 360.0f * static_cast<float>(n) / static_cast<float>(pictures);
        // Pushed in step with the cards, so points[n] is the angle of card n.
        control.points.push_back(angle);
        card(scene, atlas, wheel.transform(), n, angle);
    }
    stand(scene, atlas, wheel.transform());
    // Has to be on the same object as the MainMenuControl, because its update looks the control up
    // there.
    wheel.addComponent<WheelThumbnails>();

    nativeSlots(scene, atlas, cameraObject.transform(), aspect);
    // The command line's shortcut into a puzzle has no splash to show.
    if (!jigsawLaunch(scene.app()).given) {
        // PuzzleQuickStart::start clears `given`, so the wheel must be built before that runs for
        // the shortcut to skip the splash. When it is skipped, control.splash keeps its initial
        // value.
        splash(scene, atlas, cameraObject.transform(), generator, assets, splashMaterial, aspect);
        control.splash = scene.find("Splash")->id();
    }
    return control;
}

}  // namespace content
