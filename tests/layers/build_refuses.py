#!/usr/bin/env python3
"""Compiles the layer probes as the build would and fails unless the build
refuses every bad include of upward/ and takes every file of allowed/.

usage: build_refuses.py COMPILE_COMMANDS.json PROBES_ROOT

A bad file counts as refused only when its compiler says that the header it
includes is not found: a probe that fails for another reason proves nothing.
"""
import json
import pathlib
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)', re.MULTILINE)


def compile_probe(entry):
    source = pathlib.Path(entry["file"])
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    result = subprocess.run(arguments, cwd=entry["directory"], capture_output=True, text=True)
    return source, result.returncode == 0, result.stdout + result.stderr


def verdict(root: pathlib.Path, source: pathlib.Path, built: bool, output: str):
    relative = source.relative_to(root).as_posix()
    quoted, angled = INCLUDE.search(source.read_text(encoding="utf-8")).groups()
    header = quoted or angled
    if relative.startswith("allowed/"):
        return None if built else f"{relative}: an allowed include of {header} did not build:\n{output}"
    if built:
        return f"{relative}: the build let the include of {header} through"
    not_found = re.search(re.escape(header) + r"'?:? (No such file or directory|file not found)", output)
    return None if not_found else f"{relative}: failed, but not for want of {header}:\n{output}"


def main() -> int:
    commands, root = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]).resolve()
    entries = [e for e in json.loads(commands.read_text()) if pathlib.Path(e["file"]).resolve().is_relative_to(root)]
    if not entries:
        print(f"no probe of {root} in {commands}")
        return 1
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(compile_probe, entries))
    faults = [f for f in (verdict(root, *r) for r in results) if f]
    for fault in faults:
        print(fault)
    bad = [built for source, built, _ in results if "/upward/" in source.as_posix()]
    good = [built for source, built, _ in results if "/upward/" not in source.as_posix()]
    print(f"{bad.count(False)} of {len(bad)} bad includes refused by the build, "
          f"{good.count(True)} of {len(good)} allowed ones built")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
