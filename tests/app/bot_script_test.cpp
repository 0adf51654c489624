/*
 * Feeds script text to app::parseBotScript and checks what comes back, either a list of commands
 * or an error with a line number and a message. Valid scripts go through parsed(), which turns an
 * unexpected error into a test failure; malformed ones call the parser directly and examine the
 * error. No command is run here, so neither an App nor a scene is needed. Two ways of counting
 * meet in the checks: script lines start at 1 and include comments and blank lines, while
 * positions in the command list start at 0 and leave them out.
 */
#include "app/bot_script.h"

#include <gtest/gtest.h>

namespace {

using app::BotCommand;
using app::BotScriptError;

// Returns an empty list after reporting a parse error, so callers have to assert the size before
// they index into it.
std::vector<BotCommand> parsed(std::string_view text) {
    auto result = app::parseBotScript(text);
    if (auto* error = std::get_if<BotScriptError>(&result)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        return {};
    }
    return std::get<std::vector<BotCommand>>(result);
}

TEST(BotScript, ReadsEveryCommandWithItsArguments) {
    const auto commands = parsed(
        "# a comment line\n"
        "wait 0.5\n"
        "\n"
        "frames 3   # trailing comment\n"
        "tap 0.25 0.75\n"
        "drag 0 0 1 1 0.4\n"
        "tap-object ToyInst(Clone)\n"
        "back\n"
        "host _LNG nastaviContinueIzAS\n"
        "host AdManager IzAS_statusRewardInt ima\n"
        "set-pref string name \"two words\"\n"
        "expect-count Spark(Clone) 2\n"
        "expect-call callFlurry Menu***Open now\n"
        "screenshot out.png\n");
    ASSERT_EQ(commands.size(), 12u);
    EXPECT_EQ(commands[0].verb, "wait");
    EXPECT_DOUBLE_EQ(commands[0].numbers[0], 0.5);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].numbers[0], 3);
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(commands[3].numbers.size(), 5u);
    EXPECT_EQ(commands[4].words[0], "ToyInst(Clone)");
    EXPECT_EQ(commands[6].words.size(), 2u);  // the text may be left out
    EXPECT_EQ(commands[7].words[2], "ima");
    // The quotes hold the value together as one word and are not part of it.
    EXPECT_EQ(commands[8].words[2], "two words");
    EXPECT_EQ(commands[10].words[1], "Menu***Open now");  // the rest of the line
}

