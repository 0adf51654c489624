// The harness hears every host call of a long run: each is counted, only the latest are kept.
#include "app/harness.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/null/headless.h"
#include "runtime/core/app.h"

namespace {

TEST(Harness, ALongRunCountsEveryHostCallAndKeepsOnlyTheLatest) {
    rt::App app{rt::headlessOptions()};
    app::Harness harness(app);
    constexpr int calls = 50'000;  // a long tour makes this many and more
    for (int i = 0; i < calls; ++i) app.callHost(i % 5 ? "callFlurry_single" : "Vibrate", i % 5 ? "Shot" : "");
    EXPECT_EQ(harness.hostCalls().size(), rt::CallTally<app::HostCallRecord>::keptRecords);
    EXPECT_EQ(harness.callCount("Vibrate"), calls / 5);
    EXPECT_EQ(harness.callCount("callFlurry_single", "Shot"), calls - calls / 5);
    EXPECT_TRUE(harness.called("Vibrate", ""));
    EXPECT_FALSE(harness.called("Flash"));
    EXPECT_FALSE(harness.called("Vibrate", "Shot"));
    app.callHost("Flash");
    EXPECT_EQ(harness.hostCalls().back().method, "Flash");
}

}  // namespace
