// Toggles: a tap flips them and shows or hides the checkmark; in a group only one is on.
#include "runtime/ui/ui_toggle.h"

#include <gtest/gtest.h>

#include "runtime/ui/ui_test_helpers.h"
#include "runtime/ui/ui_toggle_group.h"

namespace rt {
namespace {

using uitest::uiPanel;
using uitest::UiApp;

// Keeps what "SetMusic" was given.
class Options : public Component {
public:
    std::vector<int> music;

protected:
    // Bound by name when the component awakes, so the toggle's event can reach it through its
    // object.
    void awake() override { bind("SetMusic", &Options::setMusic); }

private:
    // Takes an int although the event carries a bool: on arrives as 1 and off as 0.
    void setMusic(int on) { music.push_back(on); }
};

struct ToggleScene : UiApp {
    // Toggles 100 pixels wide in a row along the bottom, each with a checkmark child.
    UiToggle& addToggle(const std::string& name) {
        // Centres are 120 apart and toggles 100 wide, which leaves 20 pixels between them: the
        // first covers x 10..110, the second 130..230.
        const float x = 60 + 120 * static_cast<float>(toggles.size());
        GameObject& object = uiPanel(scene(), name, root(), {0, 0}, {x, 60}, {100, 100});
        // uiPanel put the pivot at the anchor, the lower-left corner. Moved to the middle, x and
        // 60 become the toggle's centre, which spot() relies on.
        object.getComponent<UiRect>()->pivot = {0.5f, 0.5f};
        UiToggle& toggle = object.addComponent<UiToggle>();
        GameObject& mark = uiPanel(scene(), name + " Checkmark", &object.transform(), {0.5f, 0.5f}, {0, 0}, {60, 60});
        toggle.setCheckmark(mark);
        toggles.push_back(&toggle);
        return toggle;
    }
    // Has to match the layout in addToggle: index 1 gives (180, 60), the second toggle's centre.
    static Vec2 spot(int index) { return {60 + 120.0f * index, 60}; }
    // Relies on the checkmark being the toggle's first child, as addToggle makes it.
    static bool shown(const UiToggle& t) {
        return t.transform().child(0)->gameObject().activeSelf();
    }

    std::vector<UiToggle*> toggles;
};

TEST(UiToggleTest, TapFlipsItAndTheCheckmarkFollows) {
    ToggleScene ui;
    UiToggle& music = ui.addToggle("Music");
    Options& options = ui.scene().createObject("Options").addComponent<Options>();
    std::vector<bool> heard;
    music.onValueChanged.addCall(options.gameObject(), "SetMusic");
    music.onValueChanged.addListener([&](bool on) { heard.push_back(on); });
    // No frame has run yet, so the mark was already hidden when it was handed to the toggle.
    EXPECT_FALSE(ToggleScene::shown(music)) << "off at first";
    ui.settle();

    ui.tap(ToggleScene::spot(0));
    EXPECT_TRUE(music.isOn());
    EXPECT_TRUE(ToggleScene::shown(music));
    // (80, 80) lies on the mark, which covers 30..90 and takes presses itself; the press must
    // still reach the toggle above it.
    ui.tap(ToggleScene::spot(0) + Vec2(20, 20));  // on the checkmark: still the toggle
    EXPECT_FALSE(music.isOn());
    EXPECT_FALSE(ToggleScene::shown(music));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(options.music, (std::vector<int>{1, 0}));

    // The mark follows this silent change too, while the listener's count stays at two.
    music.setIsOnWithoutNotify(true);
    EXPECT_TRUE(ToggleScene::shown(music));
    EXPECT_EQ(heard.size(), 2u);
    music.interactable = false;
    ui.tap(ToggleScene::spot(0));
    EXPECT_TRUE(music.isOn()) << "not interactable";
}

TEST(UiToggleTest, AGroupKeepsOneOn) {
    // The same steps run with and without allowSwitchOff; the two differ only in the second tap on
    // the toggle that is on.
    for (bool allowSwitchOff : {false, true}) {
        ToggleScene ui;
        UiToggleGroup& group = ui.scene().createObject("Difficulty").addComponent<UiToggleGroup>();
        group.allowSwitchOff = allowSwitchOff;
        UiToggle& easy = ui.addToggle("Easy");
        UiToggle& hard = ui.addToggle("Hard");
        UiToggle& loose = ui.addToggle("Loose");  // not in the group
        // Switched on before joining the group and before the listeners are added, so nothing from
        // the setup lands in heard.
        easy.setIsOn(true);
        loose.setIsOn(true);
        easy.setGroup(&group);
        hard.setGroup(&group);
        std::vector<std::string> heard;
        easy.onValueChanged.addListener([&](bool on) { heard.push_back(std::string("easy ") + (on ? "on" : "off")); });
        hard.onValueChanged.addListener([&](bool on) { heard.push_back(std::string("hard ") + (on ? "on" : "off")); });
        ui.settle();

        ui.tap(ToggleScene::spot(1));
        EXPECT_TRUE(hard.isOn());
        EXPECT_FALSE(easy.isOn());
        EXPECT_FALSE(ToggleScene::shown(easy));
        EXPECT_TRUE(loose.isOn()) << "outside the group";
        // The order matters: the toggle that gives way reports off before the tapped one reports
        // on.
        EXPECT_EQ(heard, (std::vector<std::string>{"easy off", "hard on"}));
        EXPECT_EQ(group.activeToggle(), &hard);

        ui.tap(ToggleScene::spot(1));
        EXPECT_EQ(hard.isOn(), !allowSwitchOff) << "tapping the one that is on";
        EXPECT_EQ(group.anyTogglesOn(), !allowSwitchOff);

        // A member that is destroyed drops out.
        easy.setIsOn(true);
        ui.scene().destroy(easy.gameObject());
        ui.app.step(uitest::frame60);
        // The group does not promote another member when its active one goes, even where switching
        // off is not allowed.
        EXPECT_EQ(group.activeToggle(), nullptr);
        hard.setIsOn(true);
        EXPECT_EQ(group.activeToggle(), &hard);
        // Clears the group even with allowSwitchOff false; that setting holds back taps, not this
        // call.
        group.setAllTogglesOff();
        EXPECT_FALSE(hard.isOn());
    }
}

}  // namespace
}  // namespace rt
