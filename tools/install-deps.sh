#!/usr/bin/env bash
# Installs the Debian packages TESSEL needs that this machine lacks, or says
# exactly what to run when it cannot install them itself.
#   tools/install-deps.sh          what building and running the editor needs
#   tools/install-deps.sh --tests  also what the whole test suite needs
#   tools/install-deps.sh --web    also what the web page's build needs (tools/web.sh)
set -euo pipefail

packages=(cmake g++ make pkg-config libsdl2-dev libpng-dev libx11-dev)
web=(emscripten)
case "${1:-}" in
  --tests)
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev xvfb xdotool imagemagick x11-utils python3 util-linux strace shellcheck clang-format
               "${web[@]}" chromium)
    # Building the Debian package and checking it.
    packages+=(dpkg-dev file lintian appstream desktop-file-utils man-db shared-mime-info)
    # The browser tests' driver comes from npm; a node installed from
    # elsewhere brings its own npm, which Debian's package would conflict with.
    command -v npm >/dev/null || packages+=(npm)
    ;;
  --web) packages+=("${web[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Cannot install them without root. Run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
