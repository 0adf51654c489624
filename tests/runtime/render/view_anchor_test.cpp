// World-space anchors: corner and edge points of the main camera's view on every phone shape,
// kept off the edge the host covers, with the parents' animation still showing.
#include "runtime/render/view_anchor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"

namespace rt {
namespace {

constexpr double frame60 = 1.0 / 60;  // seconds

// A host whose views cover what the test says.
class CoveringHost final : public HostChannel {
public:
    // Set by the test before it steps the app, and returned for whatever screen size is asked
    // about.
    ScreenInsets covered;
    bool present() const override { return true; }
    void call(std::string_view, std::string_view) override {}
    bool ask(std::string_view) override { return false; }
    void update(double, std::vector<HostCallback>&) override {}
    ScreenInsets coveredInsets(int, int) const override { return covered; }
};

// The app owns the host and the scene; the pointers are plain views into it and are valid as long
// as this struct is.
struct AnchorScene {
    App app{rt::headlessOptions()};
    CoveringHost* host = nullptr;
    Camera* camera = nullptr;
    GameObject* root = nullptr;  // a screen-sized layout at the view's centre

    AnchorScene() {
        auto covering = std::make_unique<CoveringHost>();
        // The pointer is taken before ownership moves to the app, as the unique_ptr is null
        // afterwards.
        host = covering.get();
        app.setHost(std::move(covering));
        GameObject& eye = app.scene().createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.transform().setPosition({3, -2, -10});  // anywhere: the layout is built around it
        camera = &eye.addComponent<Camera>();
        // Half the view's height in world units, so the view is 10 high and 10 times the aspect
        // ratio wide: about 17.78 on a 16:9 screen.
        camera->orthographicSize = 5;
        root = &app.scene().createObject("Layout");
        // The layout shares the camera's x and y, so a child's local position is measured from the
        // centre of the view.
        root->transform().setPosition({3, -2, 0});
    }
    // Without a parent the object hangs directly under the layout, where local coordinates equal
    // view coordinates.
    ViewAnchor& anchored(Vec2 anchor, Vec2 offset, Transform* parent = nullptr) {
        GameObject& object = app.scene().createObject("Pinned", parent ? parent : &root->transform());
        // A depth other than zero, so that the tests notice if the anchor writes to z.
        object.transform().setLocalPosition({0, 0, -1});
        auto& pin = object.addComponent<ViewAnchor>();
        pin.anchor = anchor;
        pin.offset = offset;
        return pin;
    }
};

TEST(ViewAnchorTest, KeepsToItsPointOfTheViewOnEveryScreenAndOffTheCoveredEdge) {
    // The second inset is the bottom one, in pixels. In the banner case 86 of 1080 pixels are 86 *
    // 10 / 1080, about 0.8 units, so the point rises from -4.2 to about -3.4. An anchor halfway up
    // moves by half the inset: 72 of 720 pixels are 1 unit, so 0.5.
    const struct {
        const char* name;
        int width, height;
        ScreenInsets insets;
        Vec2 anchor, offset;
        Vec2 local;  // world units from the view's centre
    } cases[] = {
        {"16:9 upper right, inset", 1280, 720, {}, {1, 1}, {-0.95f, -0.95f}, {5 * 16.0f / 9 - 0.95f, 4.05f}},
        {"19.5:9 upper right", 2340, 1080, {}, {1, 1}, {-0.95f, -0.95f}, {5 * 2340.0f / 1080 - 0.95f, 4.05f}},
        {"4:3 upper left", 1024, 768, {}, {0, 1}, {0.95f, -0.95f}, {-5 * 4.0f / 3 + 0.95f, 4.05f}},
        {"lower right, no banner", 2340, 1080, {}, {1, 0}, {-0.95f, 0.8f}, {5 * 2340.0f / 1080 - 0.95f, -4.2f}},
        {"lower right over a banner", 2340, 1080, {0, 86, 0, 0}, {1, 0}, {-0.95f, 0.8f},
         {5 * 2340.0f / 1080 - 0.95f, -4.2f + 86 * 10.0f / 1080}},
        {"the top edge does not move for a banner", 1560, 720, {0, 58, 0, 0}, {0, 1}, {0, 0}, {-5 * 1560.0f / 720, 5}},
        {"the middle moves by half", 1280, 720, {0, 72, 0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0.5f}},
        {"a cover over everything is ignored", 1280, 720, {0, 720, 0, 0}, {0, 0}, {0, 0}, {-5 * 16.0f / 9, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so no size, inset or position carries over.
        AnchorScene s;
        ViewAnchor& pin = s.anchored(c.anchor, c.offset);
        // The size and insets are in place before the step, because the anchor is expected to have
        // moved its object when that step ends.
        s.app.screen().setSize(c.width, c.height);
        s.host->covered = c.insets;
        s.app.step(frame60);
        const Vec3 at = pin.transform().localPosition();
        EXPECT_NEAR(at.x, c.local.x, 1e-4f);
        EXPECT_NEAR(at.y, c.local.y, 1e-4f);
        EXPECT_FLOAT_EQ(at.z, -1) << "depth is the builder's";
    }
}

TEST(ViewAnchorTest, FollowsTheScreenAsItChangesAndKeepsWhatItsParentAdds) {
    AnchorScene s;
    GameObject& group = s.app.scene().createObject("Icons", &s.root->transform());
    ViewAnchor& pin = s.anchored({0, 0}, {0.5f, 0.5f}, &group.transform());
    s.app.step(frame60);
    // No size has been set yet, so this counts on the headless screen being 16:9: 3 - 8.889 + 0.5
    // is about -5.389.
    EXPECT_NEAR(pin.transform().position().x, 3 - 5 * 16.0f / 9 + 0.5f, 1e-4f);

    // The group slides in from below, as a menu's entrance would move it.
    group.transform().setLocalPosition({0, -3, 0});
    s.app.screen().setSize(1024, 768);
    s.app.step(frame60);
    EXPECT_NEAR(pin.transform().position().x, 3 - 5 * 4.0f / 3 + 0.5f, 1e-4f);
    // The anchor works in the layout's terms and does not cancel the group's shift. Camera -2,
    // group -3, lower edge -5 and offset 0.5 add up to -9.5.
    EXPECT_NEAR(pin.transform().position().y, -2 - 3 - 5 + 0.5f, 1e-4f);
}

TEST(ViewAnchorTest, LeavesItsObjectAloneWithoutAnOrthographicMainCamera) {
    AnchorScene s;
    ViewAnchor& pin = s.anchored({1, 1}, {0, 0});
    s.camera->orthographic = false;
    s.app.step(frame60);
    // An exact comparison, because the position must not have been written at all.
    EXPECT_EQ(pin.transform().localPosition(), Vec3(0, 0, -1));
    // With its object inactive there is no main camera to follow, and the object still stays where
    // it was built.
    s.camera->gameObject().setActive(false);
    s.app.step(frame60);
    EXPECT_EQ(pin.transform().localPosition(), Vec3(0, 0, -1));
}

}  // namespace
}  // namespace rt
