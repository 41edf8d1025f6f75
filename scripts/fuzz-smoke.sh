#!/usr/bin/env bash
# Builds every libFuzzer target with clang and runs each for a few seconds on its seed folder,
# so that the targets and the README's fuzzing commands cannot rot unseen. New inputs go to a
# temporary corpus, never into fuzz/seeds. Each target runs in an empty folder of its own,
# which must stay empty: a file there is an input that escaped the target's sandbox.
#
# Before fuzzing, each target runs once over its seed files alone and reports the stages they
# reached (TESSARO_FUZZ_STAGES, see fuzz/FuzzStages.h): a seed folder that never reaches the
# target's deepest stages (every seed refused at the first check) fails the script, as fuzzing
# from it would never get to the code the target is there for.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
bash scripts/install-deps.sh
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-5}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTESSARO_BUILD_FUZZ=ON \
      -DTESSARO_BUILD_TESTS=OFF -DTESSARO_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR"
bin=$(cd "$BUILD_DIR" && pwd)/bin
export QT_QPA_PLATFORM=offscreen
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
# target, seed folder (may be empty), dictionary (may be empty), longest input
while read -r target seeds dict maxlen; do
  echo "fuzz-smoke: $target for ${SECONDS_EACH}s"
  mkdir -p "$corpus/$target" "$corpus/$target.cwd"
  args=(-max_total_time="$SECONDS_EACH" -max_len="$maxlen" -print_final_stats=1 -timeout=60
        -artifact_prefix="$corpus/$target-")
  [ "$dict" != "-" ] && args+=(-dict="$top/fuzz/$dict")
  folders=("$corpus/$target")
  if [ "$seeds" != "-" ]; then
    folders+=("$top/fuzz/seeds/$seeds")
    (cd "$corpus/$target.cwd" && TESSARO_FUZZ_STAGES=1 "$bin/$target" -timeout=60 \
        "$top/fuzz/seeds/$seeds"/*) 2>"$corpus/$target.stages" || {
      tail -n 60 "$corpus/$target.stages"
      echo "fuzz-smoke: $target FAILED on its seeds"
      exit 1
    }
    if ! grep -q '^fuzz-stages: reached every deepest stage' "$corpus/$target.stages"; then
      grep '^fuzz-stages:' "$corpus/$target.stages" || echo "fuzz-smoke: no stage report"
      echo "fuzz-smoke: the seeds of $target never reach its deepest stages"
      exit 1
    fi
  fi
  (cd "$corpus/$target.cwd" && "$bin/$target" "${args[@]}" "${folders[@]}") \
      2>"$corpus/$target.log" || {
    tail -n 60 "$corpus/$target.log"
    echo "fuzz-smoke: $target FAILED"
    exit 1
  }
  if [ -n "$(ls -A "$corpus/$target.cwd")" ]; then
    ls -A "$corpus/$target.cwd" | head
    echo "fuzz-smoke: $target wrote into the folder it ran from"
    exit 1
  fi
  grep -h 'stat::number_of_executed_units' "$corpus/$target.log" || true
done <<'TARGETS'
fuzz_bitmap - - 4096
fuzz_zcf_reader zcf zcf-reader.dict 4096
fuzz_ccf ccf ccf.dict 4096
fuzz_device_binary device-binary device-binary.dict 8192
fuzz_ir_text ir-text ir-text.dict 2600
fuzz_sif sif - 1100
fuzz_container container - 4096
fuzz_link_frame link-frame - 16384
fuzz_data_source data-source - 4096
fuzz_gallery_import gallery - 16384
fuzz_installer_layout installer-layout - 1024
fuzz_ir_lirc ir-lirc ir-files.dict 8192
fuzz_ir_keymap ir-keymap ir-files.dict 8192
fuzz_ir_flipper ir-flipper ir-files.dict 8192
fuzz_ir_rows ir-rows ir-files.dict 4096
fuzz_ir_hex_list ir-hex-list ir-files.dict 4096
TARGETS
echo "fuzz-smoke: every target ran"
