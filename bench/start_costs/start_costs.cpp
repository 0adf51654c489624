// What a player's phone would feel at start-up, measured from outside the game: the real
// executable is started fresh, offscreen at 1280x720, with frame_probe preloaded to time its
// swaps and count its draw calls. Each case runs with a cold asset cache (an empty folder) and a
// warm one (the folder a run before it filled), five times each; min and median are printed
// beside the target, and a figure that misses it is marked "!".
//
//   start-costs [--game PATH] [--probe PATH] [--runs N]
//
// Figures: process start (fork) to the first frame handed to the display; the longest frame in
// the first seconds (the loading screen prepares the main scene behind it then); draw calls of
// the last frame, the peak resident memory and the drivers' heap allocations a frame, for the
// main scene and the largest jigsaw board (warm cache only), with the share of those allocations
// made by vertex uploads; the jigsaw's board both at rest and with a piece held and dragged round it
// all through the run (a bot script, so those frames go by in fixed 60 a second steps). Last,
// the floor under the memory figures: the peak resident memory of empty-context, a process that
// opens the same window and GL context and only clears and shows.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Run {
    double firstFrameMs = -1;
    double longestFrameMs = -1;
    double draws = -1;
    double peakRssMb = -1;
    double allocationsPerFrame = -1;
    double uploadAllocationsPerFrame = -1;
};

