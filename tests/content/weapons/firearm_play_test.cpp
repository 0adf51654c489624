// Every weapon a firearm controller runs, on the real stage of the real main scene, in both
// modes: loaded, readied, fired to empty and reloaded, once by touching its parts where they
// show and once by the keys, with the stage's counter following the weapon's own count.
#include <gtest/gtest.h>

#include <string>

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
#include "weapons/stage_touch.h"

namespace {

using content::WeaponDef;
using rt::Key;

// Sorts the weapons by the steps that load and empty them. load(), unload() and unlock() choose
// their steps by it, and the test takes from it how many pulls to make and how many shots to
// expect.
enum class Kind { Magazine, FourShot, BreakOpen, Drum };

Kind kindOf(const WeaponDef& def) {
    if (std::holds_alternative<weapons::controlFields>(def.controller)) return Kind::FourShot;
    if (std::holds_alternative<weapons::control2Fields>(def.controller)) return Kind::BreakOpen;
    if (std::holds_alternative<weapons::control6Fields>(def.controller)) return Kind::Drum;
    // What is left over counts as a magazine weapon, including the control3Fields and
    // control4Fields ones.
    return Kind::Magazine;
}

int capacityOf(const WeaponDef& def) {
    // The same rule as the definitions' test uses for the numbered rounds: 9 with DiffNoBull, 14
    // without.
    if (const auto* c4 = std::get_if<weapons::control4Fields>(&def.controller)) return c4->DiffNoBull ? 9 : 14;
    if (const auto* c3 = std::get_if<weapons::control3Fields>(&def.controller)) return c3->DiffNoBull ? 9 : 14;
    switch (kindOf(def)) {
        case Kind::FourShot: return 4;
        case Kind::BreakOpen: return 1;
        // Only the drum gets here among the firearm controllers, since the magazine weapons have
        // returned above.
        default: return 10;
    }
}

// `weapon` is an index into weaponDefs(); the stage is asked for by the definition's own position
// instead.
struct Case {
    int weapon;
    bool automatic;
    bool byKeys;
};

// One weapon on the stage, worked by touch or by keys. The steps below are the same for both:
// act() alone decides which way a step is made. `def` is a reference, so the definition has to
// outlive the run.
struct StageRun {
    rt::App app{rt::headlessOptions()};
    app::Harness harness{app};
    const WeaponDef& def;
    bool byKeys;
    std::string shotName;

    StageRun(const WeaponDef& weapon, bool automatic, bool keys) : def(weapon), byKeys(keys) {
        app.prefs().setInt("upaliMGames", 0);
        app.setHost(std::make_unique<host::RecordingHost>(app.clock()));
        // A body-driven weapon's count is still in BodyControl's field: the stage must not show it.
        weapon_test::openStage(app, harness, def.position, automatic, {}, 2.0,
                               [this] { weapons::BodyControl::statics(app).bulletNum = 7; });
        // shots() counts plays by this one name, taken from the first take, so the takes have to
        // share it for a shot with another take to count.
        shotName = def.shots.front().make(def.shots.front().variation)->name;
    }

    size_t shots() { return dynamic_cast<rt::NullAudioDevice&>(app.audio()).countPlays(shotName); }
    std::string counter() { return app.scene().find("BulletsText")->getComponent<rt::UiText>()->text; }
    bool has(const char* part) { return def.part(part) != nullptr; }
    void touch(const char* part) {
        const auto point = harness.screenPointOf(part);
        // A failed assertion leaves only this function; the caller goes on with its wait and its
        // next step.
        ASSERT_TRUE(point.has_value()) << def.key << ": no " << part << " on screen";
        harness.tap(*point);
    }
    // One step by touch or by its key.
    void act(const char* part, Key key, double wait) {
        if (byKeys) harness.key(key);
        else touch(part);
        // The wait follows either way, so both kinds of input give the weapon the same time before
        // the next step.
        harness.advance(wait);
    }

