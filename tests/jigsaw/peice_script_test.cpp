/*
 * Plays with puzzle pieces on a board built by JigsawFixture and checks how they scatter, snap
 * home, turn, fly on a hint, and survive leaving and coming back. Tests either drive the pointer
 * through the fixture's drag and tap, or set a piece's transform and call CheckIfInPlace directly,
 * which skips the pointer. Both routes end in the same shared board state: the piecesInPlace
 * count, the front depth lastZ and the press counter. Snaps, flights and the finish run over time,
 * so the harness clock has to be advanced before their end state is read, and several tests stop
 * it midway on purpose.
 */
#include "jigsaw/peice_script.h"

#include <gtest/gtest.h>

#include <cmath>

#include "jigsaw/saved_layout.h"
#include "jigsaw_test_fixture.h"
#include "runtime/core/scene.h"

namespace {

using jigsaw_test::JigsawFixture;
using jigsaw_test::Options;

// Rotation is off unless asked for, so that a snap depends on distance alone.
Options board(int n, bool rotation = false) {
    Options o;
    o.size = n;
    o.rotation = rotation;
    return o;
}

TEST(PeiceScript, ScattersNewPiecesInTwoColumnsBesideTheBoard) {
    JigsawFixture f(board(5, true));
    const auto& s = f.board();
    EXPECT_FLOAT_EQ(s.lefX, s.botLeft.x * 0.75f);
    EXPECT_FLOAT_EQ(s.rightX, s.topRight.x * 0.75f);
    bool turned = false;
    for (const auto* piece : f.pieces()) {
        const rt::Vec3 at = piece->transform().position();
        EXPECT_TRUE(at.x == s.lefX || at.x == s.rightX) << at.x;
        EXPECT_GE(at.y, s.botLeft.y + 1);
        EXPECT_LE(at.y, s.topRight.y - 1);
        EXPECT_FLOAT_EQ(at.z, -1);
        EXPECT_FALSE(piece->isInPlace);
        const float z = piece->transform().eulerAngles().z;
        // Checks for a multiple of 90 degrees. The 0.01 is added first so that a value a hair too
        // small does not wrap the wrong way: 89.999 becomes 90.009, which leaves 0.009 instead of
        // 89.999.
        EXPECT_NEAR(std::fmod(z + 0.01f, 90.0f), 0.01f, 0.02f) << z;
        EXPECT_NEAR(z, piece->myRotation * 90.0f, 0.01f);
        // One turned piece is enough, since a piece may also start at turn 0.
        turned = turned || piece->myRotation != 0;
    }
    EXPECT_TRUE(turned) << "with rotation on, pieces start turned";
}

TEST(PeiceScript, SnapsInOnlyWithinTheSnapDistance) {
    struct Case {
        float off;
        bool snaps;
    };
    // 0.19 and 0.21 lie on either side of the 0.2 snap distance. Each case gets a new board, so
    // the count of pieces in place can only be 0 or 1.
    for (const Case c : {Case{0.19f, true}, Case{0.21f, false}, Case{0.0f, true}}) {
        JigsawFixture f(board(4));
        auto* piece = f.loosePiece();
        ASSERT_TRUE(piece);
        f.dragTo(*piece, piece->defaultPos + rt::Vec2(c.off, 0));
        // The snap bounces for a moment; position and scale are exact only once it is over.
        f.harness.advance(0.3);
        EXPECT_EQ(piece->isInPlace, c.snaps) << c.off;
        EXPECT_EQ(f.board().piecesInPlace, c.snaps ? 1 : 0) << c.off;
        if (c.snaps) {
            EXPECT_EQ(piece->transform().position(), f.home(*piece));
            EXPECT_EQ(piece->transform().localScale(), rt::Vec3(1));
            EXPECT_FALSE(piece->getComponent<rt::BoxCollider>()->enabled());
            EXPECT_EQ(f.plays("pieceSnap"), 1u);
        } else {
            EXPECT_NEAR(piece->transform().position().x, piece->defaultPos.x + c.off, 0.01f);
        }
    }
}

TEST(PeiceScript, TheSnapDistanceIsStrict) {
    JigsawFixture f(board(4));
    auto* piece = f.pieces()[0];
    // The farther offset has to come first. One piece serves both, and once it has snapped it
    // stays in place, so the reverse order would report 0.2 as a snap as well.
    for (float off : {0.2f, 0.199f}) {
        piece->transform().setPosition({piece->defaultPos + rt::Vec2(0, off), -1});
        piece->CheckIfInPlace();
        EXPECT_EQ(piece->isInPlace, off < 0.2f) << off;
    }
}

TEST(PeiceScript, ATurnedPieceSnapsOnlyOnceTurnedBack) {
    JigsawFixture f(board(4, true));
    auto* piece = f.loosePiece();
    ASSERT_TRUE(piece);
    // The turn is kept twice, as a count of quarter turns and as the transform's angle, and the
    // two must agree. The board may have started this piece at another turn, so both are set here.
    piece->myRotation = 1;
    piece->transform().setEulerAngles({0, 0, 90});
    f.dragTo(*piece, piece->defaultPos);
    f.harness.advance(0.3);
    EXPECT_FALSE(piece->isInPlace) << "turned pieces stay where they are dropped";
    // Starting from 90 degrees, the taps give 180, 270 and then 0. The piece already lies at home,
    // so the tap that brings it upright is also the one that snaps it.
    f.tap(*piece);
    EXPECT_NEAR(piece->transform().eulerAngles().z, 180, 0.01f);
    f.tap(*piece);
    EXPECT_FALSE(piece->isInPlace);
    f.tap(*piece);
    EXPECT_TRUE(piece->isInPlace) << "the third tap brings it to 0 and home";
    EXPECT_EQ(f.board().piecesInPlace, 1);
}

TEST(PeiceScript, ATapOnlyTurnsWithRotationOn) {
    for (bool rotation : {false, true}) {
        JigsawFixture f(board(4, rotation));
        auto* piece = f.loosePiece();
        ASSERT_TRUE(piece);
        const float before = piece->transform().eulerAngles().z;
        // Counted after the board is built, so that only the sounds of the tap below are compared.
        const size_t sounds = f.plays("pieceLift");
        f.tap(*piece);
        // Adding 360 before the remainder keeps the difference positive: a piece going from 270 to
        // 0 gives -270, then 90.
        const float turned = std::fmod(piece->transform().eulerAngles().z - before + 360.0f, 360.0f);
        EXPECT_NEAR(turned, rotation ? 90.0f : 0.0f, 0.01f) << rotation;
        EXPECT_EQ(f.plays("pieceLift"), sounds + 2) << "one for the press, one for the tap";
    }
}

TEST(PeiceScript, EveryPressBringsThePieceInFront) {
    JigsawFixture f(board(4));
    auto* first = f.loosePiece(0);
    auto* second = f.loosePiece(1);
    ASSERT_TRUE(first && second);
    f.tap(*first);
    const float firstZ = first->transform().position().z;
    f.tap(*second);
    // A smaller z is nearer the front. Each press has to go below the one before it, and lastZ
    // remembers the depth last given out so that the next press can pass it.
    EXPECT_LT(second->transform().position().z, firstZ);
    EXPECT_LT(firstZ, -1);
    EXPECT_FLOAT_EQ(f.board().lastZ, second->transform().position().z);
}

TEST(PeiceScript, TheEleventhPressAsksForAVideoOnlyWhenNoneIsKnown) {
    JigsawFixture f(board(4));
    // Starting the press counter at 0 makes the eleventh tap the one that asks.
    f.board().clicks = 0;
    auto* piece = f.loosePiece();
    ASSERT_TRUE(piece);
    // Building the board may already have asked for a video, so the test compares against this
    // number and not against zero.
    const int asked = f.host->count("ImaLiVideoReward");
    for (int i = 0; i < 10; ++i) f.tap(*piece);
    EXPECT_EQ(f.host->count("ImaLiVideoReward"), asked);
    f.tap(*piece);
    EXPECT_EQ(f.host->count("ImaLiVideoReward"), asked + 1);
    // Asking starts the counter again, so the second round below also needs eleven presses to
    // reach the same point.
    EXPECT_EQ(f.board().clicks, 0);

    f.videoReady();
    for (int i = 0; i < 11; ++i) f.tap(*piece);
    EXPECT_EQ(f.host->count("ImaLiVideoReward"), asked + 1) << "a known video needs no asking";
}

TEST(PeiceScript, TheLastPieceFinishesThePuzzle) {
    JigsawFixture f(board(3));
    auto& pieces = f.pieces();
    // Stops one short of the end, leaving the ninth piece for a real drag. Writing i + 1 < size
    // also avoids the unsigned wrap that size - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        pieces[i]->transform().setPosition({pieces[i]->defaultPos, -1});
        pieces[i]->CheckIfInPlace();
    }
    EXPECT_EQ(f.plays("pieceSnap"), 8u);
    auto* last = f.loosePiece();
    ASSERT_TRUE(last);
    f.dragTo(*last, last->defaultPos);
    EXPECT_EQ(f.board().piecesInPlace, 9);
    EXPECT_EQ(f.plays("pieceSnap"), 8u) << "the last piece plays the done sound instead";
    EXPECT_EQ(f.plays("jingle"), 1u);
    // Planted after the last piece is down, to show that the finish itself removes the saved
    // board.
    f.app.prefs().setString("lastDificult0", "stale");
    // Counted from the end of the drag, the effect comes up between 0.9 and 1.1 seconds, and by
    // 2.1 seconds the menu has replaced it.
    f.harness.advance(0.9);
    EXPECT_FALSE(f.shown("PuzzleDoneEffect"));
    f.harness.advance(0.2);
    EXPECT_TRUE(f.shown("PuzzleDoneEffect"));
    EXPECT_FALSE(f.shown("puzzleDoneMenu"));
    f.harness.advance(1.0);
    EXPECT_TRUE(f.shown("puzzleDoneMenu"));
    EXPECT_FALSE(f.shown("PuzzleDoneEffect"));
    EXPECT_FALSE(f.app.prefs().hasKey("lastDificult0"));
    EXPECT_TRUE(f.pieces().empty());

