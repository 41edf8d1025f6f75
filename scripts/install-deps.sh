#!/usr/bin/env bash
# Installs every build, test and run dependency from Debian's packages.
# Uses sudo when not root; packages already installed are skipped.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ clang pkg-config libclang-rt-14-dev
  # Qt 6: Core, Gui, Widgets, Sql, SerialPort, Test
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6sql6-odbc libgl-dev
  # archives, XML
  libzip-dev zlib1g-dev libpugixml-dev
  # kernel keymaps (TOML)
  libtomlplusplus-dev
  # data sources
  unixodbc unixodbc-dev libsqliteodbc
  # a shared data source server, and the test cluster of scripts/start-postgres.sh
  postgresql odbc-postgresql
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # running windows headless (screenshots, GUI tests)
  xvfb xauth
  # the face of labels and captions, built into the rendering library
  fonts-dejavu-core
  # real IR code files: LIRC remote definitions and the kernel's keymaps, read by a test
  lirc-compat-remotes ir-keytable
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
