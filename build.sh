#!/usr/bin/env bash
# Installs what is missing, configures, builds, and then starts the program or runs the tests.
#   ./build.sh run    build and start the program
#   ./build.sh test   build and run every test, then again under ASan and UBSan
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
  fonts-ipafont-gothic fontconfig
  xvfb xdotool binutils-mingw-w64-x86-64 desktop-file-utils
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(nproc)"
}

case "${1:-run}" in
  run)
    install_missing
    build release
    exec ./build/release/app/velune
    ;;
  test)
    install_missing
    build release
    ctest --preset release
    build asan
    ctest --preset asan
    ;;
  deps)
    install_missing
    ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
