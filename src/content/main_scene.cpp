/*
 * Registers the main scene, whose build function makes a camera and a canvas with two centred
 * captions. The scene system calls buildMain through the entry that registerMainScene adds, and
 * the back key is watched by a component on the camera object.
 */
#include "content/main_scene.h"

#include "ads/ad_manager.h"
#include "content/palette.h"
#include "runtime/app.h"
#include "runtime/camera.h"
#include "runtime/ui_canvas.h"
#include "runtime/ui_rect.h"
#include "runtime/ui_text.h"
#include "shell/tx_loc.h"

namespace content {
namespace {

using namespace rt;

// The back key asks the host for its exit dialog.
class ExitOnBack : public Component {
protected:
    void update() override {
        if (app().input().backPressed()) ads::AdManager::ShowBannerExitPanel();
    }
};

// The anchor is the canvas centre and at is the offset from it. The box is 1.6 times the font size
// high, so size 64 gives about 102. The wording is not set on the label here; the key goes to
// tx_LOC.
void text(Scene& scene, Transform& parent, std::string name, std::string key, Vec2 at, float size, Color color) {
    auto& object = scene.createObject(std::move(name), &parent);
    object.addComponent<UiRect>().place({0.5f, 0.5f}, at, {1100, size * 1.6f});
    auto& label = object.addComponent<UiText>();
    label.fontSize = size;
    label.bold = true;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    object.addComponent<shell::tx_LOC>(std::move(key));
}

void buildMain(Scene& scene) {
    scene.app().screen().setOrientation(Orientation::Landscape);
    auto& cameraObject = scene.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 0, -10});
    cameraObject.addComponent<Camera>().backgroundColor = palette::night;
    cameraObject.addComponent<ExitOnBack>();

    auto& canvasObject = scene.createObject("Canvas");
    auto& canvas = canvasObject.addComponent<UiCanvas>();
    canvas.referenceResolution = {1280, 720};
    // Weighs width and height equally when the screen's shape differs from 1280 by 720.
    canvas.matchWidthOrHeight = 0.5f;
    text(scene, canvasObject.transform(), "Welcome", "BLASTER ARCADE", {0, 40}, 64, palette::yellow);
    text(scene, canvasObject.transform(), "Soon", "The armoury is being stocked.", {0, -40}, 28, Color::white());
}

}  // namespace

void registerMainScene(App& app, int buildIndex) { app.scenes().add({"mainScene", buildIndex, buildMain, {}}); }

}  // namespace content
