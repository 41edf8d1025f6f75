#!/usr/bin/env bash
# scripts/start.sh on a stand-in tree: cmake and the editor are stand-ins that record how they
# are called. The start builds only the programs and the files they read (never the tests or
# benchmarks, which would keep the editor waiting), every target it names exists in the real
# build, and the editor starts last with the script's arguments.
# Arguments: the source folder and a configured build folder (Ninja).
set -euo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo/scripts" "$work/path"
cp "$source_dir/scripts/start.sh" "$work/repo/scripts/"
printf '#!/bin/sh\n' > "$work/repo/scripts/install-deps.sh"
log=$work/log
cat > "$work/path/cmake" <<EOF
#!/bin/sh
echo "cmake \$*" >> "$log"
if [ "\$1" = --build ]; then
    mkdir -p "\$2/bin"
    for program in tessaro tessaro-cli tessaro-emulator tessaro-installer; do
        printf '#!/bin/sh\necho "%s \$*" >> "$log"\n' "\$program" > "\$2/bin/\$program"
        chmod +x "\$2/bin/\$program"
    done
fi
EOF
chmod +x "$work/path/cmake"
(cd "$work" && PATH="$work/path:$PATH" BUILD_DIR=out bash repo/scripts/start.sh "my room.zcf")

fail() {
    echo "FAIL: $*"
    echo "--- calls:"
    cat "$log"
    exit 1
}
builds=$(grep -c '^cmake --build' "$log" || true)
[ "$builds" = 1 ] || fail "one build expected, $builds made"
read -r -a build < <(grep '^cmake --build' "$log")
# "--target a b" and "--target a --target b" alike.
targets=()
in_targets=false
for word in "${build[@]}"; do
    case "$word" in
    --target | -t) in_targets=true ;;
    -*) in_targets=false ;;
    *) if $in_targets; then targets+=("$word"); fi ;;
    esac
done
[ ${#targets[@]} -gt 0 ] || fail "the build names no targets, so it builds the tests too"
wanted=" tessaro tessaro-cli tessaro-emulator tessaro-installer tessaro_shipped_files "
for target in "${targets[@]}"; do
    case "$wanted" in
    *" $target "*) ;;
    *) fail "the build names $target, which no program needs to run" ;;
    esac
done
known=$(ninja -C "$build_dir" -t targets all | cut -d: -f1)
[ -n "$known" ] || fail "no targets found in $build_dir"
for target in $wanted; do
    case " ${targets[*]} " in
    *" $target "*) ;;
    *) fail "the build leaves out $target" ;;
    esac
    grep -qx "$target" <<<"$known" || fail "no target $target in the build"
done
[ "$(tail -n 1 "$log")" = "tessaro my room.zcf" ] || fail "the editor is not started last with the arguments"
echo "start.sh builds ${targets[*]} and starts the editor"
