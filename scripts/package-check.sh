#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh built, on this machine: lintian without
# errors, the desktop entry, the software centre's description, the file type and the manual
# pages; then installs it, runs the programs from the PATH, makes an installer with the
# installed command-line tool, starts the editor from the menu entry's command under Xvfb
# (with a fresh home: no other step) and takes a screenshot, and finally purges the package
# and checks that nothing of it is left but the user's own files.
#   bash scripts/package-check.sh [PACKAGE.deb]
# PACKAGE_CHECK_DISPLAY (default :82) is the Xvfb display; the screenshot goes to
# PACKAGE_CHECK_SCREENSHOT (default build-deb/package-check.png).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
deb=${1:-$(ls -1 build-deb/halvex-tessaro_*.deb 2>/dev/null | head -n 1 || true)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "package-check: no package; run scripts/package.sh" >&2; exit 1; }
deb=$(realpath "$deb")
display=${PACKAGE_CHECK_DISPLAY:-:82}
screenshot=$(realpath -m "${PACKAGE_CHECK_SCREENSHOT:-build-deb/package-check.png}")
name=halvex-tessaro

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
tools=(lintian desktop-file-utils appstream man-db binutils xvfb xauth x11-utils imagemagick)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

failures=0
fail() { echo "package-check: FAIL: $*" >&2; failures=$((failures + 1)); }
ok() { echo "package-check: ok: $*"; }

