// How long a flush takes when a scene ends and writes its progress: 500 changed keys committed to
// a real prefs file. Target: under 10 ms per flush.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sqlite/sqlite_prefs_backend.h"
#include "runtime/core/prefs_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChangedKeys = 500;

fs::path makeBenchDir() {
    const char* base = std::getenv("BLASTER_TEST_TMP");
    // An unset or empty variable falls back to /tmp.
    const fs::path root = base && base[0] ? fs::path(base) : fs::path("/tmp");
    fs::create_directories(root);
    std::string pattern = (root / "prefs-bench-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so on success pattern holds the new directory's
    // unique name and separate runs don't share a store.
    if (!mkdtemp(pattern.data())) return root / "prefs-bench";
    return pattern;
}

void BM_FlushChangedKeys(benchmark::State& state) {
    const fs::path dir = makeBenchDir();
    {
        // The handle lives in this inner block so that it is gone before the directory is deleted
        // below.
        auto store = rt::openPrefsStore(dir.string());
        std::vector<std::string> keys;
        for (int i = 0; i < kChangedKeys; ++i) keys.push_back("level" + std::to_string(i) + ".best");

        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // round goes into every value, so no key keeps what the previous flush wrote. In round
            // 2, key 3 gets 2003, key 4 gets 3.0 and key 5 gets "player-2".
            ++round;
            // A mix like real progress: scores, times and names, every one different from last flush.
            for (int i = 0; i < kChangedKeys; ++i) {
                switch (i % 3) {
                    case 0: store->setInt(keys[i], round * 1000 + i); break;
                    case 1: store->setFloat(keys[i], static_cast<float>(round) + 0.25f * i); break;
                    default: store->setString(keys[i], "player-" + std::to_string(round)); break;
                }
            }
            // The sets above ran with the clock paused; only the flush is timed.
            state.ResumeTiming();
            store->flush();
        }
        state.counters["keys"] = kChangedKeys;
    }
    // With an error_code, a failed removal is reported there instead of thrown, so cleanup can't
    // abort the benchmark.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}
BENCHMARK(BM_FlushChangedKeys)->Unit(benchmark::kMillisecond);

void BM_OpenStoreOfChangedKeys(benchmark::State& state) {
    const fs::path dir = makeBenchDir();
    {
        auto store = rt::openPrefsStore(dir.string());
        for (int i = 0; i < kChangedKeys; ++i) store->setInt("key" + std::to_string(i), i);
        // Written out before timing starts, so the opens below find a populated store.
        store->flush();
    }
    // The returned handle is a temporary that dies within the iteration, so its destruction is
    // timed along with the opening.
    for (auto _ : state) benchmark::DoNotOptimize(rt::openPrefsStore(dir.string()));
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}
BENCHMARK(BM_OpenStoreOfChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
