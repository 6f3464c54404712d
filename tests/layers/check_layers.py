#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The editor's layers, lowest first; each may include only its own folder and
the folders below it. The machine's backends are reached only by the program
that installs one (app/main.cpp, app/web_main.cpp) and by tests and tools.
"""
import pathlib
import re
import sys

LAYERS = ["platform", "sheet", "map", "mapfile", "ui", "edit", "check", "app"]
BACKENDS = ("platform/sdl/", "platform/headless/", "platform/web/")
BACKEND_USERS = {"app/main.cpp", "app/web_main.cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def faults(root: pathlib.Path):
    for rank, layer in enumerate(LAYERS):
        allowed = set(LAYERS[: rank + 1])
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            source = path.relative_to(root).as_posix()
            in_backend = source.startswith(BACKENDS)
            for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
                folder = target.split("/", 1)[0]
                if folder not in allowed:
                    yield f"{source}: includes {target}, but {layer} may use only {', '.join(LAYERS[: rank + 1])}"
                elif target.startswith(BACKENDS) and not in_backend and source not in BACKEND_USERS:
                    yield f"{source}: includes the backend header {target}"


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(faults(root))
    for line in found:
        print(line)
    print(f"{len(found)} include(s) against the layer order {' < '.join(LAYERS)}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
