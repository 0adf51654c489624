#!/usr/bin/env bash
# Installs what is missing, builds the Release game and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target blaster-arcade
exec ./build/release/blaster-arcade "$@"
