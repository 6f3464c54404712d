#!/usr/bin/env python3
"""Fails when a source file includes a header it may not use.

The editor's layers, lowest first; each may include only its own folder and
the folders below it. The machine's backends are reached only by the program
that installs one (app/main.cpp, app/web_main.cpp) and by tests and tools; a
backend never includes another backend. Nothing in the product includes the
programs (cli/), the tools, the benchmarks or the tests. Both spellings of an
include count: "folder/file.h" and <folder/file.h> reach the same header.

With --each-file-faulty ROOT the check is turned round, for its own fixture
tree: it fails unless every file there is refused.
"""
import pathlib
import re
import sys

LAYERS = ["platform", "sheet", "map", "mapfile", "ui", "edit", "check", "app"]
OUTSIDE_PRODUCT = ["cli", "tools", "bench", "tests"]
BACKENDS = ("platform/sdl/", "platform/headless/", "platform/web/")
BACKEND_USERS = {"app/main.cpp", "app/web_main.cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.MULTILINE)


def backend_of(path: str):
    return next((backend for backend in BACKENDS if path.startswith(backend)), None)


def includes(path: pathlib.Path):
    for quoted, angled in INCLUDE.findall(path.read_text(encoding="utf-8")):
        target = quoted or angled
        # <map>, <SDL.h>, <gtest/gtest.h>: not ours.
        if angled and ("/" not in target or target.split("/", 1)[0] not in LAYERS + OUTSIDE_PRODUCT):
            continue
        yield target


def faults_of(source: str, layer: str, targets):
    rank = LAYERS.index(layer)
    allowed = set(LAYERS[: rank + 1])
    own_backend = backend_of(source)
    for target in targets:
        folder = target.split("/", 1)[0]
        target_backend = backend_of(target)
        if folder in OUTSIDE_PRODUCT:
            yield f"{source}: includes {target}, which is not part of the editor"
        elif folder not in allowed:
            yield f"{source}: includes {target}, but {layer} may use only {', '.join(LAYERS[: rank + 1])}"
        elif target_backend and own_backend and target_backend != own_backend:
            yield f"{source}: the backend {own_backend} includes another backend's header {target}"
        elif target_backend and not own_backend and source not in BACKEND_USERS:
            yield f"{source}: includes the backend header {target}"


def faults_by_file(root: pathlib.Path):
    for layer in LAYERS:
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            source = path.relative_to(root).as_posix()
            yield source, list(faults_of(source, layer, includes(path)))


def main() -> int:
    args = sys.argv[1:]
    each_file_faulty = bool(args) and args[0] == "--each-file-faulty"
    if each_file_faulty:
        args = args[1:]
    root = pathlib.Path(args[0] if args else ".").resolve()
    files = list(faults_by_file(root))
    found = [line for _, lines in files for line in lines]
    for line in found:
        print(line)
    if each_file_faulty:
        passed = [source for source, lines in files if not lines]
        for source in passed:
            print(f"{source}: should have been refused, but was let through")
        return 1 if passed or not files else 0
    print(f"{len(found)} include(s) against the layer order {' < '.join(LAYERS)}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
