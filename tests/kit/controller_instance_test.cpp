// Every controller of the game that keeps a class-wide Instance follows the one rule of
// rt::SingleInstance: the first to wake keeps it; a second copy destroys its own object.
#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "ads/ads_rewards.h"
#include "ads/native_ad_control.h"
#include "content/weapons/weapon_stage.h"
#include "weapons/spusti_cyl.h"
#include "weapons/toy_inst.h"
#include "jigsaw/assets_holder.h"
#include "jigsaw/audio_manager.h"
#include "jigsaw/main_menu_control.h"
#include "kit/scene_fixture.h"
#include "minigames/football/football_script.h"
#include "minigames/geometrydash/geometry_dash_main.h"
#include "minigames/snakevsblock/snake_cam_control.h"
#include "shell/coins.h"
#include "shell/flitto_scr.h"
#include "shell/menu_holder_s.h"
#include "shell/text_manager.h"
#include "shell/the_game.h"

namespace {

template <typename T> class ControllerInstance : public ::testing::Test {};

using Controllers = ::testing::Types<ads::AdManager, ads::adsRewards, ads::NativeADControl, weapons::_toyInst, weapons::spustiCyl, jigsaw::AssetsHolder,
                                     jigsaw::AudioManager, jigsaw::MainMenuControl, shell::Coins, shell::FlittoScr,
                                     shell::menuHolderS, shell::TextManager, shell::_TheGame,
                                     minigames::GeometryDashMain, minigames::SnakeCamControl, minigames::FootballScript>;
TYPED_TEST_SUITE(ControllerInstance, Controllers);

TYPED_TEST(ControllerInstance, TheFirstToWakeKeepsItAndASecondCopyDestroysItsOwnObject) {
    kit_test::SceneFixture f;
    content::registerWeaponStage(f.app);  // the stage builds its weapon when it shows
    f.startScene("Controllers", [](rt::Scene&) {});
    auto& first = f.scene().createObject("First").template addComponent<TypeParam>();
    f.harness.frames(1);
    ASSERT_EQ(TypeParam::Instance(), &first);
    f.scene().createObject("Second").template addComponent<TypeParam>();
    f.harness.frames(1);
    EXPECT_FALSE(f.shown("Second"));
    EXPECT_TRUE(f.shown("First"));
    EXPECT_EQ(TypeParam::Instance(), &first);
}

}  // namespace
