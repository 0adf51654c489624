/*
 * Plays a toy weapon through GunFixture, by taps, by key messages and by direct calls on
 * BodyControl, and checks the shared state, the animator states, the sounds and the host calls
 * that follow. A shot needs a bullet, the magazine in, the safety off and the slide racked; the
 * other tests build on that to follow reloads, adverts, tints and recoil. Setup passed to the
 * fixture is the weapon's configuration and comes before its start, while state changed later acts
 * on a running weapon. Most tests first advance one second to get past the opening slide cycle.
 */
#include "weapons/body_control.h"

#include <gtest/gtest.h>

#include "gun_fixture.h"
#include "shell/the_game.h"
#include "weapons/shake.h"
#include "weapons/toy_inst.h"

namespace {

using gun_test::GunFixture;
using weapons::BodyControl;

struct ShotCase {
    const char* what;
    int bullets;
    // Goes into state.magazineOn, which reads the other way round from its name: true means the
    // magazine is out.
    bool magazineOut;
    // Goes into LockBoo, where true blocks the trigger.
    bool safetyOn;
    bool racked;
    bool fires;
};

// Adds nothing to the base; it ties the table of cases to the test below.
class ShotConditions : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ShotConditions, OnlyALoadedRackedUnlockedWeaponFires) {
    const ShotCase c = GetParam();
    GunFixture f;
    // The opening cycle moves the slide forward after 0.6 s, so the state is written once that is
    // over.
    f.harness.advance(1);
    auto& s = f.state();
    // The state is set directly, which allows mixes that taps would not give, such as five bullets
    // with the magazine out.
    s.bulletNum = c.bullets;
    s.magazineOn = c.magazineOut;
    s.LockBoo = c.safetyOn;
    s.pump = c.racked;
    f.tap("trigger");
    // A tap is a press and a release, so the trigger ends in "Stop" whether or not the pull fired.
    EXPECT_EQ(f.stateOf("trigger"), "Stop") << c.what;
    EXPECT_EQ(s.bulletNum, c.fires ? c.bullets - 1 : c.bullets) << c.what;
    EXPECT_EQ(f.shots(), c.fires ? 1 : 0) << c.what;
    // Checked right after the pull, while the recoil of a real shot is still running.
    EXPECT_EQ(f.body->recoilOn, c.fires) << c.what;
    // A pull that cannot fire twitches the body toward its dry-fire target instead.
    EXPECT_EQ(f.scene().resolve(f.shaker->target) == &f.object("targetdry"), !c.fires) << c.what;
}

// The first two rows must fire, the second taking the count from 1 to 0. The next four each break
// one condition alone, so a dropped check cannot hide behind another.
INSTANTIATE_TEST_SUITE_P(Table, ShotConditions,
                         ::testing::Values(ShotCase{"ready", 5, false, false, true, true},
                                           ShotCase{"last bullet", 1, false, false, true, true},
                                           ShotCase{"empty", 0, false, false, true, false},
                                           ShotCase{"magazine out", 5, true, false, true, false},
                                           ShotCase{"safety on", 5, false, true, true, false},
                                           ShotCase{"not racked", 5, false, false, false, false},
                                           ShotCase{"all wrong", 0, true, true, false, false}));

TEST(BodyControl, StartsWithTheMagazineOutEmptyAndTheSafetyOn) {
    GunFixture f([](GunFixture& g) { g.body->bulletFullNum = 12; });
    EXPECT_TRUE(f.state().magazineOn);
    EXPECT_TRUE(f.state().LockBoo);
    EXPECT_FALSE(f.state().pump);
    EXPECT_EQ(f.state().bulletNum, 0);
    EXPECT_FALSE(f.scene().resolve(f.body->_laserBm)->activeSelf());
    // The opening slide cycle: back at once, forward 0.6 s later.
    f.harness.advance(0.1);
    // At 0.1 s the slide is back; the next check, at 0.7 s, lies just past its return at 0.6 s.
    EXPECT_EQ(f.stateOf("recoil"), "Start");
    f.harness.advance(0.6);
    EXPECT_EQ(f.stateOf("recoil"), "Stop");
}

