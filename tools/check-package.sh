#!/usr/bin/env bash
# tools/check-package.sh BUILD: proves the Debian package that
# `cmake --build BUILD --target package` made. Its metadata must pass
# lintian (no errors; only the warnings listed below), desktop-file-validate,
# appstreamcli and update-mime-database; every manual page must render
# without a warning; and the programs, unpacked into a throw-away root with
# dpkg -x, must run from there and find their picture sheet on their own.
set -euo pipefail
build=$(cd "${1:?usage: check-package.sh BUILD}" && pwd)

# Warnings lintian may give, each with the reason it stays.
#   initial-upload-closes-no-bugs: the package is not uploaded to Debian, so
#     there is no "intent to package" bug for its first changelog entry to close.
allowed_warnings=(initial-upload-closes-no-bugs)

fail() { echo "check-package: $*" >&2; exit 1; }

shopt -s nullglob
debs=("$build"/tessel_*.deb)
[[ ${#debs[@]} -eq 1 ]] || fail "expected one tessel_VERSION_ARCH.deb in $build, found ${#debs[@]}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[[ $(basename "$deb") == "tessel_${version}_${arch}.deb" ]] || fail "$(basename "$deb") is not named tessel_${version}_${arch}.deb"
read -r -a programs <"$build/packaging/programs.txt"
echo "package: $(basename "$deb"), programs: ${programs[*]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The dependencies come from dpkg-shlibdeps.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libsdl2-* ]] || fail "Depends ($depends) lacks the SDL2 library"
if [[ " ${programs[*]} " == *" tessel-render "* ]]; then
  [[ $depends == *libpng* ]] || fail "Depends ($depends) lacks the PNG library"
fi

# lintian: no errors, and no warning that is not listed above.
lintian --display-info --pedantic "$deb" >"$work/lintian.txt" 2>&1 || true
grep -v 'running with root privileges' "$work/lintian.txt" || true
grep -q '^E: ' "$work/lintian.txt" && fail "lintian reports errors"
while read -r tag; do
  [[ " ${allowed_warnings[*]} " == *" $tag "* ]] || fail "lintian warning $tag is not among the known ones"
done < <(sed -n 's/^W: [^:]*: \([^ ]*\).*/\1/p' "$work/lintian.txt")

root="$work/root"
dpkg-deb -x "$deb" "$root"
for program in "${programs[@]}"; do
  [[ -x "$root/usr/bin/$program" ]] || fail "/usr/bin/$program is not in the package"
  [[ -f "$root/usr/share/man/man1/$program.1.gz" ]] || fail "$program has no manual page"
done
[[ -f "$root/usr/share/tessel/default.pcx" ]] || fail "the picture sheet is not in /usr/share/tessel"
levels=("$root"/usr/share/tessel/levels/*.MAP)
[[ ${#levels[@]} -ge 1 ]] || fail "no example levels in /usr/share/tessel/levels"

# The menu entry, the AppStream metadata and the map file type.
desktop="$root/usr/share/applications/tessel.desktop"
desktop-file-validate "$desktop" >"$work/desktop.txt" 2>&1 || { cat "$work/desktop.txt"; fail "desktop-file-validate refuses tessel.desktop"; }
# A hint stays: the entry is in two main categories (Game and Development) on purpose.
grep -E 'error|warning' "$work/desktop.txt" && fail "desktop-file-validate warns about tessel.desktop"
grep -qx 'Exec=tessel %f' "$desktop" || fail "tessel.desktop does not pass the opened file to the editor"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

mkdir -p "$work/mime/packages"
cp "$root"/usr/share/mime/packages/*.xml "$work/mime/packages/"
update-mime-database "$work/mime" >"$work/mime.txt" 2>&1 || { cat "$work/mime.txt"; fail "update-mime-database refuses the map file type"; }
mime_type=$(sed -n 's/^MimeType=\([^;]*\);.*/\1/p' "$desktop")
for glob in '*.map' '*.MAP'; do
  grep -qF ":$mime_type:$glob" "$work/mime/globs2" || fail "no $glob glob for $mime_type"
done

# The manual pages render without a warning.
for page in "$root"/usr/share/man/man1/*.1.gz; do
  MANWIDTH=80 man -l --warnings -E UTF-8 "$page" 2>"$work/man.txt" >/dev/null
  [[ -s "$work/man.txt" ]] && { cat "$work/man.txt"; fail "$(basename "$page") renders with warnings"; }
done

# The unpacked programs, started from an empty folder: the sheet can only be
# the unpacked one, found through ../share/tessel beside the executable (the
# system's own data folder would be the last place looked in).
[[ -e /usr/share/tessel/default.pcx ]] && echo "note: /usr/share/tessel/default.pcx exists on this machine too"
empty="$work/empty"
mkdir "$empty"
cd "$empty"
bin="$root/usr/bin"
# The editor's command line: --version where this build of it has one.
if grep -qaF -- '--version' "$bin/tessel"; then
  "$bin/tessel" --version | grep -qF "${version%-*}" || fail "tessel --version does not say ${version%-*}"
fi
# The editor itself on SDL's dummy display: it finds the sheet and keeps
# running (until the time-out) instead of ending with "file not found".
status=0
env -u DISPLAY SDL_VIDEODRIVER=dummy timeout -k 5 3 "$bin/tessel" </dev/null >"$work/editor.txt" 2>&1 || status=$?
[[ $status -eq 124 ]] || { cat "$work/editor.txt"; fail "the unpacked editor ended with status $status"; }
if [[ -x "$bin/tessel-render" ]]; then
  "$bin/tessel-render" --version | grep -qF "${version%-*}" || fail "tessel-render --version does not say ${version%-*}"
  env -u DISPLAY "$bin/tessel-render" "${levels[0]}" "$work/level.png"
  [[ $(head -c 8 "$work/level.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "tessel-render wrote no PNG"
fi
if [[ -x "$bin/tessel-check" ]]; then
  "$bin/tessel-check" --version | grep -qF "${version%-*}" || fail "tessel-check --version does not say ${version%-*}"
  "$bin/tessel-check" "${levels[@]}"
fi
[[ -z $(ls -A "$empty") ]] || fail "the programs left files in the folder they ran in: $(ls -A "$empty")"

echo "package checked: $(basename "$deb") (${#levels[@]} example levels)"
