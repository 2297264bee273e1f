"""Tests of the sense tuning's own choices (no Debian data needed)."""
import collections
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "dictionary"))
import tune_senses as t  # noqa: E402

C = collections.Counter


class SubstitutionDeltaTest(unittest.TestCase):
    # (source words, output words, reference words) of each paragraph.
    paragraphs = [
        (C(["debian", "es", "libre"]), C(["had", "to", "is", "free"]), C(["debian", "is", "free"])),
        (C(["hola"]), C(["hello"]), C(["hello"])),
        (C(["debian", "debian"]), C(["had", "to", "had", "to"]), C(["debian"])),
    ]

    def test_the_word_replaces_its_translation_each_time_the_source_holds_it(self):
        # Paragraph 1: +1 matched, one token fewer; paragraph 3: +1 matched
        # (the reference holds one), two tokens fewer.
        self.assertEqual(t.substitution_delta(self.paragraphs, "debian", ["had", "to"]), (2, -3))

    def test_another_sense_replaces_the_translation(self):
        # "libre": "free" gives way to "gratis", which no reference holds.
        self.assertEqual(t.substitution_delta(self.paragraphs, "libre", ["free"], ["gratis"]), (-1, 0))

    def test_a_word_no_source_holds_changes_nothing(self):
        self.assertEqual(t.substitution_delta(self.paragraphs, "shell", ["concha"]), (0, 0))


if __name__ == "__main__":
    unittest.main()
