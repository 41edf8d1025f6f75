#!/usr/bin/env bash
# Installs the dependencies, builds everything and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR"
for program in tessaro tessaro-cli tessaro-emulator; do
    "$BUILD_DIR/bin/$program" --version
done
# The per-user step: settings with their defaults, the data sources and their databases.
"$BUILD_DIR/bin/tessaro" --install
exec "$BUILD_DIR/bin/tessaro" "$@"
