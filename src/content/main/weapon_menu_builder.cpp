#include "content/main/weapon_menu_builder.h"

#include <string>

#include "content/kit/palette.h"
#include "content/kit/pop_in.h"
#include "content/kit/pulse.h"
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
#include "shell/tx_loc.h"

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

struct Builder {
    Scene& scene;
    const WeaponMenuSprites& art;
    GameObject& root;
    AudioSource& clicks;
    AudioClipPtr clickClip = sounds::click();

    GameObject& node(std::string name, GameObject& parent) { return scene.createObject(std::move(name), &parent.transform()); }

    GameObject& image(std::string name, GameObject& parent, Vec2 anchor, Vec2 at, Vec2 size, SpriteRef sprite,
                      Color color = Color::white()) {
        auto& object = node(std::move(name), parent);
        object.addComponent<UiRect>().place(anchor, at, size);
        auto& img = object.addComponent<UiImage>();
        img.sprite = std::move(sprite);
        img.color = color;
        img.raycastTarget = false;
        return object;
    }

    void slice(GameObject& object, float border) {
        auto* img = object.getComponent<UiImage>();
        img->type = UiImage::Type::Sliced;
        img->sliceBorder = {border, border, border, border};
        img->slicePixelsPerUnit = 1.4f;
    }

    // A text; with a key it is localised, else the carousel writes it.
    UiText& text(std::string name, GameObject& parent, std::string key, float size, Color color,
                 TextAnchor align = TextAnchor::MiddleCenter) {
        auto& object = node(std::move(name), parent);
        object.addComponent<UiRect>().stretch();
        auto& t = object.addComponent<UiText>();
        t.fontSize = size;
        t.bold = true;
        t.color = color;
        t.alignment = align;
        t.text = key;
        if (!key.empty()) object.addComponent<shell::tx_LOC>(std::move(key));
        return t;
    }

    // Every press clicks, whatever it then does.
    UiButton& button(GameObject& object, GameObject& target, const char* operation) {
        object.getComponent<UiImage>()->raycastTarget = true;
        auto& b = object.addComponent<UiButton>();
        b.onClick.addListener([source = &clicks, clip = clickClip] {
            if (source->isActiveAndEnabled()) source->playOneShot(clip);
        });
        b.onClick.addCall(target, operation);
        return b;
    }

    GameObject& pill(std::string name, GameObject& parent, Vec2 anchor, Vec2 at, Vec2 size, Color color,
                     std::string key, float textSize, const char* operation) {
        auto& object = image(std::move(name), parent, anchor, at, size, art.button, color);
        slice(object, weapon_pictures::buttonBorder);
        button(object, root, operation);
        text("Label", object, std::move(key), textSize, Color::white()).gameObject().getComponent<UiRect>()->stretch(12, 10, 12, 4);
        return object;
    }

    // A popup over the menu: its own modal canvas, so it draws over every button of the menu and
    // takes every press while shown, with a dimmed backdrop and a panel in the middle.
    GameObject& modal(std::string name, Vec2 panelSize, Color panelColor) {
        auto& object = node(std::move(name), root);
        object.addComponent<UiRect>().stretch();
        const auto& menu = *root.getComponent<UiCanvas>();
        auto& canvas = object.addComponent<UiCanvas>();
        canvas.scaleMode = menu.scaleMode;
        canvas.referenceResolution = menu.referenceResolution;
        canvas.matchWidthOrHeight = menu.matchWidthOrHeight;
        canvas.scaleFactor = menu.scaleFactor;
        canvas.sortingOrder = layout::popupOrder;
        canvas.modal = true;
        auto& dim = object.addComponent<UiImage>();
        dim.color = Color::black().withAlpha(0.6f);
        auto& card = image("Card", object, {0.5f, 0.5f}, {0, 0}, panelSize, art.panel, panelColor);
        slice(card, weapon_pictures::panelBorder);
        card.addComponent<PopIn>();
        object.setActive(false);
        return card;
    }
};

