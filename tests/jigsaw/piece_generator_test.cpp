/*
 * Builds boards of several sizes and checks how they are cut, framed, saved, restored, filtered to
 * the border and helped along by hints, ending with the splash picture that bursts into pieces.
 * Most of the state goes through the preferences store: tests plant values in it through Options
 * before the game starts, then read the board, the camera and the menu to see what was made of
 * them. A saved layout is one text under the picture's key, and it takes precedence over the size
 * the caller asks for. Hint and video tests also go through the host, whose messages decide
 * whether hints are granted.
 */
#include "jigsaw/piece_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "jigsaw/saved_layout.h"
#include "jigsaw_test_fixture.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/core/scene.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_text.h"

namespace {

using jigsaw_test::JigsawFixture;
using jigsaw_test::Options;

Options sized(int n) {
    Options o;
    o.size = n;
    return o;
}

TEST(PieceGenerator, ABoardOfThreeIsNamedAndTaggedByItsSides) {
    JigsawFixture f(sized(3));
    ASSERT_EQ(f.pieces().size(), 9u);
    // A board of three has nine pieces, and only the centre one, at index 4, touches no border.
    EXPECT_EQ(f.app.scene().findAllWithTag("Edge").size(), 8u);
    const auto& centre = f.pieces()[4]->gameObject();
    EXPECT_EQ(centre.tag(), "Untagged");
    EXPECT_EQ(centre.name().find('R'), std::string::npos);
    const std::string corner = f.pieces()[0]->gameObject().name();
    // A name lists the left, right, top and bottom sides in that order, with R for a straight
    // border side. Piece 0 is at the bottom left, so its first and last letters are R; piece 8 is
    // at the top right, so its middle two are.
    EXPECT_EQ(corner.front(), 'R');
    EXPECT_EQ(corner.back(), 'R');
    EXPECT_EQ(f.pieces()[8]->gameObject().name().substr(1, 2), "RR");
}

TEST(PieceGenerator, CellsCentreOnTheOrigin) {
    struct Case {
        int n;
        std::vector<float> centres;
    };
    // A cell's centre is its index less half of size - 1: on a board of four, column 0 gives 0 -
    // 1.5 = -1.5. Odd sizes therefore have a cell on the origin and even sizes do not.
    const Case cases[] = {{3, {-1, 0, 1}}, {4, {-1.5f, -0.5f, 0.5f, 1.5f}}};
    for (const Case& c : cases) {
        JigsawFixture f(sized(c.n));
        ASSERT_EQ(f.pieces().size(), static_cast<size_t>(c.n * c.n));
        for (int y = 0; y < c.n; ++y) {
            for (int x = 0; x < c.n; ++x) {
                // Pieces are listed row by row from the bottom, so the index is y * n + x. Saved
                // layouts depend on the same order to tell which home a record belongs to.
                const auto* piece = f.pieces()[static_cast<size_t>(y * c.n + x)];
                EXPECT_FLOAT_EQ(piece->defaultPos.x, c.centres[static_cast<size_t>(x)]) << c.n;
                EXPECT_FLOAT_EQ(piece->defaultPos.y, c.centres[static_cast<size_t>(y)]) << c.n;
            }
        }
    }
}

TEST(PieceGenerator, ZoomsTheCameraAndSizesTheGuideAndTableToTheBoard) {
    JigsawFixture f(sized(5));
    EXPECT_FLOAT_EQ(f.camera().orthographicSize, 0.56f * 5);
    auto* guide = f.app.scene().find("Guide");
    ASSERT_TRUE(guide);
    EXPECT_NEAR(guide->transform().localScale().x, 0.09765f * 5, 1e-5f);
    EXPECT_FLOAT_EQ(guide->transform().position().z, 5);
    ASSERT_TRUE(guide->getComponent<rt::SpriteRenderer>()->sprite);
    auto* table = f.app.scene().find("TableBackground");
    // 2.8 is the camera size checked above, 0.56 * 5, so the table grows with the view.
    EXPECT_NEAR(table->transform().localScale().x, 0.3f * 2.8f, 1e-5f);
    EXPECT_NEAR(table->transform().localScale().y, 0.25f * 2.8f, 1e-5f);
}

TEST(PieceGenerator, MapsThePictureOnceAcrossTheBoard) {
    JigsawFixture f(sized(4));
    for (const auto* piece : f.pieces()) {
        const auto* renderer = piece->gameObject().getComponent<rt::MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->sharedMesh);
        const rt::Mesh& mesh = *renderer->sharedMesh;
        ASSERT_EQ(mesh.uv().size(), mesh.vertexCount());
        for (size_t i = 0; i < mesh.vertexCount(); ++i) {
            // The vertex's place on the assembled board, as a fraction of the board.
            const rt::Vec2 board = (piece->defaultPos + rt::Vec2(mesh.vertices()[i]) + rt::Vec2(2)) / 4.0f;
            // Homes run from -1.5 to 1.5, and adding 2, half the board, moves the range to start
            // at 0. A vertex 0.5 left of the centre of piece 0 gives (-1.5 - 0.5 + 2) / 4 = 0, the
            // picture's left edge; one 0.5 to the right gives 0.25. Knobs reach into the
            // neighbour's share.
            EXPECT_NEAR(mesh.uv()[i].x, board.x, 1e-5f);
            EXPECT_NEAR(mesh.uv()[i].y, board.y, 1e-5f);
        }
        // The sum above uses unscaled vertices, so it holds only while a piece has scale 1.
        EXPECT_EQ(piece->transform().localScale(), rt::Vec3(1));
    }
}

