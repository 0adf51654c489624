/*
 * Builds the two opening screens, the splash and the weapon slide menu, as world objects in a
 * scene. buildSplash draws or reuses one atlas of pictures, measures the camera's view, then makes
 * the slide menu hidden and the splash on top of the same spot, handing the menu's id to the
 * splash. Both screens share the sky, hills, particle, icon and anchor helpers, and each root
 * carries the shell component that runs it, an Animator or child Animators, and a tap sound. Clips
 * find their targets by object name and by fixed resting positions, so names and coordinates in
 * the builders and in the controllers must change together.
 */
#include "content/main/splash_builder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/kit/atlas_holder.h"
#include "content/kit/fonts.h"
#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/pulse.h"
#include "content/kit/world_kit.h"
#include "content/kit/world_text.h"
#include "content/main/splash_art.h"
#include "content/main/weapon_pictures.h"
#include "content/main/weapon_roster.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/render/camera.h"
#include "runtime/core/log.h"
#include "runtime/anim/particle_system.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/sprite_renderer.h"
#include "content/sounds/synth_presets.h"
#include "runtime/render/view_anchor.h"
#include "runtime/anim/tween.h"
#include "runtime/ui/ui_canvas.h"
#include "shell/anim_back.h"
#include "shell/menu.h"
#include "shell/rotate.h"
#include "shell/splash_sc.h"
#include "shell/the_game.h"

