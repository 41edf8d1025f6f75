#!/bin/bash
# Takes the pictures of the user manual from the real program: the screenshot tests of the
# editor, of the properties dialogs and of the emulator, run on the offscreen platform with the
# folder to write into (docs/manual/images by default). Pictures the manual does not show are
# removed from that folder. Look at every picture before committing it.
#
#   bash scripts/manual-screenshots.sh [FOLDER]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/manual/images}")"
build="${TESSARO_BUILD_DIR:-$root/build-asan}"
mkdir -p "$out"

# The shared tree is built through tbuild where it exists (it serialises builds); otherwise
# the build folder must hold the test programs already.
if command -v tbuild >/dev/null 2>&1; then
    tbuild app_tests properties_gui_tests emulator_tests
fi

export QT_QPA_PLATFORM=offscreen
export TESSARO_SCREENSHOT_DIR="$out"
# The ODBC driver's own leaks, as the test runs leave them alone.
export LSAN_OPTIONS="suppressions=$root/tests/odbc-driver.supp"
"$build/bin/app_tests" --gtest_filter='ManualScreenshot.*'
"$build/bin/properties_gui_tests" --gtest_filter='IrCodeScreenshot.*'
"$build/bin/emulator_tests" --gtest_filter='EmulatorScreenshot.*'

# Pictures the manual does not show are not kept.
used="$(grep -oh 'images/[A-Za-z0-9_-]*\.png' "$root"/docs/manual/*.html | sort -u)"
for picture in "$out"/*.png; do
    name="images/$(basename "$picture")"
    if [[ "$out" == "$root/docs/manual/images" ]] && ! grep -qx "$name" <<<"$used"; then
        rm -f "$picture"
    fi
done
ls -l "$out"
