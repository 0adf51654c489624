// The jigsaw's menu on the real scene: the wheel's stop and the hints of a first visit, locks,
// a saved game's line and time in the continue menu, rotation kept on continue, the inverted
// sound keys, and the sliding preview's place across visits.
#include "jigsaw/main_menu_control.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/jigsaw/puzzle_quick_start.h"
#include "jigsaw/assets_holder.h"
#include "jigsaw/board_spread.h"
#include "jigsaw/main_menu_item.h"
#include "jigsaw/piece_generator.h"
#include "runtime/render/camera.h"
#include "host/recording_host.h"
#include "jigsaw/audio_manager.h"
#include "jigsaw/peice_script.h"
#include "jigsaw/slider_script1.h"
#include "jigsaw/sliding_preview_control.h"
#include "kit/scene_fixture.h"
#include "runtime/audio/audio_source.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"
#include "runtime/ui/ui_text.h"

namespace {

using jigsaw::MainMenuControl;

// A scene fixture that starts on the wheel, with the splash gone and no puzzle chosen. The
// `stored` callback goes to the base constructor, which has run before the scene is opened here,
// so a test states a returning player's preferences through it and a first visit by leaving it
// out.
struct MenuFixture : kit_test::SceneFixture {
    // The two sources set in the constructor capture `this` and return a reference to this member,
    // so the fixture has to stay where it was built for as long as its scene runs.
    rt::Image picture{16, 16, rt::Color::hex(0x3a86ff)};
    MainMenuControl* control = nullptr;

    explicit MenuFixture(std::function<void(rt::PrefsStore&)> stored = {}) : SceneFixture({.stored = std::move(stored)}) {
        content::jigsawLaunch(app) = {};
        startContent("MainSceneJigsaw", 0);
        // Leaving the puzzle has a scene to go to, and one that builds nothing costs no time.
        app.scenes().add({"mainScene", 1, [](rt::Scene&) {}, {}, {}});
        // The sources are swapped before the first frame runs, so thumbnails and puzzles made from
        // then on use the 16 by 16 picture instead of painting a full one.
        if (auto* assets = jigsaw::AssetsHolder::Instance()) {
            assets->pictureSource = [this](int) -> const rt::Image& { return picture; };
            assets->iconSource = [this](int) -> const rt::Image& { return picture; };
        }
        harness.frames(1);
        control = MainMenuControl::Instance();
        // The splash is dismissed and the start pressed by direct calls, in a player's order, so
        // no test has to wait for them.
        control->DestroySplash();
        control->DoStart();
        harness.frames(2);
    }
    // An id that no longer resolves counts as not shown. Only the object's own flag is read, so an
    // inactive parent goes unnoticed.
    bool shown(rt::ObjectId id) {
        rt::GameObject* object = app.scene().resolve(id);
        return object && object->activeSelf();
    }
    // A new game of `picture` with `pieces` and the rotation option as asked.
    void newGame(int picture, int pieces, bool rotation) {
        // Follows a player's path: the picture is chosen first, then the options are set, and
        // SelectPuzzle comes last because it starts the game with what was set before it.
        control->CheckIfCanContinue(picture);
        // This is the total, not the side: 9 makes a 3x3 board and 225 a 15x15 one.
        jigsaw::SliderScript1::statics(app).noOfPieces = pieces;
        // The toggle object's active state is the option itself, so it is set directly and no tap
        // is needed.
        if (rt::GameObject* toggle = app.scene().resolve(control->useRotToggle)) toggle->setActive(rotation);
        control->SelectPuzzle();
        harness.frames(2);
    }
};

TEST(MainMenuControl, AFirstVisitShowsStop22WithThreeHintsAndALaterOneItsStoredStop) {
    {
        MenuFixture f;
        EXPECT_EQ(f.control->nextPoint, 22);
        // The default of -1 tells a key that was never written from a stored 3.
        EXPECT_EQ(f.app.prefs().getInt("numberOfHints", -1), 3);
        const float turn = f.control->transform().localEulerAngles().y;
        // Angles are compared modulo a full turn: 359.995 against 0 leaves -0.005, which passes,
        // where a plain difference would fail.
        EXPECT_NEAR(std::remainder(turn - f.control->points[22], 360.0f), 0, 0.01f);
    }
    MenuFixture later([](rt::PrefsStore& p) { p.setInt("lastWheelPoint", 5); });
    EXPECT_EQ(later.control->nextPoint, 5);
}

TEST(MainMenuControl, LockedPicturesOfferTheVideoAndTheOthersThePieceCount) {
    struct Case {
        int picture;
        bool locked;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{30, true}, Case{31, false}}) {
        // A new fixture for each case, so a panel opened for the previous picture can't be
        // mistaken for this one's.
        MenuFixture f;
        f.control->CheckIfCanContinue(c.picture);
        EXPECT_EQ(f.shown(f.control->watchVideoPanel), c.locked) << c.picture;
        EXPECT_EQ(f.shown(f.control->dificultPanel), !c.locked) << c.picture;
        EXPECT_EQ(MainMenuControl::statics(f.app).canRotate, !c.locked) << c.picture;
    }
}

