#!/usr/bin/env bash
# Builds TESSEL (installing what is missing) and starts the editor in the
# current folder, where it opens and saves map files.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DTESSEL_TESTS=OFF -DTESSEL_BENCH=OFF >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target tessel
exec "$root/build/tessel"
