// What the jigsaw costs on the largest board, 15×15 = 225 pieces. Targets: cutting a board
// (choosing sides, merging each piece's mesh, mapping the picture, scattering) under 5 ms;
// saving it and restoring it under 2 ms each; a frame with one piece dragged (pointer events,
// updates, and every piece handed to the render queue on the null device) under 1 ms of CPU.
// The memory of the board's meshes is reported as a counter.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/harness.h"
#include "platform/null/headless.h"
#include "content/content.h"
#include "content/jigsaw/puzzle_quick_start.h"
#include "jigsaw/assets_holder.h"
#include "jigsaw/main_menu_control.h"
#include "jigsaw/peice_script.h"
#include "jigsaw/piece_generator.h"
#include "platform/null/null_render_device.h"
#include "runtime/core/app.h"
#include "runtime/render/camera.h"
#include "runtime/render/mesh_renderer.h"
#include "runtime/core/scene.h"
#include "runtime/render/scene_renderer.h"

namespace {

constexpr int largestBoard = 15;

// The jigsaw scene on a largest board, with a small picture (painting is measured elsewhere).
struct Board {
    rt::App app{rt::headlessOptions()};
    app::Harness harness{app};
    rt::Image picture{64, 64, rt::Color::hex(0x3a86ff)};
    jigsaw::PieceGenerator* generator = nullptr;

    Board() {
        content::jigsawLaunch(app) = {0, largestBoard, true, true};
        content::registerContent(app);
        app.startScene("MainSceneJigsaw");
        jigsaw::AssetsHolder::Instance()->pictureSource = [this](int) -> const rt::Image& { return picture; };
        generator = app.scene().findObjectOfType<jigsaw::PieceGenerator>();
        harness.advance(4);  // past the opening burst
    }
    rt::SpriteRef sprite() { return jigsaw::PieceGenerator::statics(app).tex; }
    void cut() { generator->GeneratePuzzle(largestBoard, sprite(), false); }
};

void BM_CutALargestBoard(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        board.cut();
        state.PauseTiming();
        board.harness.frames(1);  // the old pieces go at the end of the frame
        state.ResumeTiming();
    }
    size_t bytes = 0, vertices = 0;
    for (const auto* piece : jigsaw::PieceGenerator::statics(board.app).pieces) {
        const rt::Mesh& mesh = *piece->gameObject().getComponent<rt::MeshRenderer>()->sharedMesh;
        vertices += mesh.vertexCount();
        bytes += mesh.vertexCount() * (sizeof(rt::Vec3) + sizeof(rt::Color) + sizeof(rt::Vec2)) +
                 mesh.indexCount() * sizeof(uint32_t);
    }
    state.counters["mesh_kB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_CutALargestBoard)->Unit(benchmark::kMillisecond);

void BM_SaveALargestBoard(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        state.PauseTiming();
        board.cut();
        state.ResumeTiming();
        jigsaw::PieceGenerator::SavePices();
        state.PauseTiming();
        board.harness.frames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveALargestBoard)->Unit(benchmark::kMillisecond);

void BM_RestoreALargestBoard(benchmark::State& state) {
    Board board;
    jigsaw::PieceGenerator::SavePices();
    const std::string saved = board.app.prefs().getString("lastDificult0");
    board.harness.frames(1);
    for (auto _ : state) {
        board.generator->GeneratePuzzle(largestBoard, board.sprite(), true);
        state.PauseTiming();
        board.app.prefs().setString("lastDificult0", saved);
        board.harness.frames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RestoreALargestBoard)->Unit(benchmark::kMillisecond);

void BM_FrameWithOnePieceDragged(benchmark::State& state) {
    Board board;
    rt::NullRenderDevice device;
    rt::SceneRenderer renderer;
    const rt::Rect viewport{0, 0, 1280, 720};
    auto* piece = jigsaw::PieceGenerator::statics(board.app).pieces.front();
    rt::Camera& camera = *jigsaw::PieceGenerator::GetGameCam();
    const rt::Vec3 from = camera.worldToScreenPoint(piece->transform().position());
    board.app.input().pointerDown(0, {from.x, from.y});
    board.harness.frames(1);
    float t = 0;
    for (auto _ : state) {
        t += 1.0f;
        board.app.input().pointerMove(0, {from.x + 40 * std::sin(t * 0.05f), from.y + 30 * std::cos(t * 0.05f)});
        board.app.step(app::Harness::frameSeconds);
        device.beginFrame(1280, 720, viewport);
        renderer.render(board.app.scene(), device, viewport);
        device.endFrame();
    }
    state.counters["draw_calls"] = device.lastFrameStats().drawCalls;
    state.counters["vertices"] = device.lastFrameStats().vertices;
}
BENCHMARK(BM_FrameWithOnePieceDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
