/*
 * Runs the slide of one picture on a canvas and follows its position and the shared busy flag over
 * time. FlittoDesno and FlittoLevo place the picture off to one side, move it to its resting point
 * and hold flittoIde true until 0.6 s have passed; a slide asked for before then is dropped. The
 * tests step the clock by hand, so the order of the waits matters.
 */
#include "shell/flitto_scr.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include "kit/scene_fixture.h"
#include "runtime/anim/tween.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_rect.h"

namespace {

using shell::FlittoScr;

struct PictureFixture : kit_test::SceneFixture {
    rt::GameObject* picture = nullptr;

    PictureFixture() : SceneFixture({.host = kit_test::HostKind::None}) {
        startScene("Pictures", [this](rt::Scene& scene) {
            auto& canvas = scene.createObject("Canvas");
            canvas.addComponent<rt::UiCanvas>();
            picture = &scene.createObject("Picture", &canvas.transform());
            picture->addComponent<rt::UiRect>().place({0.5f, 0.5f}, {0, 0}, {200, 100});
            // The resting point of each slide. Yasis below has the same 40, so the height is
            // unchanged when a slide ends.
            picture->transform().setLocalPosition({0, 40, 0});
            auto& flitto = picture->addComponent<FlittoScr>();
            flitto.Xasis = 900;
            flitto.Yasis = 40;
        });
    }
    FlittoScr& flitto() { return *FlittoScr::Instance(); }
    rt::Vec3 at() { return picture->transform().localPosition(); }
};

TEST(FlittoScr, SlidesInFromEitherSideAndEndsWhereItStands) {
    const struct {
        bool next;
        // Xasis is 900, so a slide to the next picture starts at 900 and one to the previous at
        // -900.
        float fromX;
    } cases[] = {{true, 900}, {false, -900}};
    for (const auto& c : cases) {
        PictureFixture f;
        if (c.next) f.flitto().FlittoDesno();
        else f.flitto().FlittoLevo();
        EXPECT_TRUE(FlittoScr::statics(f.app).flittoIde);
        EXPECT_FLOAT_EQ(f.at().x, c.fromX) << "it jumps to the start point at once";
        f.harness.advance(0.2);
        EXPECT_NE(f.at().x, 0.0f);
        // 0.2 + 0.35 = 0.55 s: the movement is over but the flag is not yet cleared. The last 0.1
        // s brings it to 0.65, past the 0.6 s limit.
        f.harness.advance(0.35);
        EXPECT_FLOAT_EQ(f.at().x, 0.0f);
        EXPECT_FLOAT_EQ(f.at().y, 40.0f);
        EXPECT_TRUE(FlittoScr::statics(f.app).flittoIde) << "still busy until 0.6 s";
        f.harness.advance(0.1);
        EXPECT_FALSE(FlittoScr::statics(f.app).flittoIde);
    }
}

TEST(FlittoScr, ASecondSlideWhileBusyDoesNothing) {
    PictureFixture f;
    f.flitto().FlittoDesno();
    f.harness.advance(0.3);
    const rt::Vec3 midway = f.at();
    f.flitto().FlittoLevo();
    EXPECT_EQ(f.at(), midway) << "no jump to the other side";
    // 0.7 s in all, so the first slide has run to its end undisturbed by the refused one.
    f.harness.advance(0.4);
    EXPECT_FLOAT_EQ(f.at().x, 0.0f);
}

// The menu can go (back, or a weapon chosen at once) while a slide runs: the carousel must step
// again when it is back, with the picture in its place.
TEST(FlittoScr, HiddenMidSlideItFreesTheCarouselAndRestsInPlace) {
    PictureFixture f;
    rt::GameObject& canvas = f.picture->transform().parent()->gameObject();
    f.flitto().FlittoDesno();
    f.harness.advance(0.1);
    canvas.setActive(false);
    // The clock reaches 0.7 s with the canvas inactive, so the flag's release cannot depend on the
    // picture being active. If it stayed set, the slide to the left below would be refused.
    f.harness.advance(0.6);
    EXPECT_FALSE(FlittoScr::statics(f.app).flittoIde) << "cleared although the picture was hidden";
    canvas.setActive(true);
    EXPECT_EQ(f.at(), rt::Vec3(0, 40, 0)) << "back where the slide would have ended";
    f.flitto().FlittoLevo();
    EXPECT_FLOAT_EQ(f.at().x, -900) << "the next slide starts";
    f.harness.advance(0.7);
    EXPECT_EQ(f.at(), rt::Vec3(0, 40, 0));
}

TEST(FlittoScr, ChoosingSquashesTheScaleAndPutsItBack) {
    PictureFixture f;
    f.flitto().Kliknuto();
    f.harness.advance(0.1);
    EXPECT_TRUE(rt::Tween::isTweening(*f.picture));
    f.harness.advance(0.5);
    EXPECT_EQ(f.picture->transform().localScale(), rt::Vec3(1, 1, 1));
}

}  // namespace
