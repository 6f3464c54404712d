#!/usr/bin/env bash
# The web page in Debian's headless chromium (tests/web/browser/browser_test.mjs),
# against the native editor playing the same session on the headless machine.
#   tests/web/browser_test.sh NATIVE_BUILD WEB_BUILD
# NATIVE_BUILD has the tests built (web_session_replay); WEB_BUILD/page is
# the page that tools/web.sh --build makes. The browser's driver comes from
# npm, pinned by tests/web/browser/package-lock.json and installed with
# `npm ci` into WEB_BUILD/browser-test. The page is served on 127.0.0.1 by
# the test itself for as long as it runs.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
[[ $# -eq 2 ]] || { echo "usage: $0 NATIVE_BUILD WEB_BUILD" >&2; exit 2; }
native=$(cd "$1" && pwd)
web=$(cd "$2" && pwd)
chromium=${CHROMIUM:-$(command -v chromium || true)}
[[ -x $chromium ]] || { echo "chromium is missing (tools/install-deps.sh --tests installs it)" >&2; exit 2; }
[[ -f $web/page/tessel.wasm ]] || { echo "no web page in $web/page (tools/web.sh --build makes it)" >&2; exit 2; }

work="$web/browser-test"
"$here/browser/install.sh" "$work"

rm -rf "$work/native" "$work/artifacts"
"$native/tests/web_session_replay" "$here/session.txt" "$work/native"

cd "$work"
timeout -k 10 300 node browser_test.mjs --page "$web/page" --server "$root/tools/serve_static.mjs" \
  --chromium "$chromium" --session "$here/session.txt" --native "$work/native" --artifacts "$work/artifacts"
