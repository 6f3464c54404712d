#!/usr/bin/env bash
# Measures the web page in headless chromium: sizes, navigation to the title
# box (online and offline), press-to-picture latency beside a page that only
# draws into a canvas, idle CPU (also with a folder open) against a blank page.
#   tools/measure/web_page.sh      (builds the page with tools/web.sh --build first)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/tools/web.sh" --build >/dev/null
work="$root/build-web/browser-test"
"$root/tests/web/browser/install.sh" "$work"
cp "$root/tools/measure/web_page.mjs" "$work/"
cd "$work"
timeout -k 10 300 node web_page.mjs --page "$root/build-web/page" --server "$root/tools/serve_static.mjs" \
  --chromium "${CHROMIUM:-$(command -v chromium)}"
