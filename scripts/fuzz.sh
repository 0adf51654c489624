#!/usr/bin/env bash
# Runs every libFuzzer target (fuzz/) for a set time each, from its seeds and its kept
# regression cases:
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     SECONDS per target (default 60), all targets by default
#
# Builds them first with clang in build/fuzz. What a run learns stays in build/fuzz/corpus; an
# input that breaks a target is written to build/fuzz/findings/<target>/ and the script ends
# non-zero, saying where to keep it as a regression case (tests/fuzz/regressions/<target>/,
# which the normal test suite runs). Needs clang and its libFuzzer runtime (install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
all=(language_file saved_layout bot_script command_line cached_picture banner_list)
if [[ $# -gt 0 ]]; then targets=("$@"); else targets=("${all[@]}"); fi

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLASTER_FUZZ=ON >/dev/null
mkdir -p "$build"
if ! cmake --build "$build" --target fuzzers >"$build/build.log" 2>&1; then
  tail -30 "$build/build.log"
  echo "fuzz: the targets do not build (whole log: $build/build.log)"
  exit 1
fi

# Seeds the repository keeps beyond fuzz/corpus: real scripts and the shipped language file.
extra_seeds() {
  case "$1" in
    bot_script) echo tests/bot ;;
    language_file) echo resources/Languages ;;
  esac
}

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  seeds=("fuzz/corpus/$t")
  [[ -d "tests/fuzz/regressions/$t" ]] && seeds+=("tests/fuzz/regressions/$t")
  extra=$(extra_seeds "$t")
  [[ -n "$extra" ]] && seeds+=("$extra")
  dict=()
  [[ -f "fuzz/dict/$t.dict" ]] && dict=(-dict="fuzz/dict/$t.dict")
  log="$build/$t.log"
  echo "fuzz $t: ${seconds}s"
  if "$build/fuzz-$t" "$corpus" "${seeds[@]}" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1; then
    runs=$(grep -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*' || echo "?")
    echo "  $runs inputs, nothing found"
  else
    failed+=("$t")
    { grep -E "ERROR|fuzz target|runtime error|Test unit written|No such file" "$log" || tail -3 "$log"; } | head -5 | sed 's/^/  /'
    echo "  the log is $log; keep the input as a regression case:"
    echo "  cp $findings/<crash-file> tests/fuzz/regressions/$t/<what-it-is>"
  fi
done
echo "fuzz: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzzing found faults in: ${failed[*]}"
  exit 1
fi
