#!/usr/bin/env python3
"""Every flip goes through the display stand-in (platform/display.h).

Fails, listing each place, when C++ code outside platform/ names SDL_Flip: called there, or handed
on as a function, it would show the frame past the display's way to the desktop (its conversion
table for a 16-bit screen) and past the frame benchmark's hook. Run from anywhere:
python3 tests/flip_sites_check.py
"""
import re
import sys

from source_sites import sites, tracked_sources

ALLOWED = ("platform/",)
NAME = re.compile(r"\bSDL_Flip\b")


def flip_sites(files):
    """(path, line number) of every use of SDL_Flip in `files`, {relative path: text}."""
    return [(path, number)
            for path, number, _ in sites(files, NAME, lambda path: path.startswith(ALLOWED))]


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
