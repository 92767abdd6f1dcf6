#!/usr/bin/env python3
"""Compares the frame benchmarks' lines with the committed baseline, or rewrites the baseline.

    baseline.py check BASELINE RESULTS [GAME...]
    baseline.py update BASELINE RESULTS [GAME...]

RESULTS holds the lines the bench programs printed. With GAMEs, only their scenarios are
compared or rewritten; the others stay as they are. A scenario fails when it costs more than
10% above its baseline, when its final screen's CRC differs, when it has no baseline, when a
scenario of the baseline was not measured, or when its count takes more of the handheld's frame
budget than its share: a tenth for a scenario on the game's own data, the whole frame for one named
"limit" (the worst files a game's readers take).
"""
import re
import sys

TOLERANCE = 0.10
LINE = re.compile(r"^(\S+)\s+(\S+)\s+([\d,]+) instr/frame\b.*\bcrc ([0-9a-f]{8})\b")
# The frame budget the line measures the count against: "8.0% of 11 M per 55 ms".
BUDGET = re.compile(r"^(\S+)\s+(\S+)\s+([\d,]+) instr/frame\s+[\d.]+% of ([\d.]+) M\b")
# The share of the frame budget a scenario's count may take: a tenth for the game's own data; the
# whole frame for the worst files a game's readers take, which their limits keep within it.
BUDGET_SHARE = 0.10
LIMIT_SCENARIO = "limit"
LIMIT_BUDGET_SHARE = 1.0
HEADER = """\
# The frame benchmarks' baseline: GAME SCENARIO INSTRUCTIONS-PER-FRAME CRC-OF-THE-FINAL-SCREEN.
# ./run-benchmarks fails when a scenario costs over 10% more than here or its screen's CRC
# differs, or its count passes its share of the frame (a tenth; the whole frame for "limit");
# ./run-benchmarks --update rewrites it (commit it with the change that moved it).
"""


def scenario_lines(text, pattern):
    """((game, scenario), instructions per frame, the pattern's last group) of each line of the
    bench programs' that `pattern` matches."""
    for line in text.splitlines():
        match = pattern.match(line)
        if match:
            game, scenario, count, last = match.groups()
            yield (game, scenario), int(count.replace(",", "")), last


def parse_results(text):
    """{(game, scenario): (instructions per frame, crc)} from the bench programs' lines."""
    return {key: (count, crc) for key, count, crc in scenario_lines(text, LINE)}


def parse_budgets(text):
    """{(game, scenario): (instructions per frame, frame budget)} from the bench programs' lines."""
    return {key: (count, float(millions) * 1e6)
            for key, count, millions in scenario_lines(text, BUDGET)}


def budget_share(scenario):
    return LIMIT_BUDGET_SHARE if scenario == LIMIT_SCENARIO else BUDGET_SHARE


def over_budget(budgets, games):
    """(scenario, message) pairs for the scenarios whose count passes their share of the budget."""
    failures = []
    for key, (count, budget) in sorted(budgets.items()):
        if games and key[0] not in games:
            continue
        share = budget_share(key[1])
        if count > budget * share:
            failures.append((key, f"{key[0]} {key[1]}: {count:,} instructions per frame, "
                                  f"{count / budget:.1%} of the frame's {budget / 1e6:g} M, "
                                  f"more than its share of {share:.0%}"))
    return failures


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
        text = file.read()
    results = parse_results(text)
    budget_failures = over_budget(parse_budgets(text), games)
    if action == "update" and budget_failures:
        for _, message in budget_failures:
            print(f"FAILED: {message}")
        print(f"{baseline_path}: not written, a scenario passes its share of the frame")
        return 1
    if action == "update":
        with open(baseline_path, "w") as file:
            file.write(updated(baseline, results, games))
        print(f"{baseline_path}: {len(results)} scenarios written")
        return 0
    scenarios, failures, notes = compare(baseline, results, games)
    failures += budget_failures
    for note in notes:
        print(f"note: {note}")
    for _, message in failures:
        print(f"FAILED: {message}")
    failed = len({key for key, _ in failures})
    print(f"benchmarks: {len(scenarios) - failed} passed, {failed} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
