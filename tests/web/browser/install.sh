#!/usr/bin/env bash
# Puts the browser scripts and their npm packages (pinned by package-lock.json,
# installed with `npm ci`) into a work folder: tests/web/browser/install.sh WORK
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$1
mkdir -p "$work"
cp "$here"/package.json "$here"/package-lock.json "$here"/*.mjs "$work"/
# npm ci starts from nothing each time; skip it while the lock file is the one installed.
if ! cmp -s "$work/package-lock.json" "$work/node_modules/.installed-lock.json" 2>/dev/null; then
  (cd "$work" && timeout 300 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
  cp "$work/package-lock.json" "$work/node_modules/.installed-lock.json"
fi
