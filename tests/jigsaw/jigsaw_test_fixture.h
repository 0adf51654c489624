#pragma once
// What the jigsaw tests share: the real "MainSceneJigsaw" opened straight into a puzzle, in an App
// with a recording host, with a small plain picture standing in for the painted ones (painting a
// full picture is slow in test builds); helpers to find, drag and tap pieces by their world points.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/harness.h"
#include "platform/null/headless.h"
#include "content/content.h"
#include "content/jigsaw/puzzle_quick_start.h"
#include "host/receivers.h"
#include "host/recording_host.h"
#include "jigsaw/assets_holder.h"
#include "jigsaw/main_menu_control.h"
#include "jigsaw/peice_script.h"
#include "jigsaw/piece_generator.h"
#include "platform/null/null_audio_device.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/physics/physics3d.h"

namespace jigsaw_test {

struct Options {
    int size = 3;
    bool rotation = false;
    int picture = 0;
    int width = 1280, height = 720;
    std::function<void(rt::PrefsStore&)> stored;
};

inline rt::AppOptions appOptions(const Options& o) {
    rt::AppOptions options = rt::headlessOptions();
    options.screenWidth = o.width;
    options.screenHeight = o.height;
    return options;
}

struct JigsawFixture {
    using Piece = jigsaw::PeiceScript;
    rt::App app{rt::headlessOptions()};
    host::RecordingHost* host = nullptr;
    app::Harness harness{app};
    rt::Image picture{16, 16, rt::Color::hex(0x3a86ff)};

    explicit JigsawFixture(const Options& o = {}) : app(appOptions(o)) {
        if (o.stored) o.stored(app.prefs());
        auto recording = std::make_unique<host::RecordingHost>(app.clock());
        host = recording.get();
        app.setHost(std::move(recording));
        content::jigsawLaunch(app) = {o.picture, o.size, o.rotation};
        content::registerContent(app);
        // The way out leads to the main scene; an empty one keeps the tests quick.
        app.scenes().add({"mainScene", 1, [](rt::Scene&) {}, {}});
        app.startScene("MainSceneJigsaw");
        if (auto* assets = jigsaw::AssetsHolder::Instance())
            assets->pictureSource = [this](int) -> const rt::Image& { return picture; };
        harness.frames(1);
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

    size_t plays(const char* clip) { return dynamic_cast<rt::NullAudioDevice&>(app.audio()).countPlays(clip); }
    bool shown(const char* name) { return app.scene().find(name) != nullptr; }
    void videoReady() { harness.deliver(std::string(host::receivers::adManager), "IzAS_statusRewardVideo", "ima"); }
};

}  // namespace jigsaw_test