TEST(BotScript, RefusesMalformedLinesWithTheirNumber) {
    const struct {
        const char* script;
        int line;
    } cases[] = {
        {"wait 1\nfly 2\n", 2},
        {"tap 0.5\n", 1},
        {"wait soon\n", 1},
        {"wait -1\n", 1},
        {"frames 1.5\n", 1},
        {"tap 1.5 0.5\n", 1},
        {"move 0.5\n", 1},
        {"back now\n", 1},
        {"set-pref bool key 1\n", 1},
        {"set-pref int key seven\n", 1},
        {"set-pref float key x\n", 1},
        {"expect-count Spark\n", 1},
        {"\n\nhost \"open\n", 3},
        {"wait 1\n\"\n", 2},          // a line that is only an unclosed quote
        {"\"wait 1\n", 1},
        {"\"\n", 1},
        // Values a pref cannot hold: past an int, past a float (which would store inf).
        {"set-pref int key 3000000000\n", 1},
        {"set-pref int key -2147483649\n", 1},
        {"set-pref float key 1e39\n", 1},
        {"set-pref float key -1e39\n", 1},
        {"set-pref float key inf\n", 1},
        {"expect-count Spark 4294967297\n", 1},
        {"frames 3000000000\n", 1},
        {"wait 40000000\n", 1},
        {"screenshot out.jpg\n", 1},
        // Numbers out of range: more than a day, more than ten million, not finite.
        {"wait 86401\n", 1},
        {"wait 1e300\n", 1},
        {"frames 10000001\n", 1},
        {"frames inf\n", 1},
        {"expect-count Spark 1e12\n", 1},
        {"drag 0 0 1 1 100000\n", 1},
        // The keyboard.
        {"key\n", 1},
        {"key Spacebar\n", 1},
        {"key Space Enter\n", 1},
        {"wait 1\nkey F1\n", 2},
        {"hold-key Space\n", 1},
        {"hold-key Space -1\n", 1},
        {"hold-key Space 90000\n", 1},
        {"hold-key Nope 1\n", 1},
        {"hold-key 1 Space\n", 1},
        // Texts and places.
        {"expect-text\n", 1},
        {"expect-near Box 0.5 0.5\n", 1},
        {"expect-near Box 1.5 0.5 0.1\n", 1},
        {"expect-near Box 0.5 -0.5 0.1\n", 1},
        {"expect-near Box 0.5 0.5 2\n", 1},
        {"expect-near Box 0.5 0.5 0.1 0.1\n", 1},
        {"dump-objects\n", 1},
        // Blocks.
        {"repeat\n", 1},
        {"repeat -1\nend\n", 1},
        {"repeat 2.5\nend\n", 1},
        {"repeat 1e9\nend\n", 1},
        {"repeat 3 4\nend\n", 1},
        {"repeat 2\nend now\n", 2},
        {"wait 1\nend\n", 2},
        {"repeat 2\nwait 1\n", 1},
        {"repeat 2\nrepeat 2\nend\n", 1},
        {"repeat 2\nend\nrepeat 3\n", 3},
        {"repeat 1\nend\nend\n", 3},
        {"# a run that would never end\nrepeat 10000\nrepeat 10000\nframes 1\nend\nend\n", 2},
        {"key Kazoo\n", 1},
        {"swipe-object magazine 400 0.1 0.1\n", 1},
        {"swipe-object magazine 90 0.1\n", 1},
    };
    for (const auto& c : cases) {
        auto result = app::parseBotScript(c.script);
        // Has to stop the test on failure, since std::get below throws when the variant holds the
        // command list.
        ASSERT_TRUE(std::holds_alternative<BotScriptError>(result)) << c.script;
        EXPECT_EQ(std::get<BotScriptError>(result).line, c.line) << c.script;
    }
}

// Numeric arguments are kept twice, as written in words and converted in numbers: "hold-key Down
// 0.5" has "0.5" in one and 0.5 in the other. The value of set-pref stays in words only, since its
// type is named by the command's first argument. Key names keep the spelling of the script, so
// "escape" is not changed to "Escape". The rows also cover accepted edges, such as a place of 0
// and 1 with a tolerance of zero.
TEST(BotScript, ReadsTheKeyboardTextPlaceAndDumpCommands) {
    const struct {
        const char* line;
        const char* verb;
        std::vector<std::string> words;
        std::vector<double> numbers;
    } cases[] = {
        {"key Space", "key", {"Space"}, {}},
        {"key escape", "key", {"escape"}, {}},
        {"key q", "key", {"q"}, {}},
        {"key 7", "key", {"7"}, {}},
        {"key Left", "key", {"Left"}, {}},
        {"key Backspace", "key", {"Backspace"}, {}},
        {"hold-key Down 0.5", "hold-key", {"Down", "0.5"}, {0.5}},
        {"hold-key Enter 0", "hold-key", {"Enter", "0"}, {0}},
        {"expect-text Label Loading...", "expect-text", {"Label", "Loading..."}, {}},
        {"expect-text Title Do you really want to quit?", "expect-text", {"Title", "Do you really want to quit?"}, {}},
        {"expect-text \"Main Camera\" \"\"", "expect-text", {"Main Camera", ""}, {}},
        {"expect-text Score \"two  spaces\"", "expect-text", {"Score", "two  spaces"}, {}},
        {"expect-near Play 0.5 0.8 0.02", "expect-near", {"Play", "0.5", "0.8", "0.02"}, {0.5, 0.8, 0.02}},
        {"expect-near Tapper 0 1 0", "expect-near", {"Tapper", "0", "1", "0"}, {0, 1, 0}},
        {"dump-objects objects.json", "dump-objects", {"objects.json"}, {}},
        {"dump-objects \"two words.json\"", "dump-objects", {"two words.json"}, {}},
        {"frames 10000000", "frames", {"10000000"}, {1e7}},
        {"wait 86400", "wait", {"86400"}, {86400}},
        {"set-pref float f 3.4e38", "set-pref", {"float", "f", "3.4e38"}, {}},
        {"set-pref int i -2147483648", "set-pref", {"int", "i", "-2147483648"}, {}},
    };
    for (const auto& c : cases) {
        // The lines have no line break at their end, so this also shows that the last line of a
        // script does not need one.
        const auto commands = parsed(c.line);
        ASSERT_EQ(commands.size(), 1u) << c.line;
        EXPECT_EQ(commands[0].verb, c.verb) << c.line;
        EXPECT_EQ(commands[0].words, c.words) << c.line;
        EXPECT_EQ(commands[0].numbers, c.numbers) << c.line;
    }
}