    EXPECT_TRUE(f.app.prefs().hasKey("bestTime0"));
    EXPECT_TRUE(f.shown("Wheel"));

    f.harness.tapObject("DoneButton");
    f.harness.frames(1);
    EXPECT_FALSE(f.shown("puzzleDoneMenu"));
    EXPECT_TRUE(f.shown("Wheel"));
}

TEST(PeiceScript, LeavingAFinishedPuzzleBeforeItsMenuKeepsNothingToContinue) {
    JigsawFixture f(board(3));
    for (auto* piece : f.pieces()) {
        piece->transform().setPosition({piece->defaultPos, -1});
        piece->CheckIfInPlace();
    }
    // No time passes between the last piece and leaving, so the done menu has not opened yet.
    // Leaving normally saves the board; a complete one must not be stored, or the picture would
    // offer a finished puzzle to continue.
    f.saveAndLeave();
    f.harness.frames(1);
    EXPECT_TRUE(f.shown("Wheel"));
    EXPECT_FALSE(f.app.prefs().hasKey("lastDificult0"));
    EXPECT_FALSE(f.app.prefs().hasKey("savedData0"));
}

TEST(PeiceScript, AHintedTurnedPieceUnwindsAndCountsOnce) {
    JigsawFixture f(board(4, true));
    auto* piece = f.pieces()[3];
    piece->transform().setEulerAngles({0, 0, 270});
    piece->UseHint();
    f.harness.advance(0.5);
    const float halfway = piece->transform().eulerAngles().z;
    // Turning back from 270 towards 0 passes through this range, while turning on towards 360
    // would read above 270.
    EXPECT_GT(halfway, 90);
    EXPECT_LT(halfway, 200) << "it turns back through 180, not on through 360";
    // A check in mid-flight must not count the piece, or the landing would count it a second time.
    piece->CheckIfInPlace();
    f.harness.advance(1);
    EXPECT_EQ(f.board().piecesInPlace, 1);
    // A quaternion and its negative are the same rotation, so an upright piece may have w at 1 or
    // -1. Comparing angles could trip over 0 against 360.
    EXPECT_NEAR(std::abs(piece->transform().rotation().w), 1, 1e-6f);
}

