#pragma once
// The scenes' UI building blocks: canvases at the game's reference resolution, rects, images,
// nine-sliced panels and buttons, labels whose text comes from the text table, round icon buttons,
// and buttons that call a controller's operations by name. Faces come from main_scene_art's atlas.
#include <initializer_list>
#include <string>

#include "content/kit/design_canvas.h"
#include "content/main/main_scene_art.h"
#include "runtime/core/scene.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"
#include "shell/tx_loc.h"

namespace content {

struct UiKit {
    rt::Scene& scene;
    const rt::SpriteAtlas& atlas;   // holds main_scene_art's UI sprites
    rt::GameObject& controller;     // what calls() sends its operations to
    void (*click)() = nullptr;      // every press of a pressable plays it

    rt::GameObject& canvas(std::string name, int order) {
        auto& object = scene.createObject(std::move(name));
        auto& canvas = object.addComponent<rt::UiCanvas>();
        expandFromDesign(canvas);
        canvas.sortingOrder = order;
        return object;
    }

    rt::GameObject& rect(std::string name, rt::Transform& parent, rt::Vec2 anchor, rt::Vec2 at, rt::Vec2 size) {
        auto& object = scene.createObject(std::move(name), &parent);
        object.addComponent<rt::UiRect>().place(anchor, at, size);
        return object;
    }

    rt::UiImage& image(rt::GameObject& object, const char* sprite, rt::Color color = rt::Color::white()) {
        auto& image = object.addComponent<rt::UiImage>();
        image.sprite = atlas.get(sprite);
        image.color = color;
        return image;
    }

    void sliced(rt::UiImage& image, float border) {
        image.type = rt::UiImage::Type::Sliced;
        image.sliceBorder = {border, border, border, border};
        image.slicePixelsPerUnit = 1.25f;
    }

    // A dark veil over the whole screen that also takes the presses meant for what lies below.
    void veil(rt::Transform& parent) {
        auto& object = scene.createObject("Veil", &parent);
        object.addComponent<rt::UiRect>().stretch();
        object.addComponent<rt::UiImage>().color = rt::Color::black().withAlpha(0.6f);
    }

    rt::GameObject& panel(std::string name, rt::Transform& parent, rt::Vec2 size) {
        auto& object = rect(std::move(name), parent, {0.5f, 0.5f}, {0, 0}, size);
        sliced(image(object, main_scene_art::names::panel), main_scene_art::panelBorder);
        return object;
    }

    rt::GameObject& label(std::string name, rt::Transform& parent, std::string key, rt::Vec2 anchor, rt::Vec2 at, rt::Vec2 size,
                      float fontSize, rt::Color color = rt::Color::white(), bool bold = true) {
        auto& object = rect(std::move(name), parent, anchor, at, size);
        auto& text = object.addComponent<rt::UiText>();
        text.fontSize = fontSize;
        text.bold = bold;
        text.color = color;
        text.alignment = rt::TextAnchor::MiddleCenter;
        object.addComponent<shell::tx_LOC>(std::move(key));
        return object;
    }

    rt::UiButton& pressable(rt::GameObject& object) {
        auto& button = object.addComponent<rt::UiButton>();
        if (click) button.onClick.addListener(click);
        return button;
    }

    // A round orange button with a white icon.
    rt::GameObject& roundButton(std::string name, rt::Transform& parent, const char* icon, rt::Vec2 anchor, rt::Vec2 at, float size) {
        auto& object = rect(std::move(name), parent, anchor, at, {size, size * 1.06f});
        image(object, main_scene_art::names::roundButton);
        auto& glyph = rect("Icon", object.transform(), {0.5f, 0.5f}, {0, size * 0.04f}, {size * 0.6f, size * 0.6f});
        image(glyph, icon).raycastTarget = false;
        pressable(object);
        return object;
    }

    // A green text button (or another face of the same shape).
    rt::GameObject& textButton(std::string name, rt::Transform& parent, std::string key, rt::Vec2 at, rt::Vec2 size, rt::Color tint,
                           const char* face = main_scene_art::names::button) {
        auto& object = rect(std::move(name), parent, {0.5f, 0.5f}, at, size);
        sliced(image(object, face, tint), main_scene_art::buttonBorder);
        pressable(object);
        label("Label", object.transform(), std::move(key), {0.5f, 0.5f}, {0, 4}, size, size.y * 0.42f);
        return object;
    }

    void calls(rt::GameObject& button, std::initializer_list<const char*> operations) {
        auto& click = button.getComponent<rt::UiButton>()->onClick;
        for (const char* operation : operations) click.addCall(controller, operation);
    }
};

}  // namespace content
