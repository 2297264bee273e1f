"""Tests of the measure the dictionary's choices are made by (no Debian data needed)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "dictionary"))
import evaluate as e  # noqa: E402


class OverlapTest(unittest.TestCase):
    def test_words_count_at_most_as_often_as_the_reference_has_them(self):
        self.assertEqual(e.overlap_counts("The the cat, Él", "the dog el"), (2, 4, 3))
        self.assertAlmostEqual(e.overlap_f1(["a b c", "x"], ["a b", "x y"]), 0.75)
        self.assertEqual(e.overlap_f1([], []), 0.0)


class HelpsTest(unittest.TestCase):
    totals = {"es-en": (50, 100, 100), "en-es": (40, 100, 100)}

    def test_kept_when_it_raises_f1_and_lowers_it_nowhere(self):
        self.assertTrue(e.helps(self.totals, {"es-en": (1, -1)}))
        self.assertTrue(e.helps(self.totals, {"es-en": (1, 0), "en-es": (0, 0)}))
        self.assertTrue(e.helps(self.totals, {"es-en": (2, -3)}))
        self.assertTrue(e.helps(self.totals, {"es-en": (2, -3), "en-es": (0, 0)}))

    def test_dropped_when_it_lowers_f1_in_either_direction(self):
        # One line serves both: a gain one way does not pay for a loss the other.
        self.assertFalse(e.helps(self.totals, {"es-en": (3, 0), "en-es": (-1, 0)}))
        self.assertFalse(e.helps(self.totals, {"es-en": (5, 0), "en-es": (-1, 0)}))
        self.assertFalse(e.helps(self.totals, {"es-en": (0, 2)}))

    def test_dropped_when_it_changes_nothing_or_was_never_seen(self):
        self.assertFalse(e.helps(self.totals, {"es-en": (0, 0)}))
        self.assertFalse(e.helps(self.totals, {}))


if __name__ == "__main__":
    unittest.main()
