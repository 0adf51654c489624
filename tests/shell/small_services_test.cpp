// The small shared components: slow-motion slider text, camera sizers, vibration relay, coins,
// visibility, spin, drawing order and the sound helpers.
#include <gtest/gtest.h>

#include "kit/scene_fixture.h"
#include "platform/null/headless.h"
#include "host/recording_host.h"
#include "platform/null/null_audio_device.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "content/sounds/synth_presets.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_slider.h"
#include "runtime/ui/ui_text.h"
#include "shell/android_ops.h"
#include "shell/coins.h"
#include "shell/pixel_density_camera.h"
#include "shell/renderer_extensions.h"
#include "shell/renderer_order.h"
#include "shell/rotate.h"
#include "shell/scale_width_camera.h"
#include "shell/sli_slow_tools.h"
#include "shell/this_audio_play.h"
#include "shell/z_sound.h"

namespace {

// Runs without a host, so a test that wants to see host calls installs its own, as AndroidOps
// below does.
struct ServiceFixture : kit_test::SceneFixture {
    ServiceFixture() : SceneFixture({.host = kit_test::HostKind::None}) {}
    // The cast is unchecked: it holds only while the fixture's app runs on the null audio device.
    rt::NullAudioDevice& audio() { return static_cast<rt::NullAudioDevice&>(app.audio()); }
};

// The settings' slider with its percentage text beside it, as the main scene wires them.
struct SliderFixture : ServiceFixture {
    rt::UiSlider* slider = nullptr;
    rt::UiText* text = nullptr;
    explicit SliderFixture(std::optional<float> storedScale) {
        // Written before the component exists, because the stored speed is picked up at start-up.
        // With no value the key stays absent, which is a different case from a stored 0.
        if (storedScale) app.prefs().setFloat("timeScaleTmp", *storedScale);
        auto& canvas = app.scene().createObject("Canvas");
        canvas.addComponent<rt::UiCanvas>();
        auto& sliderObject = app.scene().createObject("Slider", &canvas.transform());
        sliderObject.addComponent<rt::UiRect>().place({0.5f, 0.5f}, {0, 0}, {400, 40});
        slider = &sliderObject.addComponent<rt::UiSlider>();
        // With a top of 20, one slider unit is 5 percent, and a stored scale of 0.25 lands on 0.25
        // * 20 = 5.
        slider->setRange(0, 20);
        auto& textObject = app.scene().createObject("Percent", &canvas.transform());
        textObject.addComponent<rt::UiRect>();
        text = &textObject.addComponent<rt::UiText>();
        textObject.addComponent<shell::sli_slow_tools>();
        // The call is bound by name, so the string has to match the name under which the component
        // answers.
        slider->onValueChanged.addCall(textObject, "sli_calc_text");
        // Lets the start-up work finish before a test reads the slider or its text.
        harness.frames(1);
    }
};

TEST(SliSlowTools, ShowsTheSliderAsAPercentage) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{20, "100%"}, {10, "50%"}, {0, "0%"}, {14.5f, "72.5%"}, {1, "5%"}};
    SliderFixture f(std::nullopt);
    for (const auto& c : cases) {
        // No frame runs between this and the checks, so the text and nestoFlt have to be updated
        // from inside the slider's change callback.
        f.slider->setValue(c.value);
        EXPECT_EQ(f.text->text, c.text) << c.value;
        EXPECT_FLOAT_EQ(shell::sli_slow_tools::statics(f.app).nestoFlt, c.value);
    }
    // 14.5 / 20 is 72.5 percent: the label keeps the half, while wholePercent rounds it up.
    EXPECT_EQ(shell::sli_slow_tools::wholePercent(14.5f), "73%");
}

TEST(SliSlowTools, StartsFromTheStoredSpeedButAnUntouchedSliderMeansFullSpeed) {
    SliderFixture f(0.25f);
    EXPECT_FLOAT_EQ(f.slider->value(), 5);
    EXPECT_EQ(f.text->text, "25%");
    // Restoring the slider moves it to 5 and writes the label, but nestoFlt still holds 20, the
    // full-speed value. It follows the slider only from the first later change, as the test above
    // shows.
    EXPECT_FLOAT_EQ(shell::sli_slow_tools::statics(f.app).nestoFlt, 20);
}

