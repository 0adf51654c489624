#include "app/bot_runner.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/bot_script.h"
#include "app/harness.h"
#include "app/startup.h"
#include "app/app_trace.h"
#include "runtime/core/log.h"
#include "runtime/core/prefs_store.h"
#include "runtime/render/text_mesh.h"
#include "runtime/ui/ui_text.h"

namespace app {
namespace {

// The stored value of a key as text, whatever its type; nothing when the key is not there.
std::optional<std::string> prefText(const rt::PrefsStore& prefs, const std::string& key) {
    if (!prefs.hasKey(key)) return std::nullopt;
    if (prefs.getInt(key, INT_MIN) == prefs.getInt(key, INT_MAX)) return std::to_string(prefs.getInt(key));
    const float f = prefs.getFloat(key, NAN);
    if (!std::isnan(f)) {
        std::ostringstream out;
        out << f;
        return out.str();
    }
    return prefs.getString(key);
}

// The text an object shows, from its UI text or its world text.
std::optional<std::string> shownText(rt::Scene& scene, const std::string& name) {
    const rt::GameObject* object = scene.find(name);
    if (!object) return std::nullopt;
    if (const auto* ui = object->getComponent<rt::UiText>()) return ui->text;
    if (const auto* mesh = object->getComponent<rt::TextMesh>()) return mesh->text;
    return std::nullopt;
}

bool prefMatches(const rt::PrefsStore& prefs, const std::string& key, const std::string& expected) {
    const float f = prefs.getFloat(key, NAN);
    if (!std::isnan(f)) return std::abs(f - std::strtof(expected.c_str(), nullptr)) <= 1e-5f * std::max(1.0f, std::abs(f));
    const auto actual = prefText(prefs, key);
    return actual && *actual == expected;
}

class ScriptRun {
public:
    ScriptRun(Harness& harness, uint64_t frameLimit, const Screenshot& screenshot)
        : h_(harness), frameLimit_(frameLimit), screenshot_(screenshot) {}

    bool outOfTime() const { return h_.app().clock().frameCount() >= frameLimit_; }

    // Runs one command; returns the failure message of an expectation, or empty.
    std::string run(const BotCommand& c) {
        rt::App& app = h_.app();
        const auto& n = c.numbers;
        const auto& w = c.words;
        if (c.verb == "wait") frames(static_cast<int>(std::lround(n[0] * 60)));
        else if (c.verb == "frames") frames(static_cast<int>(n[0]));
        else if (c.verb == "tap") h_.tap(h_.pixelsAt(n[0], n[1]));
        else if (c.verb == "press") h_.press(h_.pixelsAt(n[0], n[1]));
        else if (c.verb == "release") h_.release(h_.pixelsAt(n[0], n[1]));
        else if (c.verb == "drag") h_.drag(h_.pixelsAt(n[0], n[1]), h_.pixelsAt(n[2], n[3]), n[4]);
        else if (c.verb == "tap-object") {
            if (!h_.tapObject(w[0])) return "no active object named '" + w[0] + "' on screen to tap";
        } else if (c.verb == "swipe-object") {
            const float pixels = static_cast<float>(n[1]) * static_cast<float>(app.screen().height());
            if (!h_.swipeObject(w[0], static_cast<float>(n[0]), pixels, n[2]))
                return "no active object named '" + w[0] + "' on screen to swipe";
        } else if (c.verb == "key") h_.key(*rt::keyFromName(w[0]));
        else if (c.verb == "back") h_.back();
        else if (c.verb == "host") h_.deliver(w[0], w[1], w.size() > 2 ? w[2] : "");
        else if (c.verb == "set-pref") {
            auto& prefs = app.prefs();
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
            const std::string expected = w.size() > 1 ? w[1] : std::string();
            const auto shown = shownText(app.scene(), w[0]);
            if (!shown) return "no active object named '" + w[0] + "' with a text";
            if (*shown != expected) return "'" + w[0] + "' shows '" + *shown + "', not '" + expected + "'";
        } else if (c.verb == "screenshot") {
            if (screenshot_) screenshot_(w[0]);
            else rt::logDebug("screenshot ", w[0], ": nothing is drawn headless");
        }
        return {};
    }

private:
    void frames(int count) {
        for (int i = 0; i < count && !outOfTime() && !h_.app().quitRequested(); ++i) h_.frames(1);
    }

    Harness& h_;
    uint64_t frameLimit_;
    const Screenshot& screenshot_;
};

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<std::vector<BotCommand>> loadBotScript(const std::string& path) {
    const auto text = readFile(path);
    if (!text) {
        std::cerr << "cannot read the script '" << path << "'\n";
        return std::nullopt;
    }
    auto parsed = parseBotScript(*text);
    if (auto* error = std::get_if<BotScriptError>(&parsed)) {
        std::cerr << path << ":" << error->line << ": " << error->message << "\n";
        return std::nullopt;
    }
    return std::move(std::get<std::vector<BotCommand>>(parsed));
}

int runBotScript(Harness& harness, const std::vector<BotCommand>& commands, std::optional<double> seconds,
                 const Screenshot& screenshot) {
    rt::App& app = harness.app();
    const double limit = seconds.value_or(commands.empty() ? 10.0 : 1e9);
    ScriptRun run(harness, static_cast<uint64_t>(std::llround(std::min(limit, 1e9) * 60)), screenshot);
    if (commands.empty()) {
        while (!run.outOfTime() && !app.quitRequested()) harness.frames(1);
        return exit_code::ok;
    }
    for (const BotCommand& command : commands) {
        if (run.outOfTime() || app.quitRequested()) break;
        const std::string failure = run.run(command);
        if (!failure.empty()) {
            rt::logError("script line ", command.line, ": ", command.verb, ": ", failure);
            return exit_code::expectationFailed;
        }
    }
    return exit_code::ok;
}

int runHeadless(const CommandLine& cl) {
    // The trace file exists from the start, so even a refused script leaves one behind.
    AppTrace trace;
    if (!cl.trace.empty() && !trace.open(cl.trace)) return exit_code::malformed;
    std::vector<BotCommand> commands;
    if (!cl.script.empty()) {
        auto loaded = loadBotScript(cl.script);
        if (!loaded) return exit_code::malformed;
        commands = std::move(*loaded);
    }
    auto made = makeApp(cl, /*headless=*/true);
    if (!made.app) {
        std::cerr << made.error << "\n";
        return exit_code::malformed;
    }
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
