/*
 * Checks what a press on the weapon carousel's select button sets off: the choice is marked at
 * once, a particle burst follows, and the menu level, the host calls and the saved usage count
 * come later. The tests seed the preferences through the fixture, press by a tap or by calling
 * selectButton(), and move time with the harness. They read the outcome from the static state of
 * buttonStart and _TheGame, the calls the host recorded and the preferences. The oruzjeOdabrano
 * flag ties the presses together: while it is set, further ones are ignored.
 */
#include "shell/button_start.h"

#include <gtest/gtest.h>

#include "carousel_test_fixture.h"
#include "content/main/weapon_roster.h"
#include "runtime/anim/particle_system.h"
#include "shell/the_game.h"

namespace {

using carousel_test::CarouselFixture;
using shell::_TheGame;
using shell::buttonStart;

TEST(ButtonStart, SelectingRaisesTheLevelAfterTheEffects) {
    CarouselFixture f([](rt::PrefsStore& prefs) {
        // Position 3 is what the later checks see as 4, both in ToyInt and in the host calls.
        prefs.setInt("weaponPosition", 3);
        // An earlier total of 6 shows that the count goes on from the saved value, to 7, while the
        // session count starts at 1.
        prefs.setInt("NoOfUsedWeaponsEVER", 6);
    });
    _TheGame::Statics& game = _TheGame::statics(f.app);
    game.MenuInt = 1;
    auto* burst = f.app.scene().find("WeaponChosenBurst")->getComponent<rt::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->isPlaying());

    f.harness.tapObject("SelectWeapon");
    EXPECT_TRUE(buttonStart::statics(f.app).oruzjeOdabrano);
    EXPECT_EQ(game.ToyInt, 4) << "position + 1, at once";
    // The advances add up: 0.55, then 1.35, then 1.5 seconds after the press. The menu change has
    // to fall between the last two.
    f.harness.advance(0.55);
    EXPECT_TRUE(burst->isPlaying()) << "the burst goes off at 0.5 s";
    f.harness.advance(0.8);  // 1.35 s
    EXPECT_EQ(game.MenuInt, 1);
    EXPECT_FALSE(game.changeMenu);
    EXPECT_EQ(f.host->count("callFlurry_single", "Oruzje_klik: 4"), 0);
    f.harness.advance(0.15);  // 1.5 s
    EXPECT_EQ(game.MenuInt, 2);
    EXPECT_TRUE(game.changeMenu);
    EXPECT_EQ(f.host->count("callFlurry_single", "Oruzje_klik: 4"), 1);
    EXPECT_EQ(f.host->count("callFlurry", "Oruzje_klik***4"), 1);
    EXPECT_EQ(f.app.prefs().getInt("NoOfUsedWeaponsEVER"), 7);
    // The new total must already be written out by now, not just held in memory.
    EXPECT_FALSE(f.app.prefs().hasUnflushedChanges());
    EXPECT_EQ(buttonStart::statics(f.app).NoOfUsedWeaponsEVER, 7);
    EXPECT_EQ(f.host->count("callFlurry", "NoOfUsedWeaponsEVER***7"), 1);
    EXPECT_EQ(f.host->count("callFlurry", "NoOfUsedWeaponsSession***1"), 1);
}

TEST(ButtonStart, ASelectionInProgressIgnoresMorePresses) {
    CarouselFixture f([](rt::PrefsStore& prefs) { prefs.setInt("weaponPosition", 2); });
    auto& select = *f.app.scene().find("SelectWeapon")->getComponent<buttonStart>();
    // Two presses with no time between them: the first sets the flag, so the second must neither
    // start another sequence nor be counted.
    select.selectButton();
    select.selectButton();
    // Two seconds is well past the 1.5 at which the first test sees the sequence finished, so a
    // second report would have shown up.
    f.harness.advance(2);
    EXPECT_EQ(f.host->count("callFlurry_single", "Oruzje_klik: 3"), 1);
    EXPECT_EQ(select.NoOfUsedWeaponsSession, 1);

    // The level change clears the flag; the same button then counts its session on.
    buttonStart::statics(f.app).oruzjeOdabrano = false;
    select.selectButton();
    f.harness.advance(2);
    // The session count belongs to the component and survives the flag being cleared, so it goes
    // from 1 to 2.
    EXPECT_EQ(select.NoOfUsedWeaponsSession, 2);
    EXPECT_EQ(f.host->count("callFlurry", "NoOfUsedWeaponsSession***2"), 1);
}

TEST(ButtonStart, TheMiniGamesEntryChoosesNothing) {
    CarouselFixture f([](rt::PrefsStore& prefs) {
        prefs.setInt("weaponPosition", content::weapon_roster::miniGamesPosition);
    });
    _TheGame::statics(f.app).MenuInt = 1;
    EXPECT_EQ(f.app.scene().find("SelectWeapon"), nullptr) << "the select button is kept away there";
    auto* select = f.carousel().gameObject().scene().findObjectOfType<buttonStart>();
    EXPECT_EQ(select, nullptr);
    // Reached by name all the same, it only marks the selection.
    rt::GameObject* holder = nullptr;
    // Neither lookup above returns the button, yet it is still a child of the carousel, so it is
    // found by walking the children.
    for (rt::Transform* child : f.carousel().gameObject().transform().children())
        if (child->gameObject().name() == "SelectWeapon") holder = &child->gameObject();
    ASSERT_NE(holder, nullptr);
    holder->getComponent<buttonStart>()->selectButton();
    EXPECT_TRUE(buttonStart::statics(f.app).oruzjeOdabrano);
    // Long enough for a normal selection to have raised the menu and reported, so the unchanged
    // values below mean that neither was started.
    f.harness.advance(2);
    EXPECT_EQ(_TheGame::statics(f.app).MenuInt, 1);
    EXPECT_EQ(f.host->count("callFlurry_single"), 0);
    EXPECT_EQ(f.app.prefs().getInt("NoOfUsedWeaponsEVER"), 0);
}

}  // namespace
