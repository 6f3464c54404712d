#!/usr/bin/env bash
# tools/level-pictures.sh BUILD: the README's pictures of the example
# levels, drawn by the built tessel-render into docs/levels/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: level-pictures.sh BUILD}" && pwd)
mkdir -p "$root/docs/levels"
for level in "$build"/packaging/levels/*.MAP; do
  name=$(basename "$level" .MAP | tr '[:upper:]' '[:lower:]')
  "$build/tessel-render" "$level" "$root/docs/levels/$name.png"
  echo "docs/levels/$name.png"
done
