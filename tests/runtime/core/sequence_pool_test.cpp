// Timed sequences take their coroutine frames from a pool, so a sequence started again and again
// (a weapon's shot) reuses the frame the last one left.
#include "runtime/core/sequence.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

rt::Sequence shortOne(int* runs) {
    ++*runs;
    co_return;
}

rt::Sequence biggerOne(int* runs) {
    // Kept across a wait, so it lives in the frame and makes it larger.
    volatile char scratch[600] = {};
    co_await rt::nextFrame();
    *runs += scratch[0] + 1;
}

void* frameOf(rt::Sequence sequence) {
    auto handle = sequence.release();
    void* frame = handle.address();
    handle.destroy();
    return frame;
}

TEST(SequencePool, AnEndedFrameIsHandedToTheNextSequenceOfItsSize) {
    int runs = 0;
    void* first = frameOf(shortOne(&runs));
    EXPECT_EQ(frameOf(shortOne(&runs)), first);
    // Frames alive at once are distinct, and come back for reuse when they end.
    std::vector<rt::Sequence::Handle> alive;
    std::set<void*> seen;
    for (int i = 0; i < 5; ++i) {
        alive.push_back(shortOne(&runs).release());
        EXPECT_TRUE(seen.insert(alive.back().address()).second);
    }
    for (auto handle : alive) handle.destroy();
    EXPECT_TRUE(seen.count(frameOf(shortOne(&runs))));
    // Another size keeps its own frames.
    void* big = frameOf(biggerOne(&runs));
    EXPECT_NE(big, first);
    EXPECT_EQ(frameOf(biggerOne(&runs)), big);
    EXPECT_EQ(runs, 0) << "a sequence that never started ran nothing";
}

}  // namespace
