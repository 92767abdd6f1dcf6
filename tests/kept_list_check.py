#!/usr/bin/env python3
"""Keeps docs/kept-behaviour.md and the markers in the code in step.

The list has two parts, each with one table per section (framework, platform and the five games):
the behaviours kept on purpose, marked `KEPT(name)` in the code, and after the heading
"# Faults mended and changes made" the faults mended and changes made, marked `FIX(name)`.
Fails, listing every problem with its file and line, when a marker is not listed in its part, a
listed name is marked nowhere in the code, a name is listed twice in a part, a row names no test,
a test that does not exist or a test of another section, or a name lacks its section's prefix.
A marker in a test (a comment above the test that pins it) names the same row as the code's.
Run from anywhere: python3 tests/kept_list_check.py
"""
import os
import re
import subprocess
import sys
from pathlib import Path

LIST = Path("docs") / "kept-behaviour.md"
FIX_HEADING = "# Faults mended and changes made"
# The part of the list that holds each kind of marker's rows.
PART_OF_KIND = {"KEPT": 1, "FIX": 2}
PART_TITLE = {1: "'# Behaviour kept on purpose'", 2: f"'{FIX_HEADING}'"}
MARKER = re.compile(r"\b(KEPT|FIX)\(([a-z0-9][a-z0-9-]*)\)")
CODE_SUFFIXES = {".cpp", ".h", ".py", ".cmake", ".txt", ".sh"}
# Files that speak of the markers without marking anything.
NOT_MARKING = {LIST, Path("CONTRIBUTING.md"), Path("tests") / "kept_list_check.py",
               Path("tests") / "kept_list_check_selftest.py"}
GAMES = ("gribbleton", "corvanta", "pondtrail", "quindo", "zorikblast")
SECTIONS = ("framework", "platform") + GAMES
# The end-to-end harness's own tests and the check of ./play's scripts, which framework and
# platform rows may name.
HARNESS_TESTS = ("tests/e2e/", "tests/play_options_check.py")


def git_files(root):
    """Every file git tracks or would track under `root`, relative to it."""
    result = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"],
                            cwd=root, capture_output=True, text=True, check=True)
    return [Path(line) for line in result.stdout.splitlines() if line]


def walked_files(root):
    """Every file under `root`, relative to it (for a tree that is no git work tree)."""
    return [Path(folder, name).relative_to(root)
            for folder, _, names in os.walk(root) for name in names]


def is_test_file(path):
    return "tests" in path.parts


class Row:
    def __init__(self, part, section, name, tests, line):
        self.part, self.section, self.name, self.tests, self.line = (part, section, name, tests,
                                                                     line)


def list_rows(text, problems):
    """Every row of the list's tables, with its part, section and line."""
    rows, part, section = [], 1, None
    for number, line in enumerate(text.splitlines(), 1):
        where = f"{LIST}:{number}"
        if line.startswith("# "):
            if line.strip() == FIX_HEADING:
                part, section = 2, None
            continue
        if line.startswith("## "):
            section = line[3:].strip()
            if section not in SECTIONS:
                problems.append(f"{where}: unknown section '{section}'")
            continue
        if not line.startswith("|") or set(line) <= set("|- ") or line.startswith("| name "):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) != 4:
            problems.append(f"{where}: a row needs 4 cells, has {len(cells)}")
            continue
        if section is None:
            problems.append(f"{where}: '{cells[0]}' stands in no section")
            continue
        tests = re.findall(r"`([^`]+)`", cells[3])
        if not tests:
            problems.append(f"{where}: '{cells[0]}' names no test that pins it")
        rows.append(Row(part, section, cells[0], tests, number))
    return rows


def name_problem(row):
    """Why a row's name does not suit its section, or None."""
    if row.section in GAMES:
        if not row.name.startswith(row.section + "-"):
            return f"'{row.name}' in section {row.section} lacks the prefix '{row.section}-'"
    elif any(row.name.startswith(game + "-") for game in GAMES):
        return f"'{row.name}' in section {row.section} carries a game's prefix"
    return None


