// The weapons' flash and shake safety rules: three flashes a second at most, and none, nor any
// shake, with the reduce-motion setting.
#include "weapons/stage_flash.h"

#include <gtest/gtest.h>

#include "gun_fixture.h"
#include "shell/the_game.h"
#include "weapons/toy_inst.h"

namespace {

using gun_test::GunFixture;

TEST(StageFlash, FlashesAtMostThreeTimesASecondAndNeverWithReducedMotion) {
    struct Case {
        const char* name;
        bool reduceMotion;
        // Twenty asks, a tenth of a second apart, fill two seconds. Five flashes fit a gap of at
        // least a third of a second: those asked at 0, 0.4, 0.8, 1.2 and 1.6 s.
        int flashesInTwoSeconds;
    } cases[] = {{"ten asks a second", false, 5}, {"reduce motion", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GunFixture f;
        weapons::_toyInst::statics(f.app).FlashTurnedOn = 1;
        shell::_TheGame::statics(f.app).reduceMotion = c.reduceMotion;
        for (int ask = 0; ask < 20; ++ask) {
            weapons::StageFlash::flash(f.app);
            f.harness.advance(0.1);
        }
        EXPECT_EQ(f.host->count("Flash"), c.flashesInTwoSeconds);
    }
    // A fresh fixture leaves FlashTurnedOn at its default, so even the first ask stays dark.
    GunFixture off;
    weapons::StageFlash::flash(off.app);
    EXPECT_EQ(off.host->count("Flash"), 0) << "the flash switch is off";
}

TEST(StageFlash, ReducedMotionKeepsTheBodyStillThroughAShot) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        GunFixture f;
        shell::_TheGame::statics(f.app).reduceMotion = reduce;
        const rt::Vec3 rest = f.shaker->transform().position();
        weapons::shake::statics(f.app).fire = true;
        // Four frames give the shake time to displace the body. The two limits lie a factor of ten
        // apart, so rounding in the resting position cannot pass for movement, nor a real shake
        // for stillness.
        f.harness.frames(4);
        const float moved = glm::length(f.shaker->transform().position() - rest);
        if (reduce) EXPECT_LT(moved, 1e-4f);
        else EXPECT_GT(moved, 1e-3f);
    }
}

}  // namespace
