/*
 * Assembles UI objects out of a few small steps: a rect or fill makes the object, an image gives
 * it a face, and pressable turns it into a button. The larger makers combine these, so a change to
 * a small step reaches panels, popups and buttons alike. The kit's faces, controller and click are
 * read at the moment a part is made. Operations and closing are attached afterwards, to an object
 * that already is a button.
 */
#include "content/kit/ui_kit.h"

#include "content/kit/design_canvas.h"

#include "content/kit/pop_in.h"
#include "content/main/main_scene_art.h"
#include "runtime/core/log.h"
#include "runtime/core/scene.h"
#include "runtime/render/sprite_atlas.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_slider.h"
#include "runtime/ui/ui_text.h"
#include "shell/tx_loc.h"

namespace content::kit {

using namespace rt;

UiFaces UiFaces::standard(Scene& scene) {
    namespace art = main_scene_art;
    const SpriteAtlas& atlas = art::artAtlas(scene);
    // The atlas is borrowed, not owned, so the faces serve only while it lives. The slicing scale
    // is not set here and keeps its default of 1.25.
    return {.atlas = &atlas,
            .panel = atlas.get(art::names::panel),
            .panelBorder = art::panelBorder,
            .button = atlas.get(art::names::button),
            .buttonBorder = art::buttonBorder,
            .roundButton = atlas.get(art::names::roundButton)};
}

GameObject& UiKit::canvas(std::string name, int order) {
    auto& object = scene.createObject(std::move(name));
    auto& canvas = object.addComponent<UiCanvas>();
    // Reads the screen's orientation, so the scene must have set its own before it makes a canvas.
    expandFromDesign(canvas);
    canvas.sortingOrder = order;
    return object;
}

GameObject& UiKit::rect(std::string name, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.addComponent<UiRect>().place(anchor, at, size);
    return object;
}

GameObject& UiKit::fill(std::string name, Transform& parent) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.addComponent<UiRect>().stretch();
    return object;
}

