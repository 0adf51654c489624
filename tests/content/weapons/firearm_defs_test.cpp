// The definitions of the weapons a firearm controller runs hold together: every part the
// controller touches is there, touchable, and has the states it plays; the parts are drawn inside
// their sprites; the shot has several takes; the template wires every part into the controller.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/weapons/weapon_art.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_template.h"
#include "platform/null/headless.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/legacy_animation.h"
#include "runtime/art/vector_canvas.h"
#include "runtime/core/app.h"
#include "runtime/physics/physics3d.h"
#include "weapons/firearm_control.h"
#include "weapons/spusti_cyl.h"

namespace {

using content::PartDef;
using content::WeaponDef;

// What a controller asks of one part. `touched` is a demand both ways: when false, the part must
// have no touch area. An empty `states` asks only that the part is there.
struct Needs {
    std::string part;
    bool touched;
    std::vector<std::string> states;
};

// These are looked up among the gun's own states, not those of a part, which is why needsOf() does
// not list them.
const std::vector<std::string> gunJolts{"shake", "shakeiddle", "shakeEmpty"};

// Builds the list from the type of controller the definition holds and from the switches in its
// fields, so both the definition test and the template test check against the same demands. The
// last branch names no type: a new kind of controller would land there until it gets a branch of
// its own.
std::vector<Needs> needsOf(const WeaponDef& d) {
    std::vector<Needs> n;
    // Adds numbered parts that are neither touched nor animated: rounds("metak", 9) asks for
    // metak1 up to metak9, next to the plain "metak" listed with the touched parts.
    auto rounds = [&](const char* stem, int count) {
        for (int i = 1; i <= count; ++i) n.push_back({stem + std::to_string(i), false, {}});
    };
    if (const auto* c4 = std::get_if<weapons::control4Fields>(&d.controller)) {
        // This assignment replaces the whole list, so it has to come before the additions below.
        n = {{"magacin", true, {"down", "up"}},       {"okidac", true, {"trigStart", "trigStopanim"}},
             {"kocnica", true, {"rotateStart", "rotateStop"}}, {"repetir", true, {"left", "right"}},
             {"metak", true, {"metakStart", "metakiddle"}},     {"ReleaseButt", true, {"MagRelease"}},
             {"shoot", false, {"shoot", "shootiddle"}}};
        // back() is "shoot" only while that is the last entry, so this must run before anything
        // more is added. The four numbered shots replace the single one, and the idle state is
        // asked for either way.
        if (c4->fourShots) n.back().states = {"shoot", "shoot2", "shoot3", "shoot4", "shootiddle"};
        // Asked for only when the definition has the part; once it is there, it must be touchable
        // and have both states.
        if (d.part("rucka")) n.push_back({"rucka", true, {"rucka", "ruckalevo"}});
        rounds("metak", c4->DiffNoBull ? 9 : 14);
        if (c4->otherBullets) {
            n.push_back({"grenadeobj", true, {"metakStart", "metakiddle"}});
            n.push_back({"grenadeTrigger", true, {"trigStart", "trigStopanim"}});
            n.push_back({"RepetirGrenade", true, {"left", "right"}});
            n.push_back({"grenadeShoot", false, {"shootgr", "shootiddle"}});
            rounds("granata", 3);
        }
    } else if (const auto* c3 = std::get_if<weapons::control3Fields>(&d.controller)) {
        n = {{"magacin", true, {"down", "up"}}, {"okidac", true, {"trigStart", "trigStopanim"}},
             {"metak", true, {"metakStart", "metakiddle"}}, {"shoot", false, {"shoot", "shootiddle"}}};
        // NoLock and nemaRepetir lift a demand, they do not forbid the part: a definition with the
        // switch set may still have it and pass.
        if (!c3->NoLock) n.push_back({"kocnica", true, {"rotateStart", "rotateStop"}});
        if (!c3->nemaRepetir) n.push_back({"repetir", true, {"left", "right"}});
        // With the display on, three more numbered parts are asked for, and one that changes
        // between two states.
        if (c3->energyDisplay) {
            rounds("Energija", 3);
            n.push_back({"EnergijaRed", false, {"redIdle", "redDisplay"}});
        }
        rounds("metak", c3->DiffNoBull ? 9 : 14);
    } else if (std::holds_alternative<weapons::controlFields>(d.controller)) {
        n = {{"magacin", true, {"down", "up"}},          {"repetir", true, {"left", "right"}},
             {"okidac", true, {"trigStart", "trigStopanim"}}, {"kocnica", true, {"rotateStart"}},
             {"metak", true, {"metakStart", "metakiddle"}}, {"moon", true, {"metkovi", "metkoviiddle"}},
             {"shoot", false, {"shoot", "shootiddle"}}};
        // The stem is "metakD" here, so these four do not clash with the touched "metak" above.
        rounds("metakD", 4);
    } else if (std::holds_alternative<weapons::control2Fields>(d.controller)) {
        n = {{"magacin", true, {"left", "right"}}, {"okidac", true, {"trigStart", "trigStopanim"}},
             {"kocnica", true, {"rotateStart"}}, {"metak", true, {"metakpuni", "metakiddle"}},
             {"shoot", false, {"shoot", "shootiddle"}}};
    } else {
        // With the other types handled above, this is the drum weapon's list. The drum itself is
        // not in it; the template test checks that separately.
        n = {{"okidac", true, {"trigStart", "trigStopanim"}}, {"metak", true, {"spriteOff"}},
             {"repetir", true, {"left", "right"}},            {"kocnica", true, {"rotateStart", "rotateStop"}},
             {"ReleaseButt", true, {"MagRelease"}},           {"shoot", false, {"shoot", "shootiddle"}},
             {"shootSprite", false, {}}};
        rounds("metak", 10);
    }
    return n;
}

// The parameter is an index into weaponDefs(), not a roster position.
class EachFirearm : public ::testing::TestWithParam<int> {
protected:
    const WeaponDef& def() { return content::weaponDefs()[static_cast<size_t>(GetParam())]; }
};

TEST_P(EachFirearm, PartsAndStatesHoldTogether) {
    const WeaponDef& d = def();
    std::set<std::string> names;
    for (const PartDef& p : d.parts) {
        EXPECT_TRUE(names.insert(p.name).second) << d.key << ": two parts named " << p.name;
        // Names are gathered in list order, so a parent passes only when it stands before its
        // child. An empty parent and "^" name no part and are left out.
        if (!p.parent.empty() && p.parent != "^") { EXPECT_TRUE(names.count(p.parent)) << p.name << " before its parent"; }
        std::set<std::string> states;
        for (const auto& s : p.states) EXPECT_TRUE(states.insert(s.name).second) << p.name << ": two states " << s.name;
        // A second pass, because a state may go on to one that stands later in the list; all names
        // must be known first.
        for (const auto& s : p.states)
            if (!s.next.empty()) { EXPECT_TRUE(states.count(s.next)) << p.name << "/" << s.name << " goes to " << s.next; }
        if (!p.defaultState.empty()) { EXPECT_TRUE(states.count(p.defaultState)) << p.name << ": default " << p.defaultState; }
    }
    for (const Needs& need : needsOf(d)) {
        const PartDef* p = d.part(need.part);
        // An assertion, not an expectation, because the lines below read through the pointer.
        ASSERT_NE(p, nullptr) << d.key << ": no " << need.part;
        EXPECT_EQ(p->touch.has_value(), need.touched) << d.key << "/" << need.part;
        for (const std::string& state : need.states) {
            bool found = false;
            for (const auto& s : p->states) found = found || s.name == state;
            EXPECT_TRUE(found) << d.key << "/" << need.part << " has no state " << state;
        }
    }
    std::set<std::string> gunStates;
    for (const auto& s : d.gunStates) gunStates.insert(s.name);
    for (const std::string& jolt : gunJolts) EXPECT_TRUE(gunStates.count(jolt)) << d.key << ": the gun has no " << jolt;
    EXPECT_EQ(d.gunStates.front().name, "shakeiddle") << "the gun starts at rest";
}

TEST_P(EachFirearm, EveryPartIsDrawnInsideItsSpriteAndTheShotHasSeveralTakes) {
    const WeaponDef& d = def();
    for (const PartDef& p : d.parts) {
        if (!p.draw) continue;
        // 100 pixels of margin on each side, so that paint running over the edge of the drawing
        // still lands on the canvas and is counted as outside.
        rt::Image whole(content::weapon_drawing::width + 200, content::weapon_drawing::height + 200);
        rt::VectorCanvas canvas(whole);
        canvas.translate(100, 100);
        content::weapon_drawing::ToyBrush brush(canvas);
        p.draw(brush);
        const rt::Rect area = content::spriteArea(p);
        int inside = 0, all = 0;
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x) {
                // Pixels with a fourth channel below 26, about a tenth of 255, are passed over, so
                // the faint rim of a smoothed edge does not count.
                if (whole.at(x, y)[3] < 26) continue;
                ++all;
                // Takes the margin off again and aims at the middle of the pixel: canvas pixel 100
                // becomes 0.5 in the drawing's own measure.
                if (area.contains({x - 100.0f + 0.5f, y - 100.0f + 0.5f})) ++inside;
            }
        EXPECT_GT(all, 0) << d.key << "/" << p.name << " draws nothing";
        // Up to 0.5 percent may lie outside: of 10000 painted pixels, 50. A part that paints
        // nothing would pass here with 0 against 0, so the check above is needed as well.
        EXPECT_GE(inside, all * 0.995) << d.key << "/" << p.name << ": " << all - inside << " pixels outside its area";
    }
    ASSERT_GE(d.shots.size(), 3u) << d.key;
    // Each pair is compared once: with three takes, 0-1, 0-2 and 1-2. The samples are compared, so
    // two takes that differ only in their variation number but sound the same will fail.
    for (size_t i = 0; i < d.shots.size(); ++i)
        for (size_t j = i + 1; j < d.shots.size(); ++j)
            EXPECT_NE(d.shots[i].make(d.shots[i].variation)->samples, d.shots[j].make(d.shots[j].variation)->samples)
                << d.key << ": takes " << i << " and " << j;
}

