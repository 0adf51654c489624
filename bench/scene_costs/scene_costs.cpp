// The cost of every registered scene, one line each: each scene runs headless in a process of its
// own (for its peak memory) through the script a player would take in it, drawn on the null device
// so its draw calls and vertices count, and its steady frames are timed.
//
//   scene-costs [--frames N] [--json FILE] [--only NAME]
//
// Printed beside each figure is its target; a figure that misses it is marked "!". The JSON file
// holds the same table, to compare across commits.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <new>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/bot_runner.h"
#include "app/bot_script.h"
#include "app/harness.h"
#include "content/content.h"
#include "host/auto_host.h"
#include "minigames/cubeescape/cube_escape_main_script.h"
#include "platform/null/headless.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/scene.h"
#include "runtime/render/scene_renderer.h"

// Every allocation of the process is counted, so a frame's allocations are the counter's rise.
namespace {
std::atomic<uint64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace targets {
constexpr double medianMs = 0.8;
constexpr double p99Ms = 2.0;
constexpr uint64_t allocationsPerFrame = 0;
constexpr uint32_t drawCalls = 12;
}  // namespace targets

constexpr int settleFrames = 120;  // frames the script's start runs before the timing begins

// What a player does in each scene while it is timed; scenes not named here just run. The script
// runs first, then the timed frames go on where it left the scene.
const std::map<std::string, std::string>& typicalScripts() {
    static const std::map<std::string, std::string> scripts = {
        {"LoadingScene", "wait 1\n"},
        {"mainScene", "set-pref int rated 1\nwait 1\ntap 0.5 0.5\nwait 1.5\n"},
        // Past the splash, the wheel turned from its first stop to an open picture, a 3x3 board
        // started from the piece count, and a loose piece taken up.
        {"MainSceneJigsaw",
         "wait 0.5\ntap-object SplashButton\nwait 2.5\nrepeat 9\ndrag 0.7 0.4 0.3 0.4 0.15\nwait 0.6\nend\n"
         "tap 0.5 0.45\nwait 0.5\ntap-object PlayButton\nwait 1\npress 0.1 0.5\nframes 2\n"},
        // A run under way: started, a stick grown and dropped, the hero walking it.
        {"StickHerooo", "wait 1\nkey Space\nwait 1\nhold-key Space 0.7\n"},
        // A run under way: started, two slabs set down, the third sliding.
        // A run under way: the ship arrived, firing with the finger held down.
        {"SpaceShooter", "wait 1\nkey Space\nwait 2.5\npress 0.5 0.8\nwait 1\n"},
        // A run under way: three knives in the turning target, the fourth waiting.
        {"KnifeHit", "wait 1\nkey Space\nwait 0.3\nkey Space\nwait 0.5\nkey Space\nwait 0.5\nkey Space\nwait 0.5\n"},
        {"StackScene", "wait 1\nkey Space\nwait 1.6\nkey Space\nwait 2.27\nkey Space\nwait 1.5\n"},
        // Skiing down the course, started and turned to the left; then a turn each crossing.
        {"ChillySki", "wait 1\nkey Space\nkey Left\nwait 0.9\n"},
        {"CubeEscape", "wait 1\nkey Space\n"},
        // A run of shots: started, its controls on.
        {"DropTheBall", "wait 1\nkey Space\nwait 1.1\n"},
        // A rally under way: the paddle slid by the finger under a falling ball.
        {"PongMini", "wait 1\nkey Space\nwait 1\ndrag 0.5 0.8 0.4 0.8 0.3\n"},
        // A shot being aimed: the finger held down, the cannon turned and the arc shown.
        {"BallShoot", "wait 1\nkey Space\nwait 0.5\npress 0.5 0.5\n"},
        // A run with the ball back on the floor after two jumps, the obstacle turning above.
        {"BallJump", "wait 1\nkey Space\nwait 0.3\nkey Space\nwait 0.3\nkey Space\n"},
        // A run under way: started, the runner dashing (kept jumping below).
        {"GeometryDash", "wait 0.5\nkey Space\n"},
        // A match against the computer under way: the ball kicked off, the computer after it.
        {"FootballScene", "wait 0.5\nkey Space\n"},
        // A run under way, the snake climbing the middle and biting: eighteen runs go by first (each
        // ended, its offer run out and Space replaying), so that the one timed lasts with seed 1.
        {"SnakeVsBlock", "wait 0.5\nkey Space\nrepeat 18\nwait 12\nkey Space\nend\n"},
    };
    return scripts;
}

// A piece or object kept moving through the timed frames, where the scene has one: the jigsaw's
// piece stays on the finger and goes round a small circle.
bool dragsWhileTimed(const std::string& scene) { return scene == "MainSceneJigsaw"; }

// What a player keeps doing from the end of the script on, through the settling and the timed
// frames, in a game that would otherwise end its run there; called before each of those frames
// with its number.
using KeptPlay = void (*)(rt::App&, int frame);
KeptPlay playsOn(const std::string& scene) {
    static const std::map<std::string, KeptPlay> plays = {
        // Space at the frames where the runner must jump what seed 1 brings it.
        {"GeometryDash", [](rt::App& app, int frame) {
             static constexpr int jumps[] = {96, 219, 330, 450, 576, 690, 810};
             if (std::binary_search(std::begin(jumps), std::end(jumps), frame)) app.input().keyDown(rt::Key::Space);
             if (std::binary_search(std::begin(jumps), std::end(jumps), frame - 1)) app.input().keyUp(rt::Key::Space);
         }},
        // The skier crosses the slope in two seconds: a turn each crossing, right first.
        {"ChillySki", [](rt::App& app, int frame) {
             const rt::Key turn = (frame / 120) % 2 == 0 ? rt::Key::Right : rt::Key::Left;
             if (frame % 120 == 0) app.input().keyDown(turn);
             if (frame % 120 == 1) app.input().keyUp(turn);
         }},
        // A shot straight down every two and a half seconds.
        {"DropTheBall", [](rt::App& app, int frame) {
             if (frame % 150 == 0) app.input().keyDown(rt::Key::Down);
             if (frame % 150 == 1) app.input().keyUp(rt::Key::Down);
         }},
        // A tap each time the cube covers the crossing.
        {"CubeEscape", [](rt::App& app, int) {
             app.input().keyUp(rt::Key::Space);
             const auto* game = app.scene().findObjectOfType<minigames::CubeEscapeMainScript>();
             const rt::GameObject* cube = game ? game->cube() : nullptr;
             if (cube && game->gameOn() && glm::distance(cube->transform().localPosition(), game->playerCheckPos) < 0.012f)
                 app.input().keyDown(rt::Key::Space);
         }},
    };
    const auto found = plays.find(scene);
    return found == plays.end() ? nullptr : found->second;
}

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

// Runs in the child: the scene's figures as JSON.
nlohmann::json measure(const std::string& scene, int frames) {
    rt::AppOptions options = rt::headlessOptions();
    options.host = std::make_unique<host::AutoHost>(host::AnswerSettings{});
    rt::App app(std::move(options));
    content::registerContent(app);
    rt::SceneRenderer renderer;
    rt::RenderDevice& device = app.graphics();
    app.setRenderer([&] {
        const rt::Rect viewport{0, 0, static_cast<float>(app.screen().width()), static_cast<float>(app.screen().height())};
        device.beginFrame(app.screen().width(), app.screen().height(), viewport);
        renderer.render(app.scene(), device, viewport);
        device.applyEffects();
        device.endFrame();
    });
    if (!app.startScene(scene)) return {{"scene", scene}, {"error", "does not start"}};

    app::Harness harness(app);
    const auto& scripts = typicalScripts();
    const auto script = scripts.find(scene);
    auto parsed = app::parseBotScript(script == scripts.end() ? "wait 2\n" : script->second);
    if (auto* error = std::get_if<app::BotScriptError>(&parsed)) return {{"scene", scene}, {"error", error->message}};
    app::runBotScript(harness, std::get<std::vector<app::BotCommand>>(parsed), std::nullopt, {});
    const KeptPlay play = playsOn(scene);
    for (int i = 0; i < settleFrames; ++i) {
        if (play) play(app, i);
        harness.frames(1);
    }

    std::vector<double> cpu;
    std::vector<double> allocs;
    uint64_t drawCalls = 0, vertices = 0;
    const rt::Vec2 centre = harness.pixelsAt(0.1, 0.5);
    for (int i = 0; i < frames; ++i) {
        if (play) play(app, settleFrames + i);
        if (dragsWhileTimed(scene)) {
            const float a = static_cast<float>(i) * 0.05f;
            app.input().pointerMove(0, centre + rt::Vec2(std::cos(a), std::sin(a)) * 40.0f);
        }
        const uint64_t before = allocations.load();
        const double start = threadMs();
        app.step(app::Harness::frameSeconds);
        cpu.push_back(threadMs() - start);
        allocs.push_back(static_cast<double>(allocations.load() - before));
        drawCalls = std::max<uint64_t>(drawCalls, device.lastFrameStats().drawCalls);
        vertices = std::max<uint64_t>(vertices, device.lastFrameStats().vertices);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {{"scene", scene},
            {"frames", frames},
            {"cpu_ms", {{"min", percentile(cpu, 0)}, {"median", percentile(cpu, 0.5)}, {"p99", percentile(cpu, 0.99)}}},
            {"allocations_per_frame", percentile(allocs, 0.5)},
            {"allocations_per_frame_max", percentile(allocs, 1)},
            {"draw_calls", drawCalls},
            {"vertices", vertices},
            {"peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024.0}};
}

// Forks, measures in the child and reads its JSON back through a pipe.
nlohmann::json measureApart(const std::string& scene, int frames) {
    int fds[2];
    if (pipe(fds) != 0) return {{"scene", scene}, {"error", "no pipe"}};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const std::string out = measure(scene, frames).dump();
        [[maybe_unused]] const ssize_t written = write(fds[1], out.data(), out.size());
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return {{"scene", scene}, {"error", "the run ended without figures"}};
    return parsed;
}

std::string cell(double value, double target, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return std::string(text) + (value > target ? " !" : "  ");
}

void printTable(const nlohmann::json& rows) {
    std::printf("%-18s %10s %10s %10s %12s %10s %9s %9s\n", "scene", "cpu min", "median", "p99", "allocs/frame",
                "draws", "vertices", "rss MB");
    std::printf("%-18s %10s %10s %10s %12s %10s %9s %9s\n", "(target)", "", "< 0.8 ms", "< 2 ms", "0", "<= 12", "", "");
    for (const auto& r : rows) {
        if (r.contains("error")) {
            std::printf("%-18s %s\n", r["scene"].get<std::string>().c_str(), r["error"].get<std::string>().c_str());
            continue;
        }
        const auto& cpu = r["cpu_ms"];
        std::printf("%-18s %10.3f %10s %10s %12s %10s %9llu %9.1f\n", r["scene"].get<std::string>().c_str(),
                    cpu["min"].get<double>(), cell(cpu["median"], targets::medianMs, "%.3f").c_str(),
                    cell(cpu["p99"], targets::p99Ms, "%.3f").c_str(),
                    cell(r["allocations_per_frame"], targets::allocationsPerFrame, "%.0f").c_str(),
                    cell(r["draw_calls"].get<double>(), targets::drawCalls, "%.0f").c_str(),
                    static_cast<unsigned long long>(r["vertices"].get<uint64_t>()), r["peak_rss_mb"].get<double>());
    }
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    std::string jsonPath, only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::max(10, std::atoi(argv[++i]));
        else if (a == "--json" && i + 1 < argc) jsonPath = argv[++i];
        else if (a == "--only" && i + 1 < argc) only = argv[++i];
        else {
            std::cerr << "usage: scene-costs [--frames N] [--json FILE] [--only NAME]\n";
            return 2;
        }
    }
    rt::setLogLevel(rt::LogLevel::Error);
    std::vector<std::string> scenes;
    {
        rt::App registry(rt::headlessOptions());
        content::registerContent(registry);
        scenes = registry.scenes().names();
    }
    nlohmann::json rows = nlohmann::json::array();
    for (const std::string& scene : scenes)
        if (only.empty() || scene == only) rows.push_back(measureApart(scene, frames));
    printTable(rows);
    if (!jsonPath.empty()) {
        std::ofstream out(jsonPath);
        out << rows.dump(2) << "\n";
        if (!out) std::cerr << "scene-costs: cannot write " << jsonPath << "\n";
    }
    return 0;
}