// A repeat and its end hold each other's position in the command list, not their line numbers. The
// inner pair, 2 and 4, is matched before the outer one, 0 and 5, and a repeat of zero rounds or
// with an empty body is paired like the others.
TEST(BotScript, PairsEveryRepeatWithItsEnd) {
    const auto commands = parsed(
        "repeat 2\n"       // 0
        "  tap 0.5 0.5\n"  // 1
        "  repeat 0\n"     // 2
        "    back\n"       // 3
        "  end\n"          // 4
        "end\n"            // 5
        "repeat 3\n"       // 6
        "end\n");          // 7
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0].match, 5);
    EXPECT_EQ(commands[5].match, 0);
    EXPECT_EQ(commands[2].match, 4);
    EXPECT_EQ(commands[4].match, 2);
    EXPECT_EQ(commands[6].match, 7);
    EXPECT_EQ(commands[7].match, 6);
    // Commands outside this pairing have -1, because 0 is a valid position.
    EXPECT_EQ(commands[1].match, -1);
    EXPECT_EQ(commands[0].numbers, std::vector<double>{2});
}

// Looks for a part of each message only, so the wording around it can change without breaking the
// test.
TEST(BotScript, SaysWhatIsWrong) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"key Spacebar\n", "unknown key 'Spacebar'"},
        {"wait 1\nend\n", "end without a repeat"},
        {"repeat 2\n", "repeat without an end"},
        {"frames 20000000\n", "more than 10000000"},
        {"expect-near Box 0.5 0.5 3\n", "fractions"},
    };
    for (const auto& c : cases) {
        auto result = app::parseBotScript(c.script);
        ASSERT_TRUE(std::holds_alternative<BotScriptError>(result)) << c.script;
        EXPECT_NE(std::get<BotScriptError>(result).message.find(c.message), std::string::npos)
            << std::get<BotScriptError>(result).message;
    }
}

TEST(BotScript, ReadsTheSwipesKeysAndTexts) {
    const auto commands = parsed(
        "swipe-object magazine 270 0.15 0.2\n"
        "key space\n"
        "key R\n"
        "expect-text BulletsText 12\n"
        "expect-text StageBullets\n");
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].words[0], "magazine");
    // Only the arguments after the object's name are converted, so the first number belongs to the
    // second word.
    EXPECT_EQ(commands[0].numbers, (std::vector<double>{270, 0.15, 0.2}));
    EXPECT_EQ(commands[1].words[0], "space");
    // A text made of digits stays a word and is not turned into a number.
    EXPECT_EQ(commands[3].words[1], "12");
    // Leaving the text out gives one word, whereas an explicit "" gives a second, empty word, so
    // the two forms can be told apart.
    EXPECT_EQ(commands[4].words.size(), 1u) << "no text: the object should show none";
}

// Outside quotes a hash starts a comment, as after "frames 3" in the first test. Treated that way
// here, it would cut the value off after "a" and leave the quote open.
TEST(BotScript, HashInsideQuotesIsText) {
    const auto commands = parsed("expect-pref greeting \"a # b\"\n");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].words[1], "a # b");
}

}  // namespace
