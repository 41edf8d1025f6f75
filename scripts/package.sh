#!/usr/bin/env bash
# Builds the Debian package halvex-tessaro with dpkg-buildpackage from a copy of the sources
# in build-deb/src; the package lands in build-deb/. Installs the build dependencies that
# debian/control names and are missing (sudo when not root).
#   bash scripts/package.sh [--committed] [--incremental]
# The copy holds the working tree's files (those git tracks and new ones it does not ignore),
# or with --committed the last commit's. --incremental keeps the last build's object tree:
# only files that changed are copied again, so make rebuilds only what they touch.
# DEB_BUILD_OPTIONS is handed on (e.g. "nocheck parallel=2").
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
incremental=false
committed=false
for argument in "$@"; do
  case $argument in
    --incremental) incremental=true ;;
    --committed) committed=true ;;
    *) echo "usage: scripts/package.sh [--committed] [--incremental]" >&2; exit 2 ;;
  esac
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
apt_install() {
  echo "package: installing $*"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "$@"
}

# The tools that read debian/control, then what it asks for.
for tool in dpkg-dev debhelper; do
  if ! dpkg-query -W -f='${Status}' "$tool" 2>/dev/null | grep -q "install ok installed"; then
    apt_install dpkg-dev debhelper
    break
  fi
done
if ! unmet=$(dpkg-checkbuilddeps 2>&1); then
  # "dpkg-checkbuilddeps: error: Unmet build dependencies: a (>= 1) b": the names alone.
  names=$(sed -e 's/.*Unmet build dependencies: //' -e 's/([^)]*)//g' <<<"$unmet")
  # shellcheck disable=SC2086
  apt_install $names
fi

# The package's version is the project's.
project_version=$(sed -n 's/^project([^)]*VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
package_version=$(dpkg-parsechangelog -S Version)
if [ "${package_version%%-*}" != "$project_version" ]; then
  echo "package: debian/changelog has $package_version, CMakeLists.txt $project_version;" \
    "add a changelog entry for $project_version" >&2
  exit 1
fi

OUT=build-deb
SRC=$OUT/src
STAGE=$OUT/stage
rm -rf "$STAGE"
mkdir -p "$STAGE" "$SRC"
if $committed; then
  git archive HEAD | tar -xf - -C "$STAGE"
else
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -f "$file" ] && printf '%s\0' "$file"; done |
    tar -cf - --null -T - | tar -xf - -C "$STAGE"
fi
if ! $incremental; then
  rm -rf "$SRC"
  mv "$STAGE" "$SRC"
else
  # A file is copied only when its content changed, so its time tells make what to rebuild;
  # files the sources no longer hold go (the object tree and debhelper's own files stay).
  (cd "$STAGE" && find . -type f | sed 's|^\./||' | sort) > "$OUT/sources.txt"
  while IFS= read -r file; do
    if ! cmp -s "$STAGE/$file" "$SRC/$file"; then
      mkdir -p "$(dirname "$SRC/$file")"
      cp "$STAGE/$file" "$SRC/$file"
    fi
  done < "$OUT/sources.txt"
  (cd "$SRC" && find . -path ./obj-\* -prune -o -path ./debian -prune -o -type f -print |
    sed 's|^\./||' | sort) | comm -23 - "$OUT/sources.txt" | (cd "$SRC" && xargs -r -d '\n' rm -f)
  rm -rf "$STAGE"
fi
rm -f "$OUT"/halvex-tessaro_*.deb "$OUT"/halvex-tessaro-dbgsym_*.deb

cd "$SRC"
if $incremental && [ -d obj-"$(dpkg-architecture -q DEB_HOST_GNU_TYPE)" ]; then
  # dh runs every step again; make rebuilds only what changed.
  rm -rf debian/.debhelper debian/debhelper-build-stamp
  dpkg-buildpackage -us -uc -b -nc
else
  dpkg-buildpackage -us -uc -b
fi
cd - >/dev/null
ls -1 "$OUT"/halvex-tessaro_*.deb