TEST(BodyControl, TheMagazineRoundTrip) {
    GunFixture f([](GunFixture& g) { g.body->bulletFullNum = 12; });
    f.harness.advance(1);
    // The weapon starts with the magazine out, so the first tap puts it in and loads all 12
    // bullets; the button is visible while it is in.
    f.tap("button");
    EXPECT_FALSE(f.state().magazineOn);
    EXPECT_EQ(f.state().bulletNum, 12);
    EXPECT_EQ(f.stateOf("magazine"), "iddle");
    EXPECT_EQ(f.object("button").getComponent<rt::SpriteRenderer>()->color.a, 1);
    // Racked by hand so that the second tap has something to clear: taking the magazine out
    // empties the weapon and undoes the racking.
    f.state().pump = true;
    f.tap("button");
    EXPECT_TRUE(f.state().magazineOn);
    EXPECT_EQ(f.state().bulletNum, 0);
    EXPECT_FALSE(f.state().pump);
    EXPECT_EQ(f.stateOf("magazine"), "Start");
    EXPECT_EQ(f.object("button").getComponent<rt::SpriteRenderer>()->color.a, 0);
}

TEST(BodyControl, AnAdvertComesAfterTwoMagazinesOfShots) {
    // Two magazines of 10 make 20 the limit, and 19 shows that one shot fewer is not enough.
    for (const int shots : {19, 20}) {
        GunFixture f([](GunFixture& g) { g.body->bulletFullNum = 10; });
        f.harness.advance(1);
        f.body->brIspMetaka = shots;
        f.body->Magazine();  // in
        f.body->Magazine();  // out: the check
        const bool asked = shots >= 20;
        EXPECT_EQ(f.host->count("callFlurry_single", "SARZER REKLAMA POZVANA"), asked ? 1 : 0) << shots;
        EXPECT_EQ(f.host->count("reklama_Home_NoAdmob"), asked ? 1 : 0) << shots;
        // The counter starts again from 0 once the advert is asked for; otherwise it is kept for
        // the next time the magazine comes out.
        EXPECT_EQ(f.body->brIspMetaka, asked ? 0 : shots) << shots;
    }
}

TEST(BodyControl, ShotsCountAcrossMagazinesTowardTheAdvert) {
    GunFixture f([](GunFixture& g) {
        g.body->bulletFullNum = 10;
        g.body->fireRate = 0.1f;
    });
    f.harness.advance(1);
    f.ready();
    auto fire = [&](int shots) {
        for (int i = 0; i < shots; ++i) {
            f.tap("trigger");
            // As long as fireRate, so each shot's recoil is over before the next pull; a pull
            // during the recoil would be held back.
            f.harness.advance(0.1);
        }
    };
    auto adverts = [&] { return f.host->count("callFlurry_single", "SARZER REKLAMA POZVANA"); };
    auto reload = [&] {
        f.tap("button");  // out: the check
        f.tap("button");  // in
        // Taking the magazine out cleared the racking, and without it the next pulls would not
        // fire.
        f.state().pump = true;
    };
    // The checks come at 10 and at 19 shots without an advert, and the twentieth shot brings it at
    // the next removal. The count therefore runs on across reloads.
    fire(10);
    reload();
    fire(9);
    reload();
    EXPECT_EQ(adverts(), 0) << "19 shots";
    fire(1);
    f.tap("button");
    EXPECT_EQ(adverts(), 1) << "20 shots";
    EXPECT_EQ(f.host->count("reklama_Home_NoAdmob"), 1);
    EXPECT_EQ(f.shots(), 20);
}

