#!/usr/bin/env python3
"""Keeps docs/kept-behaviour.md and the markers in the code in step.

Fails, listing every problem, when a marker is not listed, a listed name is marked nowhere, a name
is listed twice, or an entry's test does not exist. Run from anywhere: python3 tests/kept_list_check.py
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LIST = ROOT / "docs" / "kept-behaviour.md"
MARKER = re.compile(r"KEPT\(([a-z0-9][a-z0-9-]*)\)")
# A mended fault's marker: a listed name may be marked by it too.
FIX_MARKER = re.compile(r"FIX\(([a-z0-9][a-z0-9-]*)\)")
CODE_SUFFIXES = {".cpp", ".h", ".py", ".cmake", ".txt", ".sh"}
SKIP = {LIST, Path(__file__).resolve(), ROOT / "CONTRIBUTING.md"}


def tracked_files():
    result = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"],
                            cwd=ROOT, capture_output=True, text=True, check=True)
    return [ROOT / line for line in result.stdout.splitlines() if line]


def listed_entries(problems):
    """(name, section, tests) for every row of the list's tables."""
    entries, section = [], None
    for number, line in enumerate(LIST.read_text().splitlines(), 1):
        if line.startswith("## "):
            section = line[3:].strip()
            continue
        if not line.startswith("|") or set(line) <= set("|- ") or line.startswith("| name "):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) != 4:
            problems.append(f"{LIST.name}:{number}: a row needs 4 cells, has {len(cells)}")
            continue
        tests = re.findall(r"`([^`]+)`", cells[3])
        if not tests:
            problems.append(f"{LIST.name}:{number}: '{cells[0]}' names no test that pins it")
        entries.append((cells[0], section, tests, number))
    return entries


def test_exists(test, sources):
    if "::" in test:
        path, function = test.split("::", 1)
        file = ROOT / path
        return file.is_file() and re.search(rf"^\s*def {re.escape(function)}\(", file.read_text(),
                                            re.MULTILINE) is not None
    parts = test.split(".")
    if len(parts) != 3:
        return False
    _, suite, name = parts
    pattern = re.compile(rf"\bTEST(?:_F|_P)?\(\s*{re.escape(suite)}\s*,\s*{re.escape(name)}\s*\)")
    return any(pattern.search(text) for text in sources)


def main():
    problems = []
    files = [f for f in tracked_files() if f.is_file() and f not in SKIP]
    marked = {}
    fix_marked = set()
    for file in files:
        if file.suffix not in CODE_SUFFIXES:
            continue
        for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            for name in MARKER.findall(line):
                marked.setdefault(name, []).append(f"{file.relative_to(ROOT)}:{number}")
            fix_marked.update(FIX_MARKER.findall(line))

    entries = listed_entries(problems)
    seen = set()
    sources = [f.read_text(errors="replace") for f in files if f.suffix == ".cpp"]
    for name, section, tests, number in entries:
        if name in seen:
            problems.append(f"{LIST.name}:{number}: '{name}' is listed twice")
        seen.add(name)
        if name not in marked and name not in fix_marked:
            problems.append(f"{LIST.name}:{number}: '{name}' ({section}) is marked nowhere "
                            f"in the code")
        for test in tests:
            if not test_exists(test, sources):
                problems.append(f"{LIST.name}:{number}: '{name}': no test {test}")
    for name, places in sorted(marked.items()):
        if name not in seen:
            problems.append(f"KEPT({name}) at {', '.join(places)} is not listed in {LIST.name}")

    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
