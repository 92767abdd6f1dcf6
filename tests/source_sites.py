"""What the source checks share (flip_sites_check, load_sites_check): the repository's C++ files
and the places in their code, not their comments or strings, where a name is used."""
import re
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Comments and string literals, which may name a function without using it.
NOT_CODE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.DOTALL)


def code_of(text):
    """The text with comments and strings blanked, line breaks kept for the line numbers."""
    return NOT_CODE.sub(lambda match: re.sub(r"[^\n]", " ", match.group(0)), text)


def sites(files, name, exempt):
    """(path, line number, the name used) of every use of the pattern `name` in `files`
    ({relative path: text}) whose path `exempt` does not pass."""
    found = []
    for path, text in sorted(files.items()):
        if exempt(path):
            continue
        for number, line in enumerate(code_of(text).splitlines(), 1):
            for match in name.finditer(line):
                found.append((path, number, match.group(0)))
    return found


def tracked_sources():
    """The repository's C++ files (committed or not, but not ignored): {relative path: text}."""
    result = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard",
                             "*.cpp", "*.h"], cwd=ROOT, capture_output=True, text=True, check=True)
    files = {}
    for line in result.stdout.splitlines():
        if (ROOT / line).is_file():
            files[line] = (ROOT / line).read_text(errors="replace")
    return files
