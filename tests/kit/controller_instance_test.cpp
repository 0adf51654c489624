// Every controller of the game that keeps a class-wide Instance follows the one rule of
// rt::SingleInstance: the first to wake keeps it; a second copy destroys its own object.
#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "ads/ads_rewards.h"
#include "ads/native_ad_control.h"
#include "content/weapons/weapon_stage.h"
#include "jigsaw/assets_holder.h"
#include "jigsaw/audio_manager.h"
#include "jigsaw/main_menu_control.h"
#include "kit/scene_fixture.h"
#include "minigames/balljump/ball_jump_main.h"
#include "minigames/ballshoot/ball_shoot_main.h"
#include "minigames/droptheball/drop_the_ball_main.h"
#include "minigames/football/football_script.h"
#include "minigames/geometrydash/geometry_dash_main.h"
#include "minigames/knifehit/knife_main_script.h"
#include "minigames/snakevsblock/snake_cam_control.h"
#include "minigames/spaceshooter/space_shooter_script.h"
#include "minigames/stack/stack_main.h"
#include "shell/coins.h"
#include "shell/color_correction_ramp.h"
#include "shell/flitto_scr.h"
#include "shell/menu_holder_s.h"
#include "shell/text_manager.h"
#include "shell/the_game.h"
#include "weapons/spusti_cyl.h"
#include "weapons/toy_inst.h"

namespace {

// Empty because each case builds its own SceneFixture; the template is only there to carry the
// controller type into the suite.
template <typename T> class ControllerInstance : public ::testing::Test {};

// One class a line, in any order.
using Controllers = ::testing::Types<
    ads::AdManager,
    ads::adsRewards,
    ads::NativeADControl,
    weapons::_toyInst,
    weapons::spustiCyl,
    jigsaw::AssetsHolder,
    jigsaw::AudioManager,
    jigsaw::MainMenuControl,
    shell::Coins,
    shell::FlittoScr,
    shell::menuHolderS,
    shell::TextManager,
    shell::_TheGame,
    minigames::StackMain,
    minigames::SpaceShooterScript,
    minigames::KnifeMainScript,
    minigames::DropTheBallMain,
    minigames::BallShootMain,
    minigames::BallJumpMain,
    shell::ColorCorrectionRamp,
    minigames::GeometryDashMain,
    minigames::SnakeCamControl,
    minigames::FootballScript>;
// Makes one run of the test below for each class listed, so a new controller needs only its line
// in the list and its include.
TYPED_TEST_SUITE(ControllerInstance, Controllers);

TYPED_TEST(ControllerInstance, TheFirstToWakeKeepsItAndASecondCopyDestroysItsOwnObject) {
    // With the default options an error line logged by a controller on its bare object also fails
    // the case, when the fixture is destroyed.
    kit_test::SceneFixture f;
    content::registerWeaponStage(f.app);  // the stage builds its weapon when it shows
    // The scene is built empty, so no controller placed by a builder can take the Instance before
    // First does.
    f.startScene("Controllers", [](rt::Scene&) {});
    auto& first = f.scene().createObject("First").template addComponent<TypeParam>();
    // First gets a whole frame before Second exists, which settles which of the two wakes first.
    f.harness.frames(1);
    // Stops the case here if First never became the Instance, as the checks below would then mean
    // nothing.
    ASSERT_EQ(TypeParam::Instance(), &first);
    // No reference is kept to this component: its object is expected to be gone a frame later.
    f.scene().createObject("Second").template addComponent<TypeParam>();
    f.harness.frames(1);
    // Looked up by name, which finds active objects only.
    EXPECT_FALSE(f.shown("Second"));
    EXPECT_TRUE(f.shown("First"));
    // The copy's going must neither clear the Instance nor move it.
    EXPECT_EQ(TypeParam::Instance(), &first);
}

}  // namespace
