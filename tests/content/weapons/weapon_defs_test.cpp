// The weapon definitions hold together: names the controllers look up are there, every part is
// drawn inside its sprite, states move parts that exist, each weapon has its own shot takes, and
// its template builds with every part in place.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/main/weapon_roster.h"
#include "content/weapons/weapon_art.h"
#include "content/weapons/weapon_catalog.h"
#include "content/weapons/weapon_template.h"
#include "platform/null/headless.h"
#include "runtime/art/vector_canvas.h"
#include "runtime/core/app.h"
#include "runtime/physics/physics3d.h"
#include "weapons/body_control.h"
#include "weapons/bow_script.h"

namespace {

using content::PartDef;
using content::WeaponDef;

// The parameter is an index into weaponDefs(), not a roster position; the suite at the end picks
// only weapons run by BodyControl and bows.
class EachWeapon : public ::testing::TestWithParam<int> {
protected:
    const WeaponDef& def() { return content::weaponDefs()[static_cast<size_t>(GetParam())]; }
};

// Climbs from `name` through its parents and is true when `ancestor` is met at any depth. If c
// hangs on b and b on a, then c is below a: the first step sees b, the second a. A part is not
// below itself, and an unknown name gives false.
bool below(const WeaponDef& d, const std::string& ancestor, const std::string& name) {
    for (const PartDef* p = d.part(name); p && !p->parent.empty() && p->parent != "^"; p = d.part(p->parent))
        if (p->parent == ancestor) return true;
    return false;
}

TEST(WeaponCatalog, OneDefinitionPerPositionAndKey) {
    std::set<int> positions;
    std::set<std::string> keys;
    for (const WeaponDef& d : content::weaponDefs()) {
        // insert() tells by `second` whether the value was new, so a position used twice fails at
        // the second definition that has it.
        EXPECT_TRUE(positions.insert(d.position).second) << d.key;
        EXPECT_TRUE(keys.insert(std::string(d.key)).second) << d.key;
        ASSERT_GE(d.position, 0);
        ASSERT_LT(d.position, content::weapon_roster::miniGamesPosition) << d.key;
        // Compares addresses: the lookup by position must lead to this very definition in the
        // catalog, not to an equal one.
        EXPECT_EQ(content::weaponDefAt(d.position), &d);
    }
    // The mini games' position bounds the weapons from above and has no definition itself, so the
    // lookup must give null there.
    EXPECT_EQ(content::weaponDefAt(content::weapon_roster::miniGamesPosition), nullptr);
}

TEST_P(EachWeapon, PartsAndStatesHoldTogether) {
    const WeaponDef& d = def();
    std::set<std::string> names;
    for (const PartDef& p : d.parts) {
        EXPECT_TRUE(names.insert(p.name).second) << d.key << ": two parts named " << p.name;
        if (!p.parent.empty() && p.parent != "^") {
            // The set holds only the parts read so far, so a parent listed after its child fails
            // even though it exists.
            EXPECT_TRUE(names.count(p.parent)) << p.name << " before its parent";
        }
        std::set<std::string> states;
        for (const auto& s : p.states) {
            EXPECT_TRUE(states.insert(s.name).second) << p.name << ": two states " << s.name;
            for (const auto& track : s.tracks) {
                if (!track.path.empty()) {
                    // A state may only move parts that hang somewhere under its own part. A path
                    // to a part elsewhere fails, even when that part exists.
                    EXPECT_TRUE(below(d, p.name, track.path)) << p.name << "/" << s.name << " moves " << track.path;
                }
            }
        }
        // Runs after the loop above has gathered all the state names, since a state may go on to
        // one listed later.
        for (const auto& s : p.states) {
            if (!s.next.empty()) {
                EXPECT_TRUE(states.count(s.next)) << p.name << "/" << s.name << " goes to " << s.next;
            }
        }
        if (!p.defaultState.empty()) {
            EXPECT_TRUE(states.count(p.defaultState)) << p.name << ": default " << p.defaultState;
        }
    }
    // False both for a missing part and for one without a touch area, so one check covers the two.
    auto touched = [&](const char* name) {
        const PartDef* p = d.part(name);
        return p && p->touch.has_value();
    };
    if (std::holds_alternative<content::BowRoot>(d.controller)) {
        EXPECT_TRUE(touched("repetir")) << d.key << ": a string to draw";
        EXPECT_TRUE(touched("arrow")) << d.key << ": an arrow to nock";
        EXPECT_NE(d.part("bow"), nullptr) << d.key;
        for (const char* part : {"repetir", "arrow"}) EXPECT_TRUE(d.part(part)->sound) << d.key << "/" << part;
        EXPECT_TRUE(d.nock) << d.key;
        // A bow ends here: the trigger, the safety and the loading parts asked for below belong to
        // the weapons run by BodyControl.
        return;
    }
    EXPECT_TRUE(touched("trigger")) << d.key;
    EXPECT_TRUE(touched("rotate")) << d.key << ": a safety to unlock";
    EXPECT_TRUE(std::holds_alternative<content::SafetyLever>(d.part("rotate")->mechanism));
    // Either way of loading is enough: a button to touch, or a magazine with the swipe mechanism.
    // A magazine with some other mechanism does not count.
    EXPECT_TRUE(touched("button") || (d.part("magazine") && std::holds_alternative<content::MagazineSwipe>(
                                                                    d.part("magazine")->mechanism)))
        << d.key << ": a way to load";
    // Weapons with `pumpa` need no "recoil" part. For the rest this is an assertion, because the
    // next line reads the part's mechanism.
    if (!d.body.pumpa) {
        ASSERT_TRUE(touched("recoil")) << d.key << ": a slide to rack";
        EXPECT_TRUE(std::holds_alternative<content::Slide>(d.part("recoil")->mechanism));
    }
    if (d.body.cylindar) {
        EXPECT_TRUE(touched("MetakLoad")) << d.key;
        // Asked for again although the check above may have passed by the magazine alone: with
        // `cylindar` the button itself must be there.
        EXPECT_TRUE(touched("button")) << d.key;
    }
    if (d.body.TranspBull) {
        // The rounds are parts numbered from 1: a bulletFullNum of 5 asks for bulletGO1 to
        // bulletGO5. Counts above 7 are not allowed here.
        EXPECT_LE(d.body.bulletFullNum, 7);
        for (int i = 1; i <= d.body.bulletFullNum; ++i)
            EXPECT_NE(d.part("bulletGO" + std::to_string(i)), nullptr) << "bulletGO" << i;
    }
    if (d.body.repetirSaPanelom) { EXPECT_NE(d.part("relPanel"), nullptr); }
    if (d.body.hasStock) { EXPECT_TRUE(touched("stock")); }
    if (d.body.bottle) {
        // `fading` and `canister` hold names of parts, so they must lead to parts of this same
        // definition.
        EXPECT_NE(d.part(d.fading), nullptr);
        EXPECT_NE(d.part(d.canister), nullptr);
    }
    // An empty list passes; a name in it must be that of a part.
    for (const std::string& bullet : d.magBullets) EXPECT_NE(d.part(bullet), nullptr) << bullet;
}

TEST_P(EachWeapon, EveryPartIsDrawnInsideItsSprite) {
    for (const PartDef& p : def().parts) {
        if (!p.draw) continue;
        // The canvas is 200 pixels larger each way and the drawing is moved in by 100, so paint
        // that runs over any edge is still seen.
        rt::Image whole(content::weapon_drawing::width + 200, content::weapon_drawing::height + 200);
        rt::VectorCanvas canvas(whole);
        canvas.translate(100, 100);
        content::weapon_drawing::ToyBrush brush(canvas);
        p.draw(brush);
        const rt::Rect area = content::spriteArea(p);
        int inside = 0, all = 0;
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x) {
                // Leaves out pixels whose fourth channel is under 26 of 255, the soft rim of an
                // edge, so only clearly visible paint is counted.
                if (whole.at(x, y)[3] < 26) continue;
                ++all;
                // Goes back from canvas to drawing measure and tests the middle of the pixel:
                // canvas pixel 150 is tested at 50.5.
                if (area.contains({x - 100.0f + 0.5f, y - 100.0f + 0.5f})) ++inside;
            }
        EXPECT_GT(all, 0) << def().key << "/" << p.name << " draws nothing";
        // At most 5 of 1000 painted pixels may fall outside. With nothing painted this would hold
        // as 0 against 0, which is why the line before asks for some paint.
        EXPECT_GE(inside, all * 0.995) << def().key << "/" << p.name << ": " << all - inside << " pixels outside its area";
    }
}

