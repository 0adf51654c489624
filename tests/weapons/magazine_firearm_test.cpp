// The magazine guns (control4 and control3) on their real weapons: what a pull needs in each
// mode, automatic mode's extra shot and the magazine pushed in after it, the advert's threshold
// at the magazine drop, the grenade launcher's slide, trigger and box, the energy display, the
// slideless weapon and the lightning.
#include <gtest/gtest.h>

#include "content/weapons/weapon_catalog.h"
#include "firearm_rig.h"
#include "runtime/anim/particle_system.h"
#include "weapons/control3.h"
#include "weapons/control4.h"

namespace {

using firearm_test::FirearmRig;
using weapons::control3;
using weapons::control4;

// Positions in the weapon catalog. The tests fetch the first two as control4 and the last two as
// control3, so these numbers must follow the catalog's order.
constexpr int assaultRifle = 3, compactGun = 4, energyBlaster = 5, plasmaCannon = 16;

// The lookup returns a pointer that is dereferenced straight away, so the position has to name an
// existing weapon.
const content::WeaponDef& weaponAt(int position) { return *content::weaponDefAt(position); }

// The magazine's fresh load, in, racked, and the safety off when asked.
void ready(FirearmRig& r, bool unlock = true) {
    // The first wait outlasts the half second a fresh load takes; tapping the magazine earlier
    // could push it in before its rounds are there.
    r.harness.advance(0.6);
    r.tap("magacin");
    r.harness.advance(0.5);
    // The slide is looked up in the weapon's own tree, so a weapon without gun/repetir skips the
    // racking instead of failing on a tap at a missing object.
    if (r.root->transform().find("gun/repetir")) {
        r.tap("repetir");
        r.harness.advance(0.3);
    }
    // The weapon starts locked, so this single tap releases the safety. Leaving it out gives a
    // weapon that is loaded and racked but still locked, which is what the safety test needs.
    if (unlock) r.tap("kocnica");
    r.harness.advance(0.1);
}

// Each tap is followed by half a second of simulated time, so one shot runs its course before the
// next begins and fourteen pulls take seven seconds. The launcher tests pass "grenadeTrigger" to
// use the same rhythm on the second trigger.
void pull(FirearmRig& r, int times = 1, const char* trigger = "okidac") {
    for (int i = 0; i < times; ++i) {
        r.tap(trigger);
        r.harness.advance(0.5);
    }
}

// The parameter is handed to the rig as its automatic-mode flag: false for normal, true for
// automatic.
class BothModes : public ::testing::TestWithParam<bool> {};

// Magazine and slide are both ready here, so the safety is the one thing left that can stop the
// shot, and the same outcome is expected in either mode.
TEST_P(BothModes, WithTheSafetyOnAPullOnlyTwitchesAndTheTriggerStaysBack) {
    FirearmRig r(weaponAt(assaultRifle), GetParam());
    ready(r, false);
    ASSERT_TRUE(r.gun<control4>().zakljucano);
    r.tap("okidac");
    EXPECT_EQ(r.stateOf("gun"), "shakeEmpty");
    r.harness.advance(0.4);
    EXPECT_EQ(r.stateOf("okidac"), "trigStart") << "no release: the pull ended at the safety";
    EXPECT_EQ(r.gun<control4>().brojMetaka, 14);
    EXPECT_EQ(r.shots(), 0u);
    EXPECT_EQ(r.calls("Flash"), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, BothModes, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Automatic" : "Normal"; });

TEST(control4, NormalModeNeedsTheSlideAndEmptiesInFourteenShots) {
    FirearmRig r(weaponAt(assaultRifle));
    r.harness.advance(0.6);
    // Magazine in and safety off, but the slide is left alone on purpose: the pull that follows
    // can fail only for want of racking, and it must not cost a round.
    r.tap("magacin");
    r.tap("kocnica");
    r.harness.advance(0.5);
    pull(r);
    EXPECT_EQ(r.shots(), 0u) << "not racked";
    EXPECT_EQ(r.gun<control4>().brojMetaka, 14);
    r.tap("repetir");
    r.harness.advance(0.3);
    ASSERT_TRUE(r.gun<control4>().repetirBool);
    // The round sprites are numbered from 1, and a shot hides the one whose number was the count
    // before it. Shot 1 leaves 13, so metak14 goes and metak13 still shows; shot 14 leaves 0, so
    // metak1 goes and no metak0 is looked up.
    for (int shot = 1; shot <= 14; ++shot) {
        pull(r);
        const int left = 14 - shot;
        EXPECT_FALSE(r.shows("metak" + std::to_string(left + 1))) << "shot " << shot;
        if (left > 0) { EXPECT_TRUE(r.shows("metak" + std::to_string(left))) << "shot " << shot; }
        EXPECT_EQ(r.published(), left);
    }
    EXPECT_EQ(r.shots(), 14u);
    EXPECT_FALSE(r.gun<control4>().repetirBool) << "the last round un-racks the slide";
    // The fifteenth pull meets an empty, un-racked weapon: it twitches, and neither the shots nor
    // the host's flashes move past fourteen.
    r.tap("okidac");
    EXPECT_EQ(r.stateOf("gun"), "shakeEmpty");
    r.harness.advance(0.5);
    EXPECT_EQ(r.shots(), 14u);
    EXPECT_EQ(r.calls("Flash"), 14);
}

TEST(control4, AutomaticModeFiresOneMoreAndThenPushesTheMagazineIn) {
    FirearmRig r(weaponAt(assaultRifle), true);
    ready(r);
    // Fourteen pulls bring the count from 14 to 0. The fifteenth starts at 0, fires all the same
    // and leaves -1, the value that marks the magazine as used up.
    pull(r, 15);
    EXPECT_EQ(r.shots(), 15u) << "the pull at 0 still fires";
    EXPECT_EQ(r.gun<control4>().brojMetaka, -1);
    // The magazine has already been pushed in once by ready, so the clip's plays are compared with
    // a count taken here and not with zero.
    const size_t insertsBefore = dynamic_cast<rt::NullAudioDevice&>(r.app.audio()).countPlays(
        r.gun<control4>().clipUp->name);
    r.tap("okidac");
    EXPECT_EQ(r.stateOf("gun"), "shakeEmpty");
    r.harness.advance(0.3);
    auto inserts = [&] {
        return dynamic_cast<rt::NullAudioDevice&>(r.app.audio()).countPlays(r.gun<control4>().clipUp->name);
    };
    EXPECT_EQ(inserts(), insertsBefore) << "not before half a second";
    // The two waits straddle the half-second delay: at 0.3 s the clip must not have played again,
    // at 0.6 s it must have played exactly once more.
    r.harness.advance(0.3);
    EXPECT_EQ(inserts(), insertsBefore + 1) << "the magazine-in steps, without a refill";
    EXPECT_EQ(r.shots(), 15u);
    EXPECT_LT(r.gun<control4>().brojMetaka, 0) << "negative until the magazine is dropped";
    // Only the drop leads to a refill: the fresh load arrives half a second later and replaces the
    // negative count with 14.
    r.tap("magacin");
    r.harness.advance(0.6);
    EXPECT_EQ(r.gun<control4>().brojMetaka, 14);
}

TEST(control4, AutomaticPullWithTheMagazineOutTakesARoundButOnlyTwitches) {
    FirearmRig r(weaponAt(assaultRifle), true);
    ready(r);
    r.tap("magacin");  // out; a fresh one fills it half a second later
    r.harness.advance(0.6);
    r.tap("okidac");
    EXPECT_EQ(r.stateOf("gun"), "shakeEmpty");
    r.harness.advance(0.5);
    // The count falls from 14 to 13 and the top sprite disappears although nothing was fired. In
    // automatic mode the round is taken whether or not the magazine sits in the weapon.
    EXPECT_EQ(r.gun<control4>().brojMetaka, 13);
    EXPECT_FALSE(r.shows("metak14"));
    EXPECT_EQ(r.shots(), 0u);
}

// A weapon and the rounds in its magazine. The advert falls due at three times the capacity: 42
// shots for 14 rounds, 27 for 9.
struct Threshold {
    int position;
    int capacity;
};

class AdvertThreshold : public ::testing::TestWithParam<Threshold> {};

TEST_P(AdvertThreshold, ComesAtTheFirstDropAfterThreeMagazinesOfShots) {
    const Threshold t = GetParam();
    FirearmRig r(weaponAt(t.position));
    ready(r);
    // Drops after the first and second magazine happen inside the loop and must stay quiet. The
    // third is left to the end, so the shot count can be read before that drop resets it.
    for (int magazine = 0; magazine < 3; ++magazine) {
        // The first magazine was put in by ready. Later ones need the slide again because the last
        // round un-racks it, while the safety stays off and is not tapped a second time.
        if (magazine > 0) {
            r.tap("magacin");  // in again, racked
            r.harness.advance(0.5);
            r.tap("repetir");
            r.harness.advance(0.3);
        }
        pull(r, t.capacity);
        EXPECT_EQ(r.calls("reklama_Home_NoAdmob"), 0) << "not at the shot itself";
        if (magazine < 2) {
            r.tap("magacin");
            EXPECT_EQ(r.calls("reklama_Home_NoAdmob"), 0) << "after " << (magazine + 1) * t.capacity << " shots";
            r.harness.advance(0.6);
        }
    }
    // Shots add up across magazine drops; the total returns to zero only with the drop that brings
    // the advert.
    EXPECT_EQ(r.gun<control4>().shootbroj, 3 * t.capacity);
    r.tap("magacin");
    EXPECT_EQ(r.calls("reklama_Home_NoAdmob"), 1);
    EXPECT_EQ(r.calls("callFlurry_single", "reklama_Home_NoAdmob_C4"), 1);
    EXPECT_EQ(r.gun<control4>().shootbroj, 0);
}

INSTANTIATE_TEST_SUITE_P(Magazines, AdvertThreshold,
                         ::testing::Values(Threshold{assaultRifle, 14}, Threshold{compactGun, 9}),
                         [](const auto& info) { return "Of" + std::to_string(info.param.capacity); });

TEST(control4, TheCompactGunsFlashCyclesFourWaysAndStartsOverAtADrop) {
    FirearmRig r(weaponAt(compactGun));
    ready(r);
    // Six shots cover the four looks and the wrap to the first. They stop at "shoot2", so a cycle
    // that survived the drop would show "shoot3" next, and the final "shoot" proves the restart.
    for (const char* look : {"shoot", "shoot2", "shoot3", "shoot4", "shoot", "shoot2"}) {
        r.tap("okidac");
        // The look is read two frames after the tap, while the flash is still showing; the longer
        // wait then lets it finish before the next shot.
        r.harness.frames(2);
        EXPECT_EQ(r.stateOf("shoot"), look);
        r.harness.advance(0.5);
    }
    r.tap("magacin");
    r.harness.advance(0.6);
    r.tap("magacin");
    r.harness.advance(0.5);
    r.tap("repetir");
    r.harness.advance(0.3);
    r.tap("okidac");
    r.harness.frames(2);
    EXPECT_EQ(r.stateOf("shoot"), "shoot");
}

// The safety is never tapped in this test, so the grenades go off with the rifle still locked: the
// launcher depends on the main magazine and its own slide, not on the safety.
TEST(control4, TheLauncherChambersOnlyWithTheMagazineIn) {
    FirearmRig r(weaponAt(assaultRifle));
    r.harness.advance(0.6);
    auto& gun = r.gun<control4>();
    ASSERT_EQ(gun.brojGranata, 3);
    EXPECT_TRUE(weapons::_toyInst::statics(r.app).otherBullets);
    r.tap("RepetirGrenade");
    r.harness.advance(0.3);
    EXPECT_FALSE(gun.reloadGrenadeBool) << "the main magazine is out";
    pull(r, 1, "grenadeTrigger");
    EXPECT_EQ(r.stateOf("gun"), "shakeEmpty");
    EXPECT_EQ(gun.brojGranata, 3);
    r.tap("magacin");
    r.harness.advance(0.5);
    r.tap("RepetirGrenade");
    r.harness.advance(0.3);
    EXPECT_TRUE(gun.reloadGrenadeBool);
    // Grenade sprites follow the same numbering as rounds: the first shot leaves 2 and hides
    // granata3. The shared BrGranata must match the weapon's own count each time, since the
    // stage's grenade counter shows that value.
    for (int left = 2; left >= 0; --left) {
        pull(r, 1, "grenadeTrigger");
        EXPECT_EQ(gun.brojGranata, left);
        EXPECT_FALSE(r.shows("granata" + std::to_string(left + 1)));
        EXPECT_EQ(weapons::_toyInst::statics(r.app).BrGranata, left);
    }
    EXPECT_FALSE(gun.reloadGrenadeBool) << "the last grenade un-chambers it";
    EXPECT_EQ(gun.shootbrojGranate, 3);
    EXPECT_EQ(r.gun<control4>().brojMetaka, 14) << "grenades take no rounds";
}

TEST(control4, TheGrenadeBoxReloadsOnlyWhenShortButAlwaysChecksTheAdvert) {
    FirearmRig r(weaponAt(assaultRifle));
    r.harness.advance(0.6);
    auto& gun = r.gun<control4>();
    // The launcher is marked as chambered and the count set to nine, three loads of three. The
    // first tap can then show both that a full box leaves the chamber alone and that the advert
    // still comes.
    gun.reloadGrenadeBool = true;
    gun.shootbrojGranate = 9;
    r.tap("grenadeobj");
    EXPECT_EQ(r.stateOf("grenadeobj"), "metakiddle") << "full: nothing to reload";
    EXPECT_TRUE(gun.reloadGrenadeBool);
    EXPECT_EQ(r.calls("reklama_Home_NoAdmob"), 1);
    EXPECT_EQ(r.calls("callFlurry_single", "reklama_Home_NoAdmob_C4_Granate"), 1);
    EXPECT_EQ(gun.shootbrojGranate, 0);

    // Recreates the state after two grenades are spent: count at 1, with sprites 2 and 3 hidden.
    // The reload sets the count to 3 at the tap, while the sprites are checked once the box's
    // animation has had 0.4 s.
    gun.brojGranata = 1;
    r.object("granata2").setActive(false);
    r.object("granata3").setActive(false);
    r.tap("grenadeobj");
    EXPECT_EQ(r.stateOf("grenadeobj"), "metakStart");
    EXPECT_FALSE(gun.reloadGrenadeBool) << "a reload wants the launcher's slide again";
    EXPECT_EQ(gun.brojGranata, 3);
    r.harness.advance(0.4);
    for (const char* sprite : {"granata1", "granata2", "granata3"}) EXPECT_TRUE(r.shows(sprite)) << sprite;
    EXPECT_EQ(r.stateOf("grenadeobj"), "metakiddle");
    EXPECT_EQ(r.calls("reklama_Home_NoAdmob"), 1) << "the grenade count had restarted";
}

TEST(control3, TheEnergyDisplayGoesOutAsTheMagazineEmptiesAndLightsAgainWithTheNext) {
    FirearmRig r(weaponAt(energyBlaster));
    ready(r);
    EXPECT_FALSE(weapons::_toyInst::statics(r.app).otherBullets);
    struct Step {
        int shots;
        bool bar1, bar2, bar3;
        const char* red;
    };
    int fired = 0;
    // Shots are running totals, so the steps leave 12, 11, 7, 3, 1 and 0 rounds. The first bar is
    // pinned exactly to the third shot; the second goes out somewhere from the fourth to the
    // seventh, the third from the eighth to the eleventh.
    for (const Step s : {Step{2, true, true, true, "redIdle"}, Step{3, false, true, true, "redIdle"},
                         Step{7, false, false, true, "redIdle"}, Step{11, false, false, false, "redIdle"},
                         Step{13, false, false, false, "redIdle"}, Step{14, false, false, false, "redDisplay"}}) {
        // Fires just the difference from the previous step: 2, 1, 4, 4, 2 and 1 pulls, fourteen in
        // all.
        pull(r, s.shots - fired);
        fired = s.shots;
        EXPECT_EQ(r.shows("Energija1"), s.bar1) << s.shots << " shots";
        EXPECT_EQ(r.shows("Energija2"), s.bar2) << s.shots << " shots";
        EXPECT_EQ(r.shows("Energija3"), s.bar3) << s.shots << " shots";
        EXPECT_EQ(r.stateOf("EnergijaRed"), s.red) << s.shots << " shots";
    }
    r.tap("magacin");
    r.harness.advance(0.6);
    r.tap("magacin");
    // Checked straight after the magazine goes in, with no racking and no further wait: the
    // display depends on the loaded magazine alone.
    for (const char* bar : {"Energija1", "Energija2", "Energija3"}) EXPECT_TRUE(r.shows(bar)) << bar;
    EXPECT_EQ(r.stateOf("EnergijaRed"), "redIdle");
}

TEST(control3, TheLightningCracklesOnlyWhileALoadedMagazineIsIn) {
    FirearmRig r(weaponAt(energyBlaster));
    auto crackles = [&] { return r.object("Lightning2").getComponent<rt::ParticleSystem>()->isPlaying(); };
    r.harness.advance(0.6);
    EXPECT_FALSE(crackles());
    ready(r);
    EXPECT_TRUE(crackles());
    r.tap("magacin");
    EXPECT_FALSE(crackles());
    r.harness.advance(0.6);
    r.tap("magacin");
    r.harness.advance(0.5);
    r.tap("repetir");
    r.harness.advance(0.3);
    // Thirteen pulls leave one round, which still keeps the lightning going; the fourteenth
    // empties the magazine while it is in the weapon.
    pull(r, 13);
    EXPECT_TRUE(crackles());
    pull(r, 1);
    EXPECT_FALSE(crackles()) << "the last shot puts it out";
}

TEST(control3, AWeaponWithoutASlideOrSafetyFiresAsSoonAsTheMagazineIsIn) {
    FirearmRig r(weaponAt(plasmaCannon));
    r.harness.advance(0.6);
    r.tap("magacin");
    r.harness.advance(0.5);
    // Nothing is racked or unlocked before these pulls. With no slide to tap, a flag cleared by
    // the last round or by a drop could not be set again, so repetirBool has to stay true
    // throughout.
    pull(r, 14);
    EXPECT_EQ(r.shots(), 14u);
    EXPECT_TRUE(r.gun<control3>().repetirBool) << "never un-racked";
    r.tap("magacin");
    EXPECT_TRUE(r.gun<control3>().repetirBool) << "not even by a drop";
    r.harness.advance(0.6);
    r.tap("magacin");
    r.harness.advance(0.5);
    pull(r);
    EXPECT_EQ(r.shots(), 15u);
}

// The round is taken here as with control4, 14 to 13, but the gun's state must stay what it was
// before the tap, where control4 would go to "shakeEmpty".
TEST(control3, AnAutomaticPullWithTheMagazineOutDoesNotTwitchTheGun) {
    FirearmRig r(weaponAt(energyBlaster), true);
    ready(r);
    r.tap("magacin");
    r.harness.advance(0.6);
    const std::string before = r.stateOf("gun");
    r.tap("okidac");
    EXPECT_EQ(r.stateOf("gun"), before);
    r.harness.advance(0.5);
    EXPECT_EQ(r.gun<control3>().brojMetaka, 13);
    EXPECT_EQ(r.shots(), 0u);
}

}  // namespace
