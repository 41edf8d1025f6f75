#!/usr/bin/env bash
# Installs the dependencies, builds the programs and starts the editor. Only the programs and
# the files they read at run time are built here; the tests and benchmarks are built by
# scripts/test.sh (or a full build), so the editor never waits for them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# tessaro_shipped_files: the system page template, the factory configuration, the IR code
# database's rows and the manual.
cmake --build "$BUILD_DIR" --target tessaro tessaro-cli tessaro-emulator tessaro-installer \
    tessaro_shipped_files
# The per-user step (settings with their defaults, the data sources and their databases). A
# first start of the editor runs it too; here it also adds the defaults a newer version brings.
"$BUILD_DIR/bin/tessaro" --install
exec "$BUILD_DIR/bin/tessaro" "$@"