TEST(CameraSizers, FitTheHalfHeightToTheScreen) {
    // 640 * 720 / 1280 gives h = 360 pixels; half of that at 100 pixels a unit is 1.8.
    EXPECT_FLOAT_EQ(shell::ScaleWidthCamera::halfHeight(640, 100, 1280, 720), 1.8f);
    // 640 * 601 / 1000 = 384.64, which becomes 385, and 385 / 200 = 1.925. Without the rounding
    // the result would be 1.9232.
    EXPECT_FLOAT_EQ(shell::ScaleWidthCamera::halfHeight(640, 100, 1000, 601), 1.925f) << "h is rounded to 385";
    EXPECT_FLOAT_EQ(shell::PixelDensityCamera::halfHeight(720, 100), 3.6f);

    ServiceFixture f;
    auto& object = f.app.scene().createObject("Camera");
    auto& camera = object.addComponent<rt::Camera>();
    object.addComponent<shell::ScaleWidthCamera>();
    f.harness.frames(2);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 1.8f);
    // Both sizers write the same orthographicSize, so the first is switched off to leave the
    // second as the sole writer.
    object.getComponent<shell::ScaleWidthCamera>()->setEnabled(false);
    object.addComponent<shell::PixelDensityCamera>().pixelsToUnits = 50;
    f.harness.frames(2);
    // 720 / (2 * 50) = 7.2: halving the pixels per unit doubles the 3.6 worked out above.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 7.2f);
}

// On every phone shape the scaling camera keeps the artwork's width across the screen and the
// pixel camera one world unit to pixelsToUnits pixels of height; the other axis takes the rest.
TEST(CameraSizers, KeepTheirAxisOnEveryPhoneShape) {
    const struct {
        int width, height;
    } screens[] = {{2340, 1080}, {1560, 720}, {1024, 768}, {1280, 720}, {720, 1560}, {1080, 2340}, {768, 1024}};
    ServiceFixture f;
    auto& scaling = f.app.scene().createObject("ScalingCamera");
    auto& byWidth = scaling.addComponent<rt::Camera>();
    scaling.addComponent<shell::ScaleWidthCamera>();
    auto& pixels = f.app.scene().createObject("PixelCamera");
    auto& byPixels = pixels.addComponent<rt::Camera>();
    pixels.addComponent<shell::PixelDensityCamera>();
    for (const auto& s : screens) {
        f.app.screen().setSize(s.width, s.height);
        // One frame is enough for both sizers to pick up the new screen size.
        f.harness.frames(1);
        // 640 artwork pixels at 100 a unit: 6.4 units across, to within the rounding of h to a pixel.
        const float across = byWidth.orthographicSize * 2 * byWidth.aspect();
        // Rounding h moves it by at most half a pixel, 0.005 units of height, and the aspect
        // carries that over to the width. At 2340x1080, h is 295.38 and becomes 295, so the width
        // is 2.95 * 2.1667 = 6.392: off by 0.008, within the 0.011 allowed.
        const float halfPixel = 0.5f / 100 * byWidth.aspect();
        EXPECT_NEAR(across, 6.4f, halfPixel + 1e-4f) << s.width << "x" << s.height;
        EXPECT_FLOAT_EQ(byPixels.orthographicSize * 2 * 100, static_cast<float>(s.height)) << s.width << "x" << s.height;
    }
}

TEST(AndroidOps, RelaysOneVibrationPerRaisedFlag) {
    ServiceFixture f;
    auto recording = std::make_unique<host::RecordingHost>(f.app.clock());
    // The raw pointer is taken before the move, since the app owns the host afterwards; it is good
    // only while the app keeps that host.
    auto* host = recording.get();
    f.app.setHost(std::move(recording));
    f.app.scene().createObject("Ops").addComponent<shell::androidOps>();
    f.harness.frames(3);
    EXPECT_EQ(host->count("Vibracija"), 0);
    shell::androidOps::statics(f.app).vibracija = true;
    // Three frames with a single call expected: the component has to lower the flag when it relays
    // it, or the count would reach 3.
    f.harness.frames(3);
    EXPECT_EQ(host->count("Vibracija"), 1);
    EXPECT_FALSE(shell::androidOps::statics(f.app).vibracija);
}

TEST(Coins, ReadsTheStoredPurseOrStartsWithAHundred) {
    // The stored 0 is the telling case: an empty purse must stay empty and not be taken for a
    // missing key, which gives 100.
    for (const auto& [stored, expected] : std::vector<std::pair<std::optional<int>, int>>{{{}, 100}, {7, 7}, {0, 0}}) {
        ServiceFixture f;
        if (stored) f.app.prefs().setInt("Coins", *stored);
        auto& coins = f.app.scene().createObject("Coins").addComponent<shell::Coins>();
        // Checked on each pass with a new app, so instance() has to follow the newest component.
        // No frame has run, so both it and the value are set while the component is being added.
        EXPECT_EQ(shell::Coins::instance(), &coins);
        EXPECT_EQ(coins.value, expected);
    }
}

