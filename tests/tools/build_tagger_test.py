"""Tests of how the tagger's prose is read from the Apertium pair's tagged stream (no Debian data needed)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "dictionary"))
import build_tagger as b  # noqa: E402


class UnitsTest(unittest.TestCase):
    def test_each_unit_gives_its_words_and_class_or_a_mark(self):
        cases = [  # one tagged paragraph, the lines written for it
            ("^The/The<det><def><sp>$ ^child/child<n><sg>$ ^drinks/drink<n><pl>$^./.<sent>$",
             ["The\tdet", "child\tn", "drinks\tn", "."]),
            ("^Run/Run<vblex><pp>$ ^is/be<vbser><pri><p3><sg>$ ^can/can<vaux><pres>$",
             ["Run\tv", "is\taux", "can\taux"]),
            ("^it/prpers<prn><subj><p3><nt><sg>$ ^que/que<rel><an><mf><sp>$ ^oh/oh<ij>$ ^12/12<num>$",
             ["it\tprn", "que\tprn", "oh\tother", "12\tnum"]),
            ("^,/,<cm>$ ^:/:<sent>$ ^!/!<sent>$ ^(/(<lpar>$ ^¿/¿<lquest>$ ^;/;<sent>$", [",", ".", ".", ",", ",", ","]),
            ("^Debian/*Debian$ ^-/*-$ ^x86_64/*x86_64$", ["Debian\tunk", "x86_64\tunk"]),  # unknown; no word
            ("^such as/such as<pr>$", ["such\tpr", "as\tpr"]),  # a unit of two words
            ("", []),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(b.units_of(line), expected)


if __name__ == "__main__":
    unittest.main()