TEST_P(EachWeapon, ItsShotsAreSeveralDifferentTakes) {
    const WeaponDef& d = def();
    if (!std::holds_alternative<std::monostate>(d.controller)) return;  // a bow's sounds are its parts'
    ASSERT_GE(d.shots.size(), 3u) << d.key;
    std::vector<rt::AudioClipPtr> takes;
    // Made once and kept, so the pairs below compare finished clips instead of making them anew
    // for each comparison.
    for (const auto& shot : d.shots) takes.push_back(shot.make(shot.variation));
    for (size_t i = 0; i < takes.size(); ++i)
        for (size_t j = i + 1; j < takes.size(); ++j)
            EXPECT_NE(takes[i]->samples, takes[j]->samples) << d.key << ": takes " << i << " and " << j;
    // Only asks that the four other sounds are set; they are not made or compared.
    for (const auto* sound : {&d.trigger, &d.magazineIn, &d.magazineOut, &d.lock}) EXPECT_TRUE(*sound) << d.key;
}

TEST_P(EachWeapon, ItsTemplateBuildsWithEveryPart) {
    rt::App app{rt::headlessOptions()};
    const WeaponDef& d = def();
    rt::GameObject* root = nullptr;
    {
        rt::Scene::BuildScope scope(app.scene());
        // Built without a parent, and inside a scope that ends at the brace below, before the
        // first check.
        root = &content::buildWeaponTemplate(app.scene(), nullptr, d, "TestWeapon");
    }
    if (std::holds_alternative<content::BowRoot>(d.controller)) {
        EXPECT_EQ(root->getComponent<weapons::BodyControl>(), nullptr);
        auto* bow = root->getComponent<weapons::bowScript>();
        ASSERT_NE(bow, nullptr) << d.key;
        // The three slots must lead to living objects, not merely be filled in.
        for (rt::ObjectId id : {bow->repetir, bow->arrow, bow->bow}) EXPECT_NE(app.scene().resolve(id), nullptr) << d.key;
        return;
    }
    auto* body = root->getComponent<weapons::BodyControl>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bulletFullNum, d.body.bulletFullNum);
    // One clip for each take in the definition, so no take is lost on the way into the controller.
    EXPECT_EQ(body->audioShoot.size(), d.shots.size());
    for (rt::ObjectId id : {body->_trigger, body->_rotate}) EXPECT_NE(app.scene().resolve(id), nullptr) << d.key;
    EXPECT_NE(body->effShoot, nullptr);
    for (const PartDef& p : d.parts) {
        rt::Transform* found = root->transform().find("body/" + p.name);
        if (!found && !p.parent.empty() && p.parent != "^") continue;  // under another part: found below
        // A part with "^" stands beside the body, directly under the root, so its path has no
        // "body/" and this lookup replaces the one above.
        if (p.parent == "^") found = root->transform().find(p.name);
        ASSERT_NE(found, nullptr) << d.key << ": " << p.name;
        // Holds both ways: a collider where the definition has no touch area fails too.
        EXPECT_EQ(found->gameObject().getComponent<rt::BoxCollider>() != nullptr, p.touch.has_value()) << p.name;
    }
    // These four are looked up directly under the root, and they are asked for in any weapon run
    // by BodyControl.
    for (const char* name : {"target1", "target2", "targetdry", "targetMagOff"})
        EXPECT_NE(root->transform().find(name), nullptr) << name;
    const rt::Image picture = content::drawWeaponPicture(d);
    // The picture has the full size of the drawing whatever the weapon, even if its parts fill
    // only some of it.
    EXPECT_EQ(picture.width, content::weapon_drawing::width);
    EXPECT_EQ(picture.height, content::weapon_drawing::height);
}

std::string weaponName(const ::testing::TestParamInfo<int>& info) {
    return std::string(content::weaponDefs()[static_cast<size_t>(info.param)].key);
}

// The weapons BodyControl runs and the bows; the firearm controllers' weapons have a test of their own.
std::vector<int> bodyDrivenAndBows() {
    std::vector<int> picked;
    // Goes by index and not by the definition's position, because def() and weaponName() use the
    // value directly on weaponDefs().
    for (size_t i = 0; i < content::weaponDefs().size(); ++i) {
        const content::WeaponController& c = content::weaponDefs()[i].controller;
        // An empty controller (monostate) marks a weapon run by BodyControl, as the template test
        // shows, which expects that component for it.
        if (std::holds_alternative<std::monostate>(c) || std::holds_alternative<content::BowRoot>(c))
            picked.push_back(static_cast<int>(i));
    }
    return picked;
}

INSTANTIATE_TEST_SUITE_P(Catalog, EachWeapon, ::testing::ValuesIn(bodyDrivenAndBows()), weaponName);

}  // namespace
