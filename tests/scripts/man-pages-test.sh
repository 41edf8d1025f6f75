#!/usr/bin/env bash
# Every program's manual page names every command and switch the program itself knows: those
# its --help lists (tessaro-cli, tessaro-emulator, the editor) and those it compares its
# arguments with (the editor, the installer, whose --help is not its own to give). Each page formats without
# a warning from man.
# Arguments: the source folder and the folder of the built programs.
set -euo pipefail
source_dir=$1
bin_dir=$2
man_dir=$source_dir/docs/man
export QT_QPA_PLATFORM=offscreen TESSARO_HOME=${TMPDIR:-/tmp}/man-pages-test.$$
trap 'rm -rf "$TESSARO_HOME"' EXIT
failures=0

# The page as a reader sees it, hyphens plain.
page_text() {
  MANWIDTH=200 man -l "$man_dir/$1.1" 2>/dev/null | sed 's/\xe2\x80\x90/-/g'
}

# Every word of the list must show in the page of program.
expect_in_page() {
  local program=$1 kind=$2 words=$3 text word
  text=$(page_text "$program")
  for word in $words; do
    if ! grep -qwF -e "$word" <<<"$text"; then
      echo "$program.1 does not name the $kind $word"
      failures=$((failures + 1))
    fi
  done
}

switches() { grep -oE -- '--[a-z][a-z-]*|(^|[ [(|])-[a-z]( |$)' | tr -d ' [(|' | sort -u; }

for program in tessaro tessaro-cli tessaro-emulator tessaro-installer; do
  if [ ! -f "$man_dir/$program.1" ]; then
    echo "docs/man/$program.1 is missing"
    failures=$((failures + 1))
    continue
  fi
  if warnings=$(man --warnings -l "$man_dir/$program.1" 2>&1 >/dev/null) && [ -n "$warnings" ]; then
    echo "$program.1: $warnings"
    failures=$((failures + 1))
  fi
done

cli_help=$("$bin_dir/tessaro-cli" --help)
cli_commands=$(sed -n '/^commands:/,/^$/p' <<<"$cli_help" | awk 'NR > 1 && NF { print $1 }')
[ -n "$cli_commands" ] || { echo "tessaro-cli --help lists no commands"; failures=$((failures + 1)); }
expect_in_page tessaro-cli command "$cli_commands"
expect_in_page tessaro-cli switch "$(switches <<<"$cli_help")"
expect_in_page tessaro-emulator switch "$("$bin_dir/tessaro-emulator" --help 2>&1 | switches)"
expect_in_page tessaro switch "$("$bin_dir/tessaro" --help | switches)"
expect_in_page tessaro switch "$(grep -oE '"--?[a-z][a-z-]*"' "$source_dir/app/main.cpp" | tr -d '"')"
# The installer's switches, as its code compares them.
expect_in_page tessaro-installer switch \
  "$(grep -ohE '"--[a-z][a-z-]*' "$source_dir"/installer/InstallerCli.* | tr -d '"' | sort -u)"

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) in the manual pages"
  exit 1
fi
echo "manual pages: every command and switch named, no warnings"
