#!/usr/bin/env python3
"""The list check's own test: tiny trees, each with one fault (or none), and what the check says
of each. Run from anywhere: python3 tests/kept_list_check_selftest.py"""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import kept_list_check  # noqa: E402

LIST = "docs/kept-behaviour.md"
HEADER = "| name | what | where | pinned by |\n|---|---|---|---|\n"


def kept_list(kept_rows, fix_rows):
    """A list with `kept_rows` in its first part and `fix_rows` in its second, each under
    gribbleton (line 7 is the first kept row, line 15 the first fix row)."""
    return ("# Behaviour kept on purpose\n\n## gribbleton\n\n" + HEADER + kept_rows +
            "\n# Faults mended and changes made\n\n## gribbleton\n\n" + HEADER + fix_rows)


def fix_row(tests, name="gribbleton-mend"):
    return f"| {name} | mended | `a.cpp` | {tests} |\n"


KEPT_ROW = "| gribbleton-odd | kept | `a.cpp` | `gribbleton.Suite.Kept` |\n"
FIX_ROW = fix_row("`gribbleton.Suite.Mend`")
CODE = ("// KEPT(gribbleton-odd): kept.\nint odd();\n"
        "// FIX(gribbleton-mend): mended.\nint mend();\n")
TESTS = "TEST(Suite, Kept) {}\nTEST(Suite, Mend) {}\n"

# One kept behaviour and one mend, marked, listed and pinned: no problem.
CLEAN = {
    LIST: kept_list(KEPT_ROW, FIX_ROW),
    "gribbleton/src/a.cpp": CODE,
    "gribbleton/tests/t.cpp": TESTS,
    "gribbleton/tests/e2e/test_end.py": "def check_end():\n    pass\n",
    "framework/tests/f.cpp": "TEST(Frame, Work) {}\n",
}


def tree(changes):
    """The clean tree with some files replaced or added."""
    return dict(CLEAN, **changes)


def listing(fix_rows, kept_rows=KEPT_ROW):
    return tree({LIST: kept_list(kept_rows, fix_rows)})


# (what, files, [(the start of a problem: file and line, what it must say)]).
CASES = [
    ("a clean tree", CLEAN, []),
    ("a marker without a row",
     tree({"gribbleton/src/b.cpp": "int x;\n// FIX(gribbleton-new): mended too.\n"}),
     [("gribbleton/src/b.cpp:2:", "FIX(gribbleton-new) is not listed")]),
    ("a row without a marker",
     listing(FIX_ROW + fix_row("`gribbleton.Suite.Mend`", name="gribbleton-gone")),
     [(f"{LIST}:16:", "has no FIX(gribbleton-gone) marker")]),
    ("a row whose test is another section's",
     listing(fix_row("`framework.Frame.Work`")),
     [(f"{LIST}:15:", "framework.Frame.Work is not a test of gribbleton")]),
    ("a game's row naming the harness's own tests",
     listing(fix_row("`tests/e2e/test_end.py::check_end`")),
     [(f"{LIST}:15:", "tests/e2e/test_end.py::check_end is not a test of gribbleton")]),
    ("a game's row naming the check of ./play's scripts",
     tree({LIST: kept_list(KEPT_ROW, fix_row("`tests/play_options_check.py::check_end`")),
           "tests/play_options_check.py": "def check_end():\n    pass\n"}),
     [(f"{LIST}:15:", "tests/play_options_check.py::check_end is not a test of gribbleton")]),
    ("a row whose test does not exist",
     listing(fix_row("`gribbleton.Suite.Missing`")),
     [(f"{LIST}:15:", "no test gribbleton.Suite.Missing")]),
    ("a row whose test is another section's source",
     listing(fix_row("`gribbleton.Frame.Work`")),
     [(f"{LIST}:15:", "no test gribbleton.Frame.Work")]),
    ("a row whose end-to-end function does not exist",
     listing(fix_row("`gribbleton/tests/e2e/test_end.py::nothing`")),
     [(f"{LIST}:15:", "no test gribbleton/tests/e2e/test_end.py::nothing")]),
    ("an end-to-end test of the row's own section",
     listing(fix_row("`gribbleton/tests/e2e/test_end.py::check_end`")), []),
    ("a row that names no test",
     listing(fix_row("none")),
     [(f"{LIST}:15:", "'gribbleton-mend' names no test")]),
    ("a name listed twice in one part",
     listing(FIX_ROW + FIX_ROW),
     [(f"{LIST}:16:", "'gribbleton-mend' is listed twice")]),
    ("one name in both parts, each marked",
     tree({LIST: kept_list(KEPT_ROW, FIX_ROW + fix_row("`gribbleton.Suite.Mend`",
                                                        name="gribbleton-odd")),
           "gribbleton/src/b.cpp": "// FIX(gribbleton-odd): changed after all.\n"}), []),
    ("a FIX marker listed only among the kept behaviours",
     tree({LIST: kept_list(KEPT_ROW + FIX_ROW, "")}),
     [(f"{LIST}:8:", "has no KEPT(gribbleton-mend) marker"),
      ("gribbleton/src/a.cpp:3:", "FIX(gribbleton-mend) is not listed")]),
    ("a marker above its test names the same row",
     tree({"gribbleton/tests/t.cpp": "// FIX(gribbleton-mend): pinned here.\n" + TESTS}), []),
    ("a marker only above a test",
     tree({"gribbleton/src/a.cpp": "// KEPT(gribbleton-odd): kept.\n",
           "gribbleton/tests/t.cpp": "// FIX(gribbleton-mend): pinned here.\n" + TESTS}),
     [(f"{LIST}:15:", "is marked only in tests")]),
    ("a game's name without its prefix",
     tree({LIST: kept_list(KEPT_ROW + "| odd | kept | `a.cpp` | `gribbleton.Suite.Kept` |\n",
                           FIX_ROW),
           "gribbleton/src/b.cpp": "// KEPT(odd): kept.\n"}),
     [(f"{LIST}:8:", "'odd' in section gribbleton lacks the prefix")]),
]


class KeptListCheck(unittest.TestCase):
    def test_each_tree_gives_its_problems_with_file_and_line(self):
        for what, files, expected in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                for path, text in files.items():
                    (root / path).parent.mkdir(parents=True, exist_ok=True)
                    (root / path).write_text(text)
                problems = kept_list_check.check(root, kept_list_check.walked_files(root))
                self.assertEqual(len(expected), len(problems), "\n".join(problems))
                for (start, words), problem in zip(sorted(expected), sorted(problems)):
                    self.assertTrue(problem.startswith(start) and words in problem,
                                    f"{problem!r} is not {start!r} ... {words!r}")


if __name__ == "__main__":
    unittest.main()
