// The simulated phone's overlay drawn for real, offscreen: it lands over the game's picture and
// covers what it should. With BLASTER_OVERLAY_SHOTS set to a folder, every card is also drawn
// full size over a stand-in game picture and saved there as PNG, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/desktop_host.h"
#include "host/overlay_painter.h"
#include "host/overlay_style.h"
#include "host/overlay_view.h"
#include "platform/gl_test_context.h"

namespace host {
namespace {

using rt::Rgba8;
using rt::test::gl_test::screenHeight;
using rt::test::gl_test::screenWidth;
using rt::test::near;
using rt::test::pixelUp;
namespace colors = overlay_style::colors;

// Draws a flat game picture, lets DesktopHost paint its overlay over it, reads the screen back and
// compares single pixels with the expected colours. Each test puts the host into a state through
// the same named calls the game makes, then draws one frame with frameWith(). Expected positions
// come from the overlay's own layout functions, and blended colours from over(). The last test
// goes round the host: it fills OverlayScene values by hand and paints them into render targets
// for saving.
constexpr rt::Color game = rt::Color::hex(0xd03020);  // the game's picture under the overlay
constexpr rt::Rect whole{0, 0, screenWidth, screenHeight};

class OverlayRenderTest : public rt::test::GlTest {
protected:
    // One frame: the game's picture, then the host's overlay over it.
    rt::Image frameWith(DesktopHost& host) {
        // The game's pass is closed before the host draws, since the overlay opens a pass of its
        // own when it has something to show. Pixels are read only after the frame has ended.
        beginScreenFrame(game);
        device->endPass();
        host.draw(*device, whole);
        device->endFrame();
        return device->readPixels(rt::RenderTargetId::Screen);
    }