work=$(mktemp -d)
xvfb_pid=""
editor_pid=""
cleanup() {
  [ -z "$editor_pid" ] || kill "$editor_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# --- the package as built ----------------------------------------------------------------
project_version=$(sed -n 's/^project([^)]*VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb_version=$(dpkg-deb -f "$deb" Version)
[ "${deb_version%%-*}" = "$project_version" ] && ok "version $deb_version" ||
  fail "the package's version $deb_version is not the project's $project_version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsqliteodbc libqt6sql6-odbc unixodbc libqt6widgets6 libqt6serialport6; do
  grep -qw -- "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -qw odbc-postgresql <<<"$(dpkg-deb -f "$deb" Suggests)" || fail "Suggests lacks odbc-postgresql"

# lintian: errors fail the check; warnings and notes are shown.
if lintian --fail-on error --tag-display-limit 0 "$deb" > "$work/lintian" 2>&1; then
  ok "lintian: no errors"
else
  fail "lintian reports errors"
fi
grep -v 'root privileges' "$work/lintian" | sed 's/^/  lintian: /' || true

dpkg-deb -x "$deb" "$work/root"
contents=$(cd "$work/root" && find . -mindepth 1 -not -type d | sed 's|^\.||' | sort)
for path in /usr/bin/tessaro /usr/bin/tessaro-cli /usr/bin/tessaro-emulator \
  /usr/bin/tessaro-installer /usr/share/halvex-tessaro/SystemPage.cfg \
  /usr/share/halvex-tessaro/ZT4700/default.bin /usr/share/halvex-tessaro/schema/gallery.sql \
  /usr/share/halvex-tessaro/schema/ir-codes.sql /usr/share/halvex-tessaro/schema/ir-codes-seed.sql \
  /usr/share/doc/halvex-tessaro/manual/index.html /usr/share/doc/halvex-tessaro/copyright \
  /usr/share/applications/halvex-tessaro.desktop /usr/share/mime/packages/halvex-tessaro-zcf.xml \
  /usr/share/metainfo/com.halvex.tessaro.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/halvex-tessaro.svg \
  /usr/share/icons/hicolor/scalable/mimetypes/application-x-halvex-tessaro-zcf.svg; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
for size in 16 22 24 32 48 64 128 256; do
  png=/usr/share/icons/hicolor/${size}x${size}/apps/halvex-tessaro.png
  if grep -qxF "$png" <<<"$contents"; then
    geometry=$(identify -format "%wx%h" "$work/root$png" || true)
    [ "$geometry" = "${size}x${size}" ] || fail "$png is $geometry"
  else
    fail "the package lacks $png"
  fi
done
for program in tessaro tessaro-cli tessaro-emulator tessaro-installer; do
  page=/usr/share/man/man1/$program.1.gz
  if ! grep -qxF "$page" <<<"$contents"; then
    fail "the package lacks $page"
  elif warnings=$(man --warnings -l "$work/root$page" 2>&1 >/dev/null) && [ -n "$warnings" ]; then
    fail "man --warnings on $program.1: $warnings"
  fi
  if readelf --section-headers --wide "$work/root/usr/bin/$program" | grep -qE '\.symtab|\.debug_'; then
    fail "/usr/bin/$program is not stripped"
  fi
done
desktop-file-validate "$work/root/usr/share/applications/halvex-tessaro.desktop" &&
  ok "desktop-file-validate" || fail "desktop-file-validate"
grep -qx 'Icon=halvex-tessaro' "$work/root/usr/share/applications/halvex-tessaro.desktop" ||
  fail "the desktop entry names no icon halvex-tessaro"
metainfo=$work/root/usr/share/metainfo/com.halvex.tessaro.metainfo.xml
appstreamcli validate --no-net "$metainfo" && ok "appstreamcli validate" ||
  fail "appstreamcli validate --no-net"
grep -q "<release version=\"$project_version\"" "$metainfo" ||
  fail "the metainfo file has no release $project_version"

# --- installed ---------------------------------------------------------------------------
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; then
  echo "package-check: $name is installed already; it is purged after the check"
fi
$SUDO apt-get install -y -qq "$deb" >"$work/apt-install" 2>&1 || {
  cat "$work/apt-install"
  fail "apt install $deb"
  exit 1
}
ok "installed $(dpkg-query -W -f='${Package} ${Version}' "$name")"

# The desktop's databases took the file type: a kind of ZIP archive with its own icon.
mime=/usr/share/mime/application/x-halvex-tessaro-zcf.xml
if grep -q '<sub-class-of type="application/zip"' "$mime" 2>/dev/null &&
  grep -q '<icon name="application-x-halvex-tessaro-zcf"' "$mime"; then
  ok "file type application/x-halvex-tessaro-zcf, a kind of application/zip"
else
  fail "the MIME database has no application/x-halvex-tessaro-zcf under application/zip"
fi

# The user's files go to a fresh home: its settings, data sources and work folders.
export HOME=$work/home
mkdir -p "$HOME"
unset TESSARO_HOME XDG_CONFIG_HOME XDG_DATA_HOME ODBCINI QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

for program in tessaro tessaro-cli tessaro-emulator; do
  [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program is not /usr/bin/$program on the PATH"
done
version=$(tessaro --version) && [ "$version" = "tessaro $project_version" ] &&
  ok "tessaro --version: $version" || fail "tessaro --version said '$version'"
tessaro-cli --help >"$work/cli-help" && grep -q '^commands:' "$work/cli-help" &&
  ok "tessaro-cli --help" || fail "tessaro-cli --help"
tessaro-emulator --help >"$work/emulator-help" 2>&1 && grep -q 'usage: tessaro-emulator' "$work/emulator-help" &&
  ok "tessaro-emulator --help" || fail "tessaro-emulator --help"

# Make EXE with the installed tools: the installed, stripped installer goes behind the
# configuration, which adds little to it.
if tessaro-cli build "$repo/data/ZT4700-default.json" "$work/sample.zcf" >/dev/null &&
  tessaro-cli make-exe "$work/sample.zcf" "$work/install-sample" --distributor Check >/dev/null; then
  program_size=$(stat -c %s /usr/bin/tessaro-installer)
  made_size=$(stat -c %s "$work/install-sample")
  if readelf --section-headers --wide "$work/install-sample" | grep -qE '\.symtab|\.debug_'; then
    fail "make-exe put an installer with symbols behind the configuration"
  elif [ "$made_size" -gt $((program_size + 4 * 1024 * 1024)) ]; then
    fail "make-exe wrote $made_size bytes over a $program_size byte installer"
  else
    ok "make-exe: $made_size bytes ($program_size the installer)"
  fi
  QT_QPA_PLATFORM=offscreen "$work/install-sample" --list | grep -q '^Distributor: Check$' &&
    ok "the installer made runs" || fail "the installer made does not list its texts"
else
  fail "tessaro-cli build and make-exe"
fi

# The editor from the menu entry's command, field codes dropped, on a display of its own.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/halvex-tessaro.desktop | head -n 1)
command_line=$(sed -E 's/ ?%[fFuUick]//g' <<<"$exec_line")
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.2; done
# shellcheck disable=SC2086
(cd "$HOME" && exec $command_line) >"$work/editor.log" 2>&1 &
editor_pid=$!
started=false
for _ in $(seq 60); do
  if ! kill -0 "$editor_pid" 2>/dev/null; then break; fi
  if xwininfo -root -tree 2>/dev/null | grep -q '"Halvex Tessaro'; then started=true; break; fi
  sleep 1
done
if $started; then
  sleep 3
  mkdir -p "$(dirname "$screenshot")"
  import -window root "$screenshot"
  ok "the editor started from '$exec_line'; screenshot $screenshot"
else
  cat "$work/editor.log"
  fail "the editor did not open its window from '$exec_line'"
fi
kill "$editor_pid" 2>/dev/null || true
wait "$editor_pid" 2>/dev/null || true
editor_pid=""
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
[ -f "$HOME/.config/Halvex/Halvex Tessaro.conf" ] || fail "the first start wrote no settings"
[ -d "$HOME/.local/share/Halvex/Halvex Tessaro" ] || fail "the first start made no application folder"
[ -f "$HOME/.odbc.ini" ] || fail "the first start wrote no data sources"

# --- purged ------------------------------------------------------------------------------
user_files=$(cd "$HOME" && find . | sort)
$SUDO apt-get purge -y -qq "$name" >"$work/apt-purge" 2>&1 || { cat "$work/apt-purge"; fail "apt purge"; }
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -qE "ok (installed|config-files)"; then
  fail "$name is still known to dpkg: $(dpkg-query -W -f='${Status}' "$name")"
fi
left=$(while read -r path; do if [ -e "$path" ]; then echo "$path"; fi; done <<<"$contents")
for folder in /usr/share/halvex-tessaro /usr/share/doc/halvex-tessaro; do
  if [ -e "$folder" ]; then left+=$'\n'"$folder"; fi
done
if compgen -G "/var/lib/dpkg/info/$name.*" >/dev/null; then
  left+=$'\n'"$(ls /var/lib/dpkg/info/$name.*)"
fi
# Nor anything named after it elsewhere (the logs of dpkg and apt aside), nor an entry in the
# desktop's databases, which the package's triggers rebuild.
left+=$'\n'"$(find /usr /etc /var/lib /opt \( -iname '*halvex*' -o -name tessaro -o -name 'tessaro-*' -o -name 'tessaro.*' \) 2>/dev/null || true)"
left+=$'\n'"$(grep -rlsF halvex-tessaro /usr/share/applications /usr/share/mime 2>/dev/null || true)"
if [ -n "$(tr -d '\n' <<<"$left")" ]; then
  fail "left behind after the purge:$left"
else
  ok "purged: nothing of the package is left"
fi
[ "$(cd "$HOME" && find . | sort)" = "$user_files" ] && ok "the user's own files are kept" ||
  fail "the purge touched the user's files"

if [ "$failures" -ne 0 ]; then
  echo "package-check: $failures check(s) failed" >&2
  exit 1
fi
echo "package-check: every check passed"
