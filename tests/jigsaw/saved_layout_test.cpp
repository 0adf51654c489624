/*
 * Pins the text form of a saved board from both ends: appendRecord adds one piece as letters,
 * position and turn, and parseLayout turns a string of such records back into a board size and
 * pieces, or refuses it and says why. The trip loses detail: positions keep one decimal and z
 * comes back as 0. Most cases for the reader go through ninePieces, which puts the record under
 * test before eight plain ones, so the count is a square and that first record alone decides the
 * result.
 */
#include "jigsaw/saved_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using jigsaw::appendRecord;
using jigsaw::parseLayout;

// The argument brings its own closing slash, since nothing is put between it and the fillers.
std::string ninePieces(std::string_view first = "RUIR*(-1.0, -1.0, 0.0)*0/") {
    std::string text(first);
    for (int i = 1; i < 9; ++i) text += "RRRR*(0.5, 0.5, 1.0)*90/";
    return text;
}

TEST(SavedLayout, WritesOneDecimalPositionsAndPlainTurns) {
    struct Case {
        rt::Vec3 position;
        float rotation;
        const char* record;
    };
    // 0.25 and -7.25 are exact ties in binary and must go away from zero, to 0.3 and -7.3, where
    // rounding halves to even would give 0.2 and -7.2. A small negative such as -0.04 must lose
    // its sign with its digits: 0.0, not -0.0. A whole turn has no decimal point, while 45.5 keeps
    // its fraction.
    const Case cases[] = {
        {{-1.5f, 2.0f, -1.0f}, 90, "RUIR*(-1.5, 2.0, -1.0)*90/"},
        {{-1.04f, 0.96f, 0.0f}, 270, "RUIR*(-1.0, 1.0, 0.0)*270/"},
        {{-0.04f, 0.25f, -1.004f}, 0, "RUIR*(0.0, 0.3, -1.0)*0/"},
        {{12.34f, -7.25f, 1.0f}, 45.5f, "RUIR*(12.3, -7.3, 1.0)*45.5/"},
    };
    for (const Case& c : cases) {
        // Starts empty for each case, because appendRecord adds to what the string already holds.
        std::string out;
        appendRecord(out, "RUIR", c.position, c.rotation);
        EXPECT_EQ(out, c.record);
    }
}

TEST(SavedLayout, ReadsBackWhatItWrote) {
    std::string text;
    const std::vector<rt::Vec3> at = {{-1, -1, -1}, {0, -1.04f, 0}, {1.5f, 2.25f, -1.2f}, {3, 3, 0}};
    const char* names[] = {"RUIR", "IURI", "UIRR", "RRUU"};
    // Four samples make nine records, the smallest board the reader takes. Records 0, 4 and 8 are
    // the same, so a repeated name or place is no ground for refusal.
    for (int i = 0; i < 9; ++i) appendRecord(text, names[i % 4], at[static_cast<size_t>(i % 4)], (i % 4) * 90.0f);

    std::string why;
    const auto layout = parseLayout(text, why);
    ASSERT_TRUE(layout) << why;
    EXPECT_EQ(layout->boardSize, 3);
    ASSERT_EQ(layout->pieces.size(), 9u);
    EXPECT_EQ(layout->pieces[1].name, "IURI");
    // -1.04 was written as -1.0, so the rounded value is what comes back; in the same way 2.25
    // returns as 2.3 below.
    EXPECT_FLOAT_EQ(layout->pieces[1].position.y, -1.0f);
    EXPECT_FLOAT_EQ(layout->pieces[2].position.x, 1.5f);
    EXPECT_FLOAT_EQ(layout->pieces[2].position.y, 2.3f);
    EXPECT_FLOAT_EQ(layout->pieces[3].rotation, 270.0f);
    for (const auto& piece : layout->pieces) EXPECT_EQ(piece.position.z, 0.0f) << "z is not read back";
}

