/*
 * Hands argument lists, without a program name, to app::parseCommandLine and checks the variant it
 * returns: a filled CommandLine, or a string that says what is wrong. Accepted lists go through
 * parsed(), refused ones to the parser directly. The cases cover values read one by one, defaults
 * for options left out, and combinations that are refused whatever the order of their options.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

// On a refusal the test is marked as failed but goes on with a default CommandLine, so the checks
// after it may fail too; the first message is the one to read.
app::CommandLine parsed(std::vector<std::string> args) {
    auto result = app::parseCommandLine(args);
    if (auto* error = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<app::CommandLine>(result);
}

TEST(CommandLine, ReadsTheBotsOptions) {
    const auto cl = parsed({"--headless", "--scene", "mainScene", "--script", "s.bot", "--trace", "t.jsonl",
                            "--seconds", "12.5", "--seed", "42", "--data-dir", "/tmp/d", "--host", "record",
                            "--size", "720x1280"});
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.scene, "mainScene");
    EXPECT_EQ(cl.script, "s.bot");
    EXPECT_EQ(cl.trace, "t.jsonl");
    EXPECT_DOUBLE_EQ(*cl.seconds, 12.5);
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.host, "record");
    // The size is width first: 720x1280 is a tall window.
    EXPECT_EQ(cl.width, 720);
    EXPECT_EQ(cl.height, 1280);
}

TEST(CommandLine, BannerServersAddUpWithoutTheirTrailingSlash) {
    // A repeated option adds to the list, in the order given, where a plain setter would keep one
    // value. The first address loses its final slash; the second has none there and keeps its
    // path.
    const auto cl = parsed({"--banner-server", "http://127.0.0.1:8000/", "--banner-server", "https://b.test/x"});
    EXPECT_EQ(cl.bannerServers, (std::vector<std::string>{"http://127.0.0.1:8000", "https://b.test/x"}));
    EXPECT_TRUE(parsed({}).bannerServers.empty());
}

TEST(CommandLine, NoFillIsAFlagOfItsOwn) {
    EXPECT_FALSE(parsed({}).noFill);
    // The flag must not take the next argument as its value, or --host would be lost and desktop
    // left over.
    const auto cl = parsed({"--no-fill", "--host", "desktop"});
    EXPECT_TRUE(cl.noFill);
    EXPECT_EQ(cl.host, "desktop");
    EXPECT_TRUE(std::holds_alternative<std::string>(app::parseCommandLine({"--no-fill=yes"})));
}

TEST(CommandLine, ChoosesTheJigsawsPuzzle) {
    const auto plain = parsed({});
    EXPECT_EQ(plain.jigsawPicture, 0);
    EXPECT_EQ(plain.jigsawSize, 4);
    EXPECT_FALSE(plain.jigsawRotation);
    // 31 and 15 are the highest values accepted; the last test refuses 32 and 16.
    const auto cl = parsed({"--jigsaw-picture", "31", "--jigsaw-size", "15", "--jigsaw-rotation"});
    EXPECT_EQ(cl.jigsawPicture, 31);
    EXPECT_EQ(cl.jigsawSize, 15);
    EXPECT_TRUE(cl.jigsawRotation);
}

TEST(CommandLine, ReadsTheWindowsOptions) {
    const auto cl = parsed({"--fps", "10", "--screenshot", "shot.png", "--at", "2.5", "--script", "s.bot", "--trace", "t.jsonl"});
    EXPECT_FALSE(cl.headless);
    EXPECT_EQ(cl.fps, 10);
    EXPECT_EQ(cl.screenshot, "shot.png");
    EXPECT_DOUBLE_EQ(cl.screenshotAt, 2.5);
    EXPECT_EQ(cl.script, "s.bot");
    EXPECT_EQ(cl.trace, "t.jsonl");
    // The upper bound is inclusive, as 10 is at the lower end above; 9 and 1001 are refused below.
    EXPECT_EQ(parsed({"--fps", "1000"}).fps, 1000);
    EXPECT_EQ(parsed({"--screenshot", "shot.png"}).screenshotAt, 1.0) << "a second of game time unless --at says";
    EXPECT_EQ(parsed({"--at", "0", "--screenshot", "shot.png"}).screenshotAt, 0.0) << "in either order";
}

// Rules between options can be judged only once the whole list is read: --headless comes last in
// one case and still rules out the screenshot. With "--fps -60" the complaint is about the range,
// so the word after an option is taken as its value even when it starts with a dash.
TEST(CommandLine, RefusesOptionsThatDoNotGoTogetherAndSaysWhy) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--at", "2"}, "--at needs --screenshot"},
        {{"--headless", "--at", "2"}, "--at needs --screenshot"},
        {{"--headless", "--screenshot", "x.png"}, "--screenshot needs a window"},
        {{"--screenshot", "x.png", "--at", "1", "--headless"}, "--screenshot needs a window"},
        {{"--headless", "--fps", "30"}, "--fps is for a window"},
        {{"--fps", "9"}, "from 10 to 1000"},
        {{"--fps", "1001"}, "from 10 to 1000"},
        {{"--fps", "0"}, "from 10 to 1000"},
        {{"--fps", "-60"}, "from 10 to 1000"},
        {{"--fps", "60.5"}, "from 10 to 1000"},
        {{"--fps", "fast"}, "from 10 to 1000"},
        {{"--fps"}, "--fps needs a value"},
        {{"--banner-server", "file:///tmp"}, "--banner-server needs an http:// or https:// address"},
        {{"--banner-server", "127.0.0.1:8000"}, "--banner-server needs an http:// or https:// address"},
    };
    for (const auto& c : cases) {
        const auto result = app::parseCommandLine(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.args[0];
        EXPECT_NE(std::get<std::string>(result).find(c.message), std::string::npos) << std::get<std::string>(result);
    }
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // Some of these have the right form and fail on the value alone: 0x0 and 10x720 are both
    // well-formed sizes.
    const std::vector<std::vector<std::string>> cases = {
        {"--fly"},          {"--scene"},          {"--host", "phone"}, {"--seconds", "-1"},
        {"--seconds", "x"}, {"--size", "1280"},   {"--size", "0x0"},   {"--seed", "-5"},
        {"--at", "soon"},   {"--size", "10x720"},
        {"--jigsaw-picture", "32"}, {"--jigsaw-picture", "-1"}, {"--jigsaw-size", "2"}, {"--jigsaw-size", "16"},
        {"--jigsaw-size", "4x4"},
    };
    for (const auto& args : cases)
        EXPECT_TRUE(std::holds_alternative<std::string>(app::parseCommandLine(args))) << args[0];
}

}  // namespace
