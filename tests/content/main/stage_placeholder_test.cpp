/*
 * Drives the main scene to the workbench by two routes and checks that the card there matches the
 * weapon chosen. Each route starts the scene in a fresh app, makes its taps, and waits for the
 * stage to come up. The shell's ToyInt then gives the weapon's position, and that one position
 * indexes both the menu sprites and the roster, which the card's picture and caption are compared
 * with.
 */
#include "content/main/stage_placeholder.h"

#include <gtest/gtest.h>

#include "app/harness.h"
#include "content/main/main_scene.h"
#include "content/main/weapon_pictures.h"
#include "content/main/weapon_roster.h"
#include "host/recording_host.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_mesh.h"
#include "shell/the_game.h"

namespace {

// The workbench card, whichever way the player reached the stage: through the carousel, or
// straight from the splash's quick pick before the carousel was ever shown.
TEST(StagePlaceholder, TheCardShowsTheChosenWeaponsPictureAndName) {
    const struct {
        const char* way;
        int holder;  // quick pick holder, 0: the carousel's select button
    } cases[] = {{"quick pick", 5}, {"carousel", 0}};
    for (const auto& c : cases) {
        // A new app for each case, so the weapon chosen on one route cannot carry over to the
        // next.
        rt::App app{rt::headlessOptions()};
        app::Harness harness{app};
        app.prefs().setInt("upaliMGames", 0);
        app.setHost(std::make_unique<host::RecordingHost>(app.clock()));
        content::registerMainScene(app, 1);
        app.startScene("mainScene");
        harness.advance(1.2);
        // The quick pick opens the slide menu on the splash and never taps "Splash" itself, so the
        // carousel is not shown on this route.
        if (c.holder) {
            ASSERT_TRUE(harness.tapObject("SlideMenuObj"));
            harness.frames(2);
            ASSERT_TRUE(harness.tapObject("HolderObj" + std::to_string(c.holder))) << c.way;
        } else {
            ASSERT_TRUE(harness.tapObject("Splash"));
            harness.advance(1.5);
            ASSERT_TRUE(harness.tapObject("SelectWeapon"));
        }
        harness.advance(2.5);
        // ToyInt counts from 1 and the lists from 0: holder 5 gives ToyInt 5 and position 4, while
        // the carousel's untouched first place gives ToyInt 1 and position 0. The check that
        // follows pins the position before it is used as an index.
        const int position = shell::_TheGame::statics(app).ToyInt - 1;
        ASSERT_EQ(position, c.holder ? c.holder - 1 : 0) << c.way;
        rt::GameObject* card = app.scene().find("WeaponPlaceholder(Clone)");
        ASSERT_NE(card, nullptr) << c.way;
        rt::Transform* picture = card->transform().find("Card/Picture");
        ASSERT_NE(picture, nullptr) << c.way << ": the card has the weapon's picture";
        EXPECT_EQ(picture->gameObject().getComponent<rt::SpriteRenderer>()->sprite,
                  content::weaponMenuSprites(app).weapons[static_cast<size_t>(position)])
            << c.way;
        rt::Transform* caption = card->transform().find("Card/Caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->gameObject().getComponent<rt::TextMesh>()->text,
                  content::weaponRoster()[static_cast<size_t>(position)].name)
            << c.way;
    }
}

}  // namespace
