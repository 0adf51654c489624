// The jigsaw menu's rules: locks, the piece-count slider's bands, how times and saved games read,
// the wheel's steps, taps against swipes, best times and the two interstitial counters.
#include "jigsaw/menu_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace jigsaw::menu_rules;

TEST(MenuRules, OnlyPicturesOneToThirtyCanBeLocked) {
    struct Case {
        int picture;
        bool lockable;
    };
    // Both ends are probed from either side: 0 and 31 fall just outside the range, 1 and 30 inside
    // it, and a negative number is refused too.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{29, true}, Case{30, true}, Case{31, false}, Case{-1, false}})
        EXPECT_EQ(lockable(c.picture), c.lockable) << c.picture;
}

TEST(MenuRules, SliderBandsGiveSquarePieceCountsAndTheirLowestValueGivesThemBack) {
    struct Case {
        float value;
        int pieces;
    };
    // A band takes in its lower edge and stops short of the next one: 11.9 still gives 9 pieces
    // while 12 gives 16. The last band is open-ended, so 1000 gives 225 just as 210 does.
    for (const Case c : {Case{0, 9}, Case{11.9f, 9}, Case{12, 16}, Case{19.99f, 16}, Case{20, 25}, Case{41.9f, 36},
                         Case{57, 64}, Case{90.9f, 81}, Case{91, 100}, Case{154.9f, 144}, Case{184.9f, 169},
                         Case{209.9f, 196}, Case{210, 225}, Case{1000, 225}})
        EXPECT_EQ(piecesForSlider(c.value), c.pieces) << c.value;
    // The two mappings have to change together: the value sliderForPieces returns for a square
    // must fall inside the band that piecesForSlider reads as that same square.
    for (int side = 3; side <= 15; ++side) EXPECT_EQ(piecesForSlider(sliderForPieces(side * side)), side * side) << side;
}

TEST(MenuRules, TimesReadAsHoursMinutesSecondsWithDaysInFront) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 86410 seconds is one day of 86400 plus 10, so the day and a dot go before 00:00:10. At 86399
    // no day is written yet, and a negative time reads as zero.
    for (const Case c : {Case{0, "00:00:00"}, Case{1, "00:00:01"}, Case{125, "00:02:05"}, Case{3599, "00:59:59"},
                         Case{86399, "23:59:59"}, Case{86410, "1.00:00:10"}, Case{-5, "00:00:00"}})
        EXPECT_EQ(formatTime(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(savedData(12, 36), "12/36");
    EXPECT_EQ(savedLine(savedData(12, 36)), "Pieces 12/36");
}

TEST(MenuRules, ABestTimeIsReplacedOnlyByAFasterFinish) {
    EXPECT_EQ(bestTimeAfter(std::nullopt, 90), 90);
    EXPECT_EQ(bestTimeAfter(80, 75), 75);
    EXPECT_EQ(bestTimeAfter(80, 90), 80);
    EXPECT_EQ(bestTimeAfter(80, 80), 80);
}

TEST(MenuRules, CountersShowAnAdvertEverySecondStepFromWhereTheyStart) {
    // The done menu's counter starts at 1 (an advert at its first close), the save panel's at 0.
    for (const auto& [start, adverts] : {std::pair{1, std::vector<bool>{true, false, true, false}},
                                         std::pair{0, std::vector<bool>{false, true, false, true}}}) {
        int stored = start;
        for (size_t i = 0; i < adverts.size(); ++i) {
            const Pace step = pace(stored);
            EXPECT_EQ(step.advert, adverts[i]) << "start " << start << " step " << i;
            // The returned counter goes back in as the stored one; without this each step would
            // repeat the first answer.
            stored = step.next;
        }
    }
}

TEST(MenuRules, TheWheelStepsOneStopAndWrapsRound) {
    EXPECT_EQ(nextStop(22, 32, true), 23);
    EXPECT_EQ(nextStop(31, 32, true), 0);
    EXPECT_EQ(nextStop(0, 32, false), 31);
    EXPECT_EQ(nextStop(5, 32, false), 4);
    EXPECT_EQ(nextStop(0, 0, true), 0);
}

TEST(MenuRules, ReleasesAreTapsUpToATenthAndNothingInTheTopQuarter) {
    struct Case {
        rt::Vec2 press, release;
        Release kind;
    };
    // Moves of 0 and 0.09 are taps; 0.12 sideways and 0.2 downwards are swipes. The last case
    // presses at height 0.5 and releases at 0.9: the release height alone makes it ignored,
    // although the move is long enough for a swipe.
    for (const Case c : {Case{{0.5f, 0.4f}, {0.5f, 0.4f}, Release::Tap}, Case{{0.5f, 0.4f}, {0.59f, 0.4f}, Release::Tap},
                         Case{{0.5f, 0.4f}, {0.62f, 0.4f}, Release::Swipe}, Case{{0.5f, 0.4f}, {0.5f, 0.2f}, Release::Swipe},
                         Case{{0.5f, 0.8f}, {0.5f, 0.8f}, Release::Ignored}, Case{{0.5f, 0.5f}, {0.2f, 0.9f}, Release::Ignored}})
        EXPECT_EQ(classifyRelease(c.press, c.release), c.kind) << c.press.x << "," << c.press.y << " -> " << c.release.x << "," << c.release.y;
}

}  // namespace
