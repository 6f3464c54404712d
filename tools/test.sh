#!/usr/bin/env bash
# Builds and runs every test of TESSEL, installing what is missing:
#   0. the shell scripts, through shellcheck, and the C++ layout, through
#      clang-format (.clang-format),
#   1. the unit and scenario tests (headless machine),
#   2. the same under AddressSanitizer and UndefinedBehaviorSanitizer,
#   3. the libFuzzer targets for a bounded time,
#   4. the Debian package: built, checked and run from a throw-away root,
#   5. the real-window tests under Xvfb, driven by xdotool,
#   6. the web page (emscripten) in headless chromium.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
"$root/tools/install-deps.sh" --tests

step() { printf '\n==== %s\n' "$*"; }

step "Scripts (shellcheck)"
(cd "$root" && git ls-files -z '*.sh' | xargs -0 shellcheck -S warning -x)

step "Layout (clang-format)"
# A file laid out otherwise fails with the lines clang-format would change;
# `git ls-files '*.cpp' '*.h' | xargs clang-format -i` lays them out.
(cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)

step "Build and unit tests"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DTESSEL_TESTS=ON -DTESSEL_BENCH=ON -DTESSEL_E2E=ON -DTESSEL_WERROR=ON >/dev/null
cmake --build "$root/build" -j"$jobs"
ctest --no-tests=error --test-dir "$root/build" -LE e2e --output-on-failure -j"$jobs"

step "Sanitizers (address, undefined)"
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DTESSEL_SANITIZE=ON -DTESSEL_TESTS=ON -DTESSEL_BENCH=OFF -DTESSEL_WERROR=ON >/dev/null
cmake --build "$root/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --no-tests=error --test-dir "$root/build-sanitize" -LE e2e --output-on-failure -j"$jobs"

step "Fuzzing (20 s a target)"
cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSEL_FUZZ=ON -DTESSEL_BENCH=OFF -DTESSEL_WERROR=ON >/dev/null
cmake --build "$root/build-fuzz" -j"$jobs" --target fuzzers
ctest --no-tests=error --test-dir "$root/build-fuzz" -L fuzz --output-on-failure -j"$jobs"

step "Debian package"
rm -f "$root"/build/tessel_*.deb
cmake --build "$root/build" --target package >/dev/null
"$root/tools/check-package.sh" "$root/build"

step "Real-window tests (Xvfb)"
ctest --no-tests=error --test-dir "$root/build" -L e2e --output-on-failure -j"$jobs"

step "Web page (emscripten, headless chromium)"
TESSEL_WERROR=ON "$root/tools/web.sh" --build
"$root/tests/web/browser_test.sh" "$root/build" "$root/build-web"

echo
echo "All tests passed."
