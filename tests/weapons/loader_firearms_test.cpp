// The four-shot gun (control), the break-open single shot (control2) and the drum gun
// (control6) on their real weapons: what a pull needs, the cut shot, the adverts' counts, the
// drum and its safety, automatic mode's pull past empty and the refills.
#include <gtest/gtest.h>

#include "content/weapons/weapon_catalog.h"
#include "firearm_rig.h"
#include "weapons/control.h"
#include "weapons/control2.h"
#include "weapons/control6.h"
#include "weapons/spusti_cyl.h"

namespace {

using firearm_test::FirearmRig;
using weapons::control;
using weapons::control2;
using weapons::control6;

// Positions in the weapon catalog. The double barrel runs on the same controller as the single
// shot, and the drum shotgun on the same one as the drum gun. weaponAt() dereferences the lookup,
// so each must exist there.
constexpr int singleShot = 8, quickLoaderGun = 9, drumGun = 10, doubleBarrel = 17, drumShotgun = 20;

const content::WeaponDef& weaponAt(int position) { return *content::weaponDefAt(position); }

// The 0.6 s after each touch lets one shot play out before the next, including the four-shot gun's
// automatic shot, which leaves at 0.4 s. Tests about what happens during a shot tap the trigger
// themselves.
void pull(FirearmRig& r, int times = 1) {
    for (int i = 0; i < times; ++i) {
        r.tap("okidac");
        r.harness.advance(0.6);
    }
}

// --- control ------------------------------------------------------------------------------------

// Down, four from the quick loader, up.
void loadFour(FirearmRig& r) {
    // Touching the magazine flips it, so this expects it up and empty: from a lowered one the
    // first touch would raise it and the loader would do nothing. The slide is left uncycled,
    // which the callers deal with.
    r.tap("magacin");
    r.harness.advance(0.1);
    r.tap("moon");
    r.harness.advance(1.1);
    r.tap("magacin");
    r.harness.advance(0.2);
}

TEST(control, FiresOnlyOnceTheSlideWasCycledSinceTheMagazineWentDown) {
    FirearmRig r(weaponAt(quickLoaderGun));
    EXPECT_FALSE(weapons::_toyInst::statics(r.app).otherBullets);
    loadFour(r);
    auto& gun = r.gun<control>();
    ASSERT_EQ(gun.brojMetaka, 4);
    for (const char* sprite : {"metakD1", "metakD2", "metakD3", "metakD4"}) EXPECT_TRUE(r.shows(sprite)) << sprite;
    // The round isn't lost by this pull: the four pulls after the cycling still bang four times.
    pull(r);
    EXPECT_EQ(r.shots(), 0u) << "not cycled";
    EXPECT_EQ(r.stateOf("okidac"), "trigStopanim");
    r.tap("repetir");
    r.harness.advance(0.3);
    // One cycling serves the whole magazine, taking it from 4 to 0.
    pull(r, 4);
    EXPECT_EQ(r.shots(), 4u);
    EXPECT_EQ(gun.brojMetaka, 0);
    EXPECT_FALSE(r.shows("metakD1"));
    EXPECT_EQ(r.published(), 0);
    pull(r);
    EXPECT_EQ(r.shots(), 4u) << "the fifth pull only plays the trigger";
    EXPECT_EQ(r.stateOf("okidac"), "trigStopanim");
}

TEST(control, TheAdvertWaitsForTheMagazineToGoDownAfterEightShots) {
    FirearmRig r(weaponAt(quickLoaderGun));
    // Two magazines of four make the eight shots. The slide is cycled inside the loop because
    // lowering the magazine to load it undoes the last cycling.
    for (int magazine = 0; magazine < 2; ++magazine) {
        loadFour(r);
        r.tap("repetir");
        r.harness.advance(0.3);
        pull(r, 4);
    }
    EXPECT_EQ(r.gun<control>().countreklama, 8);
    EXPECT_EQ(r.calls("Eclipse_Reklame"), 0) << "not at the eighth shot itself";
    // This touch lowers the magazine, and that is what makes the call and clears the count.
    r.tap("magacin");
    EXPECT_EQ(r.calls("Eclipse_Reklame"), 1);
    EXPECT_EQ(r.gun<control>().countreklama, 0);
    // Up and down once more: a second lowering with the count at zero must not ask again.
    r.tap("magacin");
    r.tap("magacin");
    EXPECT_EQ(r.calls("Eclipse_Reklame"), 1) << "the count restarted";
}

TEST(control, ASecondPullWithinATenthOfASecondCutsTheFirstShotBeforeItsBang) {
    FirearmRig r(weaponAt(quickLoaderGun));
    loadFour(r);
    r.tap("repetir");
    r.harness.advance(0.3);
    // The round leaves the count at the pull but the bang comes later, so the second pull can
    // replace a bang still waiting. Hence 4 rounds become 2 while only one shot is heard.
    r.tap("okidac");
    r.tap("okidac");  // two frames later
    r.harness.advance(0.6);
    EXPECT_EQ(r.gun<control>().brojMetaka, 2) << "both rounds are gone";
    EXPECT_EQ(r.shots(), 1u) << "but only the second one banged";
}

TEST(control, LoadersWorkOnlyOnADroppedMagazineAndTheQuickOneOnlyWhenEmpty) {
    FirearmRig r(weaponAt(quickLoaderGun));
    auto& gun = r.gun<control>();
    // A fresh gun has its magazine up. The long wait after both touches would let a late round
    // arrive and be noticed.
    r.tap("metak");
    r.tap("moon");
    r.harness.advance(1.2);
    EXPECT_EQ(gun.brojMetaka, 0) << "the magazine is up";
    // The magazine stays down from here to the end, so only the number of rounds decides what the
    // loaders do.
    r.tap("magacin");
    r.tap("metak");
    r.harness.advance(0.8);
    EXPECT_EQ(gun.brojMetaka, 1);
    EXPECT_TRUE(r.shows("metakD1"));
    EXPECT_FALSE(r.shows("metakD2"));
    r.tap("moon");
    r.harness.advance(1.2);
    EXPECT_EQ(gun.brojMetaka, 1) << "the quick loader wants an empty magazine";
    // Four touches on top of the one round would make five; the count has to stop at 4.
    for (int i = 0; i < 4; ++i) {
        r.tap("metak");
        r.harness.advance(0.8);
    }
    EXPECT_EQ(gun.brojMetaka, 4) << "no fifth round";
}

TEST(control, AutomaticModeFiresWithoutTheSlideAndTheShotLeavesLater) {
    FirearmRig r(weaponAt(quickLoaderGun), true);
    loadFour(r);
    r.tap("okidac");
    // Two checks straddle the 0.4 s delay: about 0.2 s after the touch the count is still 4, and
    // about 0.6 s after it is 3.
    r.harness.advance(0.2);
    EXPECT_EQ(r.gun<control>().brojMetaka, 4) << "the round goes at 0.4 s";
    r.harness.advance(0.4);
    EXPECT_EQ(r.gun<control>().brojMetaka, 3);
    EXPECT_EQ(r.shots(), 1u);
    // The host counts from the start of the rig, so this also shows that loading caused no
    // vibration.
    EXPECT_EQ(r.calls("Vibrate"), 1);
    EXPECT_EQ(r.calls("Flash"), 1);
}

// --- control2 -----------------------------------------------------------------------------------

struct Openings {
    const char* what;
    bool automatic;
    const char* by;  // the barrel or the latch
    // Full open-and-close rounds, not touches. In normal mode the adverts expected are this number
    // divided by seven, rounded down: 13 gives 1 and 14 gives 2. Automatic mode expects none.
    int openings;
    int adverts;
};

class BreakOpenAdverts : public ::testing::TestWithParam<Openings> {};

TEST_P(BreakOpenAdverts, EverySeventhOpeningInNormalModeAsksForOne) {
    const Openings o = GetParam();
    FirearmRig r(weaponAt(singleShot), o.automatic);
    // Each opening is a touch that opens and one that closes again.
    for (int i = 0; i < o.openings; ++i) {
        // The same part opens and closes, so the latch row also shows that the latch works both
        // ways.
        r.tap(o.by);
        r.harness.advance(0.2);
        r.tap(o.by);
        r.harness.advance(0.2);
    }
    EXPECT_EQ(r.calls("Eclipse_Reklame"), o.adverts) << o.what;
}

INSTANTIATE_TEST_SUITE_P(Table, BreakOpenAdverts,
                         ::testing::Values(Openings{"six", false, "magacin", 6, 0}, Openings{"seven", false, "magacin", 7, 1},
                                           Openings{"thirteen", false, "magacin", 13, 1},
                                           Openings{"fourteen", false, "magacin", 14, 2},
                                           Openings{"by the latch", false, "kocnica", 7, 1},
                                           Openings{"automatic", true, "magacin", 14, 0}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "by the latch" becomes "by_the_latch".
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

TEST(control2, OpenLoadCloseFireAndEveryShotEmptiesIt) {
    // The same steps run on both weapons, since the double barrel too holds a single round under
    // this controller.
    for (int position : {singleShot, doubleBarrel}) {
        FirearmRig r(weaponAt(position));
        auto& gun = r.gun<control2>();
        pull(r);
        EXPECT_EQ(r.shots(), 0u) << "empty";
        // The round is touched while the barrel is closed, and the wait gives it time to go in if
        // it wrongly would.
        r.tap("metak");
        r.harness.advance(0.6);
        EXPECT_EQ(gun.brojMetaka, 0) << "closed: nothing goes in";
        r.tap("magacin");
        // "left" is the open barrel and "right" the closed one.
        EXPECT_EQ(r.stateOf("magacin"), "left");
        r.tap("metak");
        r.harness.advance(0.6);
        EXPECT_EQ(gun.brojMetaka, 1);
        EXPECT_EQ(r.published(), 1);
        // A pull on the open gun must also keep its round, as the same round is fired once the
        // barrel is closed.
        pull(r);
        EXPECT_EQ(r.shots(), 0u) << "open";
        r.tap("magacin");
        EXPECT_EQ(r.stateOf("magacin"), "right");
        pull(r);
        EXPECT_EQ(r.shots(), 1u);
        EXPECT_EQ(gun.brojMetaka, 0);
        pull(r);
        EXPECT_EQ(r.shots(), 1u) << "one round, one shot";
    }
}

TEST(control2, AutomaticModeFiresEveryPullWhileClosedAndCyclesTheBarrel) {
    FirearmRig r(weaponAt(singleShot), true);
    // Nothing has been loaded: in automatic mode the closed gun fires without a round, which is
    // why the published count is still 0 at the end.
    r.tap("okidac");
    r.harness.advance(0.15);
    EXPECT_EQ(r.stateOf("magacin"), "left") << "the barrel flicks open";
    r.harness.advance(0.1);
    EXPECT_EQ(r.stateOf("magacin"), "right");
    // Lets the first shot finish before the next pulls. With the single touch above, the two pulls
    // make the three shots expected.
    r.harness.advance(0.4);
    pull(r, 2);
    EXPECT_EQ(r.shots(), 3u);
    EXPECT_EQ(r.published(), 0);
    EXPECT_EQ(r.calls("Vibrate"), 3);
}

// --- control6 -----------------------------------------------------------------------------------

// Full, the drum raised and the safety off.
void raiseAndUnlock(FirearmRig& r) {
    // For a fresh rig only: the wait covers the first fill, and the touches rely on the drum
    // starting lowered and the safety starting on. The slide stays uncycled, which matters in
    // normal mode.
    r.harness.advance(1.1);
    r.tap("ReleaseButt");
    r.harness.advance(0.6);
    r.tap("kocnica");
    r.harness.advance(0.1);
}

// Each row in the table sets just one of raise and unlock, so a blocked shot can be put down to
// the other one alone.
struct DrumCase {
    const char* what;
    bool automatic;
    bool raise;
    bool unlock;
};

class DrumBlocks : public ::testing::TestWithParam<DrumCase> {};

TEST_P(DrumBlocks, ALoweredDrumOrTheSafetyOnOnlyTwitchesTheGun) {
    const DrumCase c = GetParam();
    FirearmRig r(weaponAt(drumGun), c.automatic);
    r.harness.advance(1.1);
    if (c.raise) {
        r.tap("ReleaseButt");
        r.harness.advance(0.6);
    }
    if (c.unlock) r.tap("kocnica");
    // Cycling the slide first rules it out as the reason for the missing shot in normal mode.
    r.tap("repetir");
    r.harness.advance(0.4);
    r.tap("okidac");
    // Read straight after the touch, while the twitch is still playing; the wait below then gives
    // a wrong shot time to happen.
    EXPECT_EQ(r.stateOf("gun"), "shakeEmpty") << c.what;
    r.harness.advance(0.5);
    EXPECT_EQ(control6::statics(r.app).brojMetaka, 10) << c.what;
    EXPECT_EQ(r.shots(), 0u) << c.what;
}

// These labels contain no spaces, so they serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(Table, DrumBlocks,
                         ::testing::Values(DrumCase{"lowered", false, false, true}, DrumCase{"locked", false, true, false},
                                           DrumCase{"lowered_auto", true, false, true},
                                           DrumCase{"locked_auto", true, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(control6, StartsFullRoundByRoundWithTheSafetyOn) {
    FirearmRig r(weaponAt(drumGun));
    EXPECT_EQ(control6::statics(r.app).brojMetaka, 0);
    // Two looks at one fill: at 0.45 s the first round is in and the tenth isn't, and by about
    // 1.05 s all ten are.
    r.harness.advance(0.45);
    EXPECT_TRUE(r.shows("metak1"));
    EXPECT_FALSE(r.shows("metak10")) << "still filling";
    r.harness.advance(0.6);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(r.shows("metak" + std::to_string(i))) << i;
    EXPECT_EQ(control6::statics(r.app).brojMetaka, 10);
    EXPECT_TRUE(r.gun<control6>().zakljucano);
    EXPECT_FALSE(r.shows("shootSprite"));
}

TEST(control6, ElevenAutomaticPullsTakeTheCountToMinusOneWithoutAnEleventhShot) {
    FirearmRig r(weaponAt(drumShotgun), true);
    raiseAndUnlock(r);
    for (int shot = 1; shot <= 10; ++shot) {
        // A bare touch instead of pull(), because the muzzle sprite has to be caught two frames
        // later, before it goes out.
        r.tap("okidac");
        r.harness.frames(2);
        EXPECT_TRUE(r.shows("shootSprite")) << "shot " << shot;
        // Rounds vanish from the highest number down: shot 1 hides metak10 and shot 10 hides
        // metak1.
        EXPECT_FALSE(r.shows("metak" + std::to_string(11 - shot))) << "shot " << shot;
        r.harness.advance(0.5);
        EXPECT_FALSE(r.shows("shootSprite"));
    }
    EXPECT_EQ(r.shots(), 10u);
    r.tap("okidac");
    r.harness.advance(0.5);
    // An automatic pull takes one off even at zero, so 10 less 11 pulls gives -1. Code that reads
    // this count has to cope with a negative value.
    EXPECT_EQ(control6::statics(r.app).brojMetaka, -1);
    EXPECT_EQ(r.shots(), 10u);
    EXPECT_EQ(r.calls("Vibrate"), 11 + 1) << "each pull and the first fill";
    // The empty eleventh pull still flashes and vibrates; only the bang is missing.
    EXPECT_EQ(r.calls("Flash"), 11);
    EXPECT_EQ(r.published(), -1) << "the stage shows the drum's own count in automatic mode too";
}

TEST(control6, NormalModeWantsTheSlideAndTheLastRoundUnCyclesIt) {
    FirearmRig r(weaponAt(drumGun));
    raiseAndUnlock(r);
    // The drum is full, raised and unlocked here, so the uncycled slide is the only thing holding
    // the shot back.
    pull(r);
    EXPECT_EQ(r.shots(), 0u);
    EXPECT_EQ(r.stateOf("gun"), "shakeEmpty");
    r.tap("repetir");
    r.harness.advance(0.4);
    // One cycling lasts all ten rounds, and firing the last one clears the flag.
    pull(r, 10);
    EXPECT_EQ(r.shots(), 10u);
    EXPECT_FALSE(r.gun<control6>().repetirBool);
    // On an empty drum the slide's touch must leave the flag down, or the gun would seem ready
    // with nothing in it.
    r.tap("repetir");
    r.harness.advance(0.4);
    EXPECT_FALSE(r.gun<control6>().repetirBool) << "nothing left to cycle";
    pull(r);
    EXPECT_EQ(r.shots(), 10u);
}

TEST(control6, TheLoaderRefillsOnlyAShortDrumAndAsksForTheAdvertAfterThirtyShots) {
    FirearmRig r(weaponAt(drumGun), true);
    raiseAndUnlock(r);
    // The loader's sound may have played during the first fill, so its count so far is kept and
    // taken off in loads(). The clip's name comes from the weapon's definition, as the audio
    // device counts plays by name.
    const size_t loaderSounds = dynamic_cast<rt::NullAudioDevice&>(r.app.audio()).countPlays(
        weaponAt(drumGun).part("metak")->sound.make(weaponAt(drumGun).part("metak")->sound.variation)->name);
    auto loads = [&] {
        return dynamic_cast<rt::NullAudioDevice&>(r.app.audio())
                   .countPlays(weaponAt(drumGun).part("metak")->sound.make(weaponAt(drumGun).part("metak")->sound.variation)->name) -
               loaderSounds;
    };
    r.tap("metak");
    r.harness.advance(1.1);
    EXPECT_EQ(loads(), 0u) << "full";
    EXPECT_EQ(r.stateOf("metak"), "rest");
    // Three shots bring 10 down to 7, which makes the drum short enough for the loader to act.
    pull(r, 3);
    ASSERT_EQ(control6::statics(r.app).brojMetaka, 7);
    r.tap("metak");
    EXPECT_EQ(loads(), 1u);
    // Two frames into the refill, round 7 is still there and round 10 isn't: filling goes on from
    // what is left instead of starting from an empty drum.
    r.harness.frames(2);
    EXPECT_TRUE(r.shows("metak7")) << "shown rounds stay shown";
    EXPECT_FALSE(r.shows("metak10")) << "the rest come in turn";
    r.harness.advance(1.1);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(r.shows("metak" + std::to_string(i))) << i;
    EXPECT_EQ(control6::statics(r.app).brojMetaka, 10);

    // Sets the count just below the limit, so a single pull makes the thirtieth shot. That pull
    // also leaves the drum one short, without which the loader would ignore the touch.
    r.gun<control6>().shootbroj = 29;
    pull(r);
    EXPECT_EQ(r.calls("reklama_Home_NoAdmob"), 0) << "not at the shot";
    r.tap("metak");
    EXPECT_EQ(r.calls("reklama_Home_NoAdmob"), 1);
    // The same touch must send the matching event as well, and the count then starts over from
    // zero.
    EXPECT_EQ(r.calls("callFlurry_single", "reklama_Home_NoAdmob_C6"), 1);
    EXPECT_EQ(r.gun<control6>().shootbroj, 0);
}

}  // namespace