TEST(PieceGenerator, NarrowsTheFrameOnNearFourByThreeScreensForNewBoardsOnly) {
    Options o = sized(3);
    o.width = 1024;
    o.height = 768;
    {
        JigsawFixture f(o);
        EXPECT_EQ(f.app.scene().find("Frame")->transform().localScale(), rt::Vec3(0.625f, 0.8f, 1));
        f.saveAndLeave();  // saves the board
    }
    JigsawFixture wide(sized(3));
    EXPECT_EQ(wide.app.scene().find("Frame")->transform().localScale(), rt::Vec3(1));

    std::string saved;
    {
        // This board is cut and saved on the default screen and restored below on the 4:3 one,
        // where the frame must keep its full scale.
        JigsawFixture f(sized(3));
        jigsaw::PieceGenerator::SavePices();
        saved = f.app.prefs().getString("lastDificult0");
    }
    o.stored = [&](rt::PrefsStore& prefs) { prefs.setString("lastDificult0", saved); };
    JigsawFixture restored(o);
    EXPECT_EQ(restored.pieces().size(), 9u);
    EXPECT_EQ(restored.app.scene().find("Frame")->transform().localScale(), rt::Vec3(1));
}

TEST(PieceGenerator, SavesEveryPieceInCreationOrderAndEmptiesTheBoard) {
    JigsawFixture f(sized(3));
    // Copied before saving, because saving empties the list of pieces.
    std::vector<std::string> names;
    for (auto* piece : f.pieces()) names.push_back(piece->gameObject().name());
    // Chosen to show the rounding to one decimal: -1.04 is written as -1.0 and 0.96 as 1.0.
    f.pieces()[2]->transform().setPosition({-1.04f, 0.96f, -1});
    f.pieces()[2]->transform().setEulerAngles({0, 0, 90});
    jigsaw::PieceGenerator::SavePices();
    EXPECT_TRUE(f.pieces().empty());
    // The list of pieces is empty at once; the scene is searched for their objects a frame later.
    f.harness.frames(1);
    EXPECT_EQ(f.app.scene().findAllWithTag("Edge").size(), 0u);

    const std::string text = f.app.prefs().getString("lastDificult0");
    std::string why;
    const auto layout = jigsaw::parseLayout(text, why);
    ASSERT_TRUE(layout) << why;
    ASSERT_EQ(layout->pieces.size(), 9u);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(layout->pieces[i].name, names[i]);
    // A record reads name, position in brackets and turn in degrees, separated by stars and closed
    // by a slash. parseLayout depends on this form, so changing it would make boards that players
    // have already saved unreadable.
    EXPECT_NE(text.find(names[2] + "*(-1.0, 1.0, -1.0)*90/"), std::string::npos) << text;
}

