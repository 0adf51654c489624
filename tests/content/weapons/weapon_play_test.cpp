// Every weapon with a definition, on the real stage of the real main scene: it is loaded, racked,
// unlocked, fired to empty and reloaded, once by touching its parts where they show and once by
// the keys, and the counter and the sounds follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/harness.h"
#include "content/main/main_scene.h"
#include "content/weapons/stage_opening.h"
#include "content/weapons/weapon_catalog.h"
#include "host/recording_host.h"
#include "platform/null/headless.h"
#include "platform/null/null_audio_device.h"
#include "runtime/core/app.h"
#include "runtime/ui/ui_text.h"
#include "shell/the_game.h"
#include "weapons/body_control.h"
#include "weapons/toy_inst.h"

namespace {

using content::WeaponDef;
using weapons::BodyControl;

// A camera size of 5 shows 10 world units over the height, so 720 / 10 = 72 pixels a unit;
// rackByTouch needs it to turn a slide's travel into a drag.
constexpr float pixelsPerUnit = 72;  // at 1280 × 720 with the main camera's size of 5

// One weapon on its own running app. The gestures and keys go in through the harness, and the
// tests read the outcome back from BodyControl's state, the counter text and the audio device's
// list of plays.
struct StageRun {
    rt::App app{rt::headlessOptions()};
    host::RecordingHost* host = nullptr;
    // Members are built in declaration order, so app has to stay above harness, which is made from
    // it.
    app::Harness harness{app};
    const WeaponDef& def;
    std::string shotName;

    explicit StageRun(const WeaponDef& weapon) : def(weapon) {
        app.prefs().setInt("upaliMGames", 0);
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        // Taken before the move, because afterwards the host is reached through this plain pointer
        // only.
        host = recording.get();
        app.setHost(std::move(recording));
        weapon_test::openStage(app, harness, def.position);
        // The first shot's clip name stands for the weapon's firing sound, and shots() counts
        // plays of it; a definition without shots would break front().
        shotName = def.shots.front().make(0)->name;
    }

    // magazineOn reads false when the weapon is closed and loaded; the load steps take true to
    // mean it is already open.
    BodyControl::Statics& state() { return BodyControl::statics(app); }
    int full() const { return def.body.bulletFullNum; }
    size_t shots() { return dynamic_cast<rt::NullAudioDevice&>(app.audio()).countPlays(shotName); }
    std::string counter() { return app.scene().find("BulletsText")->getComponent<rt::UiText>()->text; }
    const content::PartDef& part(const char* name) { return *def.part(name); }
    // A part that is off screen fails the test here, and the gesture goes on from the origin
    // instead of reading an empty optional.
    rt::Vec2 at(const char* name) {
        const auto point = harness.screenPointOf(name);
        EXPECT_TRUE(point.has_value()) << def.key << ": no " << name << " on screen";
        return point.value_or(rt::Vec2(0, 0));
    }
    void tap(const char* name) { harness.tap(at(name)); }
    // Degrees run counter-clockwise from the right with y upwards: 0 is right, 90 up, 180 left and
    // -90 down.
    void swipe(const char* name, float degrees, float pixels = 110) {
        const rt::Vec2 from = at(name);
        const float a = glm::radians(degrees);
        harness.drag(from, from + pixels * rt::Vec2(std::cos(a), std::sin(a)), 0.12);
    }

    // --- by touch ---
    void loadByTouch() {
        if (def.body.Spell || def.body.bottle) {
            tap("button");
            harness.advance(1.3);
        } else if (def.body.cylindar) {
            // The closing tap below uses the same button, so an already open cylinder must not be
            // tapped here or it would end in the wrong state.
            if (!state().magazineOn) tap("button");
            harness.advance(0.4);
            if (state().bulletNum < full()) tap("MetakLoad");
            harness.advance(0.8);
            tap("button");
        } else if (std::holds_alternative<content::MagazineSwipe>(part("magazine").mechanism)) {
            // A magazine in place is pulled down first; one that is already out only needs the
            // upward swipe.
            if (!state().magazineOn) swipe("magazine", -90);
            harness.advance(0.4);
            swipe("magazine", 90);
        } else {
            tap("button");
        }
        harness.advance(0.5);
    }
    void rackByTouch() {
        // These weapons have no racking step, yet PlaysByTouch still expects pump to be set
        // afterwards, so loading alone must set it.
        if (def.body.pumpa) return;
        const auto& slide = std::get<content::Slide>(part("recoil").mechanism);
        if (slide.swipe) {
            swipe("recoil", 0);
            harness.advance(0.3);
            swipe("recoil", 180);
        } else {
            // Travel is scaled to world units, then to the stage's zoom, then to screen pixels,
            // with 40% added so the drag passes the end. A slide moving 2 world units on screen
            // gets 2 × 72 × 1.4 = 201.6 pixels.
            const float pixels = slide.travel * content::weapon_def::unitsPerPixel * def.stage.zoom * pixelsPerUnit * 1.4f;
            const rt::Vec2 from = at("recoil");
            harness.drag(from, from - rt::Vec2(pixels, 0), 0.25);
        }
        harness.advance(0.3);
    }
    void unlockByTouch() {
        const auto& lever = std::get<content::SafetyLever>(part("rotate").mechanism);
        if (lever.tap) tap("rotate");
        else swipe("rotate", lever.inverse ? 180 : 0);
        harness.advance(0.2);
    }
    void fireByTouch(int pulls) {
        for (int i = 0; i < pulls; ++i) {
            tap("trigger");
            // Half of fireRate plus a small margin between pulls: a fireRate of 0.2 gives 0.15 s.
            // A weapon not ready by then would drop shots and fail the counts.
            harness.advance(def.body.fireRate * 0.5 + 0.05);
        }
    }

