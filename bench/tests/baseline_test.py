"""Tests of bench/baseline.py: what passes, what fails, and what --update writes."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import baseline  # noqa: E402

LINE = ("pondtrail  {scenario:<8} {count:>11} instr/frame   9.9% of 6.6 M per 33 ms  "
        "crc {crc}  rss 14.4 MB  level 30, player alive")


def results(*rows):
    return "\n".join(LINE.format(scenario=s, count=c, crc=crc) for s, c, crc in rows) + "\n"


class Compare(unittest.TestCase):
    BASE = {("pondtrail", "menu"): (1000000, "0000abcd")}

    def check(self, text, base=None, games=()):
        return baseline.compare(self.BASE if base is None else base,
                                baseline.parse_results(text), set(games))

    def test_reads_counts_with_thousands_separators(self):
        self.assertEqual({("pondtrail", "menu"): (1234567, "0000abcd")},
                         baseline.parse_results(results(("menu", "1,234,567", "0000abcd"))))

    def test_cost_up_to_ten_percent_above_passes(self):
        for count in ("1,000,000", "1,100,000", "950,000"):
            _, failures, notes = self.check(results(("menu", count, "0000abcd")))
            self.assertEqual([], failures, count)
            self.assertEqual([], notes, count)

    def test_cost_over_ten_percent_above_fails(self):
        _, failures, _ = self.check(results(("menu", "1,100,001", "0000abcd")))
        self.assertEqual(1, len(failures))
        self.assertIn("+10.0% on its baseline of 1,000,000", failures[0][1])

    def test_changed_screen_fails_even_when_cheaper(self):
        _, failures, notes = self.check(results(("menu", "500,000", "0000abce")))
        self.assertEqual(1, len(failures))
        self.assertIn("crc 0000abcd -> 0000abce", failures[0][1])
        self.assertEqual(1, len(notes))  # and says the gain can be kept

    def test_missing_on_either_side_fails(self):
        scenarios, failures, _ = self.check(results(("play", "1,000", "00000001")))
        self.assertEqual(2, len(scenarios))
        messages = sorted(message for _, message in failures)
        self.assertIn("pondtrail menu: in the baseline but not measured", messages)
        self.assertTrue(any("pondtrail play: no baseline" in m for m in messages))

    def test_other_games_are_left_out_when_games_are_named(self):
        base = dict(self.BASE)
        base[("gribbleton", "level1")] = (700000, "12345678")
        scenarios, failures, _ = self.check(results(("menu", "1,000,000", "0000abcd")), base,
                                            games=("pondtrail",))
        self.assertEqual([("pondtrail", "menu")], scenarios)
        self.assertEqual([], failures)


class Budget(unittest.TestCase):
    """A scenario's count against its share of the frame: a tenth, or the whole for "limit"."""

    def failures(self, rows, games=()):
        return baseline.over_budget(baseline.parse_budgets(results(*rows)), set(games))

    def test_the_games_own_data_may_take_a_tenth_of_the_frame(self):
        # The lines' budget is 6.6 M.
        self.assertEqual([], self.failures([("menu", "660,000", "0000abcd")]))
        failures = self.failures([("menu", "660,001", "0000abcd")])
        self.assertEqual([("pondtrail", "menu")], [key for key, _ in failures])
        self.assertIn("more than its share of 10%", failures[0][1])

    def test_a_limit_scenario_may_take_the_whole_frame(self):
        self.assertEqual([], self.failures([("limit", "6,600,000", "0000abcd")]))
        failures = self.failures([("limit", "6,600,001", "0000abcd")])
        self.assertEqual([("pondtrail", "limit")], [key for key, _ in failures])
        self.assertIn("more than its share of 100%", failures[0][1])

    def test_other_games_are_left_out_when_games_are_named(self):
        self.assertEqual([], self.failures([("menu", "900,000", "0000abcd")], games=("quindo",)))

    def test_a_check_and_an_update_fail_on_a_scenario_past_its_share(self):
        with tempfile.TemporaryDirectory() as folder:
            base_path = os.path.join(folder, "baseline.txt")
            results_path = os.path.join(folder, "results.txt")
            with open(base_path, "w") as file:
                file.write("pondtrail menu 700000 0000abcd\n")
            with open(results_path, "w") as file:
                file.write(results(("menu", "700,000", "0000abcd")))
            self.assertEqual(1, baseline.main(["baseline.py", "check", base_path, results_path]))
            self.assertEqual(1, baseline.main(["baseline.py", "update", base_path, results_path]))
            with open(base_path) as file:
                self.assertEqual("pondtrail menu 700000 0000abcd\n", file.read())


class Baseline(unittest.TestCase):
    def test_malformed_line_is_refused(self):
        with self.assertRaises(ValueError):
            baseline.parse_baseline("pondtrail menu lots 0000abcd\n")

    def test_update_rewrites_named_games_and_keeps_the_others(self):
        with tempfile.TemporaryDirectory() as folder:
            base_path = os.path.join(folder, "baseline.txt")
            results_path = os.path.join(folder, "results.txt")
            with open(base_path, "w") as file:
                file.write("gribbleton level1 700000 12345678\npondtrail menu 1 00000000\n"
                           "pondtrail gone 5 00000005\n")
            with open(results_path, "w") as file:
                file.write(results(("menu", "2,000", "0000abcd"), ("splash", "300", "00000003")))
            self.assertEqual(0, baseline.main(["baseline.py", "update", base_path, results_path,
                                               "pondtrail"]))
            with open(base_path) as file:
                rows = baseline.parse_baseline(file.read())
            self.assertEqual({("gribbleton", "level1"): (700000, "12345678"),
                              ("pondtrail", "menu"): (2000, "0000abcd"),
                              ("pondtrail", "splash"): (300, "00000003")}, rows)
            self.assertEqual(0, baseline.main(["baseline.py", "check", base_path, results_path,
                                               "pondtrail"]))


if __name__ == "__main__":
    unittest.main()
