// The bow and the crossbow on the real stage of the real main scene: nocked, drawn and loosed by
// touch in both modes and by the B key, with the adverts every sixth arrow of normal mode.
#include <gtest/gtest.h>

#include <string>

#include "app/harness.h"
#include "content/main/main_scene.h"
#include "content/weapons/stage_opening.h"
#include "content/weapons/weapon_catalog.h"
#include "host/recording_host.h"
#include "platform/null/headless.h"
#include "platform/null/null_audio_device.h"
#include "runtime/anim/animator.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/app.h"
#include "runtime/ui/ui_text.h"
#include "shell/the_game.h"
#include "weapons/bow_script.h"
#include "weapons/toy_inst.h"

namespace {

using weapons::bowScript;

// Opens one bow on the stage and gives the tests its gestures and its readings. Gestures go
// through the harness as screen points, and readings are looked up in the scene on each call
// instead of being kept. The harness is built on the app, so `app` has to stay declared before it.
struct BowRun {
    rt::App app{rt::headlessOptions()};
    host::RecordingHost* host = nullptr;
    app::Harness harness{app};
    int position;

    BowRun(int weaponPosition, bool automatic) : position(weaponPosition) {
        app.prefs().setInt("upaliMGames", 0);
        app.prefs().setInt("FlashUkljucen", 1);
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        // Taken before the move below, which leaves `recording` empty; the app owns the host from
        // then on, and this pointer only reads its counts.
        host = recording.get();
        app.setHost(std::move(recording));
        weapon_test::openStage(app, harness, position, automatic, true);
        // Set through the app's statics once the stage is open, before a test makes its first
        // gesture. The first test then expects exactly one Flash call for one arrow loosed.
        weapons::_toyInst::statics(app).hasCameraPremission = true;
        weapons::_toyInst::statics(app).FlashTurnedOn = 1;
    }

