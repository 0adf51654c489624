#!/usr/bin/env bash
# Installs what is missing, builds the test build (Debug with AddressSanitizer and
# UndefinedBehaviorSanitizer), runs each fuzz target for a few seconds (where clang and its
# libFuzzer runtime are there, so a known bad input fails the build), then every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DBLASTER_SANITIZE=ON -DBLASTER_TESTS=ON -DBLASTER_BENCH=ON >/dev/null
cmake --build build/test
if command -v clang++ >/dev/null && [[ -e "$(clang++ --print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a" ]]; then
  ./scripts/fuzz.sh 3
else
  echo "fuzz targets skipped: no clang with libFuzzer (scripts/install-deps.sh installs them)"
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
