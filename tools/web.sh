#!/usr/bin/env bash
# Builds the editor's web page into build-web/page (static files that any web
# server can host) and serves it on 127.0.0.1 for a quick try:
#   tools/web.sh            build, then serve on http://127.0.0.1:8080/ until Ctrl+C
#   tools/web.sh --build    build only
#   tools/web.sh --port N   serve on another port
# Needs emscripten (Debian's package; tools/install-deps.sh --web installs it).
# The picture sheet and the icon maker come from the native build in build/, made first.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
serve=1
port=8080
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) serve=0 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: tools/web.sh [--build] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

"$root/tools/install-deps.sh" --web
# Debian's emscripten finds its node modules (acorn) where Debian installs
# them, which a node from elsewhere does not look in by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

native="$root/build"
cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$native" -j"$(nproc)" --target sheet make_icon

web="$root/build-web"
# TESSEL_WERROR=ON (as tools/test.sh sets it) treats warnings as errors.
emcmake cmake -S "$root" -B "$web" -DCMAKE_BUILD_TYPE=Release -DTESSEL_WEB_SHEET="$native/default.pcx" \
  -DTESSEL_WEB_MAKE_ICON="$native/programs/make_icon/make_icon" \
  -DTESSEL_WERROR="${TESSEL_WERROR:-OFF}" >/dev/null
cmake --build "$web" -j"$(nproc)"
echo "The page is in $web/page"

if [[ $serve -eq 1 ]]; then
  echo "Serving it on http://127.0.0.1:$port/ (Ctrl+C ends)"
  exec node "$root/tools/serve_static.mjs" "$web/page" "$port"
fi
