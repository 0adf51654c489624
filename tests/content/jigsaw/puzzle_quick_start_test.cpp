// The jigsaw's entry: the command line's picture and size, continuing the picture's saved board
// only when it is of the size asked for.
#include "content/jigsaw/puzzle_quick_start.h"

#include <gtest/gtest.h>

#include <string>

#include "jigsaw/jigsaw_test_fixture.h"
#include "jigsaw/saved_layout.h"

namespace {

using jigsaw_test::JigsawFixture;
using jigsaw_test::Options;

// A saved 3x3 board with its first piece home and the rest off the board.
std::string savedThreeByThree() {
    std::string layout;
    jigsaw::appendRecord(layout, "RUIR", {-1, -1, 0}, 0);
    for (int i = 1; i < 9; ++i) jigsaw::appendRecord(layout, "RRRR", {4.5f, 0.5f, -1}, 0);
    return layout;
}

TEST(PuzzleQuickStart, ContinuesASavedBoardOnlyAtItsOwnSize) {
    struct Case {
        int size;
        bool continues;
    };
    const std::string saved = savedThreeByThree();
    for (const Case c : {Case{3, true}, Case{4, false}, Case{5, false}}) {
        Options o;
        o.size = c.size;
        o.stored = [&](rt::PrefsStore& prefs) {
            prefs.setString("lastDificult0", saved);
            prefs.setString("savedData0", "1/9");
            prefs.setInt("useRotation0", 0);
        };
        JigsawFixture f(o);
        const size_t pieces = static_cast<size_t>(c.continues ? 9 : c.size * c.size);
        EXPECT_EQ(f.pieces().size(), pieces) << c.size;
        EXPECT_EQ(f.board().totalPieces, static_cast<int>(pieces)) << c.size;
        EXPECT_EQ(f.board().piecesInPlace, c.continues ? 1 : 0) << c.size;
        // A saved game keeps its rotation; a new one takes the command line's (off).
        EXPECT_EQ(f.board().useRotation, c.continues) << c.size;
        // The other size's board stays saved until this one is saved over it.
        EXPECT_EQ(f.app.prefs().getString("lastDificult0"), saved) << c.size;
    }
}

TEST(PuzzleQuickStart, LeavingANewBoardOfAnotherSizeSavesItInsteadOfTheOld) {
    Options o;
    o.size = 4;
    o.stored = [](rt::PrefsStore& prefs) { prefs.setString("lastDificult0", savedThreeByThree()); };
    JigsawFixture f(o);
    ASSERT_EQ(f.pieces().size(), 16u);
    f.saveAndLeave();
    f.harness.frames(1);
    EXPECT_EQ(f.app.prefs().getString("savedData0"), "0/16");
    std::string why;
    const auto layout = jigsaw::parseLayout(f.app.prefs().getString("lastDificult0"), why);
    ASSERT_TRUE(layout) << why;
    EXPECT_EQ(layout->boardSize, 4);
}

}  // namespace