TEST(PieceGenerator, RestoresASavedBoard) {
    // Cell 0 sits at home unturned, cell 1 lies loose and turned, the rest loose at -1.04.
    std::string layout;
    jigsaw::appendRecord(layout, "RUIR", {-1, -1, 0}, 0);
    jigsaw::appendRecord(layout, "IURU", {2.5f, 0.3f, -1.2f}, 90);
    for (int i = 2; i < 9; ++i) jigsaw::appendRecord(layout, "RRRR", {-1.04f, 0.5f, -1}, 0);
    Options o = sized(3);
    o.stored = [&](rt::PrefsStore& prefs) { prefs.setString("lastDificult0", layout); };
    JigsawFixture f(o);
    // The saved board decides its size, whatever the caller asks for.
    f.app.scene().findObjectOfType<jigsaw::PieceGenerator>()->GeneratePuzzle(5, jigsaw::PieceGenerator::statics(f.app).tex, true);
    ASSERT_EQ(f.pieces().size(), 9u);
    EXPECT_EQ(f.board().totalPieces, 9);
    // The board has been generated twice by now, once by the fixture and once by the call above.
    // The count must start again each time, or the piece at home would make it 2.
    EXPECT_EQ(f.board().piecesInPlace, 1);
    EXPECT_FLOAT_EQ(f.camera().orthographicSize, 0.56f * 3);

    auto* home = f.pieces()[0];
    EXPECT_TRUE(home->isInPlace);
    EXPECT_EQ(home->transform().position(), rt::Vec3(-1, -1, 0));
    EXPECT_FALSE(home->getComponent<rt::BoxCollider>()->enabled());
    EXPECT_EQ(f.plays("pieceSnap"), 0u) << "a restored piece comes in silently";

    auto* turned = f.pieces()[1];
    EXPECT_EQ(turned->gameObject().name(), "IURU");
    EXPECT_EQ(turned->gameObject().tag(), "Edge");
    EXPECT_FALSE(turned->isInPlace);
    // The home comes from the record's place in the text, not from its position: the second record
    // is column 1 of the bottom row, so 0, -1, although the piece lies at 2.5, 0.3.
    EXPECT_EQ(turned->defaultPos, rt::Vec2(0, -1));
    EXPECT_NEAR(turned->transform().eulerAngles().z, 90, 1e-3f);
    EXPECT_NEAR(turned->transform().position().x, 2.5f, 1e-5f);
    // The saved depth of -1.2 is not used.
    EXPECT_FLOAT_EQ(turned->transform().position().z, 1) << "restored loose pieces lie at z 1";

    // The layout was written with -1.04, which the text holds as -1.0.
    EXPECT_NEAR(f.pieces()[2]->transform().position().x, -1.0f, 1e-5f);
    EXPECT_EQ(f.pieces()[8]->defaultPos, rt::Vec2(1, 1));
}

TEST(PieceGenerator, DropsASavedBoardThatDoesNotReadAndStartsAfresh) {
    const char* layouts[] = {
        "",
        "RUIR*(-1.0, -1.0, 0.0)*0/RUIR*(-1.0, -1.0, 0.0)*0/",
        "garbage",
        "RUIR*(-1.0, x, 0.0)*0/RUIR*(-1.0, 1, 0.0)*0/RUIR*(-1.0, 1, 0.0)*0/RUIR*(-1.0, 1, 0.0)*0/",
        "RQIR*(-1.0, 1, 0.0)*0/RUIR*(-1.0, 1, 0.0)*0/RUIR*(-1.0, 1, 0.0)*0/RUIR*(-1.0, 1, 0.0)*0/",
    };
    // Two records cannot fill a square, and the longer texts have a single bad field in their
    // first record: a letter where a number belongs, or a side letter that is not a known one. One
    // bad record is enough to drop the whole text.
    for (const char* saved : layouts) {
        Options o = sized(4);
        o.stored = [&](rt::PrefsStore& prefs) { prefs.setString("lastDificult0", saved); };
        JigsawFixture f(o);
        EXPECT_EQ(f.pieces().size(), 16u) << saved;
        EXPECT_EQ(f.board().totalPieces, 16) << saved;
        // The unreadable text is removed as well, so the new board of four is not met by it on the
        // next start.
        EXPECT_FALSE(f.app.prefs().hasKey("lastDificult0")) << saved;
    }
}

TEST(PieceGenerator, RefusesBoardsItCannotCut) {
    JigsawFixture f(sized(3));
    auto* generator = f.app.scene().findObjectOfType<jigsaw::PieceGenerator>();
    // 16 is one past the largest side the slider offers. The old board is cleared even when the
    // new size is refused, but the camera is left alone.
    for (int size : {0, -2, 16}) {
        generator->GeneratePuzzle(size, jigsaw::PieceGenerator::statics(f.app).tex, false);
        EXPECT_TRUE(f.pieces().empty()) << size;
        EXPECT_FLOAT_EQ(f.camera().orthographicSize, 0.56f * 3) << "the view stays as it was";
    }
}