void arrowButton(Builder& b, std::string name, float anchorX, float x, bool left, const char* operation) {
    auto& object = b.image(std::move(name), b.root, {anchorX, 0.5f}, {x, layout::pictureAt.y}, layout::arrowSize, nullptr,
                           Color::clear());
    auto& face = b.image("Arrow", object, {0.5f, 0.5f}, {0, 0}, layout::arrowSize, b.art.arrow);
    if (left) face.transform().setLocalScale({-1, 1, 1});
    b.button(object, b.root, operation).setTargetGraphic(face);
}

void rewardPanels(Builder& b, shell::menuHolderS& carousel) {
    // The lock panel takes the select button's place under a locked picture.
    auto& panel = b.node("RewardPanel", b.root);
    panel.addComponent<UiRect>().place({0.5f, 0}, {0, layout::bottomButtonY}, {470, 96}, {0.5f, 0});
    panel.addComponent<PopIn>();
    auto& watch = b.pill("WatchVideoUnlock", panel, {0.5f, 0.5f}, {0, 0}, {470, 92}, pink, "Watch video to unlock", 25,
                         "PrikaziRewardVideo");
    watch.getComponentInChildren<UiText>()->gameObject().getComponent<UiRect>()->stretch(92, 10, 14, 4);
    b.image("PlayIcon", watch, {0, 0.5f}, {46, 4}, {52, 52}, b.art.play);
    panel.setActive(false);
    carousel.rewardPanel = panel.id();

    // The countdown offer of a rewarded interstitial: what it is for, the weapon itself, and a
    // clock that empties towards the video starting by itself, beside the way to say no.
    auto& card = b.modal("RewardInterstPanel", {760, 500}, Color::white());
    b.text("Title", card, "Unlock it now!", 46, ink)
        .gameObject().getComponent<UiRect>()->place({0.5f, 1}, {0, -60}, {700, 60});
    b.text("Body", card, "Watch a short ad and this weapon is yours.", 25, greyDark)
        .gameObject().getComponent<UiRect>()->place({0.5f, 1}, {0, -118}, {700, 36});
    auto& offered = b.image("OfferPicture", card, {0.5f, 0.5f}, {-120, 6}, {380, 190}, b.art.weapons[0]);
    offered.getComponent<UiImage>()->preserveAspect = true;
    carousel.OfferPicture = offered.id();
    auto& clock = b.image("Clock", card, {0.5f, 0.5f}, {220, 28}, {128, 128}, b.art.dot, ink.withAlpha(0.12f));
    auto& ring = b.image("Ring", clock, {0.5f, 0.5f}, {0, 0}, {128, 128}, b.art.dot, orange);
    auto& sweep = *ring.getComponent<UiImage>();
    sweep.type = UiImage::Type::Filled;
    sweep.fillMethod = UiImage::FillMethod::Radial360;
    sweep.fillOrigin = UiImage::FillOrigin::Top;
    sweep.fillClockwise = false;
    ring.addComponent<CountdownRing>().seconds = shell::menu_holder_tuning::countdownLength;
    b.image("Face", clock, {0.5f, 0.5f}, {0, 0}, {100, 100}, b.art.dot, Color::white());
    carousel.TimerTxt = &b.text("TimerTxt", clock, "", 60, ink);
    carousel.TimerTxt->text = "5";
    b.text("StartsBySelf", card, "Video starts by itself", 20, greyDark)
        .gameObject().getComponent<UiRect>()->place({0.5f, 0.5f}, {220, -56}, {300, 30});
    b.pill("NoThanks", card, {0.5f, 0}, {-160, 52}, {280, 92}, greyDark, "NO THANKS", 30, "CancelRewInt");
    b.pill("WatchNow", card, {0.5f, 0}, {160, 52}, {280, 92}, green, "WATCH NOW", 32, "PrikaziRewardInt");
    carousel.rewardInterstPanel = card.transform().parent()->gameObject().id();
}

