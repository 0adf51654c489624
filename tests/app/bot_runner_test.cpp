// The bot's commands run on a small bench scene: the keyboard frame by frame, texts and places
// on screen, repeated blocks and the object dump.
#include "app/bot_runner.h"
#include "platform/null/headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/harness.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/camera.h"
#include "runtime/ui/ui_canvas.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"

namespace {

// Writes what it sees of Space and the back key each frame: "P" pressed, "H" held, "R" released,
// "B" back.
class KeyWatch : public rt::Component {
public:
    explicit KeyWatch(std::vector<std::string>& frames) : frames_(frames) {}

protected:
    // Adds one entry per frame, empty when nothing happened, so the list's length also tells how
    // many frames a command took.
    void update() override {
        const rt::Input& in = app().input();
        std::string seen;
        // The letters are added in a fixed order and the tests compare whole strings: a frame in
        // which the key goes down reads "PH", as it is both pressed and held.
        if (in.keyPressed(rt::Key::Space)) seen += 'P';
        if (in.keyHeld(rt::Key::Space)) seen += 'H';
        if (in.keyReleased(rt::Key::Space)) seen += 'R';
        if (in.backPressed()) seen += 'B';
        frames_.push_back(seen);
    }

private:
    // Bench owns the list and empties it after its first frame.
    std::vector<std::string>& frames_;
};

// The back key shows the target, and hides it again.
class BackToggle : public rt::Component {
public:
    // Has to be set before the first back press, as update() uses it unchecked; Bench::build does
    // so while the scene is made.
    rt::GameObject* target = nullptr;

protected:
    void update() override {
        // Each press flips the state, so from a hidden start an odd number of presses leaves the
        // target shown and an even number leaves it hidden. The repeat tests count on this.
        if (app().input().backPressed()) target->setActive(!target->activeSelf());
    }
};

// A camera over a box at (4, 2.5): a quarter of the screen from the top, 0.725 of it from the left.
// A canvas with a button at the screen's centre whose label reads "PLAY", a two-line title, a
// muted label and a hidden one that the back key shows and hides.
struct Bench {
    // Declared before the harness, which takes a reference to it when it is constructed.
    rt::App app{rt::headlessOptions()};
    app::Harness harness{app};
    std::vector<std::string> keyFrames;
    std::vector<std::string> errors;
    int sink = -1;

    // Brings the scene to a running state before a script starts. The first frame's key entry is
    // dropped, so keyFrames holds only what the script caused.
    Bench() {
        app.scenes().add({"Bench", 0, [this](rt::Scene& scene) { build(scene); }, {}, {}});
        app.startScene("Bench");
        harness.frames(1);
        keyFrames.clear();
        // Added after the scene has started, so errors holds what was logged from then on, and
        // only at error level. The tests rely on this when they expect exactly one entry.
        sink = rt::addLogSink([this](rt::LogLevel level, std::string_view text) {
            if (level == rt::LogLevel::Error) errors.emplace_back(text);
        });
    }
    // The sink captures this, so it has to go before the members do; the destructor's body runs
    // ahead of their destruction.
    ~Bench() { rt::removeLogSink(sink); }

    // Called by the scene loader through the entry added in the constructor. The order of creation
    // matters, because the dump test expects the objects listed in it.
    void build(rt::Scene& scene) {
        auto& camera = scene.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 0, -10});
        camera.addComponent<rt::Camera>().orthographicSize = 5;
        auto& box = scene.createObject("Box");
        // An orthographic size of 5 is half the view's height, so y 2.5 lies at 0.5 - 2.5/10 =
        // 0.25 from the top. With a 16:9 screen the view is about 17.78 wide, which puts x 4 at
        // 0.5 + 4/17.78 = 0.725.
        box.transform().setPosition({4, 2.5f, 0});
        box.addComponent<rt::BoxCollider>();
        scene.createObject("Keys").addComponent<KeyWatch>(keyFrames);