TEST(RendererExtensions, SeesOnlyWhatTheCameraFrustumHolds) {
    ServiceFixture f;
    auto& cameraObject = f.app.scene().createObject("Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<rt::Camera>();
    // Half the height is 5, and at 1280x720 half the width is 5 * 16 / 9 = 8.89. The sprite
    // reaches 0.5 from its centre, so at x = 9.3 its edge is at 8.8 and still in view, while at
    // 9.6 it is at 9.1 and out. Likewise 5.4 reaches in to 4.9 and 5.6 only to 5.1. The last two
    // cases lie behind the camera and beyond its far plane.
    camera.orthographicSize = 5;
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->pixelSize = {100, 100};
    sprite->pixelsPerUnit = 100;  // one world unit square
    const struct {
        rt::Vec3 at;
        bool seen;
    } cases[] = {{{0, 0, 0}, true},     {{9.3f, 0, 0}, true},  {{9.6f, 0, 0}, false}, {{0, 5.4f, 0}, true},
                 {{0, 5.6f, 0}, false}, {{0, 0, -20}, false}, {{0, 0, 2000}, false}};
    for (const auto& c : cases) {
        auto& object = f.app.scene().createObject("Thing");
        object.transform().setPosition(c.at);
        auto& renderer = object.addComponent<rt::SpriteRenderer>();
        renderer.sprite = sprite;
        EXPECT_EQ(shell::RendererExtensions::IsVisibleFrom(renderer, camera), c.seen)
            << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
}

TEST(Rotate, SpinsAboutForwardByGameTime) {
    ServiceFixture f;
    auto& object = f.app.scene().createObject("Wheel");
    object.addComponent<shell::rotate>().speed = 90;
    f.harness.frames(1);
    f.harness.advance(0.5);
    // 90 degrees a second for half a second is 45. A frame at 60 a second turns 1.5 degrees, so
    // the tolerance of 2 absorbs one frame more or less, such as the one run before the advance.
    EXPECT_NEAR(object.transform().localEulerAngles().z, 45, 2);
    // Frames go on running with the time scale at 0, so an angle that stays put shows that the
    // spin uses scaled game time and not real time.
    f.app.clock().setTimeScale(0);
    const float before = object.transform().localEulerAngles().z;
    f.harness.advance(0.5);
    EXPECT_FLOAT_EQ(object.transform().localEulerAngles().z, before);
}

TEST(RendererOrder, SetsTheSortingOrderAtTheFirstRun) {
    ServiceFixture f;
    auto& object = f.app.scene().createObject("Sprite");
    auto& renderer = object.addComponent<rt::SpriteRenderer>();
    object.addComponent<shell::rendererOrder>().renderOrder = 12;
    // Adding the component changes nothing yet, which leaves room to set renderOrder after
    // addComponent and before the first frame.
    EXPECT_EQ(renderer.sortingOrder, 0);
    f.harness.frames(1);
    EXPECT_EQ(renderer.sortingOrder, 12);
}

TEST(SoundHelpers, PlayTheirClipsWithTheirPitches) {
    ServiceFixture f;
    auto& object = f.app.scene().createObject("Sounds");
    auto& source = object.addComponent<rt::AudioSource>();
    // Keeps the source from starting by itself, so the plays recorded below come from the calls.
    source.playOnAwake = false;
    auto& z = object.addComponent<shell::ZSound>();
    z._audioSrc = &source;
    z.Anim_1 = content::sounds::click();
    z.Anim_2 = content::sounds::whoosh();
    z.pitch1 = 1.5f;
    z.pitch2 = 0.8f;
    z.call("ZSoundClick1");
    // Stops the test before lastPlay() is dereferenced if nothing was played.
    ASSERT_NE(f.audio().lastPlay(), nullptr);
    EXPECT_EQ(f.audio().lastPlay()->clipName, "click");
    EXPECT_FLOAT_EQ(f.audio().lastPlay()->pitch, 1.5f);
    EXPECT_FLOAT_EQ(f.audio().lastPlay()->volume, 0.7f);
    z.call("ZSoundClick2");
    EXPECT_EQ(f.audio().lastPlay()->clipName, "whoosh");
    EXPECT_FLOAT_EQ(f.audio().lastPlay()->pitch, 0.8f);
    // The count is compared because lastPlay() would still show the whoosh and could not tell
    // silence from a repeat.
    const size_t plays = f.audio().plays().size();
    z.call("ZSoundClick3");
    EXPECT_EQ(f.audio().plays().size(), plays) << "no third clip: silent";

    auto& player = f.app.scene().createObject("Player").addComponent<shell::thisAudioPlay>();
    player.sound2 = content::sounds::jingle();
    f.harness.frames(2);
    // The test gives Player no AudioSource, so the component has to have provided myAudio itself
    // during the two frames.
    ASSERT_NE(player.myAudio, nullptr);
    EXPECT_FALSE(player.myAudio->isPlaying());
    player.call("audio2");
    EXPECT_EQ(f.audio().lastPlay()->clipName, "jingle");
    const size_t after = f.audio().plays().size();
    // sound1 was left unset, so the call must add no play.
    player.call("audio1");
    EXPECT_EQ(f.audio().plays().size(), after);
}

}  // namespace