class Tests:
    """Looks tests up: `section.Suite.Test` (CTest's name; a middle part such as platform's
    "compat." may stand between) among the section's C++ sources, and `path.py::function`."""

    def __init__(self, root, files):
        self.root = root
        self.sources = {}
        for path in files:
            if path.suffix == ".cpp" and path.parts[0] in SECTIONS:
                text = (root / path).read_text(errors="replace")
                self.sources.setdefault(path.parts[0], []).append(text)

    def prefix_problem(self, test, section):
        if "::" in test:
            path = test.split("::", 1)[0]
            allowed = [section + "/"] + (list(HARNESS_TESTS) if section not in GAMES else [])
            if not any(path.startswith(prefix) for prefix in allowed):
                return f"{test} is not a test of {section} (a path under {' or '.join(allowed)})"
        elif test.split(".", 1)[0] != section:
            return f"{test} is not a test of {section} (a CTest name starting '{section}.')"
        return None

    def exists(self, test):
        if "::" in test:
            path, function = test.split("::", 1)
            file = self.root / path
            return file.is_file() and re.search(
                rf"^\s*def {re.escape(function)}\(", file.read_text(errors="replace"),
                re.MULTILINE) is not None
        parts = test.split(".")
        if len(parts) < 3:
            return False
        suite, name = parts[-2], parts[-1]
        pattern = re.compile(
            rf"\bTEST(?:_F|_P)?\(\s*{re.escape(suite)}\s*,\s*{re.escape(name)}\s*\)")
        return any(pattern.search(text) for text in self.sources.get(parts[0], []))


def markers(root, files):
    """{(kind, name): [(path, line, in a test)]} for every marker in the code and the tests."""
    found = {}
    for path in files:
        if path.suffix not in CODE_SUFFIXES or path in NOT_MARKING:
            continue
        text = (root / path).read_text(errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            for kind, name in MARKER.findall(line):
                found.setdefault((kind, name), []).append((path, number, is_test_file(path)))
    return found


def check(root, files):
    """The problems of the tree at `root` whose files (relative paths) are `files`."""
    root = Path(root)
    problems = []
    files = [path for path in files if (root / path).is_file()]
    if not (root / LIST).is_file():
        return [f"{LIST}: missing"]
    rows = list_rows((root / LIST).read_text(), problems)
    tests = Tests(root, files)
    marked = markers(root, files)

    listed = {}
    for row in rows:
        where = f"{LIST}:{row.line}"
        kind = "KEPT" if row.part == 1 else "FIX"
        key = (kind, row.name)
        if key in listed:
            problems.append(f"{where}: '{row.name}' is listed twice in {PART_TITLE[row.part]} "
                            f"(first at line {listed[key].line})")
            continue
        listed[key] = row
        problem = name_problem(row)
        if problem:
            problems.append(f"{where}: {problem}")
        places = marked.get(key, [])
        if not places:
            problems.append(f"{where}: '{row.name}' ({row.section}) has no {kind}({row.name}) "
                            f"marker anywhere in the code")
        elif all(in_test for _, _, in_test in places):
            problems.append(f"{where}: '{row.name}' is marked only in tests, at "
                            f"{', '.join(f'{p}:{n}' for p, n, _ in places)}; mark the code")
        for test in row.tests:
            problem = tests.prefix_problem(test, row.section)
            if problem:
                problems.append(f"{where}: '{row.name}': {problem}")
            elif not tests.exists(test):
                problems.append(f"{where}: '{row.name}': no test {test}")

    for (kind, name), places in sorted(marked.items()):
        if (kind, name) in listed:
            continue
        path, number, _ = places[0]
        others = "".join(f", also at {p}:{n}" for p, n, _ in places[1:])
        problems.append(f"{path}:{number}: {kind}({name}) is not listed in {LIST} under "
                        f"{PART_TITLE[PART_OF_KIND[kind]]}{others}")
    return problems


def main():
    root = Path(__file__).resolve().parent.parent
    try:
        files = git_files(root)
    except (OSError, subprocess.CalledProcessError):
        files = walked_files(root)
    problems = check(root, files)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