    // --- by keys ---
    void key(rt::Key k) { harness.key(k); }
    void loadByKeys() {
        // A cylinder takes up to three presses of R, to open, fill and close; the last is the
        // shared one below.
        if (def.body.cylindar) {
            if (!state().magazineOn) key(rt::Key::R);
            harness.advance(0.4);
            if (state().bulletNum < full()) key(rt::Key::R);
            harness.advance(0.8);
        }
        // For a magazine weapon this single press either takes the magazine out or puts it in, so
        // a reload takes two calls.
        key(rt::Key::R);
        harness.advance(def.body.Spell || def.body.bottle ? 1.3 : 0.5);
    }
    void rackByKeys() {
        if (def.body.pumpa) return;
        key(rt::Key::E);
        harness.advance(0.6);
    }
    void fireByKeys(int pulls) {
        for (int i = 0; i < pulls; ++i) {
            key(rt::Key::Space);
            harness.advance(def.body.fireRate * 0.5 + 0.05);
        }
    }
};

// The parameter is an index into weaponDefs(), not a weapon, so def() looks it up each time.
class EveryWeapon : public ::testing::TestWithParam<int> {
protected:
    const WeaponDef& def() { return content::weaponDefs()[static_cast<size_t>(GetParam())]; }
};

TEST_P(EveryWeapon, PlaysByTouch) {
    StageRun run(def());
    ASSERT_NE(run.app.scene().find("ToyInst(Clone)"), nullptr);
    run.fireByTouch(1);
    EXPECT_EQ(run.shots(), 0u) << "nothing fires before it is loaded, racked and unlocked";
    run.loadByTouch();
    EXPECT_FALSE(run.state().magazineOn) << def().key;
    EXPECT_EQ(run.state().bulletNum, run.full()) << def().key;
    run.rackByTouch();
    EXPECT_TRUE(run.state().pump) << def().key;
    run.unlockByTouch();
    EXPECT_FALSE(run.state().LockBoo) << def().key;
    EXPECT_EQ(run.counter(), std::to_string(run.full()));
    run.fireByTouch(run.full());
    EXPECT_EQ(run.state().bulletNum, 0) << def().key;
    EXPECT_EQ(static_cast<int>(run.shots()), run.full()) << def().key;
    EXPECT_EQ(run.counter(), "0");
    run.fireByTouch(1);
    EXPECT_EQ(static_cast<int>(run.shots()), run.full()) << "empty: a dry pull";
    run.loadByTouch();
    // Racked again after running empty, but not unlocked again: the lever is expected to stay as
    // it was, or the next pull would not count.
    run.rackByTouch();
    EXPECT_EQ(run.state().bulletNum, run.full()) << def().key;
    run.fireByTouch(1);
    EXPECT_EQ(run.state().bulletNum, run.full() - 1) << def().key;
    EXPECT_EQ(run.counter(), std::to_string(run.full() - 1));
}

TEST_P(EveryWeapon, PlaysByKeys) {
    StageRun run(def());
    run.loadByKeys();
    EXPECT_EQ(run.state().bulletNum, run.full()) << def().key;
    EXPECT_FALSE(run.state().magazineOn) << def().key;
    run.rackByKeys();
    EXPECT_TRUE(run.state().pump) << def().key;
    run.key(rt::Key::Q);
    EXPECT_FALSE(run.state().LockBoo) << def().key;
    run.fireByKeys(run.full());
    EXPECT_EQ(run.state().bulletNum, 0) << def().key;
    EXPECT_EQ(static_cast<int>(run.shots()), run.full()) << def().key;
    run.loadByKeys();
    // Cylinder, Spell and bottle weapons refill within one loadByKeys; the others need the second
    // call to put the magazine back.
    if (!def().body.cylindar && !def().body.Spell && !def().body.bottle) {
        EXPECT_EQ(run.state().bulletNum, 0) << "R took the magazine out first";
        run.loadByKeys();
    }
    run.rackByKeys();
    run.fireByKeys(1);
    EXPECT_EQ(run.state().bulletNum, run.full() - 1) << def().key;
    run.key(rt::Key::H);
    EXPECT_NE(run.app.scene().find("KeysHelp"), nullptr);
    run.key(rt::Key::H);
    EXPECT_EQ(run.app.scene().find("KeysHelp"), nullptr);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique,
// which binds the catalog's keys too.
std::string weaponName(const ::testing::TestParamInfo<int>& info) {
    return std::string(content::weaponDefs()[static_cast<size_t>(info.param)].key);
}

INSTANTIATE_TEST_SUITE_P(Catalog, EveryWeapon,
                         ::testing::ValuesIn(content::bodyDrivenWeapons()), weaponName);

}  // namespace
