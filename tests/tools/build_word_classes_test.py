"""Tests of the word classes' choices from the Apertium pair's answers (no Debian data needed)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "dictionary"))
import build_word_classes as b  # noqa: E402


class InfinitiveTest(unittest.TestCase):
    def test_the_infinitive_nearest_the_dictionary_word(self):
        cases = [  # the bilingual dictionary's answer, the dictionary's word, the infinitive kept
            ("^change<vblex><inf>/trocar<vblex><inf>/cambiar<vblex><inf>$", "cambio", "cambiar"),
            ("^run<vblex><inf>/correr<vblex><inf>/funcionar<vblex><inf>$", "carrera", "correr"),
            ("^run<vblex><inf>/funcionar<vblex><inf>/correr<vblex><inf>$", "", "funcionar"),  # the first
            ("^save<vblex><inf>/salvar<vblex><inf>/guardar<vblex><inf>$", "guardar", None),  # one already
            ("^set<vblex><inf>/conjunto<n><m><sg>$", "conjunto", None),  # no infinitive offered
            ("*setup", "configuración", None),  # unknown to it
        ]
        for translated, first, expected in cases:
            with self.subTest(translated=translated, first=first):
                self.assertEqual(b.infinitive_for(translated, first), expected)


class NounFormTest(unittest.TestCase):
    def test_one_gender_and_number_or_none(self):
        cases = [
            (["carpeta<n><f><sg>"], ("f", "sg")),
            (["opción<n><f><pl>"], ("f", "pl")),
            (["orden<n><m><sg>", "orden<n><f><sg>"], None),  # two genders
            (["libre<adj><mf><sg>"], None),  # no noun
            (["vino<n><m><sg>", "venir<vblex><ifi><p3><sg>"], None),  # a verb too
            ([], None),
        ]
        for readings, expected in cases:
            with self.subTest(readings=readings):
                self.assertEqual(b.noun_form(readings), expected)


if __name__ == "__main__":
    unittest.main()