TEST(MainMenuControl, ASavedGameShowsItsPiecesAndTimeInTheContinueMenu) {
    MenuFixture f;
    f.newGame(31, 36, false);
    // The progress is set straight in the shared state instead of placing twelve pieces. 125
    // seconds is 2 minutes and 5 seconds, hence "00:02:05" below. The saved keys end in the
    // picture's number, 31.
    jigsaw::PeiceScript::statics(f.app).piecesInPlace = 12;
    f.control->timer = 125;
    f.control->SaveProgress();
    EXPECT_EQ(f.app.prefs().getString("savedData31"), "12/36");
    EXPECT_EQ(f.app.prefs().getInt("savedTime31"), 125);
    EXPECT_FALSE(f.control->inGame());
    f.control->CheckIfCanContinue(31);
    ASSERT_TRUE(f.shown(f.control->continuePuzzleMenu));
    EXPECT_EQ(f.control->savedDataDisplay->text, "Pieces 12/36");
    EXPECT_EQ(f.control->savedTimeDisplay->text, "00:02:05");
}

TEST(MainMenuControl, AContinuedGameKeepsTheRotationItStartedWith) {
    for (const bool rotation : {true, false}) {
        MenuFixture f;
        f.newGame(0, 9, rotation);
        f.control->SaveProgress();
        // The shared flag is turned to the opposite before continuing, so the right value
        // afterwards can only come from the saved game and not from what the last game left
        // behind.
        MainMenuControl::statics(f.app).useRot = !rotation;
        f.control->CheckIfCanContinue(0);
        f.control->ContinuePuzzle();
        f.harness.frames(1);
        EXPECT_EQ(MainMenuControl::statics(f.app).useRot, rotation);
        EXPECT_EQ(jigsaw::PeiceScript::statics(f.app).useRotation, rotation);
    }
}

TEST(MainMenuControl, TheSoundKeysAreInvertedOneMeansOff) {
    // One key of each kind: 0 under "SoundOn" must leave the music playing, and 1 under
    // "EffectsOn" must silence the effects.
    MenuFixture f([](rt::PrefsStore& p) {
        p.setInt("SoundOn", 0);
        p.setInt("EffectsOn", 1);
    });
    auto* audio = jigsaw::AudioManager::Instance();
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->effectsEnabled);
    EXPECT_TRUE(audio->musicAsrc->isPlaying());
    EXPECT_EQ(f.control->effectsImage->sprite, f.control->soundOffSprite);
    f.control->ToggleEffects();
    f.control->ToggleAudio();
    // Each toggle flips both the live state and its key, so the effects go from 1 to 0 and the
    // music from 0 to 1.
    EXPECT_TRUE(audio->effectsEnabled);
    EXPECT_EQ(f.app.prefs().getInt("EffectsOn"), 0);
    EXPECT_EQ(f.app.prefs().getInt("SoundOn"), 1);
    EXPECT_FALSE(audio->musicAsrc->isPlaying());
}

TEST(MainMenuControl, TheSlidingPreviewComesBackWhereItWasClosedAlsoOnALaterVisit) {
    struct Case {
        rt::Vec2 closedAt, reopensAt;
    };
    // A preview closed at x -150 returns there, but one closed at x 0 comes back at x 200 with its
    // height kept.
    for (const Case c : {Case{{-150, 80}, {-150, 80}}, Case{{0, 80}, {200, 80}}}) {
        std::function<void(rt::PrefsStore&)> kept;
        {
            MenuFixture f;
            f.newGame(0, 9, false);
            jigsaw::SlidingPreviewControl* preview = f.control->slidingPreview;
            ASSERT_TRUE(preview && preview->isOut());
            preview->previewRect->anchoredPosition = c.closedAt;
            f.control->ToggleSlidingPreview();
            // Closing takes some frames; the object is inactive only once it has finished.
            f.harness.frames(30);
            EXPECT_FALSE(preview->gameObject().activeSelf());
            EXPECT_EQ(f.app.prefs().getInt("UseSlidingPreview"), 1);
            const float x = f.app.prefs().getFloat("slidingPreviewX"), y = f.app.prefs().getFloat("slidingPreviewY");
            // The values are captured by copy, because the first visit's fixture and its
            // preferences are gone when the second visit reads them.
            kept = [x, y](rt::PrefsStore& p) {
                p.setInt("UseSlidingPreview", 1);
                p.setFloat("slidingPreviewX", x);
                p.setFloat("slidingPreviewY", y);
            };
        }
        MenuFixture again(kept);
        again.newGame(0, 9, false);
        jigsaw::SlidingPreviewControl* preview = again.control->slidingPreview;
        EXPECT_FALSE(preview->gameObject().activeSelf()) << "closed last time, it starts closed";
        again.control->ToggleSlidingPreview();
        again.harness.frames(30);
        EXPECT_EQ(preview->previewRect->anchoredPosition, c.reopensAt);
        EXPECT_EQ(preview->transform().localScale(), rt::Vec3(1, 1, 1));
    }
}

