#pragma once
// The scenes' UI building blocks: canvases at the game's reference resolution, rects, pictures,
// nine-sliced panels and buttons, texts and labels whose text comes from the text table, round
// icon buttons, popups over a veil, and buttons that call a controller's operations by name.
// Every press of a button the kit makes also plays the kit's click. Call inside the scene's
// build; every maker returns what it made.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/core/color.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"
#include "runtime/ui/ui_text.h"

namespace rt {
class GameObject;
class Scene;
class SpriteAtlas;
class Transform;
class UiButton;
class UiImage;
class UiSlider;
}  // namespace rt

namespace content::kit {

// What the kit's panels and buttons look like.
struct UiFaces {
    const rt::SpriteAtlas* atlas = nullptr;  // where image(object, name) takes its sprites
    rt::SpriteRef panel = nullptr;
    float panelBorder = 40;   // sprite pixels of the panel's corners
    rt::SpriteRef button = nullptr;
    float buttonBorder = 30;  // sprite pixels of the button's corners
    rt::SpriteRef roundButton = nullptr;
    float slicePixelsPerUnit = 1.25f;

    // The game's own UI art (main_scene_art), which most scenes use.
    static UiFaces standard(rt::Scene& scene);
};

struct ButtonStyle {
    rt::Vec2 anchor{0.5f, 0.5f};
    rt::Vec2 at{0, 0};           // canvas units from the anchor
    rt::Vec2 size{220, 84};      // canvas units
    rt::Color tint = rt::Color::white();
    float fontSize = 0;          // canvas units; 0: 0.42 of the height
    float labelLift = 4;         // canvas units the label sits above the middle
    rt::SpriteRef face = nullptr;  // none: the faces' button
};

struct PopupStyle {
    rt::Vec2 size{560, 340};     // canvas units of the panel
    rt::Color tint = rt::Color::white();
    bool popIn = true;           // the panel pops in each time it shows
    // Above 0: the popup is a canvas of its own at this sorting order, scaled as the canvas it is
    // on, and modal: it draws over everything of that canvas and takes every press while shown.
    int layer = 0;
};

class UiKit {
public:
    UiKit(rt::Scene& scene, UiFaces faces, rt::GameObject* controller = nullptr, std::function<void()> click = {})
        : scene(scene), faces(std::move(faces)), controller(controller), click(std::move(click)) {}

    rt::Scene& scene;
    UiFaces faces;
    rt::GameObject* controller;   // what calls() sends its operations to
    std::function<void()> click;  // may be empty: silent presses

    // A root canvas of 1280 × 720 reference units, matched halfway between width and height.
    rt::GameObject& canvas(std::string name, int order = 0);
    rt::GameObject& rect(std::string name, rt::Transform& parent, rt::Vec2 anchor, rt::Vec2 at, rt::Vec2 size);
    // A rect over the whole of its parent.
    rt::GameObject& fill(std::string name, rt::Transform& parent);

    rt::UiImage& image(rt::GameObject& object, rt::SpriteRef sprite, rt::Color color = rt::Color::white());
    // A sprite of the faces' atlas by name (an unknown name is logged as an error).
    rt::UiImage& image(rt::GameObject& object, std::string_view sprite, rt::Color color = rt::Color::white());
    void sliced(rt::UiImage& image, float border);
    // A rect showing a picture that takes no presses.
    rt::GameObject& picture(std::string name, rt::Transform& parent, rt::Vec2 anchor, rt::Vec2 at, rt::Vec2 size,
                            rt::SpriteRef sprite, rt::Color color = rt::Color::white());

    // A slider of the faces' track, fill and knob: "Fill Area" with its "Fill", and "Handle Slide
    // Area" with its "Handle", as a slider's rects are named. Its range and value are the caller's.
    rt::UiSlider& slider(std::string name, rt::Transform& parent, rt::Vec2 at, rt::Vec2 size);

    // A dark veil over the whole parent that also takes the presses meant for what lies below.
    rt::GameObject& veil(rt::Transform& parent);
    // A centred nine-sliced panel.
    rt::GameObject& panel(std::string name, rt::Transform& parent, rt::Vec2 size, rt::Color tint = rt::Color::white());
    // A hidden root "name" over the whole parent: the veil and a centred "Panel", which it returns.
    rt::GameObject& popup(std::string name, rt::Transform& parent, const PopupStyle& style = {});

    // A UiText on `object`; with a key it shows the text table's text for it, else the code writes it.
    rt::UiText& textOn(rt::GameObject& object, std::string key, float fontSize, rt::Color color = rt::Color::white(),
                       bool bold = true, rt::TextAnchor align = rt::TextAnchor::MiddleCenter);
    rt::UiText& label(std::string name, rt::Transform& parent, std::string key, rt::Vec2 anchor, rt::Vec2 at,
                      rt::Vec2 size, float fontSize, rt::Color color = rt::Color::white(), bool bold = true);
    // A text over the whole parent.
    rt::UiText& text(std::string name, rt::Transform& parent, std::string key, float fontSize,
                     rt::Color color = rt::Color::white(), rt::TextAnchor align = rt::TextAnchor::MiddleCenter);

    // Makes `object` a button that clicks; its image, if any, takes the presses.
    rt::UiButton& pressable(rt::GameObject& object);
    // ... that also calls `operation` on `target`.
    rt::UiButton& button(rt::GameObject& object, const rt::GameObject& target, std::string operation);
    // A round button with a white icon of the faces' atlas.
    rt::GameObject& roundButton(std::string name, rt::Transform& parent, std::string_view icon, rt::Vec2 anchor,
                                rt::Vec2 at, float size);
    // A nine-sliced button with a label "Label".
    rt::GameObject& textButton(std::string name, rt::Transform& parent, std::string key, const ButtonStyle& style = {});

    // The button calls each operation on the controller, in order.
    void calls(rt::GameObject& button, std::initializer_list<const char*> operations);
    // The button hides `panel`.
    void closes(rt::GameObject& button, rt::GameObject& panel);
};

}  // namespace content::kit
