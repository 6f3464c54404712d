#!/usr/bin/env bash
# Counts the program's mutable state that nothing owns:
#   1. mutable objects with external linkage declared in product headers
#      (a non-const `extern` in the layers' headers, backends left out);
#   2. file-local mutable variables outside the backends, read from the
#      built libraries (local data and bss symbols: anonymous namespaces,
#      `static` at file scope and function-local statics; guard variables
#      and the compiler's own tables left out).
# Usage: tools/measure/count_globals.sh [build folder] [-v]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
verbose=${2:-}
layers=(platform sheet map mapfile ui edit check app)
backends='^(platform/(sdl|web|headless))/'

header_externs() {
    local folder
    for folder in "${layers[@]}"; do
        [[ -d $root/$folder ]] || continue
        (cd "$root" && find "$folder" -name '*.h' -print)
    done | grep -Ev "$backends" | sort | while read -r header; do
        grep -nE '^[[:space:]]*extern[[:space:]]' "$root/$header" |
            grep -Ev 'extern[[:space:]]+"C"|extern[[:space:]]+(const|constexpr)[[:space:]]|[[:space:]]const[[:space:]]+[A-Za-z_]' |
            sed "s|^|$header:|" || true
    done
}

file_locals() {
    local library
    for library in "$build"/libtessel_*.a; do
        case $(basename "$library") in
            libtessel_sdl.a | libtessel_web*.a | libtessel_headless.a) continue ;;
        esac
        nm -C "$library" 2>/dev/null | awk -v lib="$(basename "$library")" '
            $2 == "b" || $2 == "d" {
                name = $0; sub(/^[0-9a-f]+ [bd] /, "", name)
                if (name ~ /^guard variable|^\.|^typeinfo|^vtable|^__/) next
                print lib ": " name
            }'
    done | sort -u
}

externs=$(header_externs)
locals=$(file_locals)
count() { if [[ -z $1 ]]; then echo 0; else wc -l <<<"$1"; fi; }

if [[ $verbose == -v ]]; then
    echo "== mutable extern objects in product headers"
    [[ -z $externs ]] || echo "$externs"
    echo "== file-local mutable variables outside the backends"
    [[ -z $locals ]] || echo "$locals"
fi
echo "mutable extern objects in product headers: $(count "$externs")"
echo "file-local mutable variables outside the backends: $(count "$locals")"