        auto& canvas = scene.createObject("Canvas");
        canvas.addComponent<rt::UiCanvas>();
        auto& button = rect(scene, "Button", canvas, {0.5f, 0.5f});
        text(scene, rect(scene, "Label", button, {0.5f, 0.5f}), "PLAY");
        // Anchors count y from the bottom, script places from the top: this anchor of 0.9 is
        // checked as 0.1 by expect-near.
        text(scene, rect(scene, "Title", canvas, {0.5f, 0.9f}), "Two\nlines");
        // Only the text component is switched off; the object stays active. Hidden below is the
        // opposite case, an inactive object whose text is enabled, and the two fail with different
        // messages.
        text(scene, rect(scene, "Muted", canvas, {0.1f, 0.1f}), "quiet").setEnabled(false);
        auto& hidden = rect(scene, "Hidden", canvas, {0.9f, 0.1f});
        text(scene, hidden, "secret");
        hidden.setActive(false);
        // Sits on the camera rather than on Hidden, so showing the target does not depend on the
        // target being active.
        camera.addComponent<BackToggle>().target = &hidden;
    }
    // Makes a child of parent whose centre lies on the given anchor: no offset, and a pivot in the
    // middle. That lets the tests use the anchor as the object's expected place.
    static rt::GameObject& rect(rt::Scene& scene, std::string name, rt::GameObject& parent, rt::Vec2 anchor) {
        auto& object = scene.createObject(std::move(name), &parent.transform());
        object.addComponent<rt::UiRect>().place(anchor, {0, 0}, {100, 50}, {0.5f, 0.5f});
        return object;
    }
    // Returns the component so that the caller can go on to change it, as the muted label does.
    static rt::UiText& text(rt::Scene&, rt::GameObject& object, std::string shown) {
        auto& text = object.addComponent<rt::UiText>();
        text.text = std::move(shown);
        return text;
    }

    // Parses and runs a script without a time limit and returns its exit code. A script that does
    // not parse fails the test with its line and message, and gives -1, which none of the cases
    // expects.
    int run(std::string_view script) {
        auto parsed = app::parseBotScript(script);
        if (auto* error = std::get_if<app::BotScriptError>(&parsed)) {
            ADD_FAILURE() << "line " << error->line << ": " << error->message;
            return -1;
        }
        return app::runBotScript(harness, std::get<std::vector<app::BotCommand>>(parsed), std::nullopt, {});
    }
};

// A plain key is down for one frame and let go in the next, so it takes two. At 60 frames a
// second, 0.05 s is three frames down, "PH", "H", "H", and then "R"; zero seconds still gives one
// frame down. Escape and Backspace both count as back, which shows only in the frame of the press.
// Q is not watched, but its two frames still leave empty entries.
TEST(BotRunner, KeysGoDownAndUpOverWholeFrames) {
    const struct {
        const char* script;
        std::vector<std::string> frames;
    } cases[] = {
        {"key Space", {"PH", "R"}},
        {"key space\nkey Space", {"PH", "R", "PH", "R"}},
        {"hold-key Space 0.05", {"PH", "H", "H", "R"}},
        {"hold-key Space 0", {"PH", "R"}},
        {"key Escape", {"B", ""}},
        {"key Backspace", {"B", ""}},
        {"hold-key Esc 0.05", {"B", "", "", ""}},
        {"key Q", {"", ""}},
    };
    for (const auto& c : cases) {
        // A new bench for each case, so no key state, toggled object or logged error carries over.
        Bench bench;
        EXPECT_EQ(bench.run(c.script), app::exit_code::ok) << c.script;
        EXPECT_EQ(bench.keyFrames, c.frames) << c.script;
    }
}

// At 60 frames a second, 1.5 s is 90 frames, and the release adds one.
TEST(BotRunner, HeldKeysHoldForGameTime) {
    Bench bench;
    const uint64_t before = bench.app.clock().frameCount();
    EXPECT_EQ(bench.run("hold-key Right 1.5"), app::exit_code::ok);
    EXPECT_EQ(bench.app.clock().frameCount() - before, 91u) << "90 frames down, one to let go";
}

// Code 3 is a failed expectation. In these C++ strings "\\n" is a backslash and an n in the
// script, which the command reads as a line break and writes back that way in its message. Quotes
// keep the trailing space of "PLAY ", which makes it a different text.
TEST(BotRunner, ChecksTheTextsObjectsShow) {
    const struct {
        const char* script;
        int code;
        const char* message;  // in the error, when it fails
    } cases[] = {
        {"expect-text Label PLAY", 0, ""},
        {"expect-text Button PLAY", 0, ""},  // a button shows its label's
        {"expect-text Title Two\\nlines", 0, ""},
        {"expect-text Title \"Two\\nlines\"", 0, ""},
        {"expect-text Label Play", 3, "'Label' shows 'PLAY', not 'Play'"},
        {"expect-text Title Two lines", 3, "'Title' shows 'Two\\nlines', not 'Two lines'"},
        {"expect-text Label \"PLAY \"", 3, "not 'PLAY '"},
        {"expect-text Muted quiet", 3, "'Muted' shows no text"},
        {"expect-text Box anything", 3, "'Box' shows no text"},
        {"expect-text Hidden secret", 3, "no active object named 'Hidden'"},
        {"expect-text Nobody x", 3, "no active object named 'Nobody'"},
    };
    for (const auto& c : cases) {
        Bench bench;
        EXPECT_EQ(bench.run(c.script), c.code) << c.script;
        // Passing cases have no message to compare.
        if (c.code == 0) continue;
        // Has to be an ASSERT, because the lines below read errors[0].
        ASSERT_EQ(bench.errors.size(), 1u) << c.script;
        EXPECT_NE(bench.errors[0].find("script line 1: expect-text: "), std::string::npos) << bench.errors[0];
        EXPECT_NE(bench.errors[0].find(c.message), std::string::npos) << bench.errors[0];
    }
}

