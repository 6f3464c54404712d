#!/usr/bin/env python3
"""Fails when a source file includes a header it may not use.

The editor's layers, lowest first; each may include only its own folder and
the folders below it. The machine's backends live in backends/<name>: a
backend builds on the platform alone and never includes another backend,
and no layer includes a backend; a backend's own main() (backends/<name>/main.cpp)
starts the editor on it and may include every layer. Nothing in the product
(layers and backends) includes the programs, the tools, the benchmarks or the
tests, nor reaches a header by a relative path. Both spellings of an include
count: "folder/file.h" and <folder/file.h> reach the same header.

The build refuses the same includes on its own (each library publishes only
its folder); a relative path is the one thing only this check sees.

With --each-file-faulty ROOT the check is turned round, for its own fixture
tree: it fails unless every file there is refused.
"""
import pathlib
import re
import sys

LAYERS = ["platform", "sheet", "map", "mapfile", "ui", "edit", "check", "app"]
BACKENDS = "backends"
OUTSIDE_PRODUCT = ["programs", "tools", "bench", "tests"]
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.MULTILINE)


def backend_of(path: str):
    """backends/<name>/ for a path in a backend's folder, else None."""
    parts = path.split("/")
    return "/".join(parts[:2]) + "/" if len(parts) > 2 and parts[0] == BACKENDS else None


def includes(path: pathlib.Path):
    for quoted, angled in INCLUDE.findall(path.read_text(encoding="utf-8")):
        target = quoted or angled
        # <map>, <SDL.h>, <gtest/gtest.h>: not ours.
        if angled and ("/" not in target or target.split("/", 1)[0] not in LAYERS + [BACKENDS] + OUTSIDE_PRODUCT):
            continue
        yield target


def allowed_folders(source: str):
    """The layers a source may include, and the name of what it belongs to."""
    own_backend = backend_of(source)
    if own_backend:
        if source == own_backend + "main.cpp":
            return LAYERS, f"the program {source}"
        return LAYERS[:1], f"the backend {own_backend}"
    layer = source.split("/", 1)[0]
    return LAYERS[: LAYERS.index(layer) + 1], layer


def faults_of(source: str, targets):
    allowed, owner = allowed_folders(source)
    own_backend = backend_of(source)
    for target in targets:
        folder = target.split("/", 1)[0]
        target_backend = backend_of(target)
        if folder in (".", "..") or "/../" in target:
            yield f"{source}: includes {target} by a relative path; name its folder"
        elif folder in OUTSIDE_PRODUCT:
            yield f"{source}: includes {target}, which is not part of the editor"
        elif target_backend and own_backend and target_backend != own_backend:
            yield f"{source}: the backend {own_backend} includes another backend's header {target}"
        elif target_backend and not own_backend:
            yield f"{source}: includes the backend header {target}"
        elif not target_backend and folder not in allowed:
            yield f"{source}: includes {target}, but {owner} may use only {', '.join(allowed)}"


def faults_by_file(root: pathlib.Path):
    for folder in LAYERS + [BACKENDS]:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            source = path.relative_to(root).as_posix()
            if folder == BACKENDS and not backend_of(source):
                continue
            yield source, list(faults_of(source, includes(path)))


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
    print(f"{len(found)} include(s) against the layer order {' < '.join(LAYERS)} and the backends' folders")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
