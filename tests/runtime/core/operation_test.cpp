// Operations by name: binding, argument conversion, and messages to objects.
#include "runtime/core/operation.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/app.h"
#include "runtime/core/runtime_test_helpers.h"

namespace rt {
namespace {

using coretest::Log;
using coretest::Recorder;
using coretest::take;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One argument and what each of the three conversions must make of it, so a row pins text, int and
// float together.
struct ArgCase {
    const char* name;
    OpArg arg;
    std::string text;
    int asInt;
    float asFloat;
};

// The fixture adds nothing of its own; it exists so that gtest can run the same body once per
// ArgCase.
class OperationArgument : public ::testing::TestWithParam<ArgCase> {};

TEST_P(OperationArgument, ConvertsToWhatTheOperationTakes) {
    const ArgCase& c = GetParam();
    EXPECT_EQ(opArgText(c.arg), c.text);
    EXPECT_EQ(opArgInt(c.arg), c.asInt);
    EXPECT_FLOAT_EQ(opArgFloat(c.arg), c.asFloat);
}

// The rows fix the edges of conversion. An empty argument is "" as text and 0 as a number, and so
// is the number read from a word such as "coins". A float loses its fraction on the way to int, so
// 2.5 gives 2 and the text "0.25" gives 0, while the same text read as a float keeps 0.25.
INSTANTIATE_TEST_SUITE_P(OperationTest, OperationArgument,
                         ::testing::Values(ArgCase{"None", OpArg{}, "", 0, 0},
                                           ArgCase{"Int", OpArg{7}, "7", 7, 7},
                                           ArgCase{"NegativeInt", OpArg{-3}, "-3", -3, -3},
                                           ArgCase{"Float", OpArg{2.5f}, "2.5", 2, 2.5f},
                                           ArgCase{"NumberText", OpArg{std::string("12")}, "12", 12, 12},
                                           ArgCase{"DecimalText", OpArg{std::string("0.25")}, "0.25", 0, 0.25f},
                                           ArgCase{"WordText", OpArg{std::string("coins")}, "coins", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A component with one operation for each parameter kind: none, int, float and string. Each method
// only stores what it was given, so the test can read back the converted value.
class Gun : public Component {
public:
    Gun() {
        bind("Fire", &Gun::fire);
        bind("SetAmmo", &Gun::setAmmo);
        bind("SetPitch", &Gun::setPitch);
        bind("Say", &Gun::say);
    }
    void fire() { ++shots; }
    void setAmmo(int n) { ammo = n; }
    void setPitch(float p) { pitch = p; }
    void say(const std::string& s) { said = s; }
    int shots = 0;
    int ammo = 0;
    float pitch = 0;
    std::string said;
};

TEST(OperationTest, BoundMembersAreCalledByNameWithTheirArgument) {
    App app{rt::headlessOptions()};
    Gun& gun = app.scene().createObject("Gun").addComponent<Gun>();
    EXPECT_TRUE(gun.call("Fire"));
    // Each of these three calls passes a type the member does not take, so the value must be
    // converted on the way: the text "30" to int 30, the int 2 to float 2, and the float 1.5 to
    // the text "1.5".
    EXPECT_TRUE(gun.call("SetAmmo", std::string("30")));
    EXPECT_TRUE(gun.call("SetPitch", 2));
    EXPECT_TRUE(gun.call("Say", 1.5f));
    // An unknown name is reported through the return value, and the counts below show that no
    // bound member ran in its place.
    EXPECT_FALSE(gun.call("Reload"));
    EXPECT_EQ(gun.shots, 1);
    EXPECT_EQ(gun.ammo, 30);
    EXPECT_FLOAT_EQ(gun.pitch, 2);
    EXPECT_EQ(gun.said, "1.5");
    EXPECT_TRUE(gun.hasOperation("Fire"));
    EXPECT_FALSE(gun.hasOperation("fire"));  // names are exact
}

// Both closures write to the same list, so running both, or the older one, would show up as
// something other than a single 2.
TEST(OperationTest, ASecondBindReplacesTheFirst) {
    OperationTable table;
    std::vector<int> heard;
    table.bind("Go", [&](const OpArg&) { heard.push_back(1); });
    table.bind("Go", [&](const OpArg&) { heard.push_back(2); });
    EXPECT_TRUE(table.call("Go", {}));
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST(OperationTest, AnOperationMayBindMoreWhileItRuns) {
    OperationTable table;
    int later = 0;
    // The closure goes on reading its captures after each bind. With 64 new names the table has to
    // grow while "First" is still running, so the running function must stay alive even if the
    // table moves its entries.
    table.bind("First", [&](const OpArg&) {
        for (int i = 0; i < 64; ++i) table.bind("Extra" + std::to_string(i), [&](const OpArg&) { ++later; });
    });
    EXPECT_TRUE(table.call("First", {}));
    EXPECT_TRUE(table.call("Extra63", {}));
    EXPECT_EQ(later, 1);
}

TEST(OperationTest, MessageReachesEveryComponentThatHasTheOperation) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& a = app.scene().createObject("A");
    Recorder& r1 = a.addComponent<Recorder>(log, "r1");
    Recorder& r2 = a.addComponent<Recorder>(log, "r2");
    a.addComponent<Recorder>(log, "r3");  // has no such operation
    Recorder& r4 = a.addComponent<Recorder>(log, "r4");
    // The closures are bound by hand on three of the four recorders, which leaves r3 as the one
    // the message has to pass over without stopping before r4.
    for (Recorder* r : {&r1, &r2, &r4})
        r->bindFn("Hit", [r](const OpArg& arg) { r->note("Hit " + opArgText(arg)); });
    r2.setEnabled(false);  // a disabled component still hears messages
    // take returns the lines so far and empties the log, so whatever setup and disabling wrote
    // cannot mix with the message lines.
    take(log);

    EXPECT_TRUE(a.sendMessage("Hit", 3));
    EXPECT_THAT(take(log), ElementsAre("r1:Hit 3", "r2:Hit 3", "r4:Hit 3"));
    EXPECT_FALSE(a.sendMessage("Miss"));

    a.setActive(false);
    take(log);
    // The three operations are still bound here; the false comes from the object being inactive,
    // which silences it as a whole where disabling one component did not.
    EXPECT_FALSE(a.sendMessage("Hit"));
    EXPECT_THAT(log, IsEmpty());
}

TEST(OperationTest, BroadcastReachesTheActiveTreeBelow) {
    App app{rt::headlessOptions()};
    Log log;
    GameObject& root = app.scene().createObject("Root");
    GameObject& on = app.scene().createObject("On", &root.transform());
    GameObject& off = app.scene().createObject("Off", &root.transform());
    GameObject& deep = app.scene().createObject("Deep", &on.transform());
    for (GameObject* o : {&root, &on, &off, &deep}) {
        Recorder& r = o->addComponent<Recorder>(log);
        // Capturing the reference r reaches the component itself and not the loop's variable, so
        // the closure still works once the loop has moved on.
        r.bindFn("Reset", [&r](const OpArg&) { r.note("Reset"); });
    }
    off.setActive(false);
    take(log);
    EXPECT_TRUE(root.broadcastMessage("Reset"));
    // A parent hears before its children, and "Off" is skipped because it is inactive.
    EXPECT_THAT(take(log), ElementsAre("Root:Reset", "On:Reset", "Deep:Reset"));
    EXPECT_TRUE(on.broadcastMessage("Reset"));
    // The broadcast starts at the object it is called on and goes down only, so "Root" hears
    // nothing.
    EXPECT_THAT(take(log), ElementsAre("On:Reset", "Deep:Reset"));
}

}  // namespace
}  // namespace rt
