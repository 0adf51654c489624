// Buttons: a tap calls the operations by name and the callbacks; presses that end elsewhere, or
// come while the button cannot be used, do nothing; the target image shows the state.
#include "runtime/ui/ui_button.h"

#include <gtest/gtest.h>

#include "runtime/core/runtime_test_helpers.h"
#include "runtime/ui/ui_canvas_group.h"
#include "runtime/ui/ui_test_helpers.h"

namespace rt {
namespace {

using coretest::LogCounter;
using uitest::uiPanel;
using uitest::UiApp;

// The middle of a 1280 by 720 screen, where a panel anchored at (0.5, 0.5) without an offset has
// its centre.
constexpr Vec2 centre{640, 360};  // pixels

// Notes the operations it is sent, with their arguments.
class Menu : public Component {
public:
    // In the order of arrival, so a test can check the sequence as well as the count.
    std::vector<std::string> heard;

protected:
    void awake() override {
        // The names are what addCall looks up, so they must match the strings used in the tests.
        // Whether the call's argument is passed on follows from the method's signature.
        bind("OpenShop", &Menu::openShop);
        bind("SelectLevel", &Menu::selectLevel);
    }

private:
    void openShop() { heard.push_back("OpenShop"); }
    void selectLevel(int level) { heard.push_back("SelectLevel " + std::to_string(level)); }
};

// The button is 200 by 80 pixels around the centre, so it covers x 540 to 740 and y 320 to 400.
// The pointers refer to components that the scene owns.
struct ButtonScene : UiApp {
    ButtonScene() {
        menu = &scene().createObject("Menu").addComponent<Menu>();
        GameObject& object = uiPanel(scene(), "Play", root(), {0.5f, 0.5f}, {0, 0}, {200, 80});
        image = object.getComponent<UiImage>();
        button = &object.addComponent<UiButton>();
        // The tests press right after construction, so the scene is settled here.
        settle();
    }
    Menu* menu;
    UiImage* image;
    UiButton* button;
};

TEST(UiButtonTest, TapCallsOperationsByNameThenCallbacks) {
    ButtonScene ui;
    std::vector<std::string> order;
    ui.button->onClick.addCall(ui.menu->gameObject(), "OpenShop");
    ui.button->onClick.addCall(ui.menu->gameObject(), "SelectLevel", 3);
    // The callback notes how many operations the menu has heard. Seeing 2 proves that both named
    // calls ran before it.
    ui.button->onClick.addListener([&] { order.push_back("callback saw " + std::to_string(ui.menu->heard.size())); });

    ui.tap(centre);
    EXPECT_EQ(ui.menu->heard, (std::vector<std::string>{"OpenShop", "SelectLevel 3"}));
    EXPECT_EQ(order, (std::vector<std::string>{"callback saw 2"}));

    ui.press(centre);
    EXPECT_EQ(ui.menu->heard.size(), 2u) << "a click is on release";
    // The offset (90, 30) is within the half size (100, 40), so the pointer has moved but is still
    // on the button.
    ui.release(centre + Vec2(90, 30));
    EXPECT_EQ(ui.menu->heard.size(), 4u) << "released still inside";
}

TEST(UiButtonTest, ReleasingElsewhereOrCoveredIsNoClick) {
    ButtonScene ui;
    int clicks = 0;
    ui.button->onClick.addListener([&] { ++clicks; });

    // 300 pixels to the right is x 940, well past the button's edge at 740.
    ui.drag(centre, centre + Vec2(300, 0));
    EXPECT_EQ(clicks, 0) << "dragged off";
    ui.drag(centre, centre + Vec2(300, 0));
    // The reverse path: the press starts off the button and ends on it, so the button never saw it
    // go down.
    ui.drag(centre + Vec2(300, 0), centre);
    EXPECT_EQ(clicks, 0) << "went down elsewhere";

    ui.press(centre);
    ui.moveTo(centre + Vec2(300, 0));
    ui.moveTo(centre);
    ui.release(centre);
    EXPECT_EQ(clicks, 1) << "left and came back before letting go";

    // A panel opened on top while the finger is down takes the release.
    ui.press(centre);
    // Larger than the button and later in the hierarchy, so it covers the button by the time the
    // finger lifts. The count must stay at 1.
    uiPanel(ui.scene(), "Popup", ui.root(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    ui.release(centre);
    EXPECT_EQ(clicks, 1);
}

TEST(UiButtonTest, NotInteractableIgnoresTapsAndShowsTheDisabledColour) {
    // Each case pairs a way to lock the button with its undoing. The lambdas capture nothing,
    // which lets them convert to plain function pointers.
    const struct {
        const char* name;
        void (*lock)(ButtonScene&);
        void (*unlock)(ButtonScene&);
    } cases[] = {
        {"its own flag", [](ButtonScene& s) { s.button->interactable = false; },
         [](ButtonScene& s) { s.button->interactable = true; }},
        {"a canvas group above",
         [](ButtonScene& s) { s.canvas->gameObject().addComponent<UiCanvasGroup>().interactable = false; },
         [](ButtonScene& s) { s.canvas->getComponent<UiCanvasGroup>()->interactable = true; }},
    };
    for (const auto& c : cases) {
        ButtonScene ui;
        int clicks = 0;
        ui.button->onClick.addListener([&] { ++clicks; });
        // A colour other than white, so that the check on drawnColor can tell a product from a
        // replacement: red becomes 0.5 * 0.78 = 0.39.
        ui.image->color = Color{0.5f, 1, 1, 1};
        c.lock(ui);
        // The tint is checked only after a frame, since the lock was changed without any pointer
        // event.
        ui.app.step(uitest::frame60);
        EXPECT_EQ(ui.image->tint(), ui.button->colors.disabled) << c.name;
        EXPECT_EQ(ui.image->drawnColor(), (Color{0.5f * 0.78f, 0.78f, 0.78f, 0.5f})) << c.name << ": tint x colour";

        ui.tap(centre);
        // Calling click() from code has to respect the lock just as a tap does.
        ui.button->click();
        EXPECT_EQ(clicks, 0) << c.name;

        c.unlock(ui);
        ui.app.step(uitest::frame60);
        EXPECT_EQ(ui.image->tint(), ui.button->colors.normal) << c.name;
        ui.tap(centre);
        // Exactly one, so the tap and the click made while locked were dropped and not held back
        // until the unlock.
        EXPECT_EQ(clicks, 1) << c.name;
    }
}

TEST(UiButtonTest, PressedColourWhileHeldOverIt) {
    ButtonScene ui;
    ui.button->colors.pressed = Color{1, 0, 0, 1};
    ui.press(centre);
    EXPECT_EQ(ui.image->tint(), (Color{1, 0, 0, 1}));
    // The pointer is still down here. The pressed colour needs both the press and the pointer over
    // the button.
    ui.moveTo(centre + Vec2(300, 0));
    EXPECT_EQ(ui.image->tint(), ui.button->colors.normal) << "slid off";
    ui.moveTo(centre);
    EXPECT_EQ(ui.image->tint(), (Color{1, 0, 0, 1}));
    ui.release(centre);
    EXPECT_EQ(ui.image->tint(), ui.button->colors.normal);

    // Another object's image can show the state instead.
    GameObject& frame = uiPanel(ui.scene(), "Frame", ui.root(), {0, 0}, {50, 50}, {10, 10});
    // The frame lies away from the button, so the press below still lands on the button while the
    // frame shows its state.
    ui.button->setTargetGraphic(frame);
    ui.press(centre);
    EXPECT_EQ(frame.getComponent<UiImage>()->tint(), (Color{1, 0, 0, 1}));
    ui.release(centre);
}

TEST(UiButtonTest, ReachesInactiveTargetsAndCanShowOrHideObjects) {
    ButtonScene ui;
    GameObject& shop = ui.scene().createObject("Shop");
    shop.setActive(false);
    GameObject& banner = ui.scene().createObject("Banner");
    // The menu has already woken and bound its operations, so deactivating it leaves them
    // callable.
    ui.menu->gameObject().setActive(false);
    ui.button->onClick.addCall(ui.menu->gameObject(), "OpenShop");
    // SetActive works on the object itself: neither target has a component that binds the name.
    // The argument 1 shows and 0 hides.
    ui.button->onClick.addCall(shop, "SetActive", 1);
    ui.button->onClick.addCall(banner, "SetActive", 0);

    ui.tap(centre);
    EXPECT_EQ(ui.menu->heard, (std::vector<std::string>{"OpenShop"})) << "inactive, still reached";
    EXPECT_TRUE(shop.activeSelf());
    EXPECT_FALSE(banner.activeSelf());
}

TEST(UiButtonTest, BrokenTargetsAreLoggedAndTheRestStillRuns) {
    ButtonScene ui;
    // Made before the broken calls are run, so that it counts their warnings.
    LogCounter logs;
    GameObject& gone = ui.scene().createObject("Gone");
    int callbacks = 0;
    ui.button->onClick.addCall(gone, "Anything");
    ui.button->onClick.addCall(ui.menu->gameObject(), "NoSuchOperation");
    ui.button->onClick.addCall(ui.menu->gameObject(), "OpenShop");
    ui.button->onClick.addListener([&] { ++callbacks; });
    ui.scene().destroy(gone);
    // The step lets the destruction complete before the tap, so the call finds its target gone.
    ui.app.step(uitest::frame60);

    ui.tap(centre);
    // One warning for the destroyed object and one for the unknown operation. Neither stops the
    // calls and callbacks after them.
    EXPECT_EQ(logs.warnings, 2);
    EXPECT_EQ(ui.menu->heard, (std::vector<std::string>{"OpenShop"}));
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace rt