void ratePanel(Builder& b, shell::menuHolderS& carousel) {
    // The question on its two lines, the stars clear below it, the answers at the foot.
    auto& card = b.modal("RatePanel", {680, 420}, Color::white());
    b.text("Question", card, "Do you like the game? Please rate us!", 32, ink)
        .gameObject().getComponent<UiRect>()->place({0.5f, 1}, {0, -40}, {600, 90});
    for (int i = 0; i < 5; ++i)
        b.image("Star" + std::to_string(i + 1), card, {0.5f, 0.5f}, {-140.0f + i * 70, 20}, {64, 64}, b.art.star);
    auto& rateNow = b.pill("RateNow", card, {0.5f, 0}, {-190, 56}, {200, 84}, green, "RATE US", 30, "rate");
    rateNow.getComponent<UiButton>()->onClick.addCall(b.root, "ratePanelFlurry");
    b.pill("RateLater", card, {0.5f, 0}, {10, 56}, {180, 84}, blue, "LATER", 30, "rateNotSure");
    b.pill("RateNo", card, {0.5f, 0}, {200, 56}, {160, 84}, grey, "NO", 30, "rateNo");
    carousel.ratePanel = card.transform().parent()->gameObject().id();
}

void pages(Builder& b, shell::menuHolderS& carousel) {
    // Two pages of small extras in the lower-left corner; the arrow cycles them.
    auto& holder = b.node("MenuPages", b.root);
    holder.addComponent<UiRect>().place({0, 0}, {20, 30}, {300, 60}, {0, 0});
    const struct {
        const char* key;
        const char* operation;
        Color color;
    } buttons[2][2] = {{{"SHARE", "share", teal}, {"RATE US", "rate", orange}},
                       {{"MORE GAMES", "more", blue}, {"MINI GAMES", "openMiniGames", pink}}};
    for (int page = 0; page < 2; ++page) {
        auto& p = b.node("Page" + std::to_string(page + 1), holder);
        p.addComponent<UiRect>().stretch();
        for (int i = 0; i < 2; ++i) {
            auto& button = b.pill(buttons[page][i].operation + std::string("Button"), p, {0, 0.5f},
                                  {i * layout::pageStep, 0}, {140, 56}, buttons[page][i].color, buttons[page][i].key,
                                  16, buttons[page][i].operation);
            // "MORE GAMES" on one line: the pill's ends are all the margin it needs.
            auto& word = *button.getComponentInChildren<UiText>();
            word.wordWrap = false;
            word.gameObject().getComponent<UiRect>()->stretch(6, 10, 6, 4);
        }
    }
    // Beside the pages, not among them: every child of the holder is a page. It says what it does.
    auto& next = b.pill("PageNext", b.root, {0, 0}, layout::pageNextAt, layout::pageNextSize, night, "MORE", 16,
                        "RightBut");
    auto& word = *next.getComponentInChildren<UiText>();
    word.wordWrap = false;
    word.gameObject().getComponent<UiRect>()->stretch(8, 10, 24, 4);
    b.image("Arrow", next, {1, 0.5f}, {-11, 2}, {14, 18}, b.art.arrow, yellow);
    carousel.menuHolder = holder.id();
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
    auto& root = scene.createObject("WeaponMenu");
    auto& canvas = root.addComponent<UiCanvas>();
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = layout::canvasOrder;
    const WeaponMenuSprites& art = weaponMenuSprites(scene.app());
    auto& clicks = root.addComponent<AudioSource>();
    clicks.playOnAwake = false;
    auto& carousel = root.addComponent<shell::menuHolderS>();
    Builder b{scene, art, root, clicks};

    // Title.
    auto& title = b.node("Title", root);
    title.addComponent<UiRect>().place({0.5f, 1}, {0, -52}, {800, 70});
    b.text("Shadow", title, "CHOOSE YOUR BLASTER", 48, ink).gameObject().transform().setLocalPosition({3, -4, 0});
    b.text("Face", title, "CHOOSE YOUR BLASTER", 48, yellow);

    // The picture on its glow, with its name and the lock over it.
    b.image("Glow", root, {0.5f, 0.5f}, layout::pictureAt, {700, 700}, art.glow, Color::hex(0xfff3b0));
    auto& picture = b.image("WeaponPicture", root, {0.5f, 0.5f}, layout::pictureAt, layout::pictureSize, art.weapons[0]);
    picture.getComponent<UiImage>()->preserveAspect = true;
    auto& gunSnd = picture.addComponent<AudioSource>();
    gunSnd.playOnAwake = false;
    auto& flitto = picture.addComponent<shell::FlittoScr>();
    flitto.Xasis = layout::slideFrom;
    flitto.Yasis = layout::pictureAt.y;
    flitto.desno = sounds::whoosh(0);
    flitto.levo = sounds::whoosh(1);
    flitto.odabrano = sounds::rack();
    flitto.gunSnd = &gunSnd;
    auto& lock = b.image("LockOverlay", picture, {0.5f, 0.5f}, {0, 0}, {132, 154}, art.padlock);
    lock.addComponent<PopIn>();
    lock.setActive(false);

    auto& plate = b.image("NamePlate", root, {0.5f, 0.5f}, {0, -124}, {440, 66}, art.panel, ink.withAlpha(0.8f));
    b.slice(plate, weapon_pictures::panelBorder);
    auto& name = b.text("WeaponName", plate, "", 36, Color::white());
    name.text = std::string(weaponRoster()[0].name);

    auto& dots = b.node("PageDots", root);
    dots.addComponent<UiRect>().place({0.5f, 0.5f}, {0, -178}, {layout::dotStep * weapon_roster::count, 24});
    for (int i = 0; i < weapon_roster::count; ++i) {
        const float x = (i - (weapon_roster::count - 1) * 0.5f) * layout::dotStep;
        b.image("Dot" + std::to_string(i), dots, {0.5f, 0.5f}, {x, 0}, {12, 12}, art.dot);
    }

    arrowButton(b, "PrevWeapon", 0, layout::arrowInset, true, "prevWeapon");
    arrowButton(b, "NextWeapon", 1, -layout::arrowInset, false, "nextWeapon");

    auto& select = b.image("SelectWeapon", root, {0.5f, 0}, {0, layout::bottomButtonY}, layout::bottomButtonSize,
                           art.button, green);
    select.getComponent<UiRect>()->pivot = {0.5f, 0};
    b.slice(select, weapon_pictures::buttonBorder);
    auto& chooser = select.addComponent<shell::buttonStart>();
    b.button(select, select, "selectButton");
    b.text("Label", select, "SELECT", 46, Color::white()).gameObject().getComponent<UiRect>()->stretch(12, 12, 12, 4);
    select.addComponent<Pulse>().amount = 1.04f;

    auto& miniGames = b.pill("PlayMiniGames", root, {0.5f, 0}, {0, layout::bottomButtonY}, layout::bottomButtonSize,
                             orange, "PLAY MINI GAMES", 34, "openMiniGames");
    miniGames.getComponent<UiRect>()->pivot = {0.5f, 0};
    miniGames.addComponent<Pulse>().amount = 1.04f;
    miniGames.setActive(false);

    rewardPanels(b, carousel);
    pages(b, carousel);
    ratePanel(b, carousel);
    burst(scene, art, chooser);

    for (int i = 0; i < weapon_roster::count; ++i) {
        const WeaponEntry& entry = weaponRoster()[i];
        carousel.weaponsImages.push_back(art.weapons[i]);
        carousel.weaponNames.emplace_back(entry.name);
        carousel.oruzjaPrefabs.emplace_back(entry.templateName);
    }
    carousel.ImageToChange = picture.id();
    carousel.NameText = name.gameObject().id();
    carousel.SelectButton = select.id();
    carousel.LockOverlay = lock.id();
    carousel.PageDots = dots.id();
    carousel.MoreGamesObj = miniGames.id();
    carousel.swapW = sounds::buttonTap();
    return root;
}

}  // namespace content
