// The main scene laid out on the phone shapes the game fills (4:3 to 21:9): every button of the
// splash and the carousel lies on the screen, and while the host's banner shows, none lies under
// it.
#include "content/main/main_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/harness.h"
#include "host/desktop_host.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/camera.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_rect.h"
#include "shell/the_game.h"

namespace {

constexpr float slack = 0.5f;  // pixels: rounding at a rect's edge

struct Target {
    std::string name;
    rt::Rect screen;  // pixels, origin lower left
};

// Every button a press can reach now: the canvases' buttons and the world's touch boxes (a box
// that takes half the screen is a backdrop that takes a tap anywhere, not a button).
std::vector<Target> tapTargets(rt::App& app) {
    std::vector<Target> out;
    rt::Scene& scene = app.scene();
    for (rt::UiButton* button : scene.findObjectsOfType<rt::UiButton>())
        if (button->isActiveAndEnabled())
            if (auto* rect = button->getComponent<rt::UiRect>()) out.push_back({button->name(), rect->screenRect()});
    const rt::Camera* camera = rt::Camera::main(scene);
    if (!camera) return out;
    for (rt::BoxCollider* box : scene.registry<rt::BoxCollider>()) {
        if (!box->isActiveAndEnabled()) continue;
        const rt::Transform& t = box->transform();
        const rt::Vec3 a = camera->worldToScreenPoint(t.transformPoint(box->center - box->size * 0.5f));
        const rt::Vec3 b = camera->worldToScreenPoint(t.transformPoint(box->center + box->size * 0.5f));
        const rt::Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        if (r.width * r.height < 0.5f * app.screen().width() * app.screen().height()) out.push_back({box->name(), r});
    }
    return out;
}

struct MainSceneOnAPhone {
    rt::App app;
    host::DesktopHost* host = nullptr;
    app::Harness harness{app};

    static rt::AppOptions sized(int width, int height) {
        rt::AppOptions options = rt::headlessOptions();
        options.screenWidth = width;
        options.screenHeight = height;
        return options;
    }

    MainSceneOnAPhone(int width, int height) : app(sized(width, height)) {
        app.prefs().setInt("upaliMGames", 0);
        app.prefs().setInt("rated", 1);
        host::DesktopHostOptions options;
        options.attended = false;
        options.system = host::SystemActions::loggedOnly();
        auto desktop = std::make_unique<host::DesktopHost>(std::move(options));
        host = desktop.get();
        app.setHost(std::move(desktop));
        content::registerMainScene(app, 1);
        app.startScene("mainScene");
        harness.advance(1.2);
    }

    // Each button on the screen and, with the banner up, above its strip.
    void expectEveryButtonClear(const std::string& where) {
        const float w = static_cast<float>(app.screen().width()), h = static_cast<float>(app.screen().height());
        const float banner = host->coveredInsets(app.screen().width(), app.screen().height()).bottom;
        const std::vector<Target> targets = tapTargets(app);
        EXPECT_GE(targets.size(), 5u) << where;
        for (const Target& t : targets) {
            SCOPED_TRACE(where + ": " + t.name);
            EXPECT_GE(t.screen.x, -slack);
            EXPECT_LE(t.screen.x + t.screen.width, w + slack);
            EXPECT_LE(t.screen.y + t.screen.height, h + slack);
            EXPECT_GE(t.screen.y, banner - slack) << (banner > 0 ? "under the banner" : "below the screen");
        }
    }

    void showBanner(bool on) {
        host->call(on ? "ShowBanner" : "HideBanner", "");
        harness.frames(2);
    }
};

TEST(MainSceneLayout, EveryButtonIsOnScreenAndClearOfTheBannerOnEveryPhoneShape) {
    const struct {
        int width, height;
    } phones[] = {{1280, 720}, {2340, 1080}, {2520, 1080}, {1024, 768}};
    for (const auto& phone : phones) {
        const std::string size = std::to_string(phone.width) + "x" + std::to_string(phone.height);
        MainSceneOnAPhone f(phone.width, phone.height);
        ASSERT_EQ(shell::_TheGame::statics(f.app).MenuInt, 0);
        f.showBanner(false);
        f.expectEveryButtonClear(size + " splash");
        f.showBanner(true);
        f.expectEveryButtonClear(size + " splash, banner");

        ASSERT_TRUE(f.harness.tapObject("Splash"));
        f.harness.advance(2.5);
        ASSERT_EQ(shell::_TheGame::statics(f.app).MenuInt, 1);
        f.showBanner(true);
        f.expectEveryButtonClear(size + " carousel, banner");
        // The last place holds the mini-games; the second page of extras has MORE GAMES.
        ASSERT_TRUE(f.harness.tapObject("PrevWeapon"));
        f.harness.advance(0.7);
        ASSERT_TRUE(f.harness.tapObject("PageNext"));
        f.harness.advance(0.5);
        ASSERT_NE(f.app.scene().find("PlayMiniGames"), nullptr);
        ASSERT_NE(f.app.scene().find("moreButton"), nullptr);
        f.expectEveryButtonClear(size + " mini-games, banner");
        f.showBanner(false);
        f.expectEveryButtonClear(size + " mini-games");
    }
}

}  // namespace
