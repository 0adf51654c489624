#!/usr/bin/env bash
# Builds the Release game, makes its .deb in build/package/ and checks it the way Debian does
# (lintian on the package, desktop-file-validate on its menu entry). Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/package
(cd build/package && cpack >/dev/null)
deb=$(ls build/package/blaster-arcade_*.deb)
echo "made $deb"
desktop-file-validate packaging/blaster-arcade.desktop
# Errors fail; warnings and notes are shown.
lintian --fail-on error --tag-display-limit 0 "$deb"
echo "lintian: no errors"
