// A run that makes calls without end keeps their counts exactly but only the latest in full.
#include "runtime/core/call_tally.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

struct Call {
    std::string method;
    std::string text;
    int n = 0;
};

using Tally = CallTally<Call>;

TEST(CallTally, CountsEveryCallAndKeepsOnlyTheLatest) {
    Tally tally;
    constexpr int calls = 20'000;
    for (int i = 0; i < calls; ++i) tally.add({i % 2 ? "callFlurry" : "ShowBanner", i % 2 ? "E***" + std::to_string(i) : "", i});
    EXPECT_EQ(tally.total(), static_cast<uint64_t>(calls));
    EXPECT_EQ(tally.count("ShowBanner"), calls / 2);
    EXPECT_EQ(tally.count("ShowBanner", ""), calls / 2);
    EXPECT_EQ(tally.count("callFlurry"), calls / 2);
    EXPECT_EQ(tally.count("callFlurry", "E***1"), 1);  // among the first pairs: counted for good
    EXPECT_EQ(tally.count("Nothing"), 0);
    EXPECT_EQ(tally.count("callFlurry", "E***0"), 0);

    ASSERT_EQ(tally.recent().size(), Tally::keptRecords);
    EXPECT_EQ(tally.recent().front().n, calls - static_cast<int>(Tally::keptRecords));
    EXPECT_EQ(tally.recent().back().n, calls - 1);
    // Past the counted pairs a new text is still found while it is recent.
    EXPECT_EQ(tally.count("callFlurry", "E***" + std::to_string(calls - 1)), 1);

    tally.clear();
    EXPECT_EQ(tally.total(), 0u);
    EXPECT_EQ(tally.count("ShowBanner"), 0);
    EXPECT_TRUE(tally.recent().empty());
}

TEST(CallTally, MethodAndTextNeverRunTogether) {
    Tally tally;
    tally.add({"ab", "c"});
    EXPECT_EQ(tally.count("ab", "c"), 1);
    EXPECT_EQ(tally.count("a", "bc"), 0);
    EXPECT_EQ(tally.count("abc", ""), 0);
}

}  // namespace
}  // namespace rt
