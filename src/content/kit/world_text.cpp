/*
 * Makes TextMesh objects; a localised one also gets a setter and a tx_LOC, so that the table's
 * text reaches the mesh through the bound SetText.
 */
#include "content/kit/world_text.h"

#include "runtime/core/scene.h"
#include "shell/tx_loc.h"

namespace content::kit {

using namespace rt;

namespace {

// tx_LOC hands a text without a UiText on by "SetText"; a world text takes it here.
class WorldTextSetter : public Component {
protected:
    void awake() override {
        bindFn("SetText", [this](const OpArg& arg) {
            // The mesh is looked up at each call, not kept, and without one the text is dropped.
            if (auto* text = getComponent<TextMesh>()) text->text = opArgText(arg);
        });
    }
};

}  // namespace

TextMesh& worldText(Scene& scene, Transform& parent, std::string name, std::string text, const TextStyle& style) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(style.at);
    auto& mesh = object.addComponent<TextMesh>();
    mesh.text = std::move(text);
    mesh.characterSize = style.size;
    mesh.color = style.color;
    mesh.anchor = style.anchor;
    mesh.alignment = TextAlign::Center;
    mesh.sortingOrder = style.order;
    return mesh;
}

TextMesh& worldLabel(Scene& scene, Transform& parent, std::string name, std::string key, const TextStyle& style) {
    TextMesh& mesh = worldText(scene, parent, std::move(name), key, style);
    // Goes on before tx_LOC, so the setter is in place when that component hands its text on.
    // Until then the mesh shows the key.
    mesh.gameObject().addComponent<WorldTextSetter>();
    mesh.gameObject().addComponent<shell::tx_LOC>(std::move(key));
    return mesh;
}

}  // namespace content::kit
