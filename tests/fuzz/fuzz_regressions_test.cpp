// Every input that ever broke a fuzz target, and every seed the fuzzing starts from, runs through
// the same target functions here, so a fault the fuzzer once found cannot come back unseen.
// A new finding goes into tests/fuzz/regressions/<target>/ (scripts/fuzz.sh says where).
#include "fuzz/fuzz_targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/core/log.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Thousands of rejections are the point here, not news.
struct QuietLog {
    QuietLog() { rt::setLogLevel(rt::LogLevel::Off); }
    ~QuietLog() { rt::setLogLevel(rt::LogLevel::Info); }
};

TEST(FuzzRegressions, EveryKeptInputStillHolds) {
    QuietLog quiet;
    for (const fuzz::Target& target : fuzz::targets) {
        int inputs = 0;
        ASSERT_TRUE(fs::is_directory(fs::path(BLASTER_FUZZ_SEEDS) / target.name)) << target.name;
        for (const fs::path& root : {fs::path(BLASTER_FUZZ_CASES), fs::path(BLASTER_FUZZ_SEEDS)}) {
            const fs::path folder = root / target.name;
            if (!fs::is_directory(folder)) continue;  // a target that never broke has no cases
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (!entry.is_regular_file()) continue;
                EXPECT_EQ(target.run(bytesOf(entry.path())), "") << entry.path();
                ++inputs;
            }
        }
        EXPECT_GT(inputs, 0) << "no seeds for " << target.name;
    }
}

}  // namespace
