/*
 * Parses arbitrary text as a bot script and checks either outcome. A refusal needs a message and a
 * line inside the text; an accepted script needs commands whose numbers, prefs and repeat pairs
 * can be used without further checks.
 */
#include "app/bot_script.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>

#include "fuzz/fuzz_targets.h"

namespace fuzz {

std::string botScript(std::span<const uint8_t> input) {
    const std::string_view text = asText(input);
    const auto parsed = app::parseBotScript(text);
    // Lines count from 1, and the text after a last newline counts as one more: "a\n" has two.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (const auto* error = std::get_if<app::BotScriptError>(&parsed)) {
        if (error->message.empty()) return "refused without a reason";
        if (error->line < 1 || error->line > lines) return "refused at line " + std::to_string(error->line);
        return {};
    }
    const auto& commands = std::get<std::vector<app::BotCommand>>(parsed);
    for (size_t i = 0; i < commands.size(); ++i) {
        const app::BotCommand& c = commands[i];
        if (c.verb.empty() || c.line < 1 || c.line > lines) return "a command without its verb or line";
        // The runner turns every number into an int of frames or a count.
        for (const double n : c.numbers)
            if (!std::isfinite(n) || n < 0 || n > 1e7) return c.verb + ": a number the runner cannot count";
        // What the runner stores must fit the pref: std::stoi would throw, a float turn inf.
        if (c.verb == "set-pref" && c.words.at(0) == "int") {
            int value = 0;
            const std::string& w = c.words.at(2);
            // The whole word must be consumed: "12x" stops early and "99999999999" overflows, so
            // both fail.
            const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
            if (ec != std::errc{} || end != w.data() + w.size()) return "an int pref that is not an int";
        }
        if (c.verb == "set-pref" && c.words.at(0) == "float" && !std::isfinite(std::strtof(c.words.at(2).c_str(), nullptr)))
            return "a float pref that is not finite";
        if (c.verb == "repeat" || c.verb == "end") {
            // The links must point at each other: a repeat at 2 with match 5 needs an end at 5
            // with match 2. The range test comes before m is used as an index.
            const auto m = static_cast<size_t>(c.match);
            if (c.match < 0 || m >= commands.size() || commands[m].match != static_cast<int>(i) ||
                commands[m].verb != (c.verb == "repeat" ? "end" : "repeat"))
                return "a repeat not paired with its end";
        }
    }
    return {};
}

}  // namespace fuzz
