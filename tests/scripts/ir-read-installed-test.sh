#!/usr/bin/env bash
# Reads every file of the installed LIRC remote definitions (lirc-compat-remotes) and kernel
# keymaps (ir-keytable) with `tessaro-cli ir read`, one file at a time: no file may crash the
# reader, and each must give codes or at least one reason. Prints the counts per collection:
# files, files with codes, codes, and the reasons by kind.
# Arguments: the tessaro-cli program. Without the packages the test is skipped (exit 77),
# except on CI, which installs them (scripts/install-deps.sh).
set -uo pipefail
cli=$1
collections=(/usr/share/lirc/remotes /lib/udev/rc_keymaps)
for folder in "${collections[@]}"; do
  if [ ! -d "$folder" ]; then
    echo "ir-read-installed: $folder is missing (install lirc-compat-remotes and ir-keytable)"
    [ "${CI:-}" = true ] && exit 1
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for folder in "${collections[@]}"; do
  files=0 with_codes=0 codes=0
  : > "$work/reasons"
  while IFS= read -r -d '' file; do
    files=$((files + 1))
    "$cli" ir read "$file" > "$work/out" 2> "$work/err"
    status=$?
    if [ "$status" -gt 1 ]; then
      echo "ir-read-installed: $file ended with status $status"
      tail -n 20 "$work/err"
      failed=1
      continue
    fi
    if [ ! -s "$work/out" ] && [ ! -s "$work/err" ]; then
      echo "ir-read-installed: $file gave neither codes nor a reason"
      failed=1
    fi
    if [ -s "$work/out" ]; then
      with_codes=$((with_codes + 1))
      codes=$((codes + $(wc -l < "$work/out")))
    fi
    if grep -qv $'^[^\t]*\t[^\t]*\t[0-9a-f]\\{4\\}\\( [0-9a-f]\\{4\\}\\)*$' "$work/out"; then
      echo "ir-read-installed: $file printed a line that is not remote, function and code"
      failed=1
    fi
    sed -n 's/.*\[\([a-z ]*\)\]$/\1/p' "$work/err" >> "$work/reasons"
  done < <(find "$folder" -type f -print0 | sort -z)
  echo "ir-read-installed: $folder: $files files, $with_codes with codes, $codes codes"
  sort "$work/reasons" | uniq -c | sed 's/^ */ir-read-installed:   /; s/ \([a-z]\)/ reasons: \1/'
done
exit $failed
