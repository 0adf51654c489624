// The desktop's analytics file: one valid JSON line an event, parameters split at the first
// "***", and a file that never grows past its limit.
#include "host/analytics_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/desktop_host.h"
#include "test_folder.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

std::vector<std::string> lines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class AnalyticsLogTest : public ::testing::Test {
protected:
    void SetUp() override { folder = test::freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
    fs::path folder;
};

TEST_F(AnalyticsLogTest, TheDesktopHostWritesOneLineAnEvent) {
    DesktopHostOptions o;
    o.dataFolder = (folder / "data").string();  // made on the first event
    o.wallClock = [] { return int64_t{1718000000}; };
    DesktopHost host(std::move(o));
    host.call("callFlurry_single", "OtvorioIgru");
    host.call("callFlurry", "NoOfAdsEVER***3");
    host.call("callFlurry", "Weapon***M4***gold");  // split at the first separator only
    host.call("callFlurry", "NoValue");
    EXPECT_THAT(lines(folder / "data" / "analytics.jsonl"),
                ElementsAre(R"({"t":1718000000,"event":"OtvorioIgru","param":null})",
                            R"({"t":1718000000,"event":"NoOfAdsEVER","param":"3"})",
                            R"({"t":1718000000,"event":"Weapon","param":"M4***gold"})",
                            R"({"t":1718000000,"event":"NoValue","param":""})"));
}

TEST_F(AnalyticsLogTest, TextIsEscapedIntoValidJson) {
    struct Case {
        std::string given, written;
    };
    const Case cases[] = {
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"two\nlines\ttab", R"("two\nlines\ttab")"},
        {std::string("nul\0bell\a", 9), R"("nul\u0000bell\u0007")"},
        {"Über ☆", "\"Über ☆\""},                // UTF-8 stays as it is
        {"bad\xff\xc3(", "\"bad\xEF\xBF\xBD\xEF\xBF\xBD(\""},  // broken sequences become U+FFFD
        {"\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate is not text
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnalyticsLog::line(5, c.given, std::nullopt), "{\"t\":5,\"event\":" + c.written + ",\"param\":null}")
            << c.given;
}

TEST_F(AnalyticsLogTest, AFullFileMovesAsideAtOneMegabyte) {
    AnalyticsLog log(folder.string(), [] { return int64_t{7}; });
    const std::string one = AnalyticsLog::line(7, "E", std::nullopt) + "\n";
    // A file just short of the limit: the next line would pass it.
    {
        std::ofstream out(log.path(), std::ios::binary);
        out << std::string(analytics::maxBytes - one.size() + 1, 'x');
    }
    ASSERT_TRUE(log.event("E"));
    EXPECT_EQ(fs::file_size(log.olderPath()), analytics::maxBytes - one.size() + 1);
    EXPECT_THAT(lines(log.path()), ElementsAre(R"({"t":7,"event":"E","param":null})"));

    // Filled up to exactly the limit, the file stays; one more line moves it (replacing the
    // older copy).
    {
        std::ofstream out(log.path(), std::ios::binary | std::ios::trunc);
        out << std::string(analytics::maxBytes - one.size(), 'y');
    }
    ASSERT_TRUE(log.event("E"));
    EXPECT_EQ(fs::file_size(log.path()), analytics::maxBytes);
    ASSERT_TRUE(log.event("E"));
    EXPECT_EQ(fs::file_size(log.olderPath()), analytics::maxBytes);
    EXPECT_EQ(fs::file_size(log.path()), one.size());
}

TEST_F(AnalyticsLogTest, ManyEventsNeverPassTheLimit) {
    constexpr uintmax_t limit = 4096;
    AnalyticsLog log(folder.string(), [] { return int64_t{1}; }, limit);
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(log.event("event" + std::to_string(i), "value"));
        ASSERT_LE(fs::file_size(log.path()), limit);
    }
    EXPECT_LE(fs::file_size(log.olderPath()), limit);
    EXPECT_FALSE(fs::exists(folder / "analytics.2.jsonl"));
    EXPECT_EQ(lines(log.path()).back(), R"({"t":1,"event":"event499","param":"value"})");
    // A single event larger than the whole file is refused rather than breaking the limit.
    EXPECT_FALSE(log.event(std::string(limit, 'z')));
    EXPECT_LE(fs::file_size(log.path()), limit);
}

TEST_F(AnalyticsLogTest, NoDataFolderKeepsNothing) {
    AnalyticsLog log("");
    EXPECT_FALSE(log.event("E"));
    // A folder that cannot be made (a file is in the way).
    std::ofstream(folder / "blocked") << "x";
    AnalyticsLog blocked((folder / "blocked" / "data").string());
    EXPECT_FALSE(blocked.event("E"));
}

TEST_F(AnalyticsLogTest, TimeStampsAreUnixSeconds) {
    AnalyticsLog log(folder.string());
    ASSERT_TRUE(log.event("E"));
    const std::string line = lines(log.path()).at(0);
    const long long t = std::stoll(line.substr(std::string("{\"t\":").size()));
    EXPECT_GT(t, 1700000000);  // after November 2023
    EXPECT_LT(t, 4102444800);  // before 2100
}

}  // namespace
}  // namespace host
