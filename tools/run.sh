#!/usr/bin/env bash
# Builds TESSEL (installing what is missing) and starts the editor in the
# current folder, where it opens and saves map files.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/install-deps.sh"
# A build folder of its own, so that alternating with tools/test.sh never
# reconfigures either build.
build="$root/build-run"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTESSEL_TESTS=OFF -DTESSEL_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tessel
exec "$build/tessel"