TEST_P(EachFirearm, ItsTemplateWiresEveryPartIntoTheController) {
    rt::App app{rt::headlessOptions()};
    const WeaponDef& d = def();
    rt::GameObject* root = nullptr;
    {
        // The braces end the build scope before the checks start; `root` is declared outside them
        // because it is needed afterwards.
        rt::Scene::BuildScope scope(app.scene());
        root = &content::buildWeaponTemplate(app.scene(), nullptr, d, "TestWeapon");
    }
    // Asks for the common FirearmControl, so one check serves all the kinds of controller.
    auto* controller = root->getComponent<weapons::FirearmControl>();
    ASSERT_NE(controller, nullptr) << d.key;
    EXPECT_EQ(root->getComponent<weapons::BodyControl>(), nullptr);
    std::set<std::string> wired;
    controller->forEachPart([&](std::string_view name, rt::ObjectId& slot) {
        // A slot that resolves to nothing is passed over here; one that does resolve must lead to
        // the object with the slot's own name, which catches two parts wired the wrong way round.
        if (const rt::GameObject* part = app.scene().resolve(slot)) {
            EXPECT_EQ(part->name(), name) << d.key;
            wired.insert(std::string(name));
        }
    });
    EXPECT_TRUE(wired.count("gun")) << d.key;
    for (const Needs& need : needsOf(d)) {
        // Looks under the gun first, then directly under the root, and only then through the whole
        // tree.
        rt::Transform* found = root->transform().find("gun/" + need.part);
        if (!found) found = root->transform().find(need.part);
        if (!found) {
            // Under another part: anywhere in the tree.
            std::function<rt::Transform*(rt::Transform&)> walk = [&](rt::Transform& t) -> rt::Transform* {
                // Depth first, an object before its children, and the first hit ends the search;
                // null means that this branch does not hold the part.
                if (t.gameObject().name() == need.part) return &t;
                for (rt::Transform* child : t.children())
                    if (rt::Transform* hit = walk(*child)) return hit;
                return nullptr;
            };
            found = walk(root->transform());
        }
        ASSERT_NE(found, nullptr) << d.key << ": " << need.part;
        // Must match both ways: a collider on a part that is not touched fails just as a missing
        // one does.
        EXPECT_EQ(found->gameObject().getComponent<rt::BoxCollider>() != nullptr, need.touched) << need.part;
        if (!need.states.empty()) { EXPECT_NE(found->gameObject().getComponent<rt::Animator>(), nullptr) << need.part; }
    }
    if (std::holds_alternative<weapons::control6Fields>(d.controller)) {
        rt::Transform* drum = root->transform().find("gun/drum");
        ASSERT_NE(drum, nullptr);
        EXPECT_NE(drum->gameObject().getComponent<weapons::spustiCyl>(), nullptr);
        auto* animation = drum->gameObject().getComponent<rt::LegacyAnimation>();
        ASSERT_NE(animation, nullptr);
        // The drum moves by clips looked up by name, not by the states of an Animator, so
        // needsOf() cannot cover them.
        for (const char* clip : {"podignicil", "spusticilindar"}) EXPECT_TRUE(animation->clips.count(clip)) << clip;
    }
}

std::string weaponName(const ::testing::TestParamInfo<int>& info) {
    return std::string(content::weaponDefs()[static_cast<size_t>(info.param)].key);
}

// controllerWeapons() gives indexes, which def() and weaponName() both use directly on
// weaponDefs().
INSTANTIATE_TEST_SUITE_P(Catalog, EachFirearm, ::testing::ValuesIn(content::controllerWeapons()), weaponName);

}  // namespace