UiImage& UiKit::image(GameObject& object, SpriteRef sprite, Color color) {
    auto& image = object.addComponent<UiImage>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

UiImage& UiKit::image(GameObject& object, std::string_view sprite, Color color) {
    // Without an atlas the image is still added, with no sprite, so the caller gets a valid
    // reference and the build goes on.
    if (!faces.atlas) logError("'", object.name(), "' wants the sprite '", sprite, "' from a kit without an atlas");
    return image(object, faces.atlas ? faces.atlas->get(sprite) : nullptr, color);
}

void UiKit::sliced(UiImage& image, float border) {
    image.type = UiImage::Type::Sliced;
    image.sliceBorder = {border, border, border, border};
    image.slicePixelsPerUnit = faces.slicePixelsPerUnit;
}

GameObject& UiKit::picture(std::string name, Transform& parent, Vec2 anchor, Vec2 at, Vec2 size, SpriteRef sprite,
                           Color color) {
    auto& object = rect(std::move(name), parent, anchor, at, size);
    // Lets a press through to whatever lies beneath; pressable turns this back on when the picture
    // becomes a button.
    image(object, std::move(sprite), color).raycastTarget = false;
    return object;
}

UiSlider& UiKit::slider(std::string name, Transform& parent, Vec2 at, Vec2 size) {
    namespace names = main_scene_art::names;
    auto& object = rect(std::move(name), parent, {0.5f, 0.5f}, at, size);
    sliced(image(object, names::sliderTrack), 14);
    auto& fillArea = rect("Fill Area", object.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The stretch replaces the zero-sized placement above and keeps the fill 6 units inside the
    // track's edges.
    fillArea.getComponent<UiRect>()->stretch(6, 6, 6, 6);
    auto& fill = rect("Fill", fillArea.transform(), {0, 0}, {0, 0}, {0, 0});
    fill.getComponent<UiRect>()->stretch();
    sliced(image(fill, names::sliderFill), 14);
    // Presses on the filled part go to the track behind it.
    fill.getComponent<UiImage>()->raycastTarget = false;
    auto& handleArea = rect("Handle Slide Area", object.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    handleArea.getComponent<UiRect>()->stretch(20, 0, 20, 0);
    auto& handle = rect("Handle", handleArea.transform(), {0, 0.5f}, {0, 0}, {60, 64});
    image(handle, names::sliderKnob);
    // Added last, because the control is handed the finished fill and handle.
    auto& control = object.addComponent<UiSlider>();
    control.setFillRect(fill);
    control.setHandleRect(handle);
    return control;
}

GameObject& UiKit::veil(Transform& parent) {
    auto& object = fill("Veil", parent);
    object.addComponent<UiImage>().color = Color::black().withAlpha(0.6f);
    return object;
}

GameObject& UiKit::panel(std::string name, Transform& parent, Vec2 size, Color tint) {
    auto& object = rect(std::move(name), parent, {0.5f, 0.5f}, {0, 0}, size);
    sliced(image(object, faces.panel, tint), faces.panelBorder);
    return object;
}

// Returns the panel, not the root, so content is added to the face. Showing or hiding the popup
// means switching the panel's parent: hiding the panel alone would leave the veil up, still taking
// presses.
GameObject& UiKit::popup(std::string name, Transform& parent, const PopupStyle& style) {
    auto& root = fill(std::move(name), parent);
    if (style.layer > 0) {
        auto& canvas = root.addComponent<UiCanvas>();
        // Copies the scaling of the nearest canvas at or above the parent, so that a unit in the
        // popup is as large as one beneath it. With no such canvas the new one keeps its own
        // defaults.
        if (const UiCanvas* under = parent.gameObject().getComponentInParent<UiCanvas>()) {
            canvas.scaleMode = under->scaleMode;
            canvas.screenMatch = under->screenMatch;
            canvas.referenceResolution = under->referenceResolution;
            canvas.matchWidthOrHeight = under->matchWidthOrHeight;
            canvas.scaleFactor = under->scaleFactor;
        }
        canvas.sortingOrder = style.layer;
        canvas.modal = true;
    }
    veil(root.transform());
    auto& face = panel("Panel", root.transform(), style.size, style.tint);
    if (style.popIn) face.addComponent<PopIn>();
    // Hidden only once it is fully built; activating the root later also enables the panel, which
    // starts its pop.
    root.setActive(false);
    return face;
}

UiText& UiKit::textOn(GameObject& object, std::string key, float fontSize, Color color, bool bold, TextAnchor align) {
    auto& text = object.addComponent<UiText>();
    text.fontSize = fontSize;
    text.bold = bold;
    text.color = color;
    text.alignment = align;
    // The key is copied here before it is moved into the localising component below. With an empty
    // key no such component is added, so nothing competes with text the code writes.
    text.text = key;
    if (!key.empty()) object.addComponent<shell::tx_LOC>(std::move(key));
    return text;
}

UiText& UiKit::label(std::string name, Transform& parent, std::string key, Vec2 anchor, Vec2 at, Vec2 size,
                     float fontSize, Color color, bool bold) {
    return textOn(rect(std::move(name), parent, anchor, at, size), std::move(key), fontSize, color, bold);
}

UiText& UiKit::text(std::string name, Transform& parent, std::string key, float fontSize, Color color, TextAnchor align) {
    return textOn(fill(std::move(name), parent), std::move(key), fontSize, color, true, align);
}

// Expects the image, if there is to be one, to be on the object already; one added later is not
// switched to take presses. The click is registered here, ahead of operations added afterwards,
// and an empty click is left out.
UiButton& UiKit::pressable(GameObject& object) {
    if (auto* face = object.getComponent<UiImage>()) face->raycastTarget = true;
    auto& button = object.addComponent<UiButton>();
    if (click) button.onClick.addListener(click);
    return button;
}

UiButton& UiKit::button(GameObject& object, const GameObject& target, std::string operation) {
    auto& made = pressable(object);
    made.onClick.addCall(target, std::move(operation));
    return made;
}

GameObject& UiKit::roundButton(std::string name, Transform& parent, std::string_view icon, Vec2 anchor, Vec2 at,
                               float size) {
    // Slightly taller than wide: size 100 gives a face of 100 by 106 with an icon of 60 by 60,
    // raised 4 units above the middle.
    auto& object = rect(std::move(name), parent, anchor, at, {size, size * 1.06f});
    image(object, faces.roundButton);
    auto& glyph = rect("Icon", object.transform(), {0.5f, 0.5f}, {0, size * 0.04f}, {size * 0.6f, size * 0.6f});
    image(glyph, icon).raycastTarget = false;
    pressable(object);
    return object;
}

GameObject& UiKit::textButton(std::string name, Transform& parent, std::string key, const ButtonStyle& style) {
    auto& object = rect(std::move(name), parent, style.anchor, style.at, style.size);
    // A face of the style's own is still cut with the kit's button border, so its corners must fit
    // that border.
    sliced(image(object, style.face ? style.face : faces.button, style.tint), faces.buttonBorder);
    pressable(object);
    // The default height of 84 gives a font size of 35.28.
    const float fontSize = style.fontSize > 0 ? style.fontSize : style.size.y * 0.42f;
    label("Label", object.transform(), std::move(key), {0.5f, 0.5f}, {0, style.labelLift}, style.size, fontSize);
    return object;
}

// Only adds to an existing button, so the object must have been made pressable first. Without a
// button or a controller the fault is logged and nothing is attached.
void UiKit::calls(GameObject& button, std::initializer_list<const char*> operations) {
    auto* pressed = button.getComponent<UiButton>();
    if (!pressed) {
        logError("'", button.name(), "' is not a button; its calls go nowhere");
        return;
    }
    if (!controller) {
        logError("'", button.name(), "' calls a controller, but the kit has none");
        return;
    }
    for (const char* operation : operations) pressed->onClick.addCall(*controller, operation);
}

void UiKit::closes(GameObject& button, GameObject& panel) {
    auto* pressed = button.getComponent<UiButton>();
    if (!pressed) {
        logError("'", button.name(), "' is not a button; it closes nothing");
        return;
    }
    // The listener keeps the panel's id instead of a pointer, so a press after the panel is gone
    // resolves to null and does nothing. It holds the scene's address, not the kit's, so the kit
    // may be a local of the builder, while the scene must outlive the button.
    pressed->onClick.addListener([scene = &scene, id = panel.id()] {
        if (GameObject* object = scene->resolve(id)) object->setActive(false);
    });
}

}  // namespace content::kit
