#include "app/bot_script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "runtime/core/keys.h"

namespace app {
namespace {

enum class Arg { Number, Count, Word, Text, PrefType };

struct Grammar {
    std::string_view verb;
    std::vector<Arg> args;
    int optional = 0;  // how many trailing args may be left out
};

const std::vector<Grammar>& grammar() {
    static const std::vector<Grammar> g = {
        {"wait", {Arg::Number}},
        {"frames", {Arg::Count}},
        {"tap", {Arg::Number, Arg::Number}},
        {"press", {Arg::Number, Arg::Number}},
        {"release", {Arg::Number, Arg::Number}},
        {"drag", {Arg::Number, Arg::Number, Arg::Number, Arg::Number, Arg::Number}},
        {"tap-object", {Arg::Text}},
        {"swipe-object", {Arg::Word, Arg::Number, Arg::Number, Arg::Number}},
        {"key", {Arg::Word}},
        {"back", {}},
        {"host", {Arg::Word, Arg::Word, Arg::Text}, 1},
        {"set-pref", {Arg::PrefType, Arg::Word, Arg::Text}},
        {"expect-scene", {Arg::Text}},
        {"expect-active", {Arg::Text}},
        {"expect-inactive", {Arg::Text}},
        {"expect-count", {Arg::Word, Arg::Count}},
        {"expect-tag-count", {Arg::Word, Arg::Count}},
        {"expect-pref", {Arg::Word, Arg::Text}},
        {"expect-call", {Arg::Word, Arg::Text}, 1},
        {"expect-text", {Arg::Word, Arg::Text}, 1},
        {"screenshot", {Arg::Text}},
    };
    return g;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Takes one word off the front of `rest`: a double-quoted one, or up to the next blank.
std::optional<std::string> takeWord(std::string_view& rest, std::string& error) {
    rest = trim(rest);
    if (rest.empty()) return std::nullopt;
    if (rest.front() == '"') {
        const auto close = rest.find('"', 1);
        if (close == std::string_view::npos) {
            error = "unclosed quote";
            return std::nullopt;
        }
        std::string word(rest.substr(1, close - 1));
        rest.remove_prefix(close + 1);
        return word;
    }
    const auto end = rest.find_first_of(" \t");
    std::string word(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

// The rest of the line as one text: quoted, or verbatim.
std::string takeText(std::string_view& rest) {
    rest = trim(rest);
    std::string text;
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') text = std::string(rest.substr(1, rest.size() - 2));
    else text = std::string(rest);
    rest = {};
    return text;
}

std::optional<double> number(const std::string& word) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string_view withoutComment(std::string_view line) {
    // A "#" inside quotes is text, not a comment.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

}  // namespace

std::variant<std::vector<BotCommand>, BotScriptError> parseBotScript(std::string_view text) {
    std::vector<BotCommand> commands;
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        const auto newline = text.find('\n');
        std::string_view rest = trim(withoutComment(text.substr(0, newline)));
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++lineNumber;
        if (rest.empty()) {
            if (text.empty()) break;
            continue;
        }
        std::string error;
        BotCommand command;
        command.line = lineNumber;
        command.verb = *takeWord(rest, error);
        const Grammar* g = nullptr;
        for (const auto& candidate : grammar())
            if (candidate.verb == command.verb) g = &candidate;
        if (!g) return BotScriptError{lineNumber, "unknown command '" + command.verb + "'"};

        const size_t required = g->args.size() - g->optional;
        for (size_t i = 0; i < g->args.size(); ++i) {
            const Arg kind = g->args[i];
            std::optional<std::string> word;
            if (kind == Arg::Text) {
                if (!trim(rest).empty()) word = takeText(rest);
            } else {
                word = takeWord(rest, error);
                if (!error.empty()) return BotScriptError{lineNumber, error};
            }
            if (!word) {
                if (i < required) return BotScriptError{lineNumber, command.verb + ": missing argument " + std::to_string(i + 1)};
                break;
            }
            if (kind == Arg::Number || kind == Arg::Count) {
                const auto value = number(*word);
                if (!value) return BotScriptError{lineNumber, command.verb + ": '" + *word + "' is not a number"};
                if (*value < 0) return BotScriptError{lineNumber, command.verb + ": '" + *word + "' is negative"};
                if (kind == Arg::Count && *value != std::floor(*value))
                    return BotScriptError{lineNumber, command.verb + ": '" + *word + "' is not a whole number"};
                command.numbers.push_back(*value);
            }
            if (kind == Arg::PrefType && *word != "int" && *word != "float" && *word != "string")
                return BotScriptError{lineNumber, "set-pref: type must be int, float or string, not '" + *word + "'"};
            command.words.push_back(std::move(*word));
        }
        if (!trim(rest).empty()) return BotScriptError{lineNumber, command.verb + ": too many arguments"};
        if (command.verb == "set-pref") {
            const std::string& type = command.words[0];
            const std::string& value = command.words[2];
            if (type == "int") {
                int parsed = 0;
                auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
                if (ec != std::errc{} || end != value.data() + value.size())
                    return BotScriptError{lineNumber, "set-pref: '" + value + "' is not an int"};
            } else if (type == "float" && !number(value)) {
                return BotScriptError{lineNumber, "set-pref: '" + value + "' is not a float"};
            }
        }
        const bool pointing = command.verb == "tap" || command.verb == "press" || command.verb == "release" ||
                              command.verb == "drag";
        for (size_t i = 0; pointing && i < command.numbers.size() && i < 4; ++i)
            if (command.numbers[i] > 1)
                return BotScriptError{lineNumber, command.verb + ": coordinates are fractions of the screen, 0 to 1"};
        if (command.verb == "key" && !rt::keyFromName(command.words[0]))
            return BotScriptError{lineNumber, "key: no key called '" + command.words[0] + "'"};
        if (command.verb == "swipe-object" && command.numbers[0] > 360)
            return BotScriptError{lineNumber, "swipe-object: the direction is degrees, 0 to 360"};
        if (command.verb == "screenshot" && !command.words[0].ends_with(".png"))
            return BotScriptError{lineNumber, "screenshot: the file must end in .png"};
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace app