TEST(MainMenuControl, ASwipeTurnsOneStopATapSelectsAndTheTopQuarterIsNotTheWheels) {
    // Starting on the last stop makes the first step forward cross the end of the ring.
    MenuFixture f([](rt::PrefsStore& p) { p.setInt("lastWheelPoint", 31); });
    // Points are given as fractions of the screen, with y counted from the top.
    auto at = [&](float x, float y) { return f.harness.pixelsAt(x, y); };
    // A long swipe to the left: one stop forward (31 wraps to 0), stored, and nothing chosen.
    f.harness.drag(at(0.8f, 0.4f), at(0.1f, 0.4f), 0.2);
    f.harness.advance(1.5);
    EXPECT_EQ(f.control->nextPoint, 0);
    EXPECT_EQ(f.app.prefs().getInt("lastWheelPoint"), 0);
    EXPECT_FALSE(f.shown(f.control->dificultPanel));
    // Right back again.
    f.harness.drag(at(0.3f, 0.4f), at(0.6f, 0.4f), 0.2);
    // This swipe covers 0.3 of the width and the first one 0.7, yet both turn a single stop.
    f.harness.advance(1.5);
    EXPECT_EQ(f.control->nextPoint, 31);
    // The same swipe in the top quarter does nothing.
    f.harness.drag(at(0.8f, 0.1f), at(0.1f, 0.1f), 0.2);  // from the top
    f.harness.advance(1.5);
    EXPECT_EQ(f.control->nextPoint, 31);
    // A tap on the front card (picture 31, never locked) opens the piece count.
    f.harness.tapObject("Puzzle31");
    f.harness.frames(1);
    EXPECT_TRUE(f.shown(f.control->dificultPanel));
}

TEST(MainMenuControl, HintsAreThreeAtFirstAndAWatchedVideoAddsThree) {
    MenuFixture f;
    f.newGame(0, 9, false);
    EXPECT_EQ(MainMenuControl::statics(f.app).numberOfHints, 3);
    // The unwatched pass comes first in the same scene: it must leave the 3 hints alone, so the
    // watched one ends at 3 + 3 = 6. The second pass also checks that the "not completed" panel of
    // the first is gone.
    for (const bool watched : {false, true}) {
        f.control->WatchVideoForHints();
        // The reward arrives as a message from the host. Without it, the wait below ends in the
        // other panel.
        if (watched) f.harness.deliver("AdManager", "IzAS_OdgledaoVideo", "hintsJigsaw");
        f.harness.advance(0.8);
        EXPECT_EQ(f.shown(f.control->videoForHintsCompletedPanel), watched);
        EXPECT_EQ(f.shown(f.control->videoForHintsNotCompleted), !watched);
        EXPECT_EQ(f.app.prefs().getInt("numberOfHints"), watched ? 6 : 3);
    }
}

TEST(MainMenuControl, TheDoneMenuAndTheSavePanelPaceTheirAdvertsApart) {
    MenuFixture f;
    // Adverts are counted as differences, so one requested while the scene opened doesn't matter.
    const int atStart = f.host->count("Eclipse_Reklame");
    // Closing the done menu: an advert at the first close ever, then every second one.
    const bool doneAdverts[] = {true, false, true};
    for (const bool advert : doneAdverts) {
        const int before = f.host->count("Eclipse_Reklame");
        f.control->ClosePuzzleDoneMenu();
        EXPECT_EQ(f.host->count("Eclipse_Reklame") - before, advert ? 1 : 0);
    }
    // Leaving a game: none the first time ever, one the second.
    const bool leaveAdverts[] = {false, true};
    for (const bool advert : leaveAdverts) {
        f.newGame(0, 9, false);
        // Taken after the game has started, so only the leaving is measured.
        const int before = f.host->count("Eclipse_Reklame");
        f.control->DontSaveProgress();
        EXPECT_EQ(f.host->count("Eclipse_Reklame") - before, advert ? 1 : 0);
    }
    // Two from the done menu and one from leaving make 3, which also shows that starting the two
    // games requested none.
    EXPECT_EQ(f.host->count("Eclipse_Reklame") - atStart, 3);
}

