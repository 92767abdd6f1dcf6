#!/usr/bin/env python3
"""Compares the frame benchmarks' lines with the committed baseline, or rewrites the baseline.

    baseline.py check BASELINE RESULTS [GAME...]
    baseline.py update BASELINE RESULTS [GAME...]

RESULTS holds the lines the bench programs printed. With GAMEs, only their scenarios are
compared or rewritten; the others stay as they are. A scenario fails when it costs more than
10% above its baseline, when its final screen's CRC differs, when it has no baseline, or when a
scenario of the baseline was not measured.
"""
import re
import sys

TOLERANCE = 0.10
LINE = re.compile(r"^(\S+)\s+(\S+)\s+([\d,]+) instr/frame\b.*\bcrc ([0-9a-f]{8})\b")
HEADER = """\
# The frame benchmarks' baseline: GAME SCENARIO INSTRUCTIONS-PER-FRAME CRC-OF-THE-FINAL-SCREEN.
# ./run-benchmarks fails when a scenario costs over 10% more than here or its screen's CRC
# differs; ./run-benchmarks --update rewrites it (commit it with the change that moved it).
"""


def parse_results(text):
    """{(game, scenario): (instructions per frame, crc)} from the bench programs' lines."""
    results = {}
    for line in text.splitlines():
        match = LINE.match(line)
        if match:
            game, scenario, count, crc = match.groups()
            results[(game, scenario)] = (int(count.replace(",", "")), crc)
    return results


def parse_baseline(text):
    baseline = {}
    for number, line in enumerate(text.splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        if len(words) != 4 or not words[2].isdigit() or not re.fullmatch(r"[0-9a-f]{8}", words[3]):
            raise ValueError(f"baseline line {number}: expected GAME SCENARIO COUNT CRC")
        baseline[(words[0], words[1])] = (int(words[2]), words[3])
    return baseline


def compare(baseline, results, games):
    """(scenarios, failures, notes): the scenarios compared, and (scenario, message) pairs."""
    failures, notes = [], []
    wanted = lambda key: not games or key[0] in games
    scenarios = sorted(k for k in set(baseline) | set(results) if wanted(k))
    for key in scenarios:
        name = f"{key[0]} {key[1]}"
        if key not in results:
            failures.append((key, f"{name}: in the baseline but not measured"))
            continue
        if key not in baseline:
            failures.append((key, f"{name}: no baseline (./run-benchmarks --update adds it)"))
            continue
        count, crc = results[key]
        base_count, base_crc = baseline[key]
        change = (count - base_count) / base_count if base_count else 0.0
        if count > base_count * (1 + TOLERANCE):
            failures.append((key, f"{name}: {count:,} instructions per frame, {change:+.1%} on "
                                  f"its baseline of {base_count:,}"))
        elif count < base_count * (1 - TOLERANCE):
            notes.append(f"{name}: {count:,} instructions per frame, {change:+.1%} on its "
                         f"baseline; ./run-benchmarks --update keeps the gain")
        if crc != base_crc:
            failures.append((key, f"{name}: the final screen changed (crc {base_crc} -> {crc}); "
                                  f"if that is meant, ./run-benchmarks --update"))
    return scenarios, failures, notes


def updated(baseline, results, games):
    """The baseline's text with the measured scenarios of `games` (all when empty) rewritten."""
    kept = {k: v for k, v in baseline.items() if games and k[0] not in games}
    kept.update(results)
    lines = [f"{g} {s} {count} {crc}" for (g, s), (count, crc) in sorted(kept.items())]
    return HEADER + "\n".join(lines) + "\n"


def main(argv):
    if len(argv) < 4 or argv[1] not in ("check", "update"):
        print(__doc__, file=sys.stderr)
        return 2
    action, baseline_path, results_path, games = argv[1], argv[2], argv[3], set(argv[4:])
    try:
        with open(baseline_path) as file:
            baseline = parse_baseline(file.read())
    except FileNotFoundError:
        baseline = {}
    except ValueError as error:
        print(f"{baseline_path}: {error}", file=sys.stderr)
        return 1
    with open(results_path) as file:
        results = parse_results(file.read())
    if action == "update":
        with open(baseline_path, "w") as file:
            file.write(updated(baseline, results, games))
        print(f"{baseline_path}: {len(results)} scenarios written")
        return 0
    scenarios, failures, notes = compare(baseline, results, games)
    for note in notes:
        print(f"note: {note}")
    for _, message in failures:
        print(f"FAILED: {message}")
    failed = len({key for key, _ in failures})
    print(f"benchmarks: {len(scenarios) - failed} passed, {failed} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