// The border done first, the hint flies an inner piece; the border-only view hides it halfway.
TEST(PeiceScript, AHintFlightCutByTheBorderOnlyViewLandsAndCountsOnce) {
    JigsawFixture f(board(4));
    for (auto* piece : f.pieces()) {
        if (!piece->gameObject().compareTag("Edge")) continue;
        piece->transform().setPosition({piece->defaultPos, -1});
        piece->CheckIfInPlace();
    }
    f.harness.advance(0.3);
    // A board of four has 16 pieces, 12 of them on the border. With those placed, the hint can
    // only choose an inner piece, the kind that the border-only view hides.
    ASSERT_EQ(f.board().piecesInPlace, 12);
    ASSERT_TRUE(f.harness.tapObject("HintButton"));
    jigsaw::PeiceScript* flying = nullptr;
    // A hint sets isInPlace as the flight starts but adds to the count only on landing, so the one
    // inner piece marked in place is the one in the air.
    for (auto* piece : f.pieces())
        if (piece->isInPlace && !piece->gameObject().compareTag("Edge")) flying = piece;
    ASSERT_TRUE(flying);
    f.harness.advance(0.3);
    ASSERT_TRUE(f.harness.tapObject("UseEdgesButton"));
    EXPECT_FALSE(flying->gameObject().activeSelf());
    // Longer than a flight takes, so it would have ended during this wait had the piece stayed
    // visible.
    f.harness.advance(1.5);
    ASSERT_TRUE(f.harness.tapObject("UseEdgesButton"));
    f.harness.advance(0.5);
    EXPECT_TRUE(flying->gameObject().activeSelf());
    EXPECT_EQ(flying->transform().position(), f.home(*flying));
    EXPECT_EQ(flying->transform().localScale(), rt::Vec3(1));
    EXPECT_NEAR(std::abs(flying->transform().rotation().w), 1, 1e-6f);
    EXPECT_EQ(f.board().piecesInPlace, 13) << "counted, once";

    // The puzzle can still be finished.
    while (auto* piece = f.loosePiece()) {
        f.dragTo(*piece, piece->defaultPos);
        f.harness.advance(0.3);
    }
    // The loop also stops when a loose piece cannot be reached, so the full count is what proves
    // that the puzzle was finished.
    EXPECT_EQ(f.board().piecesInPlace, 16);
    f.harness.advance(2);
    EXPECT_TRUE(f.shown("puzzleDoneMenu"));
}

