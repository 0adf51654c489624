#pragma once
// What the jigsaw tests share: the real "MainSceneJigsaw" opened straight into a puzzle, on the
// scene fixture with a recording host, with a small plain picture standing in for the painted
// ones (painting a full picture is slow in test builds); helpers to find, drag and tap pieces by
// their world points.
#include <functional>
#include <optional>
#include <vector>

#include "content/jigsaw/puzzle_quick_start.h"
#include "jigsaw/assets_holder.h"
#include "jigsaw/main_menu_control.h"
#include "jigsaw/peice_script.h"
#include "jigsaw/piece_generator.h"
#include "kit/scene_fixture.h"
#include "runtime/physics/physics3d.h"
#include "runtime/render/camera.h"

namespace jigsaw_test {

struct Options {
    int size = 3;
    bool rotation = false;
    int picture = 0;
    bool menu = false;  // opens on the splash and wheel instead of the puzzle
    int width = 1280, height = 720;
    std::function<void(rt::PrefsStore&)> stored;
};

struct JigsawFixture : kit_test::SceneFixture {
    using Piece = jigsaw::PeiceScript;
    rt::Image picture{16, 16, rt::Color::hex(0x3a86ff)};

    explicit JigsawFixture(const Options& o = {})
        : SceneFixture({.stored =
                            [&o](rt::PrefsStore& prefs) {
                                // A player who closed the sliding preview: it would cover the left column.
                                prefs.setInt("UseSlidingPreview", 1);
                                if (o.stored) o.stored(prefs);
                            },
                        .width = o.width,
                        .height = o.height}) {
        content::jigsawLaunch(app) = {o.picture, o.size, o.rotation, !o.menu};
        startContent("MainSceneJigsaw", 0);
        // The way out leads to the main scene; an empty one keeps the tests quick.
        app.scenes().add({"mainScene", 1, [](rt::Scene&) {}, {}, {}});
        if (auto* assets = jigsaw::AssetsHolder::Instance())
            assets->pictureSource = [this](int) -> const rt::Image& { return picture; };
        harness.frames(1);
        // The turned pieces' tutorial is read and closed, as a player does.
        if (rt::GameObject* tutorial = app.scene().find("TutorialMenu")) tutorial->setActive(false);
    }

    // The back key, then the save panel's answer: back on the wheel with the board saved.
    void saveAndLeave() {
        harness.back();
        harness.frames(1);
        harness.tapObject("SaveButton");
        harness.frames(2);
    }

    std::vector<jigsaw::PeiceScript*>& pieces() { return jigsaw::PieceGenerator::statics(app).pieces; }
    jigsaw::PeiceScript::Statics& board() { return jigsaw::PeiceScript::statics(app); }
    jigsaw::MainMenuControl::Statics& menu() { return jigsaw::MainMenuControl::statics(app); }
    rt::Camera& camera() { return *jigsaw::PieceGenerator::GetGameCam(); }

    rt::Vec2 screenOf(rt::Vec3 world) {
        const rt::Vec3 s = camera().worldToScreenPoint(world);
        return {s.x, s.y};
    }
    rt::Vec3 home(const jigsaw::PeiceScript& piece) { return {piece.defaultPos, 0}; }

    // A point of the piece's body that a press reaches (no other piece or button lies over it).
    std::optional<rt::Vec2> grabPoint(const Piece& piece) {
        const rt::Vec3 centre = piece.transform().position();
        for (float dy : {0.0f, 0.3f, -0.3f, 0.42f, -0.42f})
            for (float dx : {0.0f, 0.3f, -0.3f, 0.42f, -0.42f}) {
                const rt::Vec2 at = screenOf(centre + rt::Vec3(dx, dy, 0));
                if (app.pointerEvents().pick(app.scene(), at) == &piece.gameObject()) return at;
            }
        return std::nullopt;
    }

    // Drags the piece, held where a press reaches it, so that its centre ends at `to` (x, y).
    void dragTo(Piece& piece, rt::Vec2 to, double seconds = 0.2) {
        const rt::Vec2 from = grabPoint(piece).value_or(screenOf(piece.transform().position()));
        const rt::Vec2 shift = screenOf({to, 0}) - screenOf(piece.transform().position());
        harness.drag(from, from + shift, seconds);
    }
    void tap(Piece& piece) { harness.tap(grabPoint(piece).value_or(screenOf(piece.transform().position()))); }
    // A loose piece a press can reach; `skip` passes over that many.
    Piece* loosePiece(int skip = 0) {
        for (auto* piece : pieces())
            if (!piece->isInPlace && grabPoint(*piece) && skip-- == 0) return piece;
        return nullptr;
    }

};

}  // namespace jigsaw_test
