// The libFuzzer driver of one target, chosen by BLASTER_FUZZ_TARGET when it is built. A result
// that breaks what the target checks aborts, so libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_targets.h"
#include "runtime/core/log.h"

namespace {

fuzz::TargetFn chosen() {
    for (const fuzz::Target& t : fuzz::targets)
        if (t.name == BLASTER_FUZZ_TARGET) return t.run;
    std::fprintf(stderr, "no fuzz target named %s\n", BLASTER_FUZZ_TARGET);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Millions of bad inputs: their rejections would only fill the terminal.
    rt::setLogLevel(rt::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::TargetFn run = chosen();
    const std::string broken = run({data, size});
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz target %s: %s\n", BLASTER_FUZZ_TARGET, broken.c_str());
        std::abort();
    }
    return 0;
}