TEST(PeiceScript, ASnapCutByTheBorderOnlyViewEndsAtHomeAtItsSize) {
    JigsawFixture f(board(4));
    jigsaw::PeiceScript* inner = nullptr;
    // Only a piece with a grab point will do, because the snap has to begin from a real drag.
    for (auto* piece : f.pieces())
        if (!piece->gameObject().compareTag("Edge") && f.grabPoint(*piece)) inner = piece;
    ASSERT_TRUE(inner);
    f.dragTo(*inner, inner->defaultPos + rt::Vec2(0.1f, 0));
    ASSERT_TRUE(f.harness.tapObject("UseEdgesButton"));  // mid-bounce
    ASSERT_FALSE(inner->gameObject().activeSelf());
    ASSERT_TRUE(f.harness.tapObject("UseEdgesButton"));
    // No time is advanced after the piece is shown again: it must already be at home and at full
    // size, not resuming its bounce.
    EXPECT_EQ(inner->transform().position(), f.home(*inner));
    EXPECT_EQ(inner->transform().localScale(), rt::Vec3(1));
    EXPECT_EQ(f.board().piecesInPlace, 1);
}

TEST(PeiceScript, ARestoredTurnedPieceTurnsOnFromItsSavedTurn) {
    for (float saved : {0.0f, 90.0f, 180.0f, 270.0f}) {
        std::string layout;
        // The piece under test lies alone on the left at x -2.3. The other eight stand in a column
        // at x 2.3, from y -1.2 to 0.9, so none of them covers it and takes the tap. Nine records
        // make a board of three.
        jigsaw::appendRecord(layout, "RUIR", {-2.3f, 0.5f, 1}, saved);
        for (int i = 1; i < 9; ++i) jigsaw::appendRecord(layout, "RRRR", {2.3f, -1.5f + 0.3f * i, 1}, 0);
        Options o = board(3, true);
        o.stored = [&](rt::PrefsStore& prefs) {
            prefs.setString("lastDificult0", layout);
            // The stored value is inverted: 0 means rotation is on, 1 means it is off.
            prefs.setInt("useRotation0", 0);
        };
        JigsawFixture f(o);
        auto* piece = f.pieces()[0];
        // If the quarter-turn count were left at 0 on restoring, the first tap would turn the
        // piece from 0 and not from its saved angle.
        EXPECT_EQ(piece->myRotation, static_cast<int>(saved) / 90) << saved;
        f.tap(*piece);
        const float turned = std::fmod(piece->transform().eulerAngles().z + 360.0f, 360.0f);
        EXPECT_NEAR(turned, std::fmod(saved + 90, 360.0f), 0.01f) << "the first tap turns it on, from " << saved;
    }
}