// Places are fractions of the screen measured from its top left. The Box fails at 0.7 because it
// is 0.025 away, just over the tolerance of 0.02. Hidden has a tolerance of 1, so its failure
// comes from being inactive and not from distance.
TEST(BotRunner, ChecksWhereObjectsShow) {
    const struct {
        const char* script;
        int code;
        const char* message;
    } cases[] = {
        {"expect-near Box 0.725 0.25 0.001", 0, ""},
        {"expect-near Button 0.5 0.5 0.001", 0, ""},
        {"expect-near Title 0.5 0.1 0.001", 0, ""},
        {"expect-near Box 0.7 0.25 0.02", 3, "'Box' is at (0.725, 0.250), not within 0.02 of (0.7, 0.25)"},
        {"expect-near Box 0.725 0.3 0.02", 3, "not within 0.02"},
        {"expect-near Hidden 0.9 0.9 1", 3, "no active object named 'Hidden'"},
    };
    for (const auto& c : cases) {
        Bench bench;
        EXPECT_EQ(bench.run(c.script), c.code) << c.script;
        if (c.code == 0) continue;
        ASSERT_EQ(bench.errors.size(), 1u) << c.script;
        EXPECT_NE(bench.errors[0].find(c.message), std::string::npos) << bench.errors[0];
    }
}

TEST(BotRunner, AWorldObjectWithoutACameraIsNowhere) {
    Bench bench;
    bench.app.scene().find("Main Camera")->setActive(false);
    // The tolerance of 1 would accept any place on the screen, so only the absent camera can make
    // this fail.
    EXPECT_EQ(bench.run("expect-near Box 0.725 0.25 1"), app::exit_code::expectationFailed);
    ASSERT_EQ(bench.errors.size(), 1u);
    EXPECT_NE(bench.errors[0].find("no camera sees 'Box'"), std::string::npos) << bench.errors[0];
    EXPECT_EQ(bench.run("expect-near Button 0.5 0.5 0.001"), app::exit_code::ok) << "the UI needs no camera";
}

// Frames add up through the nesting: two rounds of three single frames plus ten make 2 * (3 + 10)
// = 26. A count of zero skips the block and goes on after its end. In the last case only the key
// is left, two frames in each of two rounds, which makes 4.
TEST(BotRunner, RepeatsRunTheirLinesTheirNumberOfTimes) {
    const struct {
        const char* script;
        uint64_t frames;
    } cases[] = {
        {"repeat 3\nframes 2\nend", 6},
        {"repeat 2\nrepeat 3\nframes 1\nend\nframes 10\nend", 26},
        {"repeat 0\nframes 5\nend\nframes 1", 1},
        {"repeat 1\nend\nframes 1", 1},
        {"repeat 2\nrepeat 0\nframes 100\nend\nkey Space\nend", 4},
    };
    for (const auto& c : cases) {
        Bench bench;
        const uint64_t before = bench.app.clock().frameCount();
        EXPECT_EQ(bench.run(c.script), app::exit_code::ok) << c.script;
        EXPECT_EQ(bench.app.clock().frameCount() - before, c.frames) << c.script;
    }
}

// Hidden starts inactive, so the first back press shows it and the second hides it again, which is
// why the first case fails in round 2. In the second case each round presses three times: shown
// after 3, hidden after 6, and the finished inner loop is absent from the message. After the last
// loop the message names no round at all.
TEST(BotRunner, AFailureInARepeatSaysItsRound) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"repeat 4\n  key Escape\n  expect-active Hidden\nend",
         "script line 3 (round 2 of 4): expect-active: no active object named 'Hidden'"},
        {"repeat 2\n  repeat 3\n    key Escape\n  end\n  expect-active Hidden\nend",
         "script line 5 (round 2 of 2): expect-active"},
        {"repeat 2\n  key Escape\nend\nexpect-active Hidden", "script line 4: expect-active"},
    };
    for (const auto& c : cases) {
        Bench bench;
        EXPECT_EQ(bench.run(c.script), app::exit_code::expectationFailed) << c.script;
        ASSERT_EQ(bench.errors.size(), 1u) << c.script;
        EXPECT_NE(bench.errors[0].find(c.message), std::string::npos) << bench.errors[0];
    }
}