TEST(BodyControl, ARevolverKeepsItsCountWhenTheCylinderOpensAndLoadsFromMetakLoad) {
    GunFixture f([](GunFixture& g) {
        // A cylinder weapon begins loaded, with 6 here, and opening it keeps the bullets instead
        // of setting the count to 0 as a magazine does.
        g.body->cylindar = true;
        g.body->bulletFullNum = 6;
        g.body->pumpa = true;
    });
    EXPECT_EQ(f.state().bulletNum, 6);
    f.harness.advance(1);
    f.ready();
    f.tap("trigger");
    f.harness.advance(0.3);
    f.tap("trigger");
    f.harness.advance(0.3);
    // Two shots from six. Opening and closing must leave these 4, so only MetakLoad with the
    // cylinder open refills to 6.
    EXPECT_EQ(f.state().bulletNum, 4);
    f.tap("button");  // open
    EXPECT_TRUE(f.state().magazineOn);
    EXPECT_EQ(f.state().bulletNum, 4);
    f.tap("button");  // closed, still four
    EXPECT_EQ(f.state().bulletNum, 4);
    f.tap("MetakLoad");
    EXPECT_EQ(f.state().bulletNum, 4) << "loading needs the cylinder open";
    f.tap("button");
    f.tap("MetakLoad");
    EXPECT_EQ(f.state().bulletNum, 6);
    EXPECT_EQ(f.stateOf("MetakLoad"), "spriteOff");
    EXPECT_EQ(f.audio().countPlays("magOut") + f.audio().countPlays("magIn") > 0, true);
}

TEST(BodyControl, AnEjectedMagazineShowsItsBulletsAgainLater) {
    GunFixture f;
    f.harness.advance(1);
    // Hidden by hand, as if they had been fired, so their return can be seen.
    for (auto id : f.body->magBullets) f.scene().resolve(id)->getComponent<rt::SpriteRenderer>()->setEnabled(false);
    f.body->Magazine();  // in
    f.body->Magazine();  // out
    auto shown = [&] { return f.scene().resolve(f.body->magBullets[0])->getComponent<rt::SpriteRenderer>()->enabled(); };
    // The bullets come back between 0.6 s and 0.75 s after the ejection, so the player does not
    // see them refill at once.
    f.harness.advance(0.6);
    EXPECT_FALSE(shown());
    f.harness.advance(0.15);
    EXPECT_TRUE(shown());
}

TEST(BodyControl, SevenClearBulletsGoFromTheLastToTheFirst) {
    GunFixture f([](GunFixture& g) {
        g.body->TranspBull = true;
        g.body->bulletFullNum = 7;
        g.body->fireRate = 0.1f;
    });
    f.harness.advance(1);
    f.ready();
    auto hidden = [&](int n) {
        return !f.object(("bulletGO" + std::to_string(n)).c_str()).getComponent<rt::SpriteRenderer>()->enabled();
    };
    for (int shot = 1; shot <= 7; ++shot) {
        f.tap("trigger");
        // Shot 1 hides bulletGO7 and shot 7 hides bulletGO1. The next one down must still be
        // visible, a check left out at 1 because there is no bulletGO0.
        const int gone = 8 - shot;
        EXPECT_TRUE(hidden(gone)) << "shot " << shot;
        if (gone > 1) { EXPECT_FALSE(hidden(gone - 1)) << "shot " << shot; }
        f.harness.advance(0.1);
    }
    EXPECT_EQ(f.state().bulletNum, 0);
}