int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::string tempFolder(const char* name) {
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// One fresh process of the game; `seconds` of real time (of game time with a bot `script`), then
// it quits on its own.
Run runGame(const std::string& game, const std::string& probe, const std::string& cache,
            const std::vector<std::string>& extra, const char* script, double seconds) {
    const std::string data = tempFolder("blaster-start-data");
    const std::string out = data + "/probe.txt";
    std::vector<std::string> args = {game, "--data-dir", data, "--size", "1280x720", "--seconds", std::to_string(seconds),
                                     "--host", "none"};
    args.insert(args.end(), extra.begin(), extra.end());
    if (script) {
        const std::string path = data + "/play.bot";
        std::ofstream(path) << script;
        args.insert(args.end(), {"--script", path});
    }
    std::fflush(stdout);  // the child must not print what is still buffered
    const int64_t start = nowNs();
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("BLASTER_CACHE_DIR", cache.c_str(), 1);
        setenv("BLASTER_PROBE_OUT", out.c_str(), 1);
        setenv("LD_PRELOAD", probe.c_str(), 1);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (!std::freopen("/dev/null", "w", stderr)) _exit(127);
        if (!std::freopen("/dev/null", "w", stdout)) _exit(127);
        execv(game.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run run;
    std::ifstream in(out);
    long long firstNs = -1;
    unsigned long long frames = 0, draws = 0, allocs = 0, uploadAllocs = 0;
    double longest = -1;
    std::string line;
    if (std::getline(in, line) &&
        std::sscanf(line.c_str(),
                    "first_frame_ns=%lld longest_frame_ms=%lf frames=%llu draws_last=%llu allocs_median=%llu "
                    "upload_allocs_median=%llu",
                    &firstNs, &longest, &frames, &draws, &allocs, &uploadAllocs) == 6 &&
        firstNs > 0) {
        run.firstFrameMs = static_cast<double>(firstNs - start) / 1e6;
        run.longestFrameMs = longest;
        run.draws = static_cast<double>(draws);
        run.allocationsPerFrame = static_cast<double>(allocs);
        run.uploadAllocationsPerFrame = static_cast<double>(uploadAllocs);
    }
    run.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::error_code ec;
    fs::remove_all(data, ec);
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// Peak resident memory of one run of `program` (no arguments), offscreen; -1 if it failed.
double peakRssMb(const std::string& program) {
    std::fflush(stdout);  // the child must not print what is still buffered
    const pid_t child = fork();
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (!std::freopen("/dev/null", "w", stderr)) _exit(127);
        if (!std::freopen("/dev/null", "w", stdout)) _exit(127);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void line(const char* what, const std::vector<double>& values, double target, const char* unit) {
    const double lo = values.empty() ? -1 : *std::min_element(values.begin(), values.end());
    const double mid = median(values);
    std::printf("  %-44s %8.1f / %8.1f %-3s (target <= %g)%s\n", what, lo, mid, unit, target, mid > target ? " !" : "");
}

struct Case {
    const char* name;
    std::vector<std::string> args;
    double firstFrameTarget;  // ms
    bool frameFigures;        // its draw calls, memory and drivers' allocations count too
    bool cold = true;         // also run with a cold cache
    const char* script = nullptr;  // what the bot does through the run
};

}  // namespace

int main(int argc, char** argv) {
    const fs::path self = fs::canonical("/proc/self/exe").parent_path();
    std::string game = (self / "blaster-arcade").string();
    std::string probe = (self / "libframe_probe.so").string();
    const std::string emptyContext = (self / "empty-context").string();
    int runs = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--game" && i + 1 < argc) game = argv[++i];
        else if (a == "--probe" && i + 1 < argc) probe = argv[++i];
        else if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: start-costs [--game PATH] [--probe PATH] [--runs N]\n");
            return 2;
        }
    }
    const Case cases[] = {
        {"default start", {}, 150, false},
        {"--scene mainScene", {"--scene", "mainScene"}, 200, true},
        {"15x15 jigsaw", {"--scene", "MainSceneJigsaw", "--jigsaw-size", "15"}, 1e9, true, false},
        // A piece taken from the left column of loose pieces onto the board and kept moving there,
        // a frame a step, until the run ends (never let go, so the last frame is a dragged one).
        {"15x15 jigsaw, a piece dragged", {"--scene", "MainSceneJigsaw", "--jigsaw-size", "15"}, 1e9, true, false,
         "wait 1\npress 0.125 0.5\nmove 0.3 0.47\nrepeat 1000\nmove 0.45 0.45\nmove 0.47 0.46\nend\n"},
    };
    std::printf("min / median of %d fresh processes, offscreen 1280x720\n", runs);
    for (const Case& c : cases) {
        for (const bool warm : {false, true}) {
            if (!warm && !c.cold) continue;
            std::vector<double> first, longest, draws, rss, allocs, uploadAllocs;
            const std::string warmCache = warm ? tempFolder("blaster-start-cache") : std::string();
            if (warm) runGame(game, probe, warmCache, c.args, nullptr, 2.5);  // fills the cache
            for (int r = 0; r < runs; ++r) {
                const std::string cache = warm ? warmCache : tempFolder("blaster-start-cache");
                const Run run = runGame(game, probe, cache, c.args, c.script, 2.5);
                std::error_code ec;
                if (!warm) fs::remove_all(cache, ec);
                if (run.firstFrameMs < 0) {
                    std::printf("%s: the game drew no frame (is %s built?)\n", c.name, probe.c_str());
                    return 1;
                }
                first.push_back(run.firstFrameMs);
                longest.push_back(run.longestFrameMs);
                draws.push_back(run.draws);
                rss.push_back(run.peakRssMb);
                allocs.push_back(run.allocationsPerFrame);
                uploadAllocs.push_back(run.uploadAllocationsPerFrame);
            }
            std::error_code ec;
            if (warm) fs::remove_all(warmCache, ec);
            std::printf("%s, %s asset cache\n", c.name, warm ? "warm" : "cold");
            if (c.firstFrameTarget < 1e9) {
                line("process start to first drawn frame", first, c.firstFrameTarget, "ms");
                line("longest frame after the first (2.5 s)", longest, 50, "ms");
            }
            if (c.frameFigures) {
                line("draw calls per frame", draws, 10, "");
                line("peak RSS", rss, 150, "MB");
                line("heap allocations per frame (drivers)", allocs, 60, "");
                line("  of which in vertex uploads", uploadAllocs, 60, "");
            }
        }
    }
    std::vector<double> floor;
    for (int r = 0; r < runs; ++r) floor.push_back(peakRssMb(emptyContext));
    std::printf("floor: an empty GL context of the same window, cleared and shown for 150 frames\n");
    line("peak RSS", floor, 150, "MB");
    return 0;
}
