#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds both programs, and then starts Kelvora V3
# ("./kelvora.sh run"), starts Kelvora V2 ("./kelvora.sh run v2") or runs every test of both
# ("./kelvora.sh test").
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
program=kelvora3
if [ "$mode" = run ] && [ "${2:-}" = v2 ]; then
  program=kelvora2
elif [ -n "${2:-}" ] || { [ "$mode" != run ] && [ "$mode" != test ]; }; then
  echo "usage: $0 [run [v2]|test]" >&2
  exit 2
fi

packages=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev fonts-noto-cjk fonts-dejavu-core qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

build=${KELVORA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KELVORA_CMAKE_ARGS:-}
cmake --build "$build" -j"${KELVORA_JOBS:-$(nproc)}"

case "$mode" in
  run) exec "$build/$program" ;;
  test) QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"${KELVORA_JOBS:-$(nproc)}" ;;
esac