TEST(BodyControl, TheSpellReddensWithEachShotAndARefillRestoresIt) {
    GunFixture f([](GunFixture& g) {
        g.body->Spell = true;
        g.body->pumpa = true;
        g.body->bulletFullNum = 8;
        g.body->_laserBm = {};  // the beam would take the tint's number for its alpha
    });
    f.harness.advance(1);
    EXPECT_FALSE(f.state().magazineOn) << "spell weapons count as loaded after the opening";
    EXPECT_EQ(f.state().bulletNum, 0);
    f.tap("button");  // the refill
    EXPECT_EQ(f.state().bulletNum, 8);
    f.harness.advance(1.1);
    EXPECT_FALSE(f.state().magazineOn);
    // The safety is on from the start, and this turns it off so that the trigger can fire.
    f.body->LockRotate();
    for (int i = 0; i < 3; ++i) {
        f.tap("trigger");
        f.harness.advance(0.3);
    }
    EXPECT_EQ(f.state().bulletNum, 5);
    // Each shot takes 0.1 from green and blue: three shots leave 1 - 0.3 = 0.7, with red and alpha
    // untouched. The tolerance covers the rounding of repeated float steps.
    const rt::Color tint = f.object("magazine").getComponent<rt::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(tint.r, 1);
    EXPECT_NEAR(tint.g, 0.7f, 1e-5f);
    EXPECT_NEAR(tint.b, 0.7f, 1e-5f);
    EXPECT_FLOAT_EQ(tint.a, 1);
    f.tap("button");
    f.harness.advance(0.6);
    EXPECT_EQ(f.object("magazine").getComponent<rt::SpriteRenderer>()->color, rt::Color::white());
    // The running tint value must return to 1 along with the sprite, or the next shot would go on
    // from the old red.
    EXPECT_EQ(f.body->colorR, 1);
}

TEST(BodyControl, TheBottleFadesAndRefills) {
    GunFixture f([](GunFixture& g) {
        g.body->bottle = true;
        g.body->pumpa = true;
        g.body->bulletFullNum = 5;
        // The fixture's relPanel and stock objects serve as the bottle's parts; the fading is read
        // from relPanel's sprite.
        g.body->JSc = g.object("relPanel").id();
        g.body->canister = g.object("stock").id();
    });
    f.harness.advance(1);
    f.body->Button();
    f.harness.advance(1.2);
    EXPECT_EQ(f.state().bulletNum, 5);
    EXPECT_FALSE(f.state().magazineOn);
    f.body->LockRotate();
    f.tap("trigger");
    f.harness.advance(0.3);
    f.tap("trigger");
    f.harness.advance(0.3);
    // Two shots at 0.1 each bring the alpha from 1 to 0.8, and the refill below restores both the
    // sprite and the stored value.
    EXPECT_NEAR(f.object("relPanel").getComponent<rt::SpriteRenderer>()->color.a, 0.8f, 1e-5f);
    f.body->Button();
    f.harness.advance(1.2);
    EXPECT_EQ(f.object("relPanel").getComponent<rt::SpriteRenderer>()->color, rt::Color::white());
    EXPECT_EQ(f.body->colorRe, 1);
}

TEST(BodyControl, ASecondPullDuringTheRecoilFiresWhenTheRecoilEnds) {
    GunFixture f([](GunFixture& g) {
        g.body->bulletFullNum = 10;
        g.body->fireRate = 0.4f;  // the recoil returns after 0.2 s
    });
    f.harness.advance(1);
    f.ready();
    f.tap("trigger");
    EXPECT_EQ(f.state().bulletNum, 9);
    // The early pull is kept, not lost: it cuts the recoil short now, and its shot follows when
    // the first shot's 0.2 s are up. At 0.1 s the count is still 9, at 0.25 s it is 8.
    f.tap("trigger");  // 2 frames in: the recoil comes back at once, no shot
    EXPECT_EQ(f.state().bulletNum, 9);
    EXPECT_FALSE(f.body->recoilOn);
    EXPECT_EQ(f.audio().countPlays("recoil"), 1u);
    f.harness.advance(0.1);
    EXPECT_EQ(f.state().bulletNum, 9) << "not at once";
    f.harness.advance(0.15);
    EXPECT_EQ(f.state().bulletNum, 8) << "at the end of the first shot's recoil";
    EXPECT_EQ(f.shots(), 2);
}

