/*
 * Turns the text of a bot script into a list of checked commands, or into the first error with its
 * line number. parseBotScript cuts the text into lines and strips comments; parseLine looks up the
 * verb in the grammar table and takes and checks the arguments that the table asks for. Once all
 * lines are read, matchBlocks links each repeat to its end and limits the unrolled length. The
 * code that runs the commands relies on these checks and does not repeat them, so loosening one
 * here can break it there.
 */
#include "app/bot_script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "runtime/core/keys.h"

namespace app {
namespace {

// The kinds decide both how an argument is cut from the line and what it may hold. Text takes all
// that is left of the line, the others take one word. Seconds, Fraction, Count and Degrees are
// also stored as numbers.
enum class Arg { Seconds, Fraction, Count, Degrees, Word, Text, PrefType, Key };

// The order of args is the order in which the runner finds them in words, and the numeric ones
// keep that order in numbers. Changing it means changing the indexes in ScriptRun::run.
struct Grammar {
    std::string_view verb;
    std::vector<Arg> args;
    int optional = 0;  // how many trailing args may be left out
};

// A Text argument has to come last, since it leaves nothing on the line for another. A new verb
// also needs a branch in ScriptRun::run, which reports success for a verb it does not name; repeat
// and end are handled in runBotScript instead.
const std::vector<Grammar>& grammar() {
    static const std::vector<Grammar> g = {
        {"wait", {Arg::Seconds}},
        {"frames", {Arg::Count}},
        {"tap", {Arg::Fraction, Arg::Fraction}},
        {"press", {Arg::Fraction, Arg::Fraction}},
        {"release", {Arg::Fraction, Arg::Fraction}},
        {"move", {Arg::Fraction, Arg::Fraction}},
        {"drag", {Arg::Fraction, Arg::Fraction, Arg::Fraction, Arg::Fraction, Arg::Seconds}},
        {"tap-object", {Arg::Text}},
        {"swipe-object", {Arg::Word, Arg::Degrees, Arg::Fraction, Arg::Seconds}},
        {"back", {}},
        {"key", {Arg::Key}},
        {"hold-key", {Arg::Key, Arg::Seconds}},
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
        {"expect-near", {Arg::Word, Arg::Fraction, Arg::Fraction, Arg::Fraction}},
        {"repeat", {Arg::Count}},
        {"end", {}},
        {"screenshot", {Arg::Text}},
        {"dump-objects", {Arg::Text}},
    };
    return g;
}

// Dropping '\r' as well lets scripts with Windows line endings parse the same way.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Takes one word off the front of `rest`: a double-quoted one, or up to the next blank.
std::optional<std::string> takeWord(std::string_view& rest, std::string& error) {
    rest = trim(rest);
    // Nothing left returns no word and leaves error alone, while an unclosed quote returns no word
    // and sets it. Callers need error to tell the two apart.
    if (rest.empty()) return std::nullopt;
    if (rest.front() == '"') {
        const auto close = rest.find('"', 1);
        if (close == std::string_view::npos) {
            error = "unclosed quote";
            return std::nullopt;
        }
        // The quotes are dropped and the word may be empty: "" counts as an argument that is
        // present. From "My Box" 3 this takes My Box and leaves the 3 for the next call.
        std::string word(rest.substr(1, close - 1));
        rest.remove_prefix(close + 1);
        return word;
    }
    const auto end = rest.find_first_of(" \t");
    std::string word(rest.substr(0, end));
    // The test for npos is needed because substr throws when its start lies past the end.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

// The rest of the line as one text: quoted, or verbatim.
std::string takeText(std::string_view& rest) {
    rest = trim(rest);
    std::string text;
    // Quotes are removed just when they enclose the whole text; say "hi" keeps its own. The size
    // test stops a lone quote from counting as both the opening and the closing one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') text = std::string(rest.substr(1, rest.size() - 2));
    else text = std::string(rest);
    rest = {};
    return text;
}

// The whole word must be a finite number: "5s" leaves an s unread and is refused, and so are "inf"
// and "nan", which from_chars itself accepts. "1e3" is fine and gives 1000.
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
        // An unquoted name is cut at its "#": tap-object Box#1 would look for Box, while
        // tap-object "Box#1" keeps the full name.
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

// What a numeric argument may be; beyond these a script is taken as written wrongly, and an
// int of frames or a count can never overflow.
constexpr double maxSeconds = 24 * 60 * 60;  // a day of game time
constexpr double maxCount = 10'000'000;
// The commands a run may execute once its repeats are unrolled: a typo in a nested count must not
// turn into a run that never ends.
constexpr double maxRunCommands = 10'000'000;

std::string keyNames() {
    std::string names;
    for (int i = 0; i < rt::keyCount; ++i) {
        const std::string_view name = rt::keyName(static_cast<rt::Key>(i));
        // Names of one character are skipped here, as the closing words cover letters and digits.
        if (name.size() > 1) names += std::string(name) + ", ";
    }
    return names + "a letter or a digit";
}

// Checks one argument; fills `value` with a numeric one. Returns what is wrong, or empty.
std::string checkArgument(Arg kind, const std::string& verb, const std::string& word, std::optional<double>& value) {
    const std::string quoted = "'" + word + "'";
    switch (kind) {
    case Arg::Seconds:
    case Arg::Fraction:
    case Arg::Count:
    case Arg::Degrees:
        // A failed check may leave value filled; parseLine drops it, since it looks at the error
        // first.
        value = number(word);
        if (!value) return verb + ": " + quoted + " is not a number";
        if (*value < 0) return verb + ": " + quoted + " is negative";
        if (kind == Arg::Count && *value != std::floor(*value)) return verb + ": " + quoted + " is not a whole number";
        if (kind == Arg::Count && *value > maxCount)
            return verb + ": " + quoted + " is more than " + std::to_string(static_cast<int>(maxCount));
        // A day is 86400 * 60 = 5184000 frames, so the runner's conversion of seconds to an int of
        // frames stays in range.
        if (kind == Arg::Seconds && *value > maxSeconds)
            return verb + ": " + quoted + " is more than a day (" + std::to_string(static_cast<int>(maxSeconds)) + " s)";
        if (kind == Arg::Degrees && *value > 360) return verb + ": the direction is degrees, 0 to 360, not " + quoted;
        if (kind == Arg::Fraction && *value > 1)
            return verb + ": " + quoted + " is more than 1: positions on screen are fractions of it, 0 to 1";
        return {};
    case Arg::PrefType:
        if (word != "int" && word != "float" && word != "string")
            return "set-pref: type must be int, float or string, not " + quoted;
        return {};
    case Arg::Key:
        if (!rt::keyFromName(word)) return verb + ": unknown key " + quoted + " (the keys are " + keyNames() + ")";
        return {};
    case Arg::Word:
    case Arg::Text:
        return {};
    }
    return {};
}

// Runs after all arguments are read, because what the value may be depends on the type before it.
// An int of 2147483648 is out of range, and "1.5" is refused since parsing stops at the point. A
// string may be anything.
std::string checkPrefValue(const BotCommand& command) {
    const std::string& type = command.words[0];
    const std::string& value = command.words[2];
    if (type == "int") {
        int parsed = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (ec == std::errc::result_out_of_range) return "set-pref: '" + value + "' is out of the range of an int";
        if (ec != std::errc{} || end != value.data() + value.size()) return "set-pref: '" + value + "' is not an int";
    } else if (type == "float") {
        // Read as the float it is stored as: a double that is finite can still be past a float.
        float parsed = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (ec == std::errc::result_out_of_range) return "set-pref: '" + value + "' is out of the range of a float";
        if (ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(parsed))
            return "set-pref: '" + value + "' is not a float";
    }
    return {};
}

// Reads one line that holds a command.
std::variant<BotCommand, BotScriptError> parseLine(std::string_view rest, int lineNumber) {
    std::string error;
    BotCommand command;
    command.line = lineNumber;
    // The caller hands only lines with something on them, but that may be a lone quote.
    const auto verb = takeWord(rest, error);
    if (!verb) return BotScriptError{lineNumber, error.empty() ? "no command" : error};
    command.verb = *verb;
    const Grammar* g = nullptr;
    for (const auto& candidate : grammar())
        if (candidate.verb == command.verb) g = &candidate;
    if (!g) return BotScriptError{lineNumber, "unknown command '" + command.verb + "'"};

    // For host this is 3 - 1 = 2: without a third argument the loop breaks at i = 2, and words
    // ends up with two entries.
    const size_t required = g->args.size() - g->optional;
    for (size_t i = 0; i < g->args.size(); ++i) {
        const Arg kind = g->args[i];
        std::optional<std::string> word;
        if (kind == Arg::Text) {
            // The test keeps an absent text apart from an empty one; takeText alone would return
            // an empty text for both.
            if (!trim(rest).empty()) word = takeText(rest);
        } else {
            word = takeWord(rest, error);
            // Tested before the missing word below, or an unclosed quote would be reported as a
            // missing argument.
            if (!error.empty()) return BotScriptError{lineNumber, error};
        }
        if (!word) {
            if (i < required) return BotScriptError{lineNumber, command.verb + ": missing argument " + std::to_string(i + 1)};
            break;
        }
        std::optional<double> value;
        error = checkArgument(kind, command.verb, *word, value);
        if (!error.empty()) return BotScriptError{lineNumber, error};
        if (value) command.numbers.push_back(*value);
        command.words.push_back(std::move(*word));
    }
    if (!trim(rest).empty()) return BotScriptError{lineNumber, command.verb + ": too many arguments"};
    if (command.verb == "set-pref") error = checkPrefValue(command);
    // The file name is a required argument, so words[0] exists by now.
    if (command.verb == "screenshot" && !command.words[0].ends_with(".png"))
        error = "screenshot: the file must end in .png";
    if (!error.empty()) return BotScriptError{lineNumber, error};
    return command;
}

// Pairs every repeat with its end, and keeps the unrolled run within maxRunCommands.
std::optional<BotScriptError> matchBlocks(std::vector<BotCommand>& commands) {
    struct Open {
        size_t index;
        double unrolled = 0;  // commands its body runs once
    };
    std::vector<Open> open;
    double unrolled = 0;  // of the script outside any block
    for (size_t i = 0; i < commands.size(); ++i) {
        BotCommand& c = commands[i];
        // This reference points into open, so it must not be used after a push or a pop. That is
        // why the repeat is counted before push_back, and why the end takes a new reference to the
        // outer block after pop_back.
        double& enclosing = open.empty() ? unrolled : open.back().unrolled;
        if (c.verb == "repeat") {
            enclosing += 1;
            open.push_back({i});
        } else if (c.verb == "end") {
            if (open.empty()) return BotScriptError{c.line, "end without a repeat"};
            BotCommand& repeat = commands[open.back().index];
            const double body = open.back().unrolled;
            repeat.match = static_cast<int>(i);
            c.match = static_cast<int>(open.back().index);
            open.pop_back();
            double& outer = open.empty() ? unrolled : open.back().unrolled;
            // A "repeat 3" around two commands adds 1 at the repeat and 3 * 2 + 1 = 7 at its end,
            // 8 in all. Nested blocks multiply, so the sum is a double and is checked at each end.
            // An inner block that is too long is refused even inside a "repeat 0".
            outer += repeat.numbers[0] * body + 1;
            if (outer > maxRunCommands)
                return BotScriptError{repeat.line, "repeat: the script would run more than " +
                                                       std::to_string(static_cast<int>(maxRunCommands)) + " commands"};
        } else {
            enclosing += 1;
        }
    }
    // With several repeats left open, the innermost one is reported.
    if (!open.empty()) return BotScriptError{commands[open.back().index].line, "repeat without an end"};
    return std::nullopt;
}

}  // namespace

std::variant<std::vector<BotCommand>, BotScriptError> parseBotScript(std::string_view text) {
    std::vector<BotCommand> commands;
    int lineNumber = 0;
    // The second condition lets an empty text through once; it then leaves by the break below and
    // gives an empty list, not an error.
    while (!text.empty() || lineNumber == 0) {
        const auto newline = text.find('\n');
        std::string_view rest = trim(withoutComment(text.substr(0, newline)));
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        // Blank and comment lines count too, so the number matches the line in the file.
        ++lineNumber;
        if (rest.empty()) {
            if (text.empty()) break;
            continue;
        }
        auto line = parseLine(rest, lineNumber);
        if (auto* error = std::get_if<BotScriptError>(&line)) return *error;
        commands.push_back(std::move(std::get<BotCommand>(line)));
    }
    if (auto error = matchBlocks(commands)) return *error;
    return commands;
}

}  // namespace app