TEST(SavedLayout, RefusesWhatTheGameNeverWrites) {
    struct Case {
        const char* what;
        std::string text;
    };
    std::string tooMany;
    // 256 is 16 x 16, a proper square, so it is the size that rules it out and not the count.
    for (int i = 0; i < 256; ++i) tooMany += "RRRR*(0.0, 0.0, 0.0)*0/";
    std::string eight;
    // Eight is no square. Its records are all equally long, so the first half of this string is
    // four whole records, used below as the 2x2 board.
    for (int i = 0; i < 8; ++i) eight += "RRRR*(0.0, 0.0, 0.0)*0/";
    // The last cases sit near the limits: 7.1 is just past the 7 that a 3x3 table allows, 450 is a
    // multiple of 90 but more than one turn, and 89.9 is too far from 90 to count as a rounding
    // slip.
    const Case cases[] = {
        {"nothing", ""},
        {"only separators", "////"},
        {"a count that is not a square", eight},
        {"more pieces than the largest board", tooMany},
        {"no turn", ninePieces("RUIR*(-1.0, -1.0, 0.0)/")},
        {"no position", ninePieces("RUIR*0/")},
        {"an extra field", ninePieces("RUIR*(-1.0, -1.0, 0.0)*0*5/")},
        {"only x", ninePieces("RUIR*(-1.0)*0/")},
        {"a word for a number", ninePieces("RUIR*(-1.0, left, 0.0)*0/")},
        {"a number with a tail", ninePieces("RUIR*(-1.0, -1.0x, 0.0)*0/")},
        {"an endless number", ninePieces("RUIR*(inf, -1.0, 0.0)*0/")},
        {"not a number", ninePieces("RUIR*(-1.0, -1.0, 0.0)*nan/")},
        {"a comma for a point", ninePieces("RUIR*(-1,0, -1,0, 0,0)*0/")},
        {"other letters", ninePieces("RUXR*(-1.0, -1.0, 0.0)*0/")},
        {"lower case", ninePieces("ruir*(-1.0, -1.0, 0.0)*0/")},
        {"three letters", ninePieces("RUI*(-1.0, -1.0, 0.0)*0/")},
        {"five letters", ninePieces("RUIRR*(-1.0, -1.0, 0.0)*0/")},
        // Boards the game never cuts, pieces out of reach, turns that are not quarter turns.
        {"a 1x1 board", "RRRR*(0.0, 0.0, 0.0)*0/"},
        {"a 2x2 board", std::string(eight, 0, eight.size() / 2)},
        {"a piece far off", ninePieces("RUIR*(3e38, -1.0, 0.0)*0/")},
        {"a piece far below", ninePieces("RUIR*(-1.0, -3e38, 0.0)*0/")},
        {"a piece just off the table", ninePieces("RUIR*(7.1, 0.0, 0.0)*0/")},
        {"an eighth of a turn", ninePieces("RUIR*(-1.0, -1.0, 0.0)*45/")},
        {"a huge turn", ninePieces("RUIR*(-1.0, -1.0, 0.0)*1e30/")},
        {"more than a full turn", ninePieces("RUIR*(-1.0, -1.0, 0.0)*450/")},
        {"nearly a quarter turn", ninePieces("RUIR*(-1.0, -1.0, 0.0)*89.9/")},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a reason left by an earlier case cannot pass for this
        // one's.
        std::string why;
        EXPECT_FALSE(parseLayout(c.text, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(SavedLayout, ToleratesWhatReadingDrops) {
    std::string why;
    // Empty parts between separators are dropped, and a missing z is no loss: it is not read.
    const auto layout = parseLayout("//" + ninePieces("RUIR**(-1.0, -1.0)**0/") + "/", why);
    ASSERT_TRUE(layout) << why;
    // The extra slashes and doubled stars must add neither records nor fields: nine pieces remain,
    // hence a side of 3.
    EXPECT_EQ(layout->boardSize, 3);
    EXPECT_FLOAT_EQ(layout->pieces[0].position.x, -1.0f);
}

TEST(SavedLayout, TakesPiecesAnywhereOnTheTableTurnedByQuarterTurns) {
    struct Case {
        const char* record;  // the first of nine
        rt::Vec2 position;
        float rotation;
    };
    // Turns snap to the nearest quarter when they are a hair off, but they are not folded into one
    // range: 360 stays 360 and -90 stays -90. The comparisons below are exact, so 89.99999 has to
    // come back as 90 itself.
    const Case cases[] = {
        {"RUIR*(7.0, -7.0, 0.0)*0/", {7, -7}, 0},  // the edge of a 3x3 table
        {"RUIR*(-7.0, 7.0, 0.0)*360/", {-7, 7}, 360},
        {"RUIR*(0.0, 0.0, 0.0)*89.99999/", {0, 0}, 90},  // a turn read back a hair off
        {"RUIR*(0.0, 0.0, 0.0)*270.00002/", {0, 0}, 270},
        {"RUIR*(0.0, 0.0, 0.0)*-90/", {0, 0}, -90},
        {"RUIR*(0.0, 0.0, 0.0)*-0.000001/", {0, 0}, 0},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto layout = parseLayout(ninePieces(c.record), why);
        ASSERT_TRUE(layout) << c.record << ": " << why;
        EXPECT_EQ(rt::Vec2(layout->pieces[0].position), c.position) << c.record;
        EXPECT_EQ(layout->pieces[0].rotation, c.rotation) << c.record;
        // -0.0 equals 0 in the check above, so only the sign bit shows that -0.000001 snapped to a
        // plain zero. The test on c.rotation leaves out -90, whose sign belongs there.
        EXPECT_FALSE(std::signbit(layout->pieces[0].rotation) && c.rotation == 0) << c.record;
    }
    // The largest board reaches further.
    std::string big;
    // 225 is 15 x 15. A reach fixed at the 7 of the 3x3 table would refuse these pieces at 31, so
    // the limit has to grow with the board.
    for (int i = 0; i < 225; ++i) big += "RRRR*(31.0, -31.0, 0.0)*180/";
    std::string why;
    EXPECT_TRUE(parseLayout(big, why)) << why;
}

}  // namespace
