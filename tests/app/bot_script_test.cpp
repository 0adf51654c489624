#include "app/bot_script.h"

#include <gtest/gtest.h>

namespace {

using app::BotCommand;
using app::BotScriptError;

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
        {"back now\n", 1},
        {"set-pref bool key 1\n", 1},
        {"set-pref int key seven\n", 1},
        {"set-pref float key x\n", 1},
        {"expect-count Spark\n", 1},
        {"\n\nhost \"open\n", 3},
        {"screenshot out.jpg\n", 1},
        {"key Kazoo\n", 1},
        {"swipe-object magazine 400 0.1 0.1\n", 1},
        {"swipe-object magazine 90 0.1\n", 1},
    };
    for (const auto& c : cases) {
        auto result = app::parseBotScript(c.script);
        ASSERT_TRUE(std::holds_alternative<BotScriptError>(result)) << c.script;
        EXPECT_EQ(std::get<BotScriptError>(result).line, c.line) << c.script;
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
    EXPECT_EQ(commands[0].numbers, (std::vector<double>{270, 0.15, 0.2}));
    EXPECT_EQ(commands[1].words[0], "space");
    EXPECT_EQ(commands[3].words[1], "12");
    EXPECT_EQ(commands[4].words.size(), 1u) << "no text: the object should show none";
}

TEST(BotScript, HashInsideQuotesIsText) {
    const auto commands = parsed("expect-pref greeting \"a # b\"\n");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].words[1], "a # b");
}

}  // namespace
