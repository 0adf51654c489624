#include "content/main/weapon_menu_builder.h"

#include <string>

#include "content/kit/design_canvas.h"
#include "content/kit/palette.h"
#include "content/kit/parts.h"
#include "content/kit/pop_in.h"
#include "content/kit/pulse.h"
#include "content/kit/ui_kit.h"
#include "content/main/countdown_ring.h"
#include "content/main/weapon_pictures.h"
#include "content/main/weapon_roster.h"
#include "runtime/audio/audio_source.h"
#include "runtime/anim/particle_system.h"
#include "runtime/core/scene.h"
#include "content/sounds/synth_presets.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"
#include "shell/button_start.h"
#include "shell/flitto_scr.h"
#include "shell/menu_holder_s.h"

namespace content {
namespace {

using namespace rt;
using namespace palette;

namespace layout {
constexpr int canvasOrder = 10;              // over the world, under the scene's modal panels
constexpr int popupOrder = 15;               // the menu's own popups: over it, under those panels
constexpr Vec2 pictureAt{0, 72};             // canvas units from the centre
constexpr Vec2 pictureSize{560, 320};        // canvas units (the drawn pixels)
constexpr float slideFrom = 900;             // canvas units right (next) or left (previous)
constexpr Vec2 arrowSize{130, 150};
constexpr float arrowInset = 120;            // canvas units from the screen's side
constexpr Vec2 bottomButtonSize{380, 90};
constexpr float bottomButtonY = 34;          // canvas units above the bottom edge
constexpr float dotStep = 22;                // canvas units between page dots
constexpr float pageStep = 146;              // canvas units between the two buttons of a page
constexpr Vec2 pageNextAt{312, 32};          // canvas units: its lower-left corner, beside the pages
constexpr Vec2 pageNextSize{88, 56};
}  // namespace layout

kit::UiFaces faces(const WeaponMenuSprites& art) {
    return {.panel = art.panel,
            .panelBorder = weapon_pictures::panelBorder,
            .button = art.button,
            .buttonBorder = weapon_pictures::buttonBorder,
            .slicePixelsPerUnit = 1.4f};
}

// A rounded button of the menu's own face, tinted, calling the carousel.
GameObject& pill(kit::UiKit& ui, std::string name, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size, Color color,
                 std::string key, float textSize, const char* operation) {
    auto& object = ui.textButton(std::move(name), parent, std::move(key),
                                 {.anchor = anchor, .at = at, .size = size, .tint = color, .fontSize = textSize, .labelLift = 3});
    ui.calls(object, {operation});
    return object;
}

void arrowButton(kit::UiKit& ui, const WeaponMenuSprites& art, std::string name, float anchorX, float x, bool left,
                 const char* operation) {
    auto& object = ui.picture(std::move(name), ui.controller->transform(), {anchorX, 0.5f}, {x, layout::pictureAt.y},
                              layout::arrowSize, nullptr, Color::clear());
    auto& face = ui.picture("Arrow", object.transform(), {0.5f, 0.5f}, {0, 0}, layout::arrowSize, art.arrow);
    if (left) face.transform().setLocalScale({-1, 1, 1});
    ui.button(object, *ui.controller, operation).setTargetGraphic(face);
}

void rewardPanels(kit::UiKit& ui, const WeaponMenuSprites& art) {
    Transform& root = ui.controller->transform();
    // The lock panel takes the select button's place under a locked picture.
    auto& panel = ui.rect("RewardPanel", root, {0.5f, 0}, {0, layout::bottomButtonY}, {470, 96});
    panel.addComponent<PopIn>();
    auto& watch = pill(ui, "WatchVideoUnlock", panel.transform(), {0.5f, 0.5f}, {0, 0}, {470, 92}, pink,
                       "Watch video to unlock", 25, "PrikaziRewardVideo");
    watch.getComponentInChildren<UiText>()->gameObject().getComponent<UiRect>()->stretch(92, 10, 14, 4);
    ui.picture("PlayIcon", watch.transform(), {0, 0.5f}, {46, 4}, {52, 52}, art.play);
    panel.setActive(false);

    // The countdown offer of a rewarded interstitial: what it is for, the weapon itself, and a
    // clock that empties towards the video starting by itself, beside the way to say no. A layer
    // of its own over the menu, so nothing of the menu answers under it.
    auto& card = ui.popup("RewardInterstPanel", root, {.size = {760, 500}, .layer = layout::popupOrder});
    Transform& c = card.transform();
    ui.label("Title", c, "Unlock it now!", {0.5f, 1}, {0, -60}, {700, 60}, 46, ink);
    ui.label("Body", c, "Watch a short ad and this weapon is yours.", {0.5f, 1}, {0, -118}, {700, 36}, 25, greyDark);
    auto& offered = ui.picture("OfferPicture", c, {0.5f, 0.5f}, {-120, 6}, {380, 190}, art.weapons[0]);
    offered.getComponent<UiImage>()->preserveAspect = true;
    auto& clock = ui.picture("Clock", c, {0.5f, 0.5f}, {220, 28}, {128, 128}, art.dot, ink.withAlpha(0.12f));
    auto& ring = ui.picture("Ring", clock.transform(), {0.5f, 0.5f}, {0, 0}, {128, 128}, art.dot, orange);
    auto& sweep = *ring.getComponent<UiImage>();
    sweep.type = UiImage::Type::Filled;
    sweep.fillMethod = UiImage::FillMethod::Radial360;
    sweep.fillOrigin = UiImage::FillOrigin::Top;
    sweep.fillClockwise = false;
    ring.addComponent<CountdownRing>().seconds = shell::menu_holder_tuning::countdownLength;
    ui.picture("Face", clock.transform(), {0.5f, 0.5f}, {0, 0}, {100, 100}, art.dot, Color::white());
    // Built, not assigned from a literal: GCC 12 sees a false overlap in that assignment here.
    ui.text("TimerTxt", clock.transform(), "", 60, ink).text = std::string(1, '5');
    ui.label("StartsBySelf", c, "Video starts by itself", {0.5f, 0.5f}, {220, -56}, {300, 30}, 20, greyDark);
    pill(ui, "NoThanks", c, {0.5f, 0}, {-160, 52}, {280, 92}, greyDark, "NO THANKS", 30, "CancelRewInt");
    pill(ui, "WatchNow", c, {0.5f, 0}, {160, 52}, {280, 92}, green, "WATCH NOW", 32, "PrikaziRewardInt");
}

void ratePanel(kit::UiKit& ui, const WeaponMenuSprites& art) {
    // The question on its two lines, the stars clear below it, the answers at the foot.
    auto& card = ui.popup("RatePanel", ui.controller->transform(), {.size = {680, 420}, .layer = layout::popupOrder});
    ui.label("Question", card.transform(), "Do you like the game? Please rate us!", {0.5f, 1}, {0, -40}, {600, 90}, 32, ink);
    for (int i = 0; i < 5; ++i)
        ui.picture("Star" + std::to_string(i + 1), card.transform(), {0.5f, 0.5f}, {-140.0f + i * 70, 20}, {64, 64}, art.star);
    auto& rateNow = pill(ui, "RateNow", card.transform(), {0.5f, 0}, {-190, 56}, {200, 84}, green, "RATE US", 30, "rate");
    ui.calls(rateNow, {"ratePanelFlurry"});
    pill(ui, "RateLater", card.transform(), {0.5f, 0}, {10, 56}, {180, 84}, blue, "LATER", 30, "rateNotSure");
    pill(ui, "RateNo", card.transform(), {0.5f, 0}, {200, 56}, {160, 84}, grey, "NO", 30, "rateNo");
}

void pages(kit::UiKit& ui, const WeaponMenuSprites& art) {
    Transform& root = ui.controller->transform();
    // Two pages of small extras in the lower-left corner; the arrow cycles them.
    auto& holder = ui.rect("MenuPages", root, {0, 0}, {20, 30}, {300, 60});
    const struct {
        const char* key;
        const char* operation;
        Color color;
    } buttons[2][2] = {{{"SHARE", "share", teal}, {"RATE US", "rate", orange}},
                       {{"MORE GAMES", "more", blue}, {"MINI GAMES", "openMiniGames", pink}}};
    for (int page = 0; page < 2; ++page) {
        auto& p = ui.fill("Page" + std::to_string(page + 1), holder.transform());
        for (int i = 0; i < 2; ++i) {
            auto& button = pill(ui, buttons[page][i].operation + std::string("Button"), p.transform(), {0, 0.5f},
                                {i * layout::pageStep, 0}, {140, 56}, buttons[page][i].color, buttons[page][i].key, 16,
                                buttons[page][i].operation);
            // "MORE GAMES" on one line: the pill's ends are all the margin it needs.
            auto& word = *button.getComponentInChildren<UiText>();
            word.wordWrap = false;
            word.gameObject().getComponent<UiRect>()->stretch(6, 10, 6, 4);
        }
    }
    // Beside the pages, not among them: every child of the holder is a page. It says what it does.
    auto& next = pill(ui, "PageNext", root, {0, 0}, layout::pageNextAt, layout::pageNextSize, night, "MORE", 16, "RightBut");
    auto& word = *next.getComponentInChildren<UiText>();
    word.wordWrap = false;
    word.gameObject().getComponent<UiRect>()->stretch(8, 10, 24, 4);
    ui.picture("Arrow", next.transform(), {1, 0.5f}, {-11, 2}, {14, 18}, art.arrow, yellow);
}

void burst(Scene& scene, const WeaponMenuSprites& art, shell::buttonStart& select) {
    // Not under the menu: the menu hides as the burst goes off.
    auto& object = scene.createObject("WeaponChosenBurst");
    object.transform().setPosition({0, 0.4f, -1});
    auto& ps = object.addComponent<ParticleSystem>();
    ps.duration = 1;
    ps.looping = false;
    ps.playOnAwake = false;
    ps.startLifetime = {0.5f, 0.9f};
    ps.startSpeed = {4, 11};
    ps.startSize = {0.5f, 1.4f};
    ps.startRotation = {0, 360};
    ps.startColor = Color::white();
    ps.rateOverTime = 0;
    ps.bursts = {{0, 70}};
    ps.shape.type = ParticleShapeType::Circle;
    ps.shape.radius = 0.6f;
    ps.colorOverLifetime.keys = {{0, Color::hex(0xfff3b0)}, {0.3f, yellow}, {0.7f, orange}, {1, pink.withAlpha(0)}};
    ps.sizeOverLifetime.keys = {{0, 0.6f}, {0.3f, 1}, {1, 0.2f}};
    ps.sprite = art.star;
    ps.blend = BlendMode::Additive;
    select.explosion = &ps;
}

}  // namespace

GameObject& buildWeaponMenu(Scene& scene) {
    const WeaponMenuSprites& art = weaponMenuSprites(scene.app());
    auto& root = scene.createObject("WeaponMenu");
    auto& clicks = root.addComponent<AudioSource>();
    clicks.playOnAwake = false;
    auto& carousel = root.addComponent<shell::menuHolderS>();
    // Every press clicks, whatever it then does.
    kit::UiKit ui{scene, faces(art), &root, [source = &clicks, clip = sounds::click()] {
                      if (source->isActiveAndEnabled()) source->playOneShot(clip);
                  }};
    auto& canvas = root.addComponent<UiCanvas>();
    expandFromDesign(canvas);
    canvas.sortingOrder = layout::canvasOrder;
    Transform& r = root.transform();

    // Title.
    auto& title = ui.rect("Title", r, {0.5f, 1}, {0, -52}, {800, 70});
    ui.text("Shadow", title.transform(), "CHOOSE YOUR BLASTER", 48, ink).gameObject().transform().setLocalPosition({3, -4, 0});
    ui.text("Face", title.transform(), "CHOOSE YOUR BLASTER", 48, yellow);

    // The picture on its glow, with its name and the lock over it.
    ui.picture("Glow", r, {0.5f, 0.5f}, layout::pictureAt, {700, 700}, art.glow, Color::hex(0xfff3b0));
    auto& picture = ui.picture("WeaponPicture", r, {0.5f, 0.5f}, layout::pictureAt, layout::pictureSize, art.weapons[0]);
    picture.getComponent<UiImage>()->preserveAspect = true;
    picture.addComponent<AudioSource>().playOnAwake = false;
    auto& flitto = picture.addComponent<shell::FlittoScr>();
    flitto.Xasis = layout::slideFrom;
    flitto.Yasis = layout::pictureAt.y;
    flitto.desno = sounds::whoosh(0);
    flitto.levo = sounds::whoosh(1);
    flitto.odabrano = sounds::rack();
    auto& lock = ui.picture("LockOverlay", picture.transform(), {0.5f, 0.5f}, {0, 0}, {132, 154}, art.padlock);
    lock.addComponent<PopIn>();
    lock.setActive(false);

    auto& plate = ui.picture("NamePlate", r, {0.5f, 0.5f}, {0, -124}, {440, 66}, art.panel, ink.withAlpha(0.8f));
    ui.sliced(*plate.getComponent<UiImage>(), weapon_pictures::panelBorder);
    ui.text("WeaponName", plate.transform(), "", 36).text = std::string(weaponRoster()[0].name);

    auto& dots = ui.rect("PageDots", r, {0.5f, 0.5f}, {0, -178}, {layout::dotStep * weapon_roster::count, 24});
    for (int i = 0; i < weapon_roster::count; ++i) {
        const float x = (i - (weapon_roster::count - 1) * 0.5f) * layout::dotStep;
        ui.picture("Dot" + std::to_string(i), dots.transform(), {0.5f, 0.5f}, {x, 0}, {12, 12}, art.dot);
    }

    arrowButton(ui, art, "PrevWeapon", 0, layout::arrowInset, true, "prevWeapon");
    arrowButton(ui, art, "NextWeapon", 1, -layout::arrowInset, false, "nextWeapon");

    auto& select = ui.textButton("SelectWeapon", r, "SELECT",
                                 {.anchor = {0.5f, 0}, .at = {0, layout::bottomButtonY}, .size = layout::bottomButtonSize,
                                  .tint = green, .fontSize = 46});
    auto& chooser = select.addComponent<shell::buttonStart>();
    select.getComponent<UiButton>()->onClick.addCall(select, "selectButton");
    select.addComponent<Pulse>().amount = 1.04f;

    auto& miniGames = pill(ui, "PlayMiniGames", r, {0.5f, 0}, {0, layout::bottomButtonY}, layout::bottomButtonSize, orange,
                           "PLAY MINI GAMES", 34, "openMiniGames");
    miniGames.addComponent<Pulse>().amount = 1.04f;
    miniGames.setActive(false);

    rewardPanels(ui, art);
    pages(ui, art);
    ratePanel(ui, art);
    burst(scene, art, chooser);

    for (int i = 0; i < weapon_roster::count; ++i) {
        const WeaponEntry& entry = weaponRoster()[i];
        carousel.weaponsImages.push_back(art.weapons[i]);
        carousel.weaponNames.emplace_back(entry.name);
        carousel.oruzjaPrefabs.emplace_back(entry.templateName);
    }
    carousel.swapW = sounds::buttonTap();
    using M = shell::menuHolderS;
    kit::wire(scene, carousel,
              {{"WeaponPicture", &M::ImageToChange}, {"WeaponName", &M::NameText}, {"SelectWeapon", &M::SelectButton},
               {"LockOverlay", &M::LockOverlay}, {"PageDots", &M::PageDots}, {"PlayMiniGames", &M::MoreGamesObj},
               {"RewardPanel", &M::rewardPanel}, {"RewardInterstPanel", &M::rewardInterstPanel}, {"TimerTxt", &M::TimerTxt},
               {"OfferPicture", &M::OfferPicture},
               {"RatePanel", &M::ratePanel}, {"MenuPages", &M::menuHolder}},
              &root);
    return root;
}

}  // namespace content