TEST(PieceGenerator, ShowsOnlyTheBorderPiecesOnRequest) {
    JigsawFixture f(sized(4));
    // On a board of four, index 5 is column 1 of row 1, which is an inner cell.
    auto* inner = f.pieces()[5];
    inner->transform().setPosition({inner->defaultPos, -1});
    inner->CheckIfInPlace();
    f.harness.tapObject("UseEdgesButton");
    // 4 * 4 less the 2 * 2 inner cells leaves 12.
    EXPECT_EQ(f.app.scene().findAllWithTag("Edge").size(), 12u);
    EXPECT_FALSE(inner->gameObject().activeSelf()) << "in place or not, inner pieces hide";
    EXPECT_TRUE(f.shown("EdgesToggle"));
    f.harness.tapObject("UseEdgesButton");
    for (auto* piece : f.pieces()) EXPECT_TRUE(piece->gameObject().activeSelf());
    EXPECT_FALSE(f.shown("EdgesToggle"));
}

TEST(PieceGenerator, ABoardOfThreeHasNoBorderOnlyOption) {
    JigsawFixture small(sized(3));
    EXPECT_FALSE(small.app.scene().find("UseEdgesButton")->getComponent<rt::UiButton>()->interactable);
    JigsawFixture large(sized(4));
    EXPECT_TRUE(large.app.scene().find("UseEdgesButton")->getComponent<rt::UiButton>()->interactable);
}

TEST(PieceGenerator, AHintFliesALoosePieceHomeAndSpendsOneHint) {
    JigsawFixture f(sized(4));
    EXPECT_EQ(f.menu().numberOfHints, 3);
    f.harness.tapObject("HintButton");
    EXPECT_EQ(f.menu().numberOfHints, 2);
    // The spent hint is stored straight away, so closing the game during the flight does not give
    // it back.
    EXPECT_EQ(f.app.prefs().getInt("numberOfHints"), 2);
    jigsaw::PeiceScript* flown = nullptr;
    // The piece is marked in place as it takes off, which is how the test finds it; the board's
    // count follows on landing.
    for (auto* piece : f.pieces())
        if (piece->isInPlace) flown = piece;
    ASSERT_TRUE(flown);
    EXPECT_EQ(f.board().piecesInPlace, 0) << "counted when it lands";
    f.harness.advance(1.3);
    EXPECT_EQ(f.board().piecesInPlace, 1);
    EXPECT_EQ(flown->transform().position(), f.home(*flown));
    EXPECT_EQ(flown->transform().localScale(), rt::Vec3(1));
}

TEST(PieceGenerator, NoHintsLeftOffersAVideoOnlyWhenThereIsOne) {
    Options o = sized(4);
    o.stored = [](rt::PrefsStore& prefs) { prefs.setInt("numberOfHints", 0); };
    JigsawFixture f(o);
    // With no hints and no video the button does nothing: no panel opens, no piece flies and the
    // count does not fall below 0.
    f.harness.tapObject("HintButton");
    EXPECT_FALSE(f.shown("WatchVideoForHintsPanel"));
    EXPECT_EQ(f.menu().numberOfHints, 0);
    for (auto* piece : f.pieces()) EXPECT_FALSE(piece->isInPlace);

    f.videoReady();
    f.harness.tapObject("HintButton");
    EXPECT_TRUE(f.shown("WatchVideoForHintsPanel"));
}

// Out of hints with a video ready: the bulb offers it and the player takes it.
void watchAVideoForHints(JigsawFixture& f) {
    // The video has to be known before the bulb is pressed. Without it the panel stays closed and
    // there is no button for the second tap.
    f.videoReady();
    f.harness.tapObject("HintButton");
    f.harness.tapObject("WatchVideoForHintsButton");
}