TEST(BodyControl, ShotTakesNeverRepeatBackToBack) {
    GunFixture f([](GunFixture& g) {
        // More bullets than the 40 shots, so no reload interrupts the run.
        g.body->bulletFullNum = 60;
        g.body->fireRate = 0.05f;
    });
    f.harness.advance(1);
    f.ready();
    // Drops what was played during the start and loading, leaving the shots to be counted.
    f.audio().clearPlays();
    for (int i = 0; i < 40; ++i) {
        f.tap("trigger");
        f.harness.advance(0.05);
    }
    std::vector<std::string> takes;
    for (const auto& play : f.audio().plays())
        if (play.clipName.rfind("shot", 0) == 0) takes.emplace_back(play.clipName);
    ASSERT_EQ(takes.size(), 40u);
    for (size_t i = 1; i < takes.size(); ++i) EXPECT_NE(takes[i], takes[i - 1]) << i;
    // All three takes must occur, since switching between just two would also never repeat.
    for (const char* take : {"shotA", "shotB", "shotC"}) EXPECT_NE(std::count(takes.begin(), takes.end(), take), 0);
}

TEST(BodyControl, FlashAndVibrationFollowTheirSwitches) {
    GunFixture f;
    f.harness.advance(1);
    f.ready();
    // Enough for both shots: one with the switches off, then one with them on.
    f.state().bulletNum = 5;
    f.tap("trigger");
    f.harness.advance(0.3);
    EXPECT_EQ(f.host->count("Flash"), 0);
    EXPECT_EQ(f.host->count("Vibrate"), 0);
    // The two switches live in the statics of other classes, and the weapon must read them at the
    // moment of the shot, not just at its start.
    weapons::_toyInst::statics(f.app).FlashTurnedOn = 1;
    shell::_TheGame::statics(f.app).vibrateB = true;
    f.tap("trigger");
    EXPECT_EQ(f.host->count("Flash", ""), 1);
    EXPECT_EQ(f.host->count("Vibrate", ""), 1);
}

TEST(BodyControl, TheStockTheSafetyAndTheLaser) {
    GunFixture f([](GunFixture& g) { g.body->hasStock = true; });
    f.harness.advance(1);
    f.tap("stock");
    EXPECT_TRUE(f.body->stockBool);
    EXPECT_EQ(f.stateOf("stock"), "stockOn");
    // The second tap folds the stock back, and the sound plays in both directions, hence the count
    // of 2.
    f.tap("stock");
    EXPECT_EQ(f.stateOf("stock"), "stockOff");
    EXPECT_EQ(f.audio().countPlays("stock"), 2u);
    f.body->LockRotate();
    EXPECT_FALSE(f.state().LockBoo);
    EXPECT_EQ(f.stateOf("rotate"), "UnLock");
    f.ready();
    f.state().bulletNum = 3;
    f.tap("trigger");
    rt::GameObject* beam = f.scene().resolve(f.body->_laserBm);
    EXPECT_TRUE(beam->activeSelf());
    f.harness.advance(0.5);
    EXPECT_FALSE(beam->activeSelf()) << "the beam flashes and goes";
}

TEST(BodyControl, KeysDoWhatTheTouchesDo) {
    GunFixture f;
    f.harness.advance(1);
    f.root->broadcastMessage("KeyMagazine");
    EXPECT_FALSE(f.state().magazineOn);
    f.root->broadcastMessage("KeyRack");
    // Racking by key takes effect after a short delay, so pump is read 0.4 s later.
    f.harness.advance(0.4);
    EXPECT_TRUE(f.state().pump);
    f.root->broadcastMessage("KeySafety");
    EXPECT_FALSE(f.state().LockBoo);
    // Press and release come as separate messages here, which lets the held state "Start" be seen;
    // a tap would already be back at "Stop". The shot falls on the press.
    f.root->broadcastMessage("PullTrigger");
    EXPECT_EQ(f.stateOf("trigger"), "Start");
    EXPECT_EQ(f.state().bulletNum, 9);
    f.root->broadcastMessage("ReleaseTrigger");
    EXPECT_EQ(f.stateOf("trigger"), "Stop");
    EXPECT_EQ(f.audio().countPlays("trigger"), 1u);
}

}  // namespace
