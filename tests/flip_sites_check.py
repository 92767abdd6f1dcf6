#!/usr/bin/env python3
"""Every flip goes through the display stand-in (platform/display.h).

Fails, listing each place, when C++ code outside platform/ names SDL_Flip: called there, or handed
on as a function, it would show the frame past the display's way to the desktop (its conversion
table for a 16-bit screen) and past the frame benchmark's hook. Run from anywhere:
python3 tests/flip_sites_check.py
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ALLOWED = ("platform/",)
NAME = re.compile(r"\bSDL_Flip\b")
# Comments and string literals, which may name the function without using it.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.DOTALL)


def code_of(text):
    """The text with comments and strings blanked, line breaks kept for the line numbers."""
    return NOT_CODE.sub(lambda match: re.sub(r"[^\n]", " ", match.group(0)), text)


def flip_sites(files):
    """(path, line number) of every use of SDL_Flip in `files`, {relative path: text}."""
    sites = []
    for path, text in sorted(files.items()):
        if path.startswith(ALLOWED):
            continue
        for number, line in enumerate(code_of(text).splitlines(), 1):
            if NAME.search(line):
                sites.append((path, number))
    return sites


def tracked_sources():
    result = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard",
                             "*.cpp", "*.h"], cwd=ROOT, capture_output=True, text=True, check=True)
    files = {}
    for line in result.stdout.splitlines():
        if (ROOT / line).is_file():
            files[line] = (ROOT / line).read_text(errors="replace")
    return files


def self_test():
    """The check finds a call and a function handed on, and passes comments, strings and
    platform/ by."""
    files = {
        "game/a.cpp": "int f() {\n    // SDL_Flip(screen) in a comment\n    return SDL_Flip(s);\n}\n",
        "game/b.cpp": 'Hooks hooks{wait, SDL_Flip, menu};\n/* SDL_Flip\n */ const char* t = "SDL_Flip";\n',
        "platform/display.cpp": "return SDL_Flip(screen);\n",
        "game/c.cpp": "display_show(screen);  // not SDL_Flip\nint SDL_FlipCount = 0;\n",
    }
    return flip_sites(files) == [("game/a.cpp", 3), ("game/b.cpp", 1)]


def main():
    if not self_test():
        print("flip_sites_check: the check itself finds the wrong places", file=sys.stderr)
        return 1
    sites = flip_sites(tracked_sources())
    for path, number in sites:
        print(f"{path}:{number}: SDL_Flip outside platform/; flip through display_show, "
              f"display_show_still or display_flip (platform/display.h)", file=sys.stderr)
    return 1 if sites else 0


if __name__ == "__main__":
    sys.exit(main())
