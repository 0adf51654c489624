// The accessories on the real stage of the real main scene: the lamp and laser of the tactical
// pistol, the scope of the sniper rifle and the golden revolver mounted by the stage's toggle, by
// L and from the settings, the revolver's blinking hexagon and its spiral.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/harness.h"
#include "content/main/main_scene.h"
#include "content/weapons/stage_opening.h"
#include "host/recording_host.h"
#include "platform/null/headless.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/render/sprite_renderer.h"
#include "shell/the_game.h"
#include "weapons/hex.h"
#include "weapons/lampa.h"
#include "weapons/stage_touch.h"
#include "weapons/tes_tada.h"
#include "weapons/toy_inst.h"

namespace {

// One stage per test: the app is declared before the harness, which is built from a reference to
// it. Each test picks a weapon by its position and reads parts of that weapon by name.
struct Stage {
    rt::App app{rt::headlessOptions()};
    app::Harness harness{app};

    // The preference and the recording host go in before the stage opens, so whatever the opening
    // reads or calls already meets them.
    explicit Stage(int position) {
        app.prefs().setInt("upaliMGames", 0);
        app.setHost(std::make_unique<host::RecordingHost>(app.clock()));
        weapon_test::openStage(app, harness, position);
    }
    // Looked up again on each call through the stage's own record rather than kept, so the stage
    // has to be open with a weapon on it: the result is dereferenced unchecked.
    rt::GameObject& weapon() { return *app.scene().resolve(weapons::_toyInst::Instance()->weapon()); }
    rt::GameObject* part(const char* name) { return weapons::findInTree(weapon(), name); }
    // A part that doesn't exist and one that is switched off, itself or through a parent, both
    // read as false. The helpers below dereference the part and its component, so they need names
    // that exist.
    bool shown(const char* name) {
        auto* p = part(name);
        return p && p->activeInHierarchy();
    }
    // Reads only the renderer's own switch, so a sprite can count as on while its object is
    // inactive.
    bool spriteOn(const char* name) { return part(name)->getComponent<rt::SpriteRenderer>()->enabled(); }
    std::string state(const char* name) { return part(name)->getComponent<rt::Animator>()->currentStateName(); }
    float spot() { return part("spot")->getComponent<rt::SpriteRenderer>()->color.a; }
    weapons::lampa& lamp() { return *part("Lamp")->getComponent<weapons::lampa>(); }
    void toggle() { harness.tapObject("build"); }
};

TEST(Lamp, TheLightFadesTheSpotInAndOutAndTheLaserShowsItsBeam) {
    Stage s(12);
    EXPECT_FALSE(s.shown("Lamp")) << "accessories start taken off";
    s.toggle();
    ASSERT_TRUE(s.shown("Lamp"));
    // "Lamp" is the mounted accessory that carries the script, while "lamp" is the part to touch
    // and its lit sprite. The lit and "Lampa OFF" sprites swap, so each check of one is paired
    // with the other.
    EXPECT_FALSE(s.spriteOn("lamp"));
    EXPECT_TRUE(s.spriteOn("Lampa OFF"));
    EXPECT_FALSE(s.spriteOn("laser"));
    EXPECT_FALSE(s.spriteOn("laserSp"));
    EXPECT_EQ(s.spot(), 0);

    s.harness.advance(0.4);  // the lamp slid on
    ASSERT_TRUE(s.harness.tapObject("lamp"));
    EXPECT_TRUE(s.lamp().lightOn);
    EXPECT_TRUE(s.spriteOn("lamp"));
    EXPECT_FALSE(s.spriteOn("Lampa OFF"));
    s.harness.advance(0.6);
    // The window is narrow on purpose: the fade must get to 0.9 within 0.6 s but end below 0.96,
    // so a fade that ran on to full alpha would fail.
    EXPECT_GE(s.spot(), 0.9f);
    EXPECT_LT(s.spot(), 0.96f) << "the fade-in stops at its end";

    ASSERT_TRUE(s.harness.tapObject("laser"));
    EXPECT_TRUE(s.spriteOn("laser"));
    EXPECT_TRUE(s.spriteOn("laserSp"));
    ASSERT_TRUE(s.harness.tapObject("laser"));
    EXPECT_FALSE(s.spriteOn("laserSp"));
    EXPECT_TRUE(s.lamp().lightOn) << "the laser leaves the light alone";

    ASSERT_TRUE(s.harness.tapObject("lamp"));
    s.harness.advance(0.6);
    EXPECT_EQ(s.spot(), 0);
    EXPECT_TRUE(s.spriteOn("Lampa OFF"));
}

TEST(Lamp, ATouchDuringAFadeTurnsItRoundFromWhereItGot) {
    // Two quick touches, then three: each fade starts from the alpha the last one reached and the
    // spot ends where the last touch sends it, with no fade left pulling at it.
    for (int touches : {2, 3}) {
        SCOPED_TRACE(touches);
        Stage s(12);
        s.toggle();
        s.harness.advance(0.4);
        float reached = 0;
        for (int t = 0; t < touches; ++t) {
            ASSERT_TRUE(s.harness.tapObject("lamp"));  // two frames: two fade steps
            s.harness.frames(2);
            // The first touch has no earlier alpha to compare with. Later ones must land within
            // 0.2 of it, which a fade restarted from either end would miss once the spot is well
            // under way.
            if (t > 0) { EXPECT_LT(std::abs(s.spot() - reached), 0.2f) << "no jump at touch " << t; }
            reached = s.spot();
            // Staying strictly between the two ends proves that the next touch really comes in the
            // middle of a fade.
            EXPECT_GT(reached, 0);
            EXPECT_LT(reached, 0.9f);
        }
        s.harness.advance(0.8);
        // An odd number of touches ends lit, an even one dark: 3 % 2 is 1, so the alpha reached is
        // kept as the end, while 2 % 2 is 0 and the end is exactly 0.
        const float end = touches % 2 ? s.spot() : 0;
        if (touches % 2) { EXPECT_GE(end, 0.9f); }
        else EXPECT_EQ(s.spot(), 0);
        // A leftover fade would show up here, since the alpha must equal the earlier value exactly
        // after another half second.
        s.harness.advance(0.5);
        EXPECT_EQ(s.spot(), end) << "nothing moves it after its end";
    }
}

TEST(Accessories, TheToggleTheKeyAndTheSettingsMountAndTakeThemOff) {
    // Each row gives a weapon's position and the parts that must appear and vanish together;
    // position 14 carries both kinds.
    struct Case {
        int position;
        std::vector<const char*> mounted;
    } cases[] = {{12, {"Lamp"}}, {14, {"Optika", "Lamp"}}, {19, {"Optika"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        Stage s(c.position);
        auto all = [&](bool on) {
            for (const char* name : c.mounted) EXPECT_EQ(s.shown(name), on) << name;
        };
        all(false);
        s.toggle();
        all(true);
        s.toggle();
        all(false);
        // The key starts from the state the toggle left, off, and leaves it off again, so the
        // settings' switch below also has to mount.
        s.harness.key(rt::Key::L);
        all(true);
        s.harness.key(rt::Key::L);
        all(false);
        // The settings' switch, applied as the panel closes: mounted and slid on.
        ASSERT_TRUE(s.harness.tapObject("SettingsButton"));
        s.harness.advance(0.4);
        ASSERT_TRUE(s.harness.tapObject("AccessoryToggle"));
        ASSERT_TRUE(s.harness.tapObject("CloseSettings"));
        // Only a few frames pass, so that the slide-on states can still be read below.
        s.harness.frames(4);
        all(true);
        // The scope's animator sits on "Scope", not on the "Optika" checked above. The guard skips
        // weapons without the part, because state() would dereference null.
        if (s.part("Scope")) { EXPECT_EQ(s.state("Scope"), "scopeIn"); }
        if (s.part("Lamp")) { EXPECT_EQ(s.state("Lamp"), "lampIn"); }
        // The change flag must be down again once the panel's choice has been applied.
        EXPECT_FALSE(shell::_TheGame::statics(s.app).buildBChanged);
    }
}

TEST(Hexagon, BlinksBetweenItsStatesOnItsOwnRhythm) {
    Stage s(19);
    auto* emblem = s.part("HexEmblem");
    ASSERT_NE(emblem, nullptr);
    const float hold = emblem->getComponent<weapons::hex>()->hexInt;
    EXPECT_GE(hold, 1.0f);
    EXPECT_LE(hold, 5.5f);
    std::set<std::string> seen;
    // 480 frames are 8 s at sixty a second, longer than the 5.5 allowed for the hold, so even the
    // slowest rhythm has to change state within the loop.
    for (int i = 0; i < 8 * 60; ++i) {
        s.harness.frames(1);
        seen.insert(s.state("HexEmblem"));
    }
    // The set drops repeats, so equality means that both states were seen and no third one was;
    // their order isn't checked.
    EXPECT_EQ(seen, (std::set<std::string>{"hexStart", "hexStop"}));
}

TEST(Spiral, PointsLiveTheirLifetimeAndTheirNumberStaysPutOverManyPasses) {
    Stage s(19);
    auto& spiral = *s.part("Spiral")->getComponent<weapons::tesTada>();
    // Counts direct children with exactly this name, each comparison adding 0 or 1. The template
    // is spelt "spiralPoint" and stays out of the count.
    auto countPoints = [&] {
        int n = 0;
        for (rt::Transform* child : spiral.transform().children()) n += child->gameObject().name() == "SpiralPoint";
        return n;
    };
    const int pool = countPoints();
    EXPECT_EQ(pool, 250) << "ten arms of twenty-five points";
    int most = 0;
    // Ninety seconds give the spiral time to reuse its points many times over. The shown number is
    // sampled once a second, so the maximum is that of the samples.
    for (int second = 0; second < 90; ++second) {
        s.harness.advance(1.0);
        most = std::max(most, spiral.shownPoints());
    }
    EXPECT_EQ(countPoints(), pool) << "no points made after the first pass";
    // The upper limit below would also hold for a spiral that showed nothing, so this lower one is
    // needed too.
    EXPECT_GT(most, 100);
    // At one point a frame, no point is older than its lifetime.
    EXPECT_LE(most, int(spiral.pointLifetime * 60) + 1);
    EXPECT_FALSE(s.part("spiralPoint")->activeSelf()) << "the template point stays hidden";
}

}  // namespace
