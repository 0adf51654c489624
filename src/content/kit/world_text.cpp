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
            if (auto* text = getComponent<TextMesh>()) text->text = opArgText(arg);
        });
    }
};

}  // namespace

TextMesh& worldText(Scene& scene, Transform& parent, std::string name, std::string text, const TextSpec& spec) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.transform().setLocalPosition(spec.at);
    auto& mesh = object.addComponent<TextMesh>();
    mesh.text = std::move(text);
    mesh.characterSize = spec.size;
    mesh.color = spec.color;
    mesh.anchor = spec.anchor;
    mesh.alignment = TextAlign::Center;
    mesh.sortingOrder = spec.order;
    return mesh;
}

TextMesh& worldLabel(Scene& scene, Transform& parent, std::string name, std::string key, const TextSpec& spec) {
    TextMesh& mesh = worldText(scene, parent, std::move(name), key, spec);
    mesh.gameObject().addComponent<WorldTextSetter>();
    mesh.gameObject().addComponent<shell::tx_LOC>(std::move(key));
    return mesh;
}

}  // namespace content::kit
