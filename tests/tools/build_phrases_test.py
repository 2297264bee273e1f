"""Tests of the phrase table builder's own choices (no Debian data needed)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "dictionary"))
import build_phrases as p  # noqa: E402


class PhraseUnitsTest(unittest.TestCase):
    def test_takes_repeated_multi_word_units_of_letters(self):
        analysed = ("^Sin embargo/Sin embargo<adv>$ ^a menudo/a menudo<adv>$ ^sin embargo/sin embargo<adv>$ "
                    "^casa/casa<n>$ ^a menudo/a menudo<adv>$ ^base de datos/base<n># de datos$ "
                    "^el 1 de/el 1 de<det>$ ^el 1 de/el 1 de<det>$ ^a b c d e/x$ ^a b c d e/x$ ^por favor/por favor$")
        self.assertEqual(p.phrase_units(analysed), ["sin embargo", "a menudo"])

    def test_one_sighting_is_enough_when_asked(self):
        self.assertEqual(p.phrase_units("^por favor/por favor<adv>$", least=1), ["por favor"])


class ServesTest(unittest.TestCase):
    def test_a_line_serves_the_directions_whose_source_is_a_phrase(self):
        self.assertEqual(p.serves(("before", "antes de")), ["es-en"])
        self.assertEqual(p.serves(("such as", "como")), ["en-es"])
        self.assertEqual(p.serves(("instead of", "en vez de")), ["en-es", "es-en"])
        self.assertEqual(p.serves(("a b c d e", "x")), [])


if __name__ == "__main__":
    unittest.main()
