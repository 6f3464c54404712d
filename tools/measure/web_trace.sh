#!/usr/bin/env bash
# Traces the web page in headless chromium (tools/measure/web_trace.mjs): the
# idle editor and presses on the map, summarised per thread; the traces stay
# in OUT (default build-web/traces).
#   tools/measure/web_trace.sh [OUT]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$(mkdir -p "${1:-$root/build-web/traces}" && cd "${1:-$root/build-web/traces}" && pwd)
"$root/tools/web.sh" --build >/dev/null
work="$root/build-web/browser-test"
"$root/tests/web/browser/install.sh" "$work"
cp "$root/tools/measure/web_trace.mjs" "$work/"
cd "$work"
timeout -k 10 300 node web_trace.mjs --page "$root/build-web/page" --server "$root/tools/serve_static.mjs" \
  --chromium "${CHROMIUM:-$(command -v chromium)}" --seconds "${SECONDS_IDLE:-10}" --out "$out"