TEST(MainMenuControl, ABestTimeIsKeptUnlessBeaten) {
    struct Case {
        int stored, finish, kept;
    };
    // Lower is better: 75 replaces 80, while 90 and an equal 80 leave it. The key for the board's
    // size isn't seeded, so it takes the finish time even when that is the slower 90.
    for (const Case c : {Case{80, 75, 75}, Case{80, 90, 80}, Case{80, 80, 80}}) {
        MenuFixture f([&](rt::PrefsStore& p) { p.setInt("bestTime0", c.stored); });
        f.newGame(0, 9, false);
        f.control->timer = c.finish;
        f.control->ShowPuzzleDoneMenu();
        EXPECT_EQ(f.app.prefs().getInt("bestTime0"), c.kept) << c.finish;
        EXPECT_EQ(f.app.prefs().getInt("bestTimeOfSize0x3"), c.finish) << "the first 3x3 finish";
        EXPECT_TRUE(f.shown(f.control->puzzleDoneMenu));
    }
}

TEST(MainMenuControl, TheSpreadLaysEveryLoosePieceOfABigBoardOffTheBoardAndInView) {
    MenuFixture f;
    f.newGame(31, 225, false);
    ASSERT_TRUE(f.shown(f.control->spreadButton));
    f.control->SpreadPieces();
    f.harness.frames(1);
    rt::Camera* camera = jigsaw::PieceGenerator::GetGameCam();
    ASSERT_TRUE(camera);
    // The orthographic size is half the view's height; the aspect turns it into half the width.
    const float halfHeight = camera->orthographicSize, halfWidth = halfHeight * camera->aspect();
    for (const jigsaw::PeiceScript* piece : jigsaw::PieceGenerator::statics(f.app).pieces) {
        const rt::Vec3 at = piece->transform().position();
        // A 15x15 board centred on the origin reaches 7.5 each way, so being beyond that on one
        // axis is enough to be off it.
        EXPECT_TRUE(std::abs(at.x) > 7.5f || std::abs(at.y) > 7.5f) << at.x << "," << at.y;
        EXPECT_LT(std::abs(at.x), halfWidth);
        EXPECT_LT(std::abs(at.y), halfHeight);
    }
    // A small board has no spread to offer.
    f.control->DontSaveProgress();
    f.newGame(31, 16, false);
    EXPECT_FALSE(f.shown(f.control->spreadButton));
}

TEST(MainMenuControl, ThumbnailsArePaintedNearestTheFrontFirstAndNeverAllAtOnce) {
    MenuFixture f;
    auto made = [&] {
        int count = 0;
        // An icon stays null until its picture is made, so the non-null ones are the count.
        for (const rt::SpriteRef& icon : jigsaw::AssetsHolder::Instance()->importedSet.setIcons) count += icon != nullptr;
        return count;
    };
    const auto& icons = jigsaw::AssetsHolder::Instance()->importedSet.setIcons;
    f.harness.frames(60);
    // The first visit's front stop is 22, so it and its two neighbours must be ready first.
    EXPECT_TRUE(icons[22] && icons[21] && icons[23]);
    EXPECT_LT(made(), 32);
    // The 60 frames above have to be enough for the painting to come to rest, or leftovers would
    // be added to the one new picture expected after the swipe.
    const int first = made();
    f.control->BackButton();  // nothing shown: the exit menu
    f.control->BackButton();  // and closed again
    f.harness.drag(f.harness.pixelsAt(0.8, 0.4), f.harness.pixelsAt(0.2, 0.4), 0.2);
    f.harness.frames(90);
    EXPECT_EQ(made(), first + 1) << "one stop on, one more picture";
}

TEST(MainMenuItem, TheFrontCardIsLargestAndTheFarOnesSmallest) {
    struct Case {
        float distance, scale;
    };
    // The scale is flat at both ends: 9 and 10.2133 both give 1.3, 10.9 and 40 both give 0.95, and
    // 10.5 falls between them.
    for (const Case c : {Case{9, 1.3f}, Case{10.2133f, 1.3f}, Case{10.5f, 1.2133f}, Case{10.9f, 0.95f}, Case{40, 0.95f}})
        EXPECT_NEAR(jigsaw::itemScale(c.distance), c.scale, 1e-4f) << c.distance;
}

}  // namespace