TEST(PeiceScript, LeavingSavesTheBoardAndComingBackRestoresIt) {
    // These outlive the inner block, which destroys the first game before the second is built; the
    // restored board can use nothing but what was saved.
    std::string saved;
    std::vector<std::string> names;
    rt::Vec3 loose{0};
    {
        JigsawFixture f(board(3));
        auto* home = f.loosePiece();
        ASSERT_TRUE(home);
        f.dragTo(*home, home->defaultPos);
        f.harness.advance(0.3);
        for (auto* piece : f.pieces()) names.push_back(piece->gameObject().name());
        auto* other = f.loosePiece();
        // Homes on a board of three are one unit apart, at -1, 0 and 1. The point 0.3, 0.3 is
        // about 0.42 from the nearest, so the piece stays loose.
        f.dragTo(*other, {0.3f, 0.3f});
        loose = other->transform().position();
        f.saveAndLeave();
        f.harness.frames(1);
        EXPECT_TRUE(f.shown("Wheel"));
        saved = f.app.prefs().getString("lastDificult0");
        EXPECT_EQ(f.app.prefs().getString("savedData0"), "1/9");
    }
    ASSERT_FALSE(saved.empty());
    Options o = board(3);
    o.stored = [&](rt::PrefsStore& prefs) {
        prefs.setString("lastDificult0", saved);
        prefs.setInt("useRotation0", 1);
    };
    JigsawFixture f(o);
    ASSERT_EQ(f.pieces().size(), 9u);
    EXPECT_EQ(f.board().piecesInPlace, 1);
    EXPECT_FALSE(f.board().useRotation);
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(f.pieces()[i]->gameObject().name(), names[i]);
    bool found = false;
    for (auto* piece : f.pieces()) {
        const rt::Vec3 at = piece->transform().position();
        // Saving keeps one decimal, so the remembered position is rounded before comparing: 0.34
        // comes back as 0.3.
        found = found || (std::abs(at.x - std::round(loose.x * 10) / 10) < 1e-4f &&
                          std::abs(at.y - std::round(loose.y * 10) / 10) < 1e-4f);
    }
    EXPECT_TRUE(found) << "the dragged piece is back where it was left";
}

}  // namespace

namespace {

// Plays a whole puzzle with the mouse: drags each reachable loose piece home, then taps it until
// it stands upright. Returns the presses it took, or -1 when no loose piece could be reached.
int solveByMouse(JigsawFixture& f) {
    int presses = 0;
    while (f.board().piecesInPlace < f.board().totalPieces) {
        jigsaw_test::JigsawFixture::Piece* piece = f.loosePiece();
        if (!piece) return -1;
        f.dragTo(*piece, piece->defaultPos, 0.1);
        ++presses;
        // Four quarter turns pass through each angle once, so an upright piece at home must turn
        // up within them. A snap ends the taps early, and each tap adds to the presses.
        for (int turn = 0; turn < 4 && !piece->isInPlace; ++turn, ++presses) f.tap(*piece);
        f.harness.advance(0.25);
        // Also gives up when a piece has not settled after its taps; otherwise the outer loop
        // could pick the same piece for ever.
        if (!piece->isInPlace) return -1;
    }
    return presses;
}

TEST(PeiceScript, APlayerSolvesAPuzzleWithTheMouse) {
    for (bool rotation : {false, true}) {
        JigsawFixture f(board(3, rotation));
        f.harness.advance(3.5);  // the opening burst is over
        const int presses = solveByMouse(f);
        ASSERT_GT(presses, 0) << rotation;
        EXPECT_EQ(f.plays("jingle"), 1u);
        f.harness.advance(2.1);
        EXPECT_TRUE(f.shown("puzzleDoneMenu")) << rotation;
    }
}

}  // namespace

