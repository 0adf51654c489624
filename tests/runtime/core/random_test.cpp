// Random numbers: integer ranges leave out the top, float ranges take in both ends, and a seed
// repeats its sequence.
#include "runtime/core/random.h"
#include "platform/null/headless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/app.h"

namespace rt {
namespace {

// With at most four possible values in a row below, this many draws makes it practically certain
// that each of them comes up.
constexpr int kDraws = 20000;

struct IntCase {
    const char* name;
    int lo, hi;
    std::set<int> expected;  // every value that comes up, and nothing else
};

class RandomIntRange : public ::testing::TestWithParam<IntCase> {};

// Comparing whole sets checks both directions: a value outside the range fails, and so does one
// inside it that never came up.
TEST_P(RandomIntRange, ExcludesTheTop) {
    const IntCase& c = GetParam();
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(random.range(c.lo, c.hi));
    EXPECT_EQ(seen, c.expected);
}

// The top is left out, so -2 to 2 gives four values and 4 to 5 just one. An empty or reversed
// range has nothing to choose from and gives its first argument: 5 to 3 yields 5.
INSTANTIATE_TEST_SUITE_P(RandomTest, RandomIntRange,
                         ::testing::Values(IntCase{"ZeroToThree", 0, 3, {0, 1, 2}},
                                           IntCase{"AcrossZero", -2, 2, {-2, -1, 0, 1}},
                                           IntCase{"OneValue", 4, 5, {4}},
                                           IntCase{"EmptyGivesTheBottom", 5, 5, {5}},
                                           IntCase{"ReversedGivesTheBottom", 5, 3, {5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomTest, FloatsStayInsideAndReachNearBothEnds) {
    Random random(11);
    // Each starts at the opposite end, so the first draw replaces it.
    float lowest = 1, highest = 0;
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float v = random.range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    // About twenty of the 20000 draws should fall within a thousandth of each end. The mean has a
    // standard error near 0.002, so the allowed 0.01 is about five times that.
    EXPECT_LT(lowest, 1e-3f);
    EXPECT_GT(highest, 1 - 1e-3f);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

// Over a range only a few floats wide, each end is one of a handful of values: an open end would
// never come up.
TEST(RandomTest, FloatsTakeInBothEnds) {
    const float lo = 1.0f;
    float hi = lo;
    // Eight steps up from 1 leave nine floats from lo to hi, both counted.
    for (int i = 0; i < 8; ++i) hi = std::nextafter(hi, 2.0f);
    for (bool reversed : {false, true}) {
        Random random(3);
        int atLo = 0, atHi = 0;
        for (int i = 0; i < 2000; ++i) {
            // Unlike the integer ranges, a reversed float range covers the same span, so both
            // orders must reach both ends.
            const float v = reversed ? random.range(hi, lo) : random.range(lo, hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            atLo += v == lo;
            atHi += v == hi;
        }
        EXPECT_GT(atLo, 0) << (reversed ? "reversed" : "in order");
        EXPECT_GT(atHi, 0) << (reversed ? "reversed" : "in order");
    }
}

TEST(RandomTest, ValueIsInTheUnitRange) {
    Random random(5);
    for (int i = 0; i < kDraws; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

// Takes 100 numbers, integers and floats in turn, so a sequence repeats only if both kinds do. A
// double holds either kind exactly, which lets the lists be compared with ==.
std::vector<double> draws(Random& random) {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(random.range(0, 1000));
        out.push_back(random.range(-5.0f, 5.0f));
    }
    return out;
}

TEST(RandomTest, TheSameSeedRepeats) {
    Random a(42), b(42), c(43);
    const auto first = draws(a);
    EXPECT_EQ(first, draws(b));
    EXPECT_NE(first, draws(c));
    // By now a has moved on by 100 numbers, so seeding has to restart the sequence and not just
    // continue it.
    a.seed(42);
    EXPECT_EQ(draws(a), first);
}

TEST(RandomTest, TheAppSeedsItsRandomNumbers) {
    auto make = [](uint64_t seed) {
        AppOptions options = rt::headlessOptions();
        options.seed = seed;
        return std::make_unique<App>(std::move(options));
    };
    auto one = make(9);
    const auto first = draws(one->random());
    // The first app is gone before the second is made, so the match comes from the seed in the
    // options and not from a generator the two share at the same time.
    one.reset();
    auto two = make(9);
    EXPECT_EQ(draws(two->random()), first);
}

}  // namespace
}  // namespace rt
