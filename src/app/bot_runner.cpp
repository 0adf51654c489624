/*
 * Plays a bot script against the game and turns the outcome into an exit code. runHeadless opens
 * the trace, loads the script, builds the App, starts its first scene and hands a Harness to
 * runBotScript. That loop walks the command list by index, handling repeat and end itself and
 * passing other verbs to ScriptRun::run, which acts through the Harness or checks an expectation.
 * A failure comes back as a message, empty meaning success, and the first one ends the run. Game
 * time is counted in frames, 60 a second, on the App's own clock.
 */
#include "app/bot_runner.h"

#include <climits>
#include <cmath>
#include <iostream>
#include <sstream>

#include "app/bot_script.h"
#include "app/harness.h"
#include "app/object_dump.h"
#include "app/object_text.h"
#include "app/startup.h"
#include "app/app_trace.h"
#include "runtime/core/file_read.h"
#include "runtime/core/log.h"
#include "runtime/core/prefs_store.h"

namespace app {
namespace {

// The stored value of a key as text, whatever its type; nothing when the key is not there.
std::optional<std::string> prefText(const rt::PrefsStore& prefs, const std::string& key) {
    if (!prefs.hasKey(key)) return std::nullopt;
    // Two different fallbacks reveal the type: a stored int answers both calls alike, while
    // anything else gives INT_MIN and then INT_MAX. A single fallback could not be told from a
    // stored int of the same value.
    if (prefs.getInt(key, INT_MIN) == prefs.getInt(key, INT_MAX)) return std::to_string(prefs.getInt(key));
    const float f = prefs.getFloat(key, NAN);
    if (!std::isnan(f)) {
        std::ostringstream out;
        // The stream's default of six significant digits applies, so 0.1f reads "0.1". prefMatches
        // compares floats as numbers, so this rounding affects just the failure message.
        out << f;
        return out.str();
    }
    return prefs.getString(key);
}

// A text on one line: line breaks written as "\n", as a script writes them.
std::string oneLine(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// Undoes oneLine for the text a script expects: the four characters a\nb become three, with a line
// break in the middle. A backslash before any other character, or at the very end, stays as it is.
std::string fromOneLine(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string threePlaces(double value) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(3);
    out << value;
    return out.str();
}

// A float is compared as a number, with a tolerance of 1e-5 that grows with values above 1: a
// stored 1000 accepts a difference of up to 0.01. Other types must match as text, so "07" does not
// match an int 7, and a missing key matches nothing.
bool prefMatches(const rt::PrefsStore& prefs, const std::string& key, const std::string& expected) {
    const float f = prefs.getFloat(key, NAN);
    if (!std::isnan(f)) return std::abs(f - std::strtof(expected.c_str(), nullptr)) <= 1e-5f * std::max(1.0f, std::abs(f));
    const auto actual = prefText(prefs, key);
    return actual && *actual == expected;
}

// Executes single commands and holds the frame budget of the whole run. Its commands must come
// from parseBotScript, whose checks guarantee the argument counts, number ranges and key names
// that run uses without testing them again. The harness and the screenshot callback are kept by
// reference and must outlive it.
class ScriptRun {
public:
    ScriptRun(Harness& harness, uint64_t frameLimit, const Screenshot& screenshot)
        : h_(harness), frameLimit_(frameLimit), screenshot_(screenshot) {}

    // The limit is held against the App's total frame count, so frames that ran before the script
    // use it up too.
    bool outOfTime() const { return h_.app().clock().frameCount() >= frameLimit_; }

    // Runs one command; returns the failure message of an expectation, or empty.
    std::string run(const BotCommand& c) {
        rt::App& app = h_.app();
        const auto& n = c.numbers;
        const auto& w = c.words;
        // The indexes of n and w differ, as n has just the numeric arguments: in "expect-near Box
        // 0.5 0.5 0.05" the tolerance is w[3] but n[2]. Seconds are rounded to whole frames: 0.5
        // gives 30, 0.005 gives none.
        if (c.verb == "wait") frames(static_cast<int>(std::lround(n[0] * 60)));
        else if (c.verb == "frames") frames(static_cast<int>(n[0]));
        else if (c.verb == "tap") h_.tap(h_.pixelsAt(n[0], n[1]));
        else if (c.verb == "press") h_.press(h_.pixelsAt(n[0], n[1]));
        else if (c.verb == "release") h_.release(h_.pixelsAt(n[0], n[1]));
        else if (c.verb == "move") h_.move(h_.pixelsAt(n[0], n[1]));
        else if (c.verb == "drag") h_.drag(h_.pixelsAt(n[0], n[1]), h_.pixelsAt(n[2], n[3]), n[4]);
        else if (c.verb == "tap-object") {
            if (!h_.tapObject(w[0])) return "no active object named '" + w[0] + "' on screen to tap";
        } else if (c.verb == "swipe-object") {
            // The length is a fraction of the screen's height whatever the direction: 0.25 of 720
            // pixels is 180.
            const float pixels = static_cast<float>(n[1]) * static_cast<float>(app.screen().height());
            if (!h_.swipeObject(w[0], static_cast<float>(n[0]), pixels, n[2]))
                return "no active object named '" + w[0] + "' on screen to swipe";
        } else if (c.verb == "back") h_.back();
        else if (c.verb == "key") h_.key(*rt::keyFromName(w[0]));
        else if (c.verb == "hold-key") {
            const rt::Key key = *rt::keyFromName(w[0]);
            h_.keyDown(key);
            // Half a second gives 30 - 1 = 29 frames between the two calls. A duration of 0 gives
            // -1, for which frames does nothing.
            frames(static_cast<int>(std::lround(n[0] * 60)) - 1);
            h_.keyUp(key);
        } else if (c.verb == "host") h_.deliver(w[0], w[1], w.size() > 2 ? w[2] : "");
        else if (c.verb == "set-pref") {
            auto& prefs = app.prefs();
            // checkPrefValue has already parsed the text as an int in range, so stoi does not
            // throw here.
            if (w[0] == "int") prefs.setInt(w[1], std::stoi(w[2]));
            else if (w[0] == "float") prefs.setFloat(w[1], std::strtof(w[2].c_str(), nullptr));
            else prefs.setString(w[1], w[2]);
            prefs.flush();
        } else if (c.verb == "expect-scene") {
            if (app.scene().name() != w[0]) return "the scene is '" + app.scene().name() + "', not '" + w[0] + "'";
        } else if (c.verb == "expect-active") {
            if (!app.scene().find(w[0])) return "no active object named '" + w[0] + "'";
        } else if (c.verb == "expect-inactive") {
            if (app.scene().find(w[0])) return "'" + w[0] + "' is active";
        } else if (c.verb == "expect-count") {
            const int count = app.scene().countActiveNamed(w[0]);
            if (count != static_cast<int>(n[0]))
                return std::to_string(count) + " active objects named '" + w[0] + "', not " + w[1];
        } else if (c.verb == "expect-tag-count") {
            const int count = static_cast<int>(app.scene().findAllWithTag(w[0]).size());
            if (count != static_cast<int>(n[0]))
                return std::to_string(count) + " active objects tagged '" + w[0] + "', not " + w[1];
        } else if (c.verb == "expect-pref") {
            if (!prefMatches(app.prefs(), w[0], w[1])) {
                const auto actual = prefText(app.prefs(), w[0]);
                return "pref '" + w[0] + "' is " + (actual ? "'" + *actual + "'" : std::string("not set")) +
                       ", not '" + w[1] + "'";
            }
        } else if (c.verb == "expect-call") {
            const bool found = w.size() > 1 ? h_.called(w[0], w[1]) : h_.called(w[0]);
            if (!found) return "no host call " + w[0] + (w.size() > 1 ? " with '" + w[1] + "'" : std::string()) + " was made";
        } else if (c.verb == "expect-text") {
            const rt::GameObject* object = app.scene().find(w[0]);
            if (!object) return "no active object named '" + w[0] + "'";
            // Without a text the object must show an empty one.
            const std::string written = w.size() > 1 ? w[1] : std::string();
            // Showing no text differs from showing an empty one: the former fails even where the
            // script expects an empty text.
            const auto text = shownText(*object);
            if (!text) return "'" + w[0] + "' shows no text";
            if (*text != fromOneLine(written)) return "'" + w[0] + "' shows '" + oneLine(*text) + "', not '" + written + "'";
        } else if (c.verb == "expect-near") {
            if (!app.scene().find(w[0])) return "no active object named '" + w[0] + "'";
            const auto point = h_.screenPointOf(w[0]);
            if (!point) return "no camera sees '" + w[0] + "'";
            const rt::Vec2 at = h_.fractionsAt(*point);
            // Each axis is tested alone, so the tolerance spans a box, not a circle: (0.54, 0.46)
            // is within 0.05 of (0.5, 0.5). The negated form makes a NaN coordinate fail.
            if (!(std::abs(at.x - n[0]) <= n[2] && std::abs(at.y - n[1]) <= n[2]))
                return "'" + w[0] + "' is at (" + threePlaces(at.x) + ", " + threePlaces(at.y) + "), not within " + w[3] +
                       " of (" + w[1] + ", " + w[2] + ")";
        } else if (c.verb == "screenshot") {
            if (screenshot_) screenshot_(w[0]);
            else rt::logDebug("screenshot ", w[0], ": nothing is drawn headless");
        } else if (c.verb == "dump-objects") {
            writeObjectDump(h_, w[0]);
        }
        return {};
    }

private:
    void frames(int count) {
        // Stepping one frame at a time lets a long wait end as soon as the limit is reached or the
        // game quits.
        for (int i = 0; i < count && !outOfTime() && !h_.app().quitRequested(); ++i) h_.frames(1);
    }

    Harness& h_;
    uint64_t frameLimit_;
    const Screenshot& screenshot_;
};

// Far more than any script a person writes: what is bigger is not a script.
constexpr size_t largestScript = 8 * 1024 * 1024;  // bytes

}  // namespace

std::optional<std::vector<BotCommand>> loadBotScript(const std::string& path) {
    const rt::FileRead file = rt::readRegularFile(path, largestScript);
    if (!file.ok()) {
        std::cerr << "cannot read the script '" << path << "'"
                  << (file.status == rt::FileRead::Status::Missing ? ": there is no such file" : ": it " + file.why)
                  << "\n";
        return std::nullopt;
    }
    auto parsed = parseBotScript(file.bytes);
    if (auto* error = std::get_if<BotScriptError>(&parsed)) {
        std::cerr << path << ":" << error->line << ": " << error->message << "\n";
        return std::nullopt;
    }
    return std::move(std::get<std::vector<BotCommand>>(parsed));
}

int runBotScript(Harness& harness, const std::vector<BotCommand>& commands, std::optional<double> seconds,
                 const Screenshot& screenshot) {
    rt::App& app = harness.app();
    // The cap of 1e9 seconds keeps the product at 6e10 frames, well inside what llround can
    // return, however large the given seconds are. A limit of 2.5 seconds becomes 150 frames.
    const double limit = seconds.value_or(commands.empty() ? 10.0 : 1e9);
    ScriptRun run(harness, static_cast<uint64_t>(std::llround(std::min(limit, 1e9) * 60)), screenshot);
    if (commands.empty()) {
        while (!run.outOfTime() && !app.quitRequested()) harness.frames(1);
        return exit_code::ok;
    }
    // The repeats being run, innermost last; the parser paired every repeat with its end.
    struct Round {
        size_t repeat;
        int done, of;
    };
    std::vector<Round> rounds;
    // Commands left over when time runs out or the game quits are not run, and the result is still
    // ok. The body advances i itself because repeat and end jump.
    for (size_t i = 0; i < commands.size() && !run.outOfTime() && !app.quitRequested();) {
        const BotCommand& command = commands[i];
        if (command.verb == "repeat") {
            const int times = static_cast<int>(command.numbers[0]);
            // Rounds are counted at the end of the block, so without this jump a count of 0 would
            // run the body once.
            if (times == 0) {
                i = command.match + 1;
                continue;
            }
            rounds.push_back({i, 1, times});
        } else if (command.verb == "end") {
            Round& round = rounds.back();
            // For "repeat 2", "tap", "end" at indexes 0 to 2, the repeat pushes {0, 1, 2}. The
            // first end raises done to 2 and returns to index 1, past the repeat so that no second
            // Round is pushed; the next end finds 2 of 2, drops the Round and moves on to index 3.
            if (round.done < round.of) {
                ++round.done;
                i = round.repeat + 1;
                continue;
            }
            rounds.pop_back();
        } else if (const std::string failure = run.run(command); !failure.empty()) {
            const std::string where = rounds.empty() ? std::string()
                                                     : " (round " + std::to_string(rounds.back().done) + " of " +
                                                           std::to_string(rounds.back().of) + ")";
            rt::logError("script line ", command.line, where, ": ", command.verb, ": ", failure);
            return exit_code::expectationFailed;
        }
        ++i;
    }
    return exit_code::ok;
}

int runHeadless(const CommandLine& cl) {
    // The trace file exists from the start, so even a refused script leaves one behind.
    AppTrace trace;
    if (!cl.trace.empty() && !trace.open(cl.trace)) return exit_code::malformed;
    std::vector<BotCommand> commands;
    if (!cl.script.empty()) {
        // The script is checked before the App is built, so a malformed one ends the run early.
        auto loaded = loadBotScript(cl.script);
        if (!loaded) return exit_code::malformed;
        commands = std::move(*loaded);
    }
    auto made = makeApp(cl, /*headless=*/true);
    if (!made.app) {
        std::cerr << made.error << "\n";
        return exit_code::malformed;
    }
    // Attached before the first scene starts, so that the start is traced as well.
    trace.attach(*made.app);
    // The trace stops listening before the App goes.
    struct StopTrace {
        AppTrace& trace;
        ~StopTrace() { trace.stop(); }
    } stopTrace{trace};
    if (!startFirstScene(*made.app, cl.scene)) return exit_code::malformed;
    Harness harness(*made.app);
    return runBotScript(harness, commands, cl.seconds, {});
}

}  // namespace app