    DesktopHost makeHost() {
        DesktopHostOptions o;
        // With these actions no web address is opened, so a test run can't start a browser.
        o.system = SystemActions::loggedOnly();
        return DesktopHost(std::move(o));
    }
};

// The colour expected when a translucent colour covers an opaque one: at alpha 0.25 the result is
// three quarters under and one quarter top. The top's own alpha is used only as the weight, so the
// result stays opaque.
Rgba8 over(rt::Color top, rt::Color under) { return Rgba8::from(rt::lerp(under, top.withAlpha(1), top.a)); }

TEST_F(OverlayRenderTest, NothingShowingDrawsNothing) {
    DesktopHost host = makeHost();
    const rt::Image picture = frameWith(host);
    // The single pass counted is the game's, from frameWith().
    EXPECT_EQ(device->lastFrameStats().passes, 1u) << "no pass of its own";
    EXPECT_TRUE(near(pixelUp(picture, 64, 48), Rgba8::from(game)));
}

TEST_F(OverlayRenderTest, TheExitDialogDimsTheGameAndSitsInTheMiddle) {
    DesktopHost host = makeHost();
    host.call("show_custom_exit", "");
    const rt::Image picture = frameWith(host);
    EXPECT_EQ(host.pictureSize(), rt::Vec2(screenWidth, screenHeight));
    // This point and the next lie near opposite corners, outside the panel, so both show the game
    // through the dimming. The tolerance of 3 leaves room for rounding in the blend.
    EXPECT_TRUE(near(pixelUp(picture, 2, 2), over(colors::dim, game), 3)) << pixelUp(picture, 2, 2);
    EXPECT_TRUE(near(pixelUp(picture, 125, 93), over(colors::dim, game), 3));
    // Sample points are worked out from the layout instead of being fixed numbers, so they move
    // along when the dialog's proportions change.
    const DialogLayout l = layoutDialog({screenWidth, screenHeight}, CardKind::ExitDialog);
    // The game's own exit panel: a dark card.
    const rt::Vec2 inPanel{l.panel.x + 4, l.panel.y + l.panel.height * 0.5f};  // left of the text
    EXPECT_TRUE(near(pixelUp(picture, int(inPanel.x), int(inPanel.y)), Rgba8::from(colors::panel), 3))
        << pixelUp(picture, int(inPanel.x), int(inPanel.y));
    EXPECT_LT(l.confirm.center().x, l.dismiss.center().x) << "QUIT on the left of STAY, as in the game's panel";
    const rt::Vec2 quit{l.confirm.x + 3, l.confirm.center().y};  // left of its word
    const Rgba8 quitPixel = pixelUp(picture, int(quit.x), int(quit.y));
    EXPECT_GT(quitPixel.r, 200) << "the Quit button is bright pink: " << quitPixel;
    EXPECT_LT(quitPixel.g, 140);
}

TEST_F(OverlayRenderTest, AnAdvertCoversTheWholePicture) {
    DesktopHost host = makeHost();
    host.call("ShowRewardVide0", "");
    const rt::Image picture = frameWith(host);
    // Samples every fifth pixel both ways. The wide tolerance of 24 makes the check stricter here:
    // even a colour merely close to the game's counts as the game showing through.
    for (int y = 0; y < screenHeight; y += 5)
        for (int x = 0; x < screenWidth; x += 5)
            ASSERT_FALSE(near(pixelUp(picture, x, y), Rgba8::from(game), 24)) << "the game shows at " << x << ", " << y;
}

TEST_F(OverlayRenderTest, TheBannerIsAStripAlongTheBottomOnly) {
    DesktopHost host = makeHost();
    host.call("ShowBanner", "");
    const rt::Image picture = frameWith(host);
    // pixelUp counts rows from the bottom, so a height of 8 covers rows 0 to 7. The game is looked
    // for from row 9, which leaves one row for a soft edge.
    const int strip = int(bannerRect({screenWidth, screenHeight}).height);
    EXPECT_EQ(strip, 8);
    EXPECT_TRUE(near(pixelUp(picture, screenWidth / 2, 1), Rgba8::from(colors::paper), 3)) << pixelUp(picture, 64, 1);
    for (int x = 0; x < screenWidth; x += 4) {
        EXPECT_TRUE(near(pixelUp(picture, x, strip + 1), Rgba8::from(game))) << x;
        EXPECT_TRUE(near(pixelUp(picture, x, screenHeight - 1), Rgba8::from(game))) << x;
    }
    host.call("HideBanner", "");
    // Draws a new frame, because the earlier image still holds the banner.
    EXPECT_TRUE(near(pixelUp(frameWith(host), screenWidth / 2, 1), Rgba8::from(game)));
}

TEST_F(OverlayRenderTest, TheFlashTurnsThePictureWhiteThenGoes) {
    DesktopHost host = makeHost();
    // The banner is up before the flash so that the pixel at row 2, inside the 8-row strip, can
    // show which of them is drawn on top.
    host.call("ShowBanner", "");
    host.call("Flash", "");
    const rt::Image white = frameWith(host);
    EXPECT_TRUE(near(pixelUp(white, 64, 48), Rgba8{255, 255, 255, 255}));
    EXPECT_TRUE(near(pixelUp(white, 64, 2), Rgba8{255, 255, 255, 255})) << "over the banner too";
    std::vector<rt::HostCallback> out;
    // An update of 0.1 is enough to end the flash. The vector is there because update needs
    // somewhere to put callbacks, and its contents aren't checked.
    host.update(0.1, out);
    EXPECT_TRUE(near(pixelUp(frameWith(host), 64, 48), Rgba8::from(game)));
}

// ---------------------------------------------------------------------------------------------
// Pictures to look at.

// A stand-in for a game scene: sky, ground, a couple of shapes.
void drawStandInGame(OverlayPainter& p, rt::Vec2 size) {
    // Later shapes cover earlier ones, so the order matters. Places and sizes are fractions of the
    // picture and suit both orientations: at 1280 by 720 the disc sits at (1024, 576) with a
    // radius of about 58. Only the corner radius of 20 is fixed.
    p.rect({0, 0, size.x, size.y}, rt::Color::hex(0x9ad8f0));
    p.rect({0, 0, size.x, size.y * 0.3f}, colors::green);
    p.disc({size.x * 0.8f, size.y * 0.8f}, size.y * 0.08f, colors::yellow);
    p.roundedRect({size.x * 0.3f, size.y * 0.3f, size.x * 0.25f, size.y * 0.2f}, 20, colors::orange);
}

struct Shot {
    const char* name;
    OverlayScene scene;
};

TEST_F(OverlayRenderTest, SavesAPictureOfEveryCard) {
    const char* folder = std::getenv("BLASTER_OVERLAY_SHOTS");
    // A variable that is set but empty counts as unset, and the test is skipped rather than
    // passed.
    if (!folder || !*folder) GTEST_SKIP() << "set BLASTER_OVERLAY_SHOTS to a folder to get the pictures";
    std::filesystem::create_directories(folder);

    auto scene = [](std::optional<CardKind> card, double seconds, int variant = 0) {
        OverlayScene s;
        s.card = card;
        s.seconds = seconds;
        s.variant = variant;
        // Without a card, or with one that isn't an advert, closing is allowed at once; an advert
        // must first reach closeAfter. Testing for a missing card comes first because the next
        // part reads the card.
        s.closeEnabled = !card || !isAdCard(*card) || seconds >= desktop_timings::closeAfter;
        return s;
    };
    std::vector<Shot> shots = {
        {"banner", scene(std::nullopt, 0)},
        {"interstitial_countdown", scene(CardKind::Interstitial, 0.4)},
        {"interstitial_closable", scene(CardKind::Interstitial, 2.5)},
        {"house_interstitial", scene(CardKind::Interstitial, 3, 1)},
        {"startup_ad", scene(CardKind::StartupAd, 1.2)},
        {"rewarded_playing", scene(CardKind::RewardedVideo, 2.6)},
        {"rewarded_earned", scene(CardKind::RewardedVideo, 5.4)},
        {"rewarded_interstitial", scene(CardKind::RewardedInterstitial, 0.5)},
        {"exit_dialog", scene(CardKind::ExitDialog, 0)},
        {"camera_prompt", scene(CardKind::CameraPrompt, 0)},
        {"flash", scene(std::nullopt, 0)},
    };
    // These changes go by position: 0 is the banner, 8 the exit dialog, 9 the camera prompt, and
    // the last is the flash. A shot inserted earlier in the list shifts them, so the numbers must
    // be adjusted with it.
    shots[0].scene.banner = true;
    shots[8].scene.banner = true;
    shots[9].scene.pressed = OverlayButton::Confirm;
    shots.back().scene.flash = 0.5f;

    OverlayPainter painter;
    for (const rt::Vec2 size : {rt::Vec2(1280, 720), rt::Vec2(720, 1280)}) {
        const rt::RenderTargetId target = device->createRenderTarget(int(size.x), int(size.y));
        for (Shot& shot : shots) {
            // The same scenes are used for both sizes, so the picture size has to be set again
            // before each drawing.
            shot.scene.picture = size;
            device->beginFrame(screenWidth, screenHeight);
            // Painting goes to the offscreen target, though the frame itself is begun with the
            // screen's size. The painter must end before the frame does.
            painter.begin(*device, {0, 0, size.x, size.y}, target);
            drawStandInGame(painter, size);
            drawOverlay(painter, shot.scene);
            painter.end();
            device->endFrame();
            // The orientation is part of the name, as in "banner_landscape.png", so the second
            // round doesn't overwrite the first.
            const std::string file = std::string(folder) + "/" + shot.name + (size.x > size.y ? "_landscape" : "_portrait") + ".png";
            ASSERT_TRUE(rt::savePng(device->readPixels(target), file)) << file;
        }
        // Freed only after the last shot of this size has been read back from it.
        device->destroyRenderTarget(target);
    }
    ASSERT_TRUE(painter.hasFonts());
}

}  // namespace
}  // namespace host