    void load() {
        switch (kindOf(def)) {
            case Kind::Magazine: act("magacin", Key::R, 0.6); break;
            case Kind::FourShot:
                // By keys all three steps are the same R, so what a press does depends on how far
                // the weapon has got. The order and the waits between the presses therefore
                // matter.
                act("magacin", Key::R, 0.2);
                act("moon", Key::R, 1.1);
                act("magacin", Key::R, 0.3);
                break;
            case Kind::BreakOpen:
                act("magacin", Key::R, 0.2);
                act("metak", Key::R, 0.7);
                act("magacin", Key::R, 0.3);
                break;
            case Kind::Drum: act("ReleaseButt", Key::R, 0.6); break;
        }
    }
    void unload() {
        switch (kindOf(def)) {
            case Kind::Magazine: act("magacin", Key::R, 0.7); break;
            case Kind::FourShot: break;  // empty: the load takes it down first
            case Kind::BreakOpen: break;
            case Kind::Drum:
                act("ReleaseButt", Key::R, 0.6);
                // Emptying the drum takes two steps, and the load() that follows uses ReleaseButt
                // once more.
                act("metak", Key::R, 1.2);
                break;
        }
    }
    void rack() {
        if (has("repetir")) act("repetir", Key::E, 0.4);
    }
    void unlock() {
        // The drum always has its safety turned; a magazine weapon only if it has the part. The
        // other two kinds skip this step.
        if (kindOf(def) == Kind::Drum || (kindOf(def) == Kind::Magazine && has("kocnica"))) act("kocnica", Key::Q, 0.2);
    }
    void fire(int pulls) {
        for (int i = 0; i < pulls; ++i) act("okidac", Key::Space, 0.6);
    }
};

class EveryFirearm : public ::testing::TestWithParam<Case> {};

TEST_P(EveryFirearm, FiresEmptiesAndReloads) {
    const Case c = GetParam();
    const WeaponDef& def = content::weaponDefs()[static_cast<size_t>(c.weapon)];
    StageRun run(def, c.automatic, c.byKeys);
    ASSERT_NE(run.app.scene().find("ToyInst(Clone)"), nullptr);
    const int full = capacityOf(def);
    // Such a weapon is never loaded by the test, which still expects a shot from it at the end.
    const bool loadsItself = c.automatic && kindOf(def) == Kind::BreakOpen;
    if (!c.automatic) {
        // (In automatic mode a gun without a safety takes a round at such a pull.)
        run.fire(1);
        EXPECT_EQ(run.shots(), 0u) << def.key << ": nothing fires before it is ready";
    }
    EXPECT_NE(run.counter(), "7") << def.key << ": the stage shows the weapon's own count";
    if (!loadsItself) run.load();
    run.rack();
    run.unlock();
    if (!loadsItself) { EXPECT_EQ(run.counter(), c.automatic && kindOf(def) == Kind::BreakOpen ? "0" : std::to_string(full)); }
    // Automatic mode's magazine and drum fire once more at 0 (the drum's extra pull fires nothing).
    const int pulls = full + (c.automatic && kindOf(def) != Kind::BreakOpen ? 1 : 0);
    // Taken once the weapon is ready, so the checks below count only the shots from here on.
    const size_t before = run.shots();
    run.fire(pulls);
    const bool extraShot = c.automatic && kindOf(def) == Kind::Magazine;
    // For 14 rounds in automatic mode, 15 pulls give 15 shots; for the drum, 11 pulls give 10. In
    // normal mode pulls and shots both equal the capacity.
    EXPECT_EQ(static_cast<int>(run.shots() - before), full + (extraShot ? 1 : 0)) << def.key;
    EXPECT_EQ(run.counter(), "0") << def.key;
    // A weapon that loads itself is left out, because one more pull would fire it again.
    if (!loadsItself) {
        run.fire(1);
        EXPECT_EQ(static_cast<int>(run.shots() - before), full + (extraShot ? 1 : 0)) << def.key << ": empty";
    }
    // The safety is not touched again: it was turned before the first shot, and another touch
    // could lock it.
    run.unload();
    if (!loadsItself) run.load();
    run.rack();
    run.fire(1);
    EXPECT_EQ(static_cast<int>(run.shots() - before), full + (extraShot ? 1 : 0) + 1) << def.key << ": reloaded";
    if (!loadsItself && kindOf(def) != Kind::BreakOpen) {
        // One shot after a full load: a 14-round weapon must show 13.
        EXPECT_EQ(run.counter(), std::to_string(full - 1)) << def.key;
    }
}

std::vector<Case> cases() {
    std::vector<Case> all;
    // Four cases for each weapon: both modes, each by touch and by keys.
    for (int weapon : content::controllerWeapons())
        for (bool automatic : {false, true})
            for (bool keys : {false, true}) all.push_back({weapon, automatic, keys});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Catalog, EveryFirearm, ::testing::ValuesIn(cases()), [](const auto& info) {
    const Case& c = info.param;
    // Mode and input go into the name because gtest needs a different name for each case, and the
    // key alone would come up four times.
    return std::string(content::weaponDefs()[static_cast<size_t>(c.weapon)].key) + (c.automatic ? "_Automatic" : "_Normal") +
           (c.byKeys ? "_Keys" : "_Touch");
});

}  // namespace
