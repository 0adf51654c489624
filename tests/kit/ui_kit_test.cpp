/*
 * Builds a small canvas scene through UiKit and presses it through the harness, to check that a
 * text button calls named operations on its controller, that a popup stays hidden until opened and
 * covers what lies below it, and that an unknown sprite name is logged. The operations and the
 * kit's click callback write to one list, so a test sees both what ran and in which order.
 */
#include "content/kit/ui_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/scene_fixture.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_image.h"

namespace {

namespace kit = content::kit;

// Writes down the operations the buttons call on it.
class Listener : public rt::Component {
public:
    std::vector<std::string>* heard = nullptr;

protected:
    void awake() override {
        // The lambda may copy op because it points at a string literal. It reads heard only when
        // called, so the scene can set that field after the operations are bound.
        for (const char* op : {"First", "Second"})
            bindFn(op, [this, op](const rt::OpArg&) { heard->push_back(op); });
    }
};

// A canvas with a button that calls the listener and closes a popup, and the popup itself.
struct UiScene : kit_test::SceneFixture {
    std::vector<std::string> heard;

    explicit UiScene(bool errorsExpected = false) : SceneFixture({.host = kit_test::HostKind::None, .errorsExpected = errorsExpected}) {
        startScene("Ui", [this](rt::Scene& scene) {
            auto& controller = scene.createObject("Controller");
            controller.addComponent<Listener>().heard = &heard;
            kit::UiKit ui{scene, kit::UiFaces::standard(scene), &controller, [this] { heard.push_back("click"); }};
            auto& canvas = ui.canvas("Canvas");
            auto& button = ui.textButton("Go", canvas.transform(), "GO", {.at = {0, -200}});
            ui.calls(button, {"First", "Second"});
            auto& popup = ui.popup("Popup", canvas.transform());  // after the button: over it
            // popup() returns an object inside the popup, so the one to hide is its parent.
            ui.closes(ui.textButton("Shut", popup.transform(), "SHUT"), popup.transform().parent()->gameObject());
        });
    }
    void open() { scene().resolve(popupId())->setActive(true); }
    rt::ObjectId popupId() {
        for (auto* root : scene().roots())
            if (auto* found = root->find("Popup")) return found->gameObject().id();
        return {};
    }
};

TEST(UiKit, AButtonCallsTheControllersOperationsInOrderAndClicks) {
    UiScene f;
    ASSERT_TRUE(f.harness.tapObject("Go"));
    EXPECT_EQ(f.heard, (std::vector<std::string>{"First", "Second", "click"}));
}

TEST(UiKit, APopupStartsHiddenItsVeilTakesThePressesAndItsButtonClosesIt) {
    UiScene f;
    EXPECT_FALSE(f.shown("Popup"));
    f.open();
    f.harness.frames(1);
    ASSERT_TRUE(f.shown("Veil"));
    ASSERT_TRUE(f.shown("Panel"));
    // Taps the point where Go is drawn, so whatever lies on top there gets the press.
    f.harness.tap(*f.harness.screenPointOf("Go"));
    EXPECT_EQ(f.heard, std::vector<std::string>{}) << "the veil lies over the button";
    ASSERT_TRUE(f.harness.tapObject("Shut"));
    EXPECT_FALSE(f.shown("Popup"));
}

TEST(UiKit, AMisspelledSpriteIsAnError) {
    // The fixture has to be told that an error is coming.
    UiScene f(true);
    kit::UiKit ui{f.scene(), kit::UiFaces::standard(f.scene())};
    auto& canvas = ui.canvas("Other");
    EXPECT_EQ(ui.image(canvas, "iconBakc").sprite, nullptr);
    EXPECT_EQ(f.log().errors(), 1);
    EXPECT_NE(f.log().lines().find("iconBakc"), std::string::npos);
}

}  // namespace