    bowScript& bow() {
        rt::GameObject* weapon = app.scene().resolve(weapons::_toyInst::Instance()->weapon());
        return *weapon->getComponent<bowScript>();
    }
    std::string arrowState() { return app.scene().resolve(bow().arrow)->getComponent<rt::Animator>()->currentStateName(); }
    // Arrows that flew: the arrow's whoosh.
    size_t loosed() {
        // Plays are counted by the name of the clip on the arrow's own source, so the total covers
        // the whole run and never goes back to 0 between arrows.
        const auto* source = app.scene().resolve(bow().arrow)->getComponent<rt::AudioSource>();
        // A cast to a reference throws when the app runs on another audio device, so a wrong
        // set-up fails the test instead of reading as no plays.
        return dynamic_cast<rt::NullAudioDevice&>(app.audio()).countPlays(source->clip->name);
    }
    rt::Vec2 at(const char* name) { return harness.screenPointOf(name).value_or(rt::Vec2(-1, -1)); }
    rt::Vec2 elsewhere() { return harness.pixelsAt(0.5, 0.92); }
    void tapArrow() { harness.tap(at("arrow")); }
    void draw() { harness.press(at("repetir")); }
    // The 1.2 seconds let a shot run to its end: the first test sees "shoot" at 0.1 s and "new"
    // after 1.1 s more.
    void letGo(rt::Vec2 where) {
        harness.release(where);
        harness.advance(1.2);
    }
    void shoot() {
        draw();
        // The point is looked up again after the press, so the release lands where the string
        // shows at that moment.
        letGo(at("repetir"));
    }
    int adverts() { return host->count("Eclipse_Reklame"); }
    std::string counter() { return app.scene().find("BulletsText")->getComponent<rt::UiText>()->text; }
};

// The parameter is a roster position, which goes to the stage as it is, and not an index into the
// definitions.
class EachBow : public ::testing::TestWithParam<int> {};

TEST_P(EachBow, LoosesOnlyANockedArrowAndOnlyOnAReleaseOverTheString) {
    BowRun run(GetParam(), false);
    EXPECT_FALSE(run.bow().loaded);
    EXPECT_EQ(run.counter(), "0");
    EXPECT_EQ(weapons::_toyInst::statics(run.app).BrMetaka, -5);
    EXPECT_FALSE(weapons::_toyInst::statics(run.app).otherBullets);

    run.shoot();
    EXPECT_EQ(run.loosed(), 0u) << "no arrow nocked: the string only twangs";

    run.tapArrow();
    EXPECT_TRUE(run.bow().loaded);
    EXPECT_EQ(run.arrowState(), "arow");
    EXPECT_EQ(run.counter(), "1");
    run.draw();
    run.letGo(run.elsewhere());
    EXPECT_TRUE(run.bow().loaded) << "let go off the string: the arrow stays nocked";
    EXPECT_EQ(run.loosed(), 0u);

    run.draw();
    // Released without letGo(), whose 1.2 s would pass over the short time in which the arrow is
    // in "shoot".
    run.harness.release(run.at("repetir"));
    run.harness.advance(0.1);
    EXPECT_FALSE(run.bow().loaded);
    EXPECT_EQ(run.arrowState(), "shoot");
    EXPECT_EQ(run.loosed(), 1u);
    EXPECT_EQ(run.host->count("Flash"), 1);
    EXPECT_EQ(run.host->count("Vibrate"), 1);
    EXPECT_EQ(run.counter(), "0");
    run.harness.advance(1.1);
    EXPECT_EQ(run.arrowState(), "new") << "a new arrow waits to be nocked";
    run.shoot();
    EXPECT_EQ(run.loosed(), 1u) << "normal mode never nocks by itself";
}

TEST_P(EachBow, TheSixthArrowLoosedInNormalModeAsksForAnAdvert) {
    BowRun run(GetParam(), false);
    for (int arrow = 1; arrow <= 12; ++arrow) {
        run.tapArrow();
        run.shoot();
        run.shoot();  // with none nocked: counts nothing
        EXPECT_EQ(run.loosed(), size_t(arrow));
        // Whole-number division: arrows 1 to 5 expect 0 adverts, 6 to 11 expect 1, and 12 expects
        // 2. If the empty release counted as well, the first advert would already come at arrow 3.
        EXPECT_EQ(run.adverts(), arrow / 6) << "after arrow " << arrow;
    }
}

TEST_P(EachBow, AutomaticModeNocksByItselfAndFiresEveryReleaseWithoutAdverts) {
    BowRun run(GetParam(), true);
    for (int arrow = 1; arrow <= 8; ++arrow) {
        run.shoot();
        EXPECT_EQ(run.loosed(), size_t(arrow));
    }
    EXPECT_EQ(run.adverts(), 0);
    EXPECT_TRUE(run.bow().loaded) << "nocked again for the next release";
    run.draw();
    run.letGo(run.elsewhere());
    EXPECT_EQ(run.loosed(), 8u) << "off the string nothing flies, in this mode too";
}

TEST_P(EachBow, HoldingBDrawsAndLettingGoLoosesOneArrow) {
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "normal");
        // A new run for each mode, so the counts below start from 0 both times.
        BowRun run(GetParam(), automatic);
        run.harness.keyDown(rt::Key::B);
        run.harness.advance(0.3);
        // No tap on the arrow comes before this, so in normal mode too the held key has to nock as
        // well as draw.
        EXPECT_TRUE(run.bow().loaded);
        EXPECT_EQ(run.loosed(), 0u);
        run.harness.keyUp(rt::Key::B);
        run.harness.advance(1.2);
        EXPECT_EQ(run.loosed(), 1u);
        run.harness.key(rt::Key::B);
        run.harness.advance(1.2);
        EXPECT_EQ(run.loosed(), 2u);
    }
}

TEST_P(EachBow, AnArrowNockedWhileTheLastOneFliesStaysOnTheString) {
    BowRun run(GetParam(), false);
    run.tapArrow();
    run.draw();
    run.harness.release(run.at("repetir"));
    // 0.4 s falls within the 1.2 s that a loosed arrow takes to come back as "new". The tap nocks
    // during that time, and by 1.4 s the end of the earlier shot must not have put the new arrow
    // back to "new".
    run.harness.advance(0.4);
    run.tapArrow();
    run.harness.advance(1.0);
    EXPECT_TRUE(run.bow().loaded);
    EXPECT_EQ(run.arrowState(), "arow");
}

std::string bowName(const ::testing::TestParamInfo<int>& info) {
    // The lookup gives null for a position without a weapon, so the values listed below must be
    // positions of real ones. The key becomes part of the test's name, where gtest takes only
    // letters, digits and underscores.
    return std::string(content::weaponDefAt(info.param)->key);
}

INSTANTIATE_TEST_SUITE_P(Bows, EachBow, ::testing::Values(11, 21), bowName);

}  // namespace