// The game camera keeps its picture of the board: a piece is drawn live only while it moves.
// A press takes a piece where it shows: on a knob past its body's square, and not through a
// socket, where whatever lies beneath is pressed instead.
TEST(PeiceScript, APressTakesAPieceByItsOutline) {
    JigsawFixture f(board(4));
    auto hasSide = [](const jigsaw::PeiceScript* p, size_t side, char kind) {
        return p->gameObject().name()[side] == kind;
    };
    constexpr size_t top = 2, bottom = 3;  // a piece's name spells its left, right, top and bottom sides
    jigsaw::PeiceScript* knobbed = nullptr;
    jigsaw::PeiceScript* socketed = nullptr;
    // The else keeps the two roles on different pieces: the one taken for its knob is not
    // considered for its socket.
    for (auto* p : f.pieces()) {
        if (!knobbed && hasSide(p, top, 'U')) knobbed = p;
        else if (!socketed && hasSide(p, bottom, 'I')) socketed = p;
    }
    ASSERT_TRUE(knobbed && socketed);
    // Each alone in the middle of the board, where nothing else lies.
    const rt::Vec3 middle = (f.board().botLeft + f.board().topRight) * 0.5f;
    // Moves the piece to the middle, asks which object a press at the given offset would hit, then
    // puts the piece back, so that one probe does not disturb the next.
    auto pressedAt = [&](jigsaw::PeiceScript* piece, rt::Vec2 local) {
        const rt::Vec3 was = piece->transform().position();
        piece->transform().setPosition({middle.x, middle.y, -1});
        rt::GameObject* pressed =
            f.app.pointerEvents().pick(f.app.scene(), f.screenOf(middle + rt::Vec3(local, 0)));
        piece->transform().setPosition(was);
        return pressed;
    };
    EXPECT_EQ(pressedAt(knobbed, {0, 0}), &knobbed->gameObject());
    // A cell is one unit wide, so its square ends 0.5 from the centre. 0.6 is outside the square
    // yet on the knob, while 0.4 below the centre is inside the square but within the socket.
    EXPECT_EQ(pressedAt(knobbed, {0, 0.6f}), &knobbed->gameObject()) << "on the top knob";
    EXPECT_EQ(pressedAt(socketed, {0, -0.1f}), &socketed->gameObject());
    EXPECT_NE(pressedAt(socketed, {0, -0.4f}), &socketed->gameObject()) << "in the bottom socket";
}

TEST(PeiceScript, APieceIsLiftedOnlyWhileItMoves) {
    JigsawFixture f(board(4));
    ASSERT_TRUE(f.camera().keepsPicture);
    // liveLayers is a bit mask, so it holds 1 shifted by the layer's number and not the number
    // itself.
    EXPECT_EQ(f.camera().liveLayers, 1u << jigsaw::layers::liftedPiece);
    auto lifted = [](const jigsaw::PeiceScript& piece) {
        return piece.gameObject().layer() == jigsaw::layers::liftedPiece;
    };
    auto liftedCount = [&] {
        int n = 0;
        for (const auto* piece : f.pieces()) n += lifted(*piece) ? 1 : 0;
        return n;
    };
    ASSERT_EQ(liftedCount(), 0) << "a fresh board lies still";

    // Held, dragged, dropped away from home.
    auto* piece = f.loosePiece();
    ASSERT_TRUE(piece);
    const rt::Vec2 from = *f.grabPoint(*piece);
    f.harness.press(from);
    EXPECT_TRUE(lifted(*piece)) << "held";
    f.harness.move(from + rt::Vec2(0, 60));
    f.harness.move(from + rt::Vec2(0, 120));
    EXPECT_TRUE(lifted(*piece)) << "dragged";
    EXPECT_EQ(liftedCount(), 1);
    f.harness.release(from + rt::Vec2(0, 120));
    EXPECT_FALSE(lifted(*piece)) << "dropped";

    // A tap lifts it only while the finger is down.
    f.tap(*piece);
    EXPECT_FALSE(lifted(*piece)) << "tapped";

    // Dropped by its home: lifted through the snap's bounce, resting once in place.
    f.dragTo(*piece, piece->defaultPos + rt::Vec2(0.1f, 0));
    // Read straight after the release, while the bounce is still running. Putting the piece back
    // on its resting layer too early would leave the bounce out of the live drawing.
    EXPECT_TRUE(lifted(*piece)) << "snapping";
    f.harness.advance(0.3);
    ASSERT_TRUE(piece->isInPlace);
    EXPECT_FALSE(lifted(*piece)) << "snapped";

    // A hint flies a piece home: lifted through the flight and its snap, then resting.
    ASSERT_TRUE(f.harness.tapObject("HintButton"));
    f.harness.advance(0.3);
    EXPECT_EQ(liftedCount(), 1) << "flying";
    f.harness.advance(2);
    // One piece from the snap above and one from the hint.
    EXPECT_EQ(f.board().piecesInPlace, 2);
    EXPECT_EQ(liftedCount(), 0) << "landed";
}