TEST(PieceGenerator, AWatchedVideoGivesThreeHints) {
    Options o = sized(4);
    o.stored = [](rt::PrefsStore& prefs) { prefs.setInt("numberOfHints", 0); };
    JigsawFixture f(o);
    watchAVideoForHints(f);
    EXPECT_EQ(f.host->count("ShowRewardVide0"), 1);
    // Showing the video gives nothing by itself. The hints arrive only with this message from the
    // host saying that it was watched to the end.
    f.harness.deliver(std::string(host::receivers::adManager), "IzAS_OdgledaoVideo", "ima");
    f.harness.advance(1);
    EXPECT_EQ(f.menu().numberOfHints, 3);
    EXPECT_TRUE(f.shown("VideoForHintsCompletedPanel"));
    EXPECT_EQ(f.app.prefs().getInt("numberOfHints"), 3);

    // Spent again, the offer comes back whole.
    f.saveAndLeave();
    // With a panel open, the call above only closes that panel and the game view stays, which lets
    // the test carry on with the same board.
    EXPECT_FALSE(f.shown("VideoForHintsCompletedPanel"));
    f.menu().numberOfHints = 0;
    // The first video has been used, so a new one must be reported before the offer can appear
    // again.
    f.videoReady();
    f.harness.tapObject("HintButton");
    EXPECT_TRUE(f.shown("WatchVideoForHintsButton"));
}

TEST(PieceGenerator, TheGameViewSpeaksTheTextTableEvenWhenOpenedDirectly) {
    // The fixture starts in the game view unless Options asks for the menu, so here the message
    // has to get its wording without the menu having run.
    JigsawFixture f(sized(3));
    f.menu().numberOfHints = 0;
    f.videoReady();
    f.harness.tapObject("HintButton");
    const auto* message = f.app.scene().find("WatchVideoForHintsPanel")->transform().find("Panel/Message");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->gameObject().getComponent<rt::UiText>()->text, "Watch a short video and get 3 more hints?");
}

TEST(PieceGenerator, AVideoCutShortGivesNoHints) {
    Options o = sized(4);
    o.stored = [](rt::PrefsStore& prefs) { prefs.setInt("numberOfHints", 0); };
    JigsawFixture f(o);
    watchAVideoForHints(f);
    // The host's other answer: the video ended early. It must open its own panel and leave the
    // count at 0.
    f.harness.deliver(std::string(host::receivers::adManager), "onIncomplete", "ima");
    f.harness.advance(1);
    EXPECT_EQ(f.menu().numberOfHints, 0);
    EXPECT_TRUE(f.shown("VideoForHintsNotCompleted"));
    EXPECT_FALSE(f.shown("VideoForHintsCompletedPanel"));
    f.saveAndLeave();
    EXPECT_FALSE(f.shown("VideoForHintsNotCompleted")) << "the back key closes the panel first";
    // Still the game scene, so the back key was spent on the panel and did not leave the puzzle as
    // well.
    EXPECT_EQ(f.app.scene().name(), "MainSceneJigsaw");
}

TEST(PieceGenerator, TheSplashBurstsFromTheWholePicture) {
    Options o = sized(3);
    // Starts the game at the menu, where the splash is, and not on a board.
    o.menu = true;
    JigsawFixture f(o);
    auto* pieces = f.app.scene().find("SplashPieces");
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->transform().childCount(), 100);
    std::set<std::string> kinds;
    for (auto* child : pieces->transform().children()) {
        const std::string& name = child->gameObject().name();
        EXPECT_EQ(name.rfind("splash", 0), 0u) << name;
        // The word splash has six letters and the four sides add one each, which makes ten.
        EXPECT_EQ(name.size(), 10u);
        kinds.insert(name);
    }
    // A low bar that only shows that the shapes vary; the exact mix is not fixed.
    EXPECT_GT(kinds.size(), 10u);
    const rt::Vec3 before = pieces->transform().child(0)->localPosition();
    f.harness.advance(1.5);
    // Time alone must not set off the burst, so the position is compared exactly after 1.5 seconds
    // without a press.
    EXPECT_EQ(pieces->transform().child(0)->localPosition(), before) << "the whole picture waits for its button";
    f.harness.tapObject("SplashButton");
    f.harness.advance(1.5);
    const rt::Vec3 after = pieces->transform().child(0)->localPosition();
    // Measures the distance from the picture's centre in the plane only. It has to grow by more
    // than 0.1, so a piece that moved sideways or inwards would fail.
    EXPECT_GT(glm::length(rt::Vec2(after)), glm::length(rt::Vec2(before)) + 0.1f) << "flies outwards";
    f.harness.advance(1);
    EXPECT_FALSE(f.shown("Splash"));
    EXPECT_TRUE(f.shown("Wheel"));
}

}  // namespace
