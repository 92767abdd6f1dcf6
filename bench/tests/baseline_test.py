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