TEST(BotRunner, TheTimeLimitStopsARepeat) {
    Bench bench;
    // Kept in a variable because commands below refers into it.
    auto parsed = app::parseBotScript("repeat 1000\nwait 1\nend");
    const auto& commands = std::get<std::vector<app::BotCommand>>(parsed);
    const uint64_t before = bench.app.clock().frameCount();
    EXPECT_EQ(app::runBotScript(bench.harness, commands, 2.0, {}), app::exit_code::ok);
    // The script asks for 1000 seconds, or 60000 frames, and is cut off at two, which is 120. The
    // bound is on the clock's whole count, including the frame run by Bench. Reaching the limit
    // still returns ok.
    EXPECT_LE(bench.app.clock().frameCount(), 120u);
    EXPECT_GT(bench.app.clock().frameCount(), before);
}

// Creates the folder but not the file. The tests share this folder, so each needs file names of
// its own.
std::filesystem::path scratch(const char* name) {
    const char* base = std::getenv("BLASTER_TEST_TMP");
    const auto folder = std::filesystem::path(base ? base : "/tmp") / "bot-runner-test";
    std::filesystem::create_directories(folder);
    return folder / name;
}

TEST(BotRunner, DumpsTheLiveNamedObjects) {
    Bench bench;
    const auto path = scratch("objects.json");
    // A dump left by an earlier run could otherwise satisfy the checks below.
    std::filesystem::remove(path);
    bench.app.scene().createObject("");  // no name, not listed
    EXPECT_EQ(bench.run("dump-objects " + path.string()), app::exit_code::ok);
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    const auto list = nlohmann::json::parse(in);
    ASSERT_TRUE(list.is_array());
    std::map<std::string, nlohmann::json> byPath;
    // The map sorts by path, so the order in the file has to be kept separately.
    std::vector<std::string> order;
    for (const auto& entry : list) {
        order.push_back(entry.at("path"));
        byPath[entry.at("path")] = entry;
    }
    // Each parent comes directly before its own children, siblings follow in order of creation,
    // and inactive objects are listed too.
    EXPECT_EQ(order, (std::vector<std::string>{"Main Camera", "Box", "Keys", "Canvas", "Canvas/Button",
                                               "Canvas/Button/Label", "Canvas/Title", "Canvas/Muted",
                                               "Canvas/Hidden"}));
    const auto& box = byPath["Box"];
    EXPECT_EQ(box.at("active"), true);
    EXPECT_NEAR(box.at("screen").at("x").get<double>(), 0.725, 1e-4);
    EXPECT_NEAR(box.at("screen").at("y").get<double>(), 0.25, 1e-4);
    EXPECT_TRUE(box.at("text").is_null());
    EXPECT_EQ(byPath["Canvas/Button/Label"].at("text"), "PLAY");
    EXPECT_TRUE(byPath["Canvas/Button"].at("text").is_null()) << "its own text only";
    EXPECT_EQ(byPath["Canvas/Title"].at("text"), "Two\nlines");
    EXPECT_TRUE(byPath["Canvas/Muted"].at("text").is_null());
    // An inactive object has no place on screen but still reports its text, while a disabled text,
    // as on Muted, is given as null.
    const auto& hidden = byPath["Canvas/Hidden"];
    EXPECT_EQ(hidden.at("active"), false);
    EXPECT_TRUE(hidden.at("screen").is_null());
    EXPECT_EQ(hidden.at("text"), "secret");
}

// Four kinds of path are tried: a folder, a device that can be read without end, a file that is
// too large and a name that does not exist. Loading has to refuse each of them, and a headless run
// has to end with the malformed code.
TEST(BotRunner, AScriptThatIsNoFileIsRefusedBeforeAnythingRuns) {
    const auto folder = scratch("script-folder");
    std::filesystem::create_directories(folder);
    const auto big = scratch("big.bot");
    {
        // The inner scope closes the stream, so the whole file is on disk before it is loaded. Its
        // lines are all valid, which leaves the size as the reason for refusing it.
        std::ofstream out(big);
        for (int i = 0; i < 1'200'000; ++i) out << "frames 1\n";  // 10 MB of good lines
    }
    for (const std::string& path : {folder.string(), std::string("/dev/zero"), big.string(), scratch("none.bot").string()}) {
        EXPECT_FALSE(app::loadBotScript(path)) << path;
        app::CommandLine cl;
        cl.headless = true;
        cl.script = path;
        EXPECT_EQ(app::runHeadless(cl), app::exit_code::malformed) << path;
    }
}

// A dump that fails differs from a failed expectation: the error names the path, but the exit code
// stays ok.
TEST(BotRunner, ADumpThatCannotBeWrittenIsLoggedAndTheRunGoesOn) {
    Bench bench;
    EXPECT_EQ(bench.run("dump-objects /no-such-folder/objects.json\nframes 1"), app::exit_code::ok);
    ASSERT_EQ(bench.errors.size(), 1u);
    EXPECT_NE(bench.errors[0].find("/no-such-folder/objects.json"), std::string::npos);
}

}  // namespace
