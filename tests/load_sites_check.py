#!/usr/bin/env python3
"""Every picture and sample a game loads goes through the load gate (platform/load_gate.h,
platform/image_gate.h).

Fails, listing each place, when C++ code outside platform/ names one of SDL's picture or sample
loaders (SDL_LoadBMP, SDL_LoadBMP_RW, any IMG_Load..., Mix_LoadWAV, Mix_LoadWAV_RW, any
Mix_QuickLoad_...): called there, they allocate what a file's header claims before they read its
data, past the gate's bounds. Nor may it name Mix_FreeChunk: the gate counts a sample out of the
game's total only through free_gated_sample.

Exempt are tools/ (the data tool and its tests check that what it builds loads with SDL's own
loaders) and test code (tests/ and every */tests/), which checks the built data and the gate itself
against those loaders and makes chunks of its own to play. Not exempt: fuzz/, whose targets drive
the games' sample banks through millions of inputs (a sample freed past the gate would stay in the
gate's total until every load was refused), and bench/. Run from anywhere:
python3 tests/load_sites_check.py
"""
import re
import sys

from source_sites import sites, tracked_sources

NAME = re.compile(r"\b(?:SDL_LoadBMP(?:_RW)?|IMG_Load\w*|Mix_LoadWAV(?:_RW)?|Mix_QuickLoad_\w+|"
                  r"Mix_FreeChunk)\b")


def exempt(path):
    return (path.startswith(("platform/", "tools/", "tests/")) or "/tests/" in path)


def load_sites(files):
    """(path, line number, name) of every use of a loader or Mix_FreeChunk outside the exempt
    folders of `files`, {relative path: text}."""
    return sites(files, NAME, exempt)


def self_test():
    """The check finds calls of each name, a loader handed on and a longer IMG_Load name, and
    passes comments, strings, the gate's own platform/, tools/ and test code by; a name that only
    starts like one is not one."""
    files = {
        "game/src/a.cpp": ("SDL_Surface* s = SDL_LoadBMP(path);\n// IMG_Load(path) in a comment\n"
                           "auto* p = IMG_Load_RW(rw, 1);\n"),
        "framework/b.cpp": ('const char* t = "Mix_LoadWAV";\nMix_Chunk* c = Mix_LoadWAV_RW(f, 1);\n'
                            "/* SDL_LoadBMP_RW\n */ Mix_FreeChunk(c);\n"),
        "fuzz/c.cpp": "auto load = Mix_QuickLoad_RAW;\nSDL_Surface* s = IMG_LoadPNG_RW(rw);\n",
        "game/src/d.cpp": "int SDL_LoadBMPCount = 0;\nload_gated_bmp(path);\nMix_FreeChunkLater(c);\n",
        "platform/load_gate.cpp": "return SDL_LoadBMP_RW(copy, 1);\nMix_FreeChunk(sample);\n",
        "tools/assetc/tests/t.cpp": "SDL_LoadBMP(path);\n",
        "tests/support/wav.cpp": "Mix_LoadWAV(path);\n",
        "game/tests/e.cpp": "Mix_FreeChunk(Mix_QuickLoad_RAW(silence, 4));\n",
    }
    return load_sites(files) == [
        ("framework/b.cpp", 2, "Mix_LoadWAV_RW"), ("framework/b.cpp", 4, "Mix_FreeChunk"),
        ("fuzz/c.cpp", 1, "Mix_QuickLoad_RAW"), ("fuzz/c.cpp", 2, "IMG_LoadPNG_RW"),
        ("game/src/a.cpp", 1, "SDL_LoadBMP"), ("game/src/a.cpp", 3, "IMG_Load_RW")]


def main():
    if not self_test():
        print("load_sites_check: the check itself finds the wrong places", file=sys.stderr)
        return 1
    found = load_sites(tracked_sources())
    for path, number, name in found:
        way = ("free it with free_gated_sample" if name == "Mix_FreeChunk" else
               "load through load_gated_bmp, load_gated_image or load_gated_sample")
        print(f"{path}:{number}: {name} outside platform/; {way} (platform/load_gate.h)",
              file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