namespace content {
namespace {

using namespace rt;
namespace art = splash_art;

// prepareSplash and splashAtlas must pass the same holder name, key and draw function, so that the
// atlas made ready early is the one looked up later.
constexpr const char* artHolderName = "SplashArt";
constexpr const char* splashKey = "SplashArt-v1";  // bump whenever the splash's drawing changes
constexpr float hillTile = art::hillsWidth / art::pixelsPerUnit;  // world units
// Four tiles of 10.24 units make a strip 40.96 long; with one tile waiting, the other three still
// cover 30.72.
constexpr int hillTiles = 4;  // enough to cover a 2:1 screen while one tile waits off screen
constexpr float iconScale = 0.85f;
// The icon pictures are 150 pixels, so 1.5 units at 100 pixels per unit, and 1.275 units once
// scaled. The spacing of the icon rows and the room left for the menu's title both come from this.
constexpr float iconSize = 1.5f * iconScale;  // world units
constexpr float lockScale = 0.55f;            // of the carousel's padlock, on a quick-pick card
constexpr float captionGap = 1.0f;            // world units from an icon's centre to its word
constexpr float captionSize = 0.44f;          // world units per em
constexpr Vec3 captionShadow{0.045f, -0.06f, 0.01f};  // world units, behind the word

// Sorting orders, back to front.
namespace order {
constexpr int sky = -40;
// The three layers take -30, -29 and -28, so the nearest hills are drawn last and all of them stay
// behind the burst.
constexpr int hills = -30;  // + layer
constexpr int burst = -12;
constexpr int hex = -10;
constexpr int toys = -5;
// The slide menu's cards start here too: the holder and the menu title at 10, picture and name at
// 11, padlock at 12.
constexpr int title = 10;
constexpr int hint = 12;
// Caption shadows share this order and the caption words take the next one, so a word is drawn
// over its own shadow.
constexpr int icons = 20;
}  // namespace order

// An icon that opens one of the controller's popups (the field `panel` of _TheGame) when tapped,
// with the splash's tap sound and a little shake. Presses the UI takes (a panel already up) and
// presses while the splash is leaving open nothing.
class PopupIcon : public Component {
public:
    // A pointer to the member, not the panel's id: the id is read from the controller at each tap,
    // so it need not be set yet when the splash is built.
    ObjectId shell::_TheGame::*panel = nullptr;

protected:
    void update() override {
        const Input& input = app().input();
        // The UI is asked first, so a press on an open panel's button does not also reach the icon
        // lying behind it in the world.
        if (!panel || !input.pressBegan() || UiCanvas::pick(scene(), input.pointerPosition())) return;
        Camera* camera = Camera::main(scene());
        if (!camera) return;
        const auto hit = raycast(scene(), camera->screenPointToRay(input.pointerPosition()));
        // Only the nearest collider counts. The splash root has a collider as wide as the view, so
        // a press beside the icon hits something else and must be compared with this very object.
        if (!hit || &hit->gameObject() != &gameObject()) return;
        if (auto* splash = gameObject().getComponentInParent<shell::splashSc>(); splash && splash->leaving()) return;
        shell::_TheGame* game = shell::_TheGame::Instance();
        // Without a controller, or when the id no longer resolves to an object, the tap ends here
        // before any sound or shake, so the player gets no feedback for a panel that cannot open.
        GameObject* popup = game ? scene().resolve(game->*panel) : nullptr;
        if (!popup) return;
        // The source is the one tapSound puts on the splash root. It is optional: without it, or
        // with it disabled, the popup still opens silently.
        if (auto* tap = gameObject().getComponentInParent<AudioSource>(); tap && tap->isActiveAndEnabled()) tap->play();
        Tween::shakeScale(gameObject(), {0.18f, 0.18f, 0}, 0.3);
        popup->setActive(true);
    }
};

// The atlas outlives the splash (which destroys itself) and scene reloads, so it sits on a
// surviving object and is drawn once per run.
void drawSplash(AtlasBuilder& builder) {
    builder.add("sky", art::sky());
    // Makes "hills0" to "hills2"; hillsLayer rebuilds the same names from its layer number.
    for (int i = 0; i < 3; ++i) builder.add("hills" + std::to_string(i), art::hills(i));
    // Without the bold font the title is left out and the rest of the atlas is still made.
    // buildSlideMenu allows for the missing picture when it works out the title's scale.
    if (const auto bold = kit::boldFont(110, "the splash's title")) builder.add("title", art::title(*bold, "Blaster Arcade"));
    builder.add("burst", art::burst());
    builder.add("ribbon", art::ribbon());
    // These names are the picture keys that the iconObject calls below pass as plain strings, so
    // renaming one means changing both places.
    const struct {
        const char* name;
        art::Icon icon;
    } icons[] = {{"iconShare", art::Icon::Share}, {"iconRate", art::Icon::Rate},   {"iconMore", art::Icon::More},
                 {"iconMenu", art::Icon::Menu},   {"iconBack", art::Icon::Back},   {"iconLeft", art::Icon::Left},
                 {"iconRight", art::Icon::Right}, {"iconExit", art::Icon::Exit},   {"iconInfo", art::Icon::Info},
                 {"iconGames", art::Icon::Games}};
    for (const auto& i : icons) builder.add(i.name, art::icon(i.icon));
    builder.add("hexagon", art::hexagon());
    builder.add("holder", art::holderFrame());
    builder.add("corner", art::corner());
}

// AtlasLife::Run keeps the atlas for the whole run, so a scene built again gets the kept pictures
// instead of drawing them anew.
const SpriteAtlas& splashAtlas(Scene& scene) {
    SpriteAtlas& atlas =
        kit::heldAtlas(scene, artHolderName, splashKey, drawSplash, art::pixelsPerUnit, kit::AtlasLife::Run);
    // With its pivot at the lower left, the quarter burst spreads inward from the point it is
    // placed on. The upper right copy is turned 180 degrees about that same pivot and so spreads
    // inward as well.
    atlas.setPivot("corner", {0, 0});  // again on the kept one: the same pivot
    return atlas;
}

// The visible rectangle in world units, taken once during the build. Sizes computed from it stay
// as they were built; what must follow a later change of the screen goes under an anchoredGroup.
struct View {
    Vec2 centre{0, 0};
    float halfHeight = 5;
    float halfWidth = 5 * 16.0f / 9;
};

// With a main camera the view is taken from its position, size and aspect. Without one the half
// height stays 5 and only the width follows the screen: an aspect of 2 gives a half width of 10.
View viewOf(Scene& scene) {
    View view;
    if (Camera* camera = Camera::main(scene)) {
        const Vec3 at = camera->transform().position();
        view.centre = {at.x, at.y};
        view.halfHeight = camera->orthographicSize;
        view.halfWidth = camera->orthographicSize * camera->aspect();
    } else {
        // Built with the rest of the scene, before its camera wakes: the camera is centred and
        // takes the screen's shape.
        view.halfWidth = view.halfHeight * scene.app().screen().aspect();
    }
    return view;
}

// A group that keeps to one corner or edge of the view, out from under the host's banner; what it
// holds is placed from that point.
Transform& anchoredGroup(Scene& scene, std::string name, Transform& parent, Vec2 anchor, bool keepOffBanner = true) {
    auto& group = scene.createObject(std::move(name), &parent);
    auto& pin = group.addComponent<ViewAnchor>();
    pin.anchor = anchor;
    pin.useSafeArea = keepOffBanner;
    return group.transform();
}

GameObject& sprite(Scene& scene, const SpriteAtlas& atlas, std::string name, std::string_view picture, Transform& parent,
                   Vec3 at, int sortingOrder, float scale = 1) {
    return kit::sprite(scene, atlas, std::move(name), picture, {.parent = &parent, .at = at, .order = sortingOrder, .scale = scale});
}

// A carousel picture scaled to fit a box of `fit` world units.
GameObject& weaponPicture(Scene& scene, Transform& parent, std::string name, int position, Vec3 at, Vec2 fit,
                          int sortingOrder) {
    const auto& pictures = weaponMenuSprites(scene.app()).weapons;
    auto& object = kit::sprite(scene, std::move(name), nullptr, {.parent = &parent, .at = at, .order = sortingOrder});
    auto& renderer = *object.getComponent<SpriteRenderer>();
    // A position outside the list, or an empty slot in it, logs a warning and gives an object with
    // no picture. Callers can still place it, animate it and store its id.
    if (position < 0 || position >= static_cast<int>(pictures.size()) || !pictures[static_cast<size_t>(position)]) {
        logWarning("the splash has no picture for weapon position ", position);
        return object;
    }
    renderer.sprite = pictures[static_cast<size_t>(position)];
    const Vec2 size = renderer.sprite->worldSize();
    const float scale = std::min(fit.x / size.x, fit.y / size.y);
    object.transform().setLocalScale({scale, scale, 1});
    return object;
}

// The size is in the object's local units, so it grows and shrinks with the object's scale.
void touchable(GameObject& object, Vec3 size) { object.addComponent<BoxCollider>().size = size; }

// A tap target: a round icon a little nearer the camera than everything behind it.
GameObject& iconObject(Scene& scene, const SpriteAtlas& atlas, std::string name, std::string_view picture,
                       Transform& parent, Vec2 at) {
    auto& icon = sprite(scene, atlas, std::move(name), picture, parent, {at.x, at.y, -1}, order::icons, iconScale);
    touchable(icon, {1.4f, 1.4f, 0.2f});
    return icon;
}

// The word beside an icon (`side` +1: to its right, -1: to its left): in the title's yellow over
// a dark shadow, so that it reads as clearly as the icon over the light sky, and part of the
// icon's tap target (the icon's collider reaches over the word).
void iconCaption(Scene& scene, GameObject& icon, Transform& parent, std::string name, std::string key, float side) {
    const Vec3 at = icon.transform().localPosition() + Vec3(side * captionGap, 0, 0);
    const TextAnchor anchor = side > 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    TextMesh& text = kit::worldLabel(scene, parent, std::move(name), key,
                                     {.at = at, .size = captionSize, .color = palette::yellow, .order = order::icons + 1,
                                      .anchor = anchor});
    text.text = key;  // measured now; the text table's word replaces it when the label starts
    // The shadow is a child of the word, so it moves along with it. The key is moved away here,
    // which is why the word's own text has to be set before this line.
    kit::worldLabel(scene, text.transform(), "Shadow", std::move(key),
                    {.at = captionShadow, .size = captionSize, .color = palette::ink, .order = order::icons, .anchor = anchor});
    if (auto* box = icon.getComponent<BoxCollider>()) {
        // The caption's measures are in the parent's units but the box is in the icon's own, hence
        // the division. For a word 2 units wide on the right at scale 0.85, reach is 3 / 0.85 =
        // 3.53; the box then runs from -0.7 to 3.53, with its centre at 1.41 and a width of 4.23.
        const float scale = icon.transform().localScale().x;
        const float reach = (captionGap + text.localRect().width) / scale;  // local units past the centre
        const float left = side > 0 ? -box->size.x * 0.5f : -reach;
        const float right = side > 0 ? reach : box->size.x * 0.5f;
        box->center.x = (left + right) * 0.5f;
        box->size.x = right - left;
    }
}

// Bobs and sways for ever, each with its own rhythm.
void floatAround(GameObject& object, float rise, double seconds, float sway) {
    TweenArgs bob;
    bob.position = object.transform().localPosition() + Vec3(0, rise, 0);
    bob.isLocal = true;
    bob.time = seconds;
    bob.easing = Easing::EaseInOutSine;
    bob.loop = LoopType::PingPong;
    Tween::moveTo(object, bob);
    TweenArgs turn;
    turn.rotation = {0, 0, sway};
    turn.isLocal = true;
    // The turn takes 1.3 times as long as the bob, so the two drift out of step and the motion
    // does not look like one short loop.
    turn.time = seconds * 1.3;
    turn.easing = Easing::EaseInOutSine;
    turn.loop = LoopType::PingPong;
    Tween::rotateTo(object, turn);
}

// Rows of seamless hill tiles that scroll left and recycle themselves.
GameObject& hillsLayer(Scene& scene, const SpriteAtlas& atlas, Transform& parent, int layer, float y, float speed,
                       float left) {
    auto& strip = scene.createObject("Hills" + std::to_string(layer), &parent);
    strip.transform().setLocalPosition({0, 0, 3.0f - layer});
    for (int i = 0; i < hillTiles; ++i)
        sprite(scene, atlas, "Tile" + std::to_string(i), "hills" + std::to_string(layer), strip.transform(),
               {left + hillTile * (i + 0.5f), y, 0}, order::hills + layer);
    auto& scroll = strip.addComponent<shell::animBack>();
    scroll.speed = {speed, 0};
    scroll.direction = {-1, 0};
    scroll.isLooping = true;
    return strip;
}

// Callers pass names from shell::splash_names, so the particle object's name is shared with the
// shell code and should not be replaced by a literal here. `bottom` is half a unit below the view,
// which keeps the place where hexagons appear out of sight.
GameObject& hexagons(Scene& scene, const SpriteAtlas& atlas, Transform& parent, std::string name, float bottom,
                     float width) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition({0, bottom, 1});
    auto& hex = object.addComponent<ParticleSystem>();
    hex.sprite = atlas.get("hexagon");
    hex.shape.type = ParticleShapeType::Box;
    hex.shape.boxSize = {width, 0.5f, 0};
    hex.startLifetime = {9, 13};
    hex.startSpeed = {0.5f, 1.1f};
    hex.startSize = {0.25f, 0.7f};
    hex.startRotation = {0, 60};
    hex.startColor = Color::white().withAlpha(0.4f);
    hex.colorOverLifetime.keys = {{0, Color::white().withAlpha(0)}, {0.15f, Color::white()}, {0.8f, Color::white()},
                                  {1, Color::white().withAlpha(0)}};
    // At 3 a second and at most 13 seconds of life, about 39 hexagons are alive at once, so the
    // cap of 80 leaves room and does not thin the flow.
    hex.rateOverTime = 3;
    hex.maxParticles = 80;
    hex.sortingOrder = order::hex;
    return object;
}

AudioSource& tapSound(GameObject& object) {
    auto& source = object.addComponent<AudioSource>();
    source.clip = sounds::buttonTap();
    // The clip is for taps only; without this, it could sound as soon as the screen's object
    // becomes active.
    source.playOnAwake = false;
    return source;
}

// The paths are the names of the root's children in buildSplashScreen. The enter clip has to end,
// and the exit clip begin, on the places given there, such as y -1.6 for "TapHint", 1.7 for
// "TitleGroup" and scale 1.2 for "Burst"; otherwise the parts jump when the state changes.
std::shared_ptr<const AnimatorController> splashController(const View& v) {
    constexpr double enter = 0.9, leave = 1.0;
    auto enterClip = AnimationClip::Builder("splashEnter", enter)
                         .scale("TitleGroup", {{0, {0.2f, 0.2f, 1}}, {0.45, {1.12f, 1.12f, 1}, KeyInterp::Smooth},
                                               {0.65, {0.96f, 0.96f, 1}, KeyInterp::Smooth}, {enter, {1, 1, 1}, KeyInterp::Smooth}})
                         .position("TapHint", {{0, {0, -v.halfHeight - 2, -0.5f}}, {0.4, {0, -v.halfHeight - 2, -0.5f}},
                                               {0.75, {0, -1.75f, -0.5f}, KeyInterp::Smooth}, {enter, {0, -1.6f, -0.5f}, KeyInterp::Smooth}})
                         .position("Icons", {{0, {0, 3, 0}}, {0.5, {0, 3, 0}}, {enter, {0, 0, 0}, KeyInterp::Smooth}})
                         .position("CornerIcons", {{0, {0, -3, 0}}, {0.5, {0, -3, 0}}, {enter, {0, 0, 0}, KeyInterp::Smooth}})
                         .build();
    auto exitClip = AnimationClip::Builder("splashExit", leave)
                        .scale("TitleGroup", {{0, {1, 1, 1}}, {0.2, {1.1f, 1.1f, 1}, KeyInterp::Smooth}, {0.7, {0.1f, 0.1f, 1}, KeyInterp::Smooth}})
                        .position("TitleGroup", {{0, {0, 1.7f, 0}}, {0.2, {0, 1.9f, 0}}, {0.7, {0, v.halfHeight + 3, 0}, KeyInterp::Smooth}})
                        .position("TapHint", {{0, {0, -1.6f, -0.5f}}, {0.5, {0, -v.halfHeight - 2, -0.5f}, KeyInterp::Smooth}})
                        .position("Icons", {{0, {0, 0, 0}}, {0.4, {0, 3, 0}, KeyInterp::Smooth}})
                        .position("CornerIcons", {{0, {0, 0, 0}}, {0.4, {0, -3, 0}, KeyInterp::Smooth}})
                        .position("Toys", {{0, {0, 0, 0}}, {0.8, {0, -v.halfHeight * 2.5f, 0}, KeyInterp::Smooth}})
                        .scale("Burst", {{0, {1.2f, 1.2f, 1}}, {0.3, {1.4f, 1.4f, 1}, KeyInterp::Smooth}, {0.9, {0, 0, 1}, KeyInterp::Smooth}})
                        .build();
    auto controller = std::make_shared<AnimatorController>();
    // The entrance passes into "idle", which has no clip and so moves nothing. "splashExit" has no
    // next state and is reached only when it is asked for by name.
    controller->addState({.name = "splashEnter", .clip = enterClip, .next = "idle"});
    controller->addState({.name = "idle"});
    controller->addState({.name = "splashExit", .clip = exitClip});
    controller->defaultState = "splashEnter";
    return controller;
}

// Adds its three hill strips to `backs`. The returned splash does not know its slide menu yet;
// buildSplash sets that link afterwards.
GameObject& buildSplashScreen(Scene& scene, const SpriteAtlas& atlas, const View& v, std::vector<GameObject*>& backs) {
    auto& root = scene.createObject("Splash");
    root.transform().setPosition({v.centre.x, v.centre.y, 0});
    Transform& t = root.transform();
    // Covers more than the whole view, so a press anywhere on the splash hits a collider even when
    // it misses the icons.
    touchable(root, {v.halfWidth * 2 + 4, v.halfHeight * 2 + 2, 0.1f});

    auto& sky = sprite(scene, atlas, "Sky", "sky", t, {0, 0, 6}, order::sky);
    // The sky picture is 2.56 units square, so dividing by that gives the stretch. At 16:9 with a
    // half height of 5, the scale is 23.78 / 2.56 = 9.29 across and 11 / 2.56 = 4.30 up.
    sky.transform().setLocalScale({(v.halfWidth * 2 + 6) / 2.56f, (v.halfHeight * 2 + 1) / 2.56f, 1});
    const float left = -v.halfWidth - 1;
    backs.push_back(&hillsLayer(scene, atlas, t, 0, -v.halfHeight + 2.6f, 0.25f, left));
    backs.push_back(&hillsLayer(scene, atlas, t, 1, -v.halfHeight + 1.7f, 0.55f, left));
    backs.push_back(&hillsLayer(scene, atlas, t, 2, -v.halfHeight + 0.9f, 1.0f, left));
    hexagons(scene, atlas, t, shell::splash_names::hex, -v.halfHeight - 0.5f, v.halfWidth * 2 + 2);

    auto& burst = sprite(scene, atlas, "Burst", "burst", t, {0, 1.7f, 2}, order::burst, 1.2f);
    burst.addComponent<shell::rotate>().speed = 10;

    // Toy weapons drifting around the title.
    auto& toys = scene.createObject("Toys", &t);
    // Fractions spread the toys with the screen's shape: {-0.72, 0.5} on a view of half size 8.89
    // by 5 puts the first one at (-6.4, 2.5).
    const struct {
        Vec2 at;      // fractions of the half view
        int position; // in the carousel
        float tilt;   // degrees
    } drifting[] = {{{-0.72f, 0.5f}, 0, 12},  {{0.72f, 0.5f}, 3, -10}, {{-0.66f, -0.2f}, 5, -8},
                    {{0.66f, -0.22f}, 2, 8},  {{-0.36f, -0.62f}, 6, 14}, {{0.38f, -0.64f}, 11, -12}};
    for (size_t i = 0; i < std::size(drifting); ++i) {
        const auto& d = drifting[i];
        auto& toy = weaponPicture(scene, toys.transform(), "Toy" + std::to_string(i), d.position,
                                  {d.at.x * v.halfWidth, d.at.y * v.halfHeight, 1}, {2.6f, 1.5f}, order::toys);
        toy.transform().setLocalEulerAngles({0, 0, d.tilt});
        // Later toys rise further and move more slowly, from 0.25 units in 1.3 seconds to 0.5
        // units in 2.55, so no two keep the same time. Each sways to the side opposite its tilt.
        floatAround(toy, 0.25f + 0.05f * i, 1.3 + 0.25 * i, d.tilt > 0 ? -6.0f : 6.0f);
    }

    auto& titleGroup = scene.createObject("TitleGroup", &t);
    titleGroup.transform().setLocalPosition({0, 1.7f, 0});
    auto& title = sprite(scene, atlas, "Title", "title", titleGroup.transform(), {0, 0, 0}, order::title,
                         std::min(1.15f, v.halfWidth * 1.2f / 10.0f));
    // The tween moves the picture while the clips move its parent "TitleGroup". Kept on separate
    // transforms, the two do not overwrite each other; the toys and the pulsing ribbon are split
    // in the same way.
    floatAround(title, 0.12f, 1.6, 2);

    auto& hint = scene.createObject("TapHint", &t);
    hint.transform().setLocalPosition({0, -1.6f, -0.5f});
    auto& ribbon = sprite(scene, atlas, "Ribbon", "ribbon", hint.transform(), {0, 0, 0}, order::hint, 0.8f);
    ribbon.addComponent<Pulse>().amount = 1.08f;
    kit::worldLabel(scene, ribbon.transform(), "TapText", "Tap to start", {.at = {0, 0.06f, -0.01f}, .size = 0.6f, .order = order::hint + 1});

    // The icons keep to the view's corners whatever the screen's shape, and the lower ones rise
    // above the host's banner while it shows; the groups they sit in are the splash's to animate.
    auto& icons = scene.createObject("Icons", &t);
    const float inset = 0.95f;  // world units from the view's edges to an icon's centre
    Transform& topRight = anchoredGroup(scene, "TopRight", icons.transform(), {1, 1});
    iconObject(scene, atlas, "RateObj", "iconRate", topRight, {-inset, -inset});
    // Each step along the row is an icon's width plus a gap of 0.2, so the three centres lie 0.95,
    // 2.425 and 3.9 units from the right edge.
    iconObject(scene, atlas, "ShareObj", "iconShare", topRight, {-inset - iconSize - 0.2f, -inset});
    iconObject(scene, atlas, "MoreObj", "iconMore", topRight, {-inset - 2 * (iconSize + 0.2f), -inset});
    // The way out sits in the corner; the quick pick moves over beside it.
    Transform& topLeft = anchoredGroup(scene, "TopLeft", icons.transform(), {0, 1});
    auto& exitIcon = iconObject(scene, atlas, "ExitObj", "iconExit", topLeft, {inset, -inset});
    exitIcon.addComponent<PopupIcon>().panel = &shell::_TheGame::ExitPanel;
    const float slideX = inset + iconSize + 0.2f;
    auto& slide = iconObject(scene, atlas, "SlideMenuObj", "iconMenu", topLeft, {slideX, -inset});
    iconCaption(scene, slide, topLeft, "SlideMenuLabel", "QUICK PICK", +1);

    // The lower corners: the privacy note, small, and the maker's other games with a word.
    auto& corners = scene.createObject("CornerIcons", &t);
    const float bottom = 0.8f;  // world units from the view's lower edge
    Transform& bottomLeft = anchoredGroup(scene, "BottomLeft", corners.transform(), {0, 0});
    auto& privacy = iconObject(scene, atlas, "PrivacyObj", "iconInfo", bottomLeft, {inset + 0.1f, bottom});
    // The collider is in local units and shrinks with the icon, to about 0.89 units wide.
    privacy.transform().setLocalScale({iconScale * 0.75f, iconScale * 0.75f, 1});
    privacy.addComponent<PopupIcon>().panel = &shell::_TheGame::privacy2;
    Transform& bottomRight = anchoredGroup(scene, "BottomRight", corners.transform(), {1, 0});
    auto& games = iconObject(scene, atlas, "GamesObj", "iconGames", bottomRight, {-inset, bottom});
    games.addComponent<PopupIcon>().panel = &shell::_TheGame::MoreGames2;
    iconCaption(scene, games, bottomRight, "GamesLabel", "MORE GAMES", -1);

    auto& splash = root.addComponent<shell::splashSc>();
    root.addComponent<Animator>().setController(splashController(v));
    tapSound(root);
    using S = shell::splashSc;
    // The fields are filled by object name, so these strings must match the names given above.
    // "Splash" appears twice because the root supplies both the Animator and the AudioSource, and
    // both must be added before this call.
    kit::wire(scene, splash,
              {{"ShareObj", &S::ShareObj}, {"RateObj", &S::RateObj}, {"MoreObj", &S::MoreObj}, {"SlideMenuObj", &S::SlideObj},
               {"Splash", &S::thisAnim}, {"Splash", &S::audSrc}},
              &root);
    return root;
}

// The empty path means the animated object itself, and the keys are full local positions, so `y`
// must be the height the title was placed at. For a title at 3.95 the entrance drops from 7.95,
// dips to 3.75 and settles.
std::shared_ptr<const AnimatorController> titleController(float y) {
    auto enter = AnimationClip::Builder("EnterA", 0.7)
                     .position("", {{0, {0, y + 4, 0}}, {0.45, {0, y - 0.2f, 0}, KeyInterp::Smooth}, {0.7, {0, y, 0}, KeyInterp::Smooth}})
                     .build();
    auto exit = AnimationClip::Builder("ExitA", 0.5)
                    .position("", {{0, {0, y, 0}}, {0.15, {0, y - 0.25f, 0}, KeyInterp::Smooth}, {0.5, {0, y + 4, 0}, KeyInterp::Smooth}})
                    .build();
    auto controller = std::make_shared<AnimatorController>();
    controller->addState({.name = "rest"});
    controller->addState({.name = "EnterA", .clip = enter});
    controller->addState({.name = "ExitA", .clip = exit});
    controller->defaultState = "rest";
    return controller;
}

// Both clips bring a slide to the centre and differ only in the side it comes from: "slideIn" from
// the right, "slideOut" from the left. With a travel of 21.78, "slideIn" runs from 21.78 past the
// centre to -0.87 and back to 0. `y` must be the slide's own height, as the keys set the full
// position.
std::shared_ptr<const AnimatorController> slideController(float y, float travel) {
    const auto from = [&](float x) {
        return std::vector<Keyframe<Vec3>>{{0, {x, y, 0}}, {0.3, {-x * 0.04f, y, 0}, KeyInterp::Smooth}, {0.42, {0, y, 0}, KeyInterp::Smooth}};
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->addState({.name = "rest"});
    controller->addState({.name = "slideIn", .clip = AnimationClip::Builder("slideIn", 0.42).position("", from(travel)).build()});
    controller->addState({.name = "slideOut", .clip = AnimationClip::Builder("slideOut", 0.42).position("", from(-travel)).build()});
    controller->defaultState = "rest";
    return controller;
}

// The keys replace the card's scale, so they are built from the scale it was given. A card at 1
// swells to 1.3 and ends at 1.18, still larger than it began.
std::shared_ptr<const AnimatorController> zoomController(float scale) {
    auto zoom = AnimationClip::Builder("zoom", 0.4)
                    .scale("", {{0, {scale, scale, 1}}, {0.18, {scale * 1.3f, scale * 1.3f, 1}, KeyInterp::Smooth},
                                {0.4, {scale * 1.18f, scale * 1.18f, 1}, KeyInterp::Smooth}})
                    .build();
    auto controller = std::make_shared<AnimatorController>();
    controller->addState({.name = "rest"});
    controller->addState({.name = "zoom", .clip = zoom});
    controller->defaultState = "rest";
    return controller;
}

// Built at the same place as the splash and left inactive. Its component gets ids directly instead
// of by name, and the rate, share and more icons have names of their own here, so that they are
// not confused with the splash's icons of the same kind.
GameObject& buildSlideMenu(Scene& scene, const SpriteAtlas& atlas, const View& v, std::vector<GameObject*>& backs) {
    auto& root = scene.createObject("SlideMenu");
    root.transform().setPosition({v.centre.x, v.centre.y, 0});
    Transform& t = root.transform();
    auto& sky = sprite(scene, atlas, "MenuSky", "sky", t, {0, 0, 6}, order::sky);
    sky.transform().setLocalScale({(v.halfWidth * 2 + 6) / 2.56f, (v.halfHeight * 2 + 1) / 2.56f, 1});
    backs.push_back(&hillsLayer(scene, atlas, t, 0, -v.halfHeight + 2.6f, 0.2f, -v.halfWidth - 1));
    backs.push_back(&hillsLayer(scene, atlas, t, 1, -v.halfHeight + 1.7f, 0.4f, -v.halfWidth - 1));
    backs.push_back(&hillsLayer(scene, atlas, t, 2, -v.halfHeight + 0.9f, 0.7f, -v.halfWidth - 1));
    hexagons(scene, atlas, t, shell::splash_names::hexParticle, -v.halfHeight - 0.5f, v.halfWidth * 2 + 2);

    auto& menu = root.addComponent<shell::_menu>();
    menu.audSrc = &tapSound(root);

    auto& lowerLeft = sprite(scene, atlas, "CornerLowerLeft", "corner", t, {-v.halfWidth, -v.halfHeight, -1}, order::toys, 0.6f);
    auto& upperRight = sprite(scene, atlas, "CornerUpperRight", "corner", t, {v.halfWidth, v.halfHeight, -1}, order::toys, 0.6f);
    upperRight.transform().setLocalEulerAngles({0, 0, 180});
    menu.LeftObjGui = lowerLeft.id();
    menu.RightObjGui = upperRight.id();

    // The title sits between the corner icons: on narrow screens it shrinks to the room they leave.
    const float titleY = v.halfHeight - 1.05f;
    // Goes from the centre to the inner edge of the third icon on the right: inset, two and a half
    // icons, their two gaps and one more gap. A half width of 8.89 leaves 4.15 units; below about
    // 4.74 the room is negative.
    const float titleRoom = v.halfWidth - 0.95f - 2.5f * iconSize - 2 * 0.2f - 0.2f;  // centre to the icons
    const SpriteRef titlePicture = atlas.get("title");
    const float titleWidth = titlePicture ? titlePicture->worldSize().x : 0;
    // The room counts for both sides of the centre, hence the doubling. The limits keep the title
    // between 0.2 and 0.7, also when the room is negative, and a missing picture skips the
    // division by its width.
    const float titleScale = titleWidth > 0 ? std::clamp(2 * titleRoom / titleWidth, 0.2f, 0.7f) : 0.7f;
    auto& title = sprite(scene, atlas, "Quorvo", "title", t, {0, titleY, 0}, order::title, titleScale);
    title.addComponent<Animator>().setController(titleController(titleY));
    menu.quorvo = title.id();

    // Twenty holders, seven / seven / six, in rows of four over three.
    const auto& roster = weaponRoster();
    const float slideY = -0.45f;
    // Full size from a half width of 8.5 upward. A half width of 6.67 gives 0.78, and the columns
    // close up from 3.35 to 2.63 units, so cards and gaps shrink together.
    const float cardScale = std::min(1.0f, v.halfWidth / 8.5f);
    const float column = 3.35f * cardScale;
    // One controller serves all the holders because they share cardScale; likewise one serves all
    // the slides, which share the same height and travel.
    const auto zoom = zoomController(cardScale);
    const auto slides = slideController(slideY, v.halfWidth * 2 + 4);
    // Runs on across the slides. Holder `number` shows carousel position and roster entry number -
    // 1, and fills the same index in each of the menu's arrays, so these orders must agree. The
    // roster is indexed directly and needs an entry for every holder.
    int number = 1;
    for (int s = 0; s < shell::menu_tuning::slideCount; ++s) {
        auto& slide = scene.createObject("MenuSlide" + std::to_string(s + 1), &t);
        slide.transform().setLocalPosition({0, slideY, 0});
        slide.addComponent<Animator>().setController(slides);
        menu.MenuSlide[static_cast<size_t>(s)] = slide.id();
        const int onSlide = s < 2 ? 7 : 6;
        for (int i = 0; i < onSlide; ++i, ++number) {
            const bool topRow = i < 4;
            const int inRow = topRow ? 4 : onSlide - 4;
            const int col = topRow ? i : i - 4;
            // Centres a row whatever its length: four cards stand at -5.03, -1.68, 1.68 and 5.03
            // at full scale, three at -3.35, 0 and 3.35, and the last slide's two at -1.68 and
            // 1.68.
            const float x = (col - (inRow - 1) * 0.5f) * column;
            const float y = (topRow ? 1.3f : -1.3f) * cardScale;
            auto& holder = sprite(scene, atlas, "HolderObj" + std::to_string(number), "holder", slide.transform(),
                                  {x, y, -0.5f}, order::title, cardScale);
            touchable(holder, {3.0f, 2.1f, 0.2f});
            holder.addComponent<Animator>().setController(zoom);
            // Picture, padlock and name are children of the holder, so they follow its scale and
            // its zoom. The box of 2.5 by 1.35 is in the holder's own units.
            auto& picture = weaponPicture(scene, holder.transform(), "Picture", number - 1, {0, 0.22f, -0.01f},
                                          {2.5f, 1.35f}, order::title + 1);
            menu.HolderPicture[static_cast<size_t>(number - 1)] = picture.id();
            // The same padlock as the carousel's, over the picture; the menu shows it while locked.
            auto& lock = scene.createObject("Lock", &holder.transform());
            lock.transform().setLocalPosition({0, 0.22f, -0.02f});
            lock.transform().setLocalScale({lockScale, lockScale, 1});
            auto& padlock = lock.addComponent<SpriteRenderer>();
            padlock.sprite = weaponMenuSprites(scene.app()).padlock;
            padlock.sortingOrder = order::title + 2;
            lock.setActive(false);
            menu.HolderLock[static_cast<size_t>(number - 1)] = lock.id();
            kit::worldText(scene, holder.transform(), "Name", std::string(roster[static_cast<size_t>(number - 1)].name),
                           {.at = {0, -0.78f, -0.01f}, .size = 0.26f, .color = palette::ink, .order = order::title + 1});
            menu.HolderObj[static_cast<size_t>(number - 1)] = holder.id();
        }
    }

    // Corner and side icons keep to the view's edges whatever the screen's shape.
    const float inset = 0.95f;
    Transform& topLeft = anchoredGroup(scene, "TopLeft", t, {0, 1});
    Transform& topRight = anchoredGroup(scene, "TopRight", t, {1, 1});
    menu.back = iconObject(scene, atlas, "BackObj", "iconBack", topLeft, {inset, -inset}).id();
    menu.RateObj = iconObject(scene, atlas, "MenuRate", "iconRate", topRight, {-inset, -inset}).id();
    menu.ShareObj = iconObject(scene, atlas, "MenuShare", "iconShare", topRight, {-inset - iconSize - 0.2f, -inset}).id();
    menu.MoreObj = iconObject(scene, atlas, "MenuMore", "iconMore", topRight, {-inset - 2 * (iconSize + 0.2f), -inset}).id();
    // The arrows stay level with the slides, which do not move for a banner.
    Transform& left = anchoredGroup(scene, "LeftSide", t, {0, 0.5f}, false);
    Transform& right = anchoredGroup(scene, "RightSide", t, {1, 0.5f}, false);
    // The side anchors sit at mid height, so slideY as the offset puts the arrows on the same line
    // as the slides' centres.
    menu.LeftObj = iconObject(scene, atlas, "LeftObj", "iconLeft", left, {inset, slideY}).id();
    menu.RightObj = iconObject(scene, atlas, "RightObj", "iconRight", right, {-inset, slideY}).id();
    root.setActive(false);
    return root;
}

}  // namespace

// Uses no camera or view, so it can be called before the screens are built.
void prepareSplash(Scene& scene) { kit::prepareAtlas(scene, artHolderName, splashKey, drawSplash); }

// The slide menu comes first, so its three hill strips stand before the splash's three in
// `backgrounds`, and its id is there to be given to the splash. Both screens are built from the
// same view, which makes them cover each other exactly.
SplashParts buildSplash(Scene& scene) {
    Scene::BuildScope scope(scene);
    const SpriteAtlas& atlas = splashAtlas(scene);
    const View view = viewOf(scene);
    SplashParts parts;
    parts.slideMenu = &buildSlideMenu(scene, atlas, view, parts.backgrounds);
    parts.splash = &buildSplashScreen(scene, atlas, view, parts.backgrounds);
    parts.splash->getComponent<shell::splashSc>()->slideMenu = parts.slideMenu->id();
    return parts;
}

}  // namespace content
