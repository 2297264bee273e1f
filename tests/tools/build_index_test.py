"""Tests of the default dictionary builder's own logic (no Debian data needed)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "dictionary"))
import build_index as b  # noqa: E402


def first_lines(ordered):
    """What the program would find first for each key of each column."""
    spanish, english = {}, {}
    for line in ordered:
        spanish.setdefault(b.fold_spanish(line[1]), line)
        english.setdefault(b.fold_english(line[0]), line)
    return spanish, english


def first_spelled(ordered):
    """What the program finds first for a Spanish word typed with its accents."""
    exact = {}
    for line in ordered:
        exact.setdefault(line[1].lower(), line)
    return exact


class OrderLinesTest(unittest.TestCase):
    def order(self, chosen_spanish, chosen_english, chosen_exact=None):
        chosen_exact = chosen_exact or {}
        lines = sorted(set(chosen_spanish.values()) | set(chosen_english.values()) | set(chosen_exact.values()))
        return b.order_lines(lines, chosen_spanish, chosen_exact, chosen_english, rank=lambda line: line)

    def test_a_line_chosen_for_one_column_does_not_spoil_the_other(self):
        # Alphabetically run:carrera would come first and make English "run" give "carrera".
        chosen_spanish = {"carrera": ("run", "carrera"), "correr": ("run", "correr")}
        chosen_english = {"run": ("run", "correr"), "race": ("race", "carrera")}
        ordered, missed_spanish, missed_english = self.order(chosen_spanish, chosen_english)
        spanish, english = first_lines(ordered)
        self.assertEqual(english["run"], ("run", "correr"))
        self.assertEqual(spanish["carrera"], ("run", "carrera"))
        self.assertEqual((missed_spanish, missed_english), ([], []))

    def test_accented_spellings_share_a_key(self):
        chosen_spanish = {"el": ("the", "el")}
        chosen_english = {"he": ("he", "él"), "the": ("the", "el")}
        ordered, missed_spanish, missed_english = self.order(chosen_spanish, chosen_english)
        self.assertEqual(ordered.index(("the", "el")), 0)
        self.assertEqual((missed_spanish, missed_english), ([], []))

    def test_an_accented_spelling_gets_its_own_first_line(self):
        # "he:él" sorts first, yet folded "el" must give "the" and "él" "he".
        chosen_spanish = {"el": ("the", "el")}
        chosen_exact = {"él": ("he", "él")}
        chosen_english = {"he": ("he", "él"), "him": ("him", "él"), "the": ("the", "el")}
        ordered, missed_spanish, missed_english = self.order(chosen_spanish, chosen_english, chosen_exact)
        self.assertEqual(first_lines(ordered)[0]["el"], ("the", "el"))
        self.assertEqual(first_spelled(ordered)["él"], ("he", "él"))
        self.assertEqual((missed_spanish, missed_english), ([], []))

    def test_a_cycle_is_broken_and_reported(self):
        # Each chosen line must precede another chosen line: no order serves all four.
        chosen_spanish = {"a": ("x", "a"), "b": ("y", "b")}
        chosen_english = {"x": ("x", "b"), "y": ("y", "a")}
        ordered, missed_spanish, missed_english = self.order(chosen_spanish, chosen_english)
        self.assertEqual(sorted(ordered), sorted(set(chosen_spanish.values()) | set(chosen_english.values())))
        spanish, english = first_lines(ordered)
        served = sum(spanish[k] == v for k, v in chosen_spanish.items()) + sum(
            english[k] == v for k, v in chosen_english.items())
        self.assertEqual(len(missed_spanish) + len(missed_english), 4 - served)
        self.assertGreater(len(missed_spanish) + len(missed_english), 0)


class ChooseLinesTest(unittest.TestCase):
    SPANISH_FREQUENCY = {"año": 500, "ano": 2, "papá": 40, "papa": 5, "el": 9000, "él": 800, "más": 700, "mas": 3,
                         "mundo": 400, "mundial": 30}
    ENGLISH_FREQUENCY = {"friend": 300, "fellow": 20, "world": 400, "global": 30, "road": 90, "way": 150,
                         "walk": 60}

    def choose(self, spanish_candidates, english_candidates):
        return b.choose_lines(spanish_candidates, english_candidates, self.SPANISH_FREQUENCY,
                              self.ENGLISH_FREQUENCY)

    def test_a_folded_key_takes_the_sense_of_its_most_frequent_spelling(self):
        # Not in our table: "ano" typed without its tilde means año.
        candidates = {"añito": ["little year"], "anito": ["anito"]}
        self.SPANISH_FREQUENCY = dict(self.SPANISH_FREQUENCY, añito=9, anito=1)
        chosen_spanish, chosen_exact, _ = self.choose(candidates, {})
        self.assertEqual(chosen_spanish["anito"], ("little year", "añito"))
        self.assertEqual(chosen_exact["añito"], ("little year", "añito"))
        self.assertNotIn("anito", chosen_exact)

    def test_our_table_and_the_frequencies_settle_the_common_words(self):
        chosen_spanish, chosen_exact, chosen_english = self.choose(
            {"año": ["anus"], "ano": ["anus"], "papá": ["pope"], "papa": ["pope", "potato"], "el": ["the"],
             "él": ["he"], "amigo": ["fellow", "friend"], "camino": ["road", "way", "walk"]},
            {"world": ["mundial", "mundo"], "year": ["ano"]})
        self.assertEqual(chosen_spanish["ano"], ("year", "año"))
        self.assertEqual(chosen_exact["año"], ("year", "año"))
        self.assertEqual(chosen_spanish["papa"], ("dad", "papá"))
        self.assertEqual(chosen_exact["papá"], ("dad", "papá"))
        self.assertEqual(chosen_spanish["el"], ("the", "el"))
        self.assertEqual(chosen_exact["él"], ("he", "él"))
        self.assertEqual(chosen_spanish["amigo"], ("friend", "amigo"))
        self.assertEqual(chosen_english["world"], ("world", "mundo"))
        # The translator's own choice keeps a head start: "way" is not twice as frequent as "road".
        self.assertEqual(chosen_spanish["camino"], ("road", "camino"))

    def test_lines_differing_in_case_merge_and_accents_do_not(self):
        chosen_spanish, chosen_exact, chosen_english = self.choose(
            {"Más": ["More"], "más": ["more"], "mas": ["but"]}, {"more": ["más"], "run": ["correr"]})
        # One line serves Spanish "más" and English "more".
        self.assertIs(chosen_exact["más"], chosen_english["more"])
        self.assertEqual(chosen_english["i"], ("I", "yo"))
        self.assertEqual(chosen_spanish["mas"], ("more", "más"))
        self.assertEqual(chosen_exact["más"], ("more", "más"))

    def test_pairs_the_file_cannot_serve_are_left_out(self):
        chosen_spanish, _, chosen_english = self.choose({"largo": ["x" * 10], "larga": ["a:b"]},
                                                        {"lengthy": ["l" * 100], "snow": ["\u2603"]})
        self.assertIn("largo", chosen_spanish)
        self.assertNotIn("lengthy", chosen_english)  # Spanish side over 99 characters
        self.assertNotIn("snow", chosen_english)  # not in Windows-1252
        self.assertNotIn("larga", chosen_spanish)  # a colon in the English side


class WordsAndTranslationsTest(unittest.TestCase):
    def test_usable_words(self):
        for word, usable in [("casa", True), ("niño", True), ("don't", True), ("well-known", False),
                             ("abanico/S", False), ("", False), ("two words", False), ("a:b", False)]:
            self.assertEqual(b.usable_word(word), usable, word)

    def test_tidy_translation(self):
        cases = [
            ("es", "It is", True, "is"),
            ("hablamos", "We speak", True, "speak"),
            ("él", "He", True, "he"),
            ("yo", "I", True, "I"),
            ("dámelo", "Give it to me", True, "give it to me"),
            ("Madrid", "Madrid", True, "Madrid"),
            ("the", "El", False, "el"),
            ("tele", "TV", False, "TV"),
            ("usb", "USB-C", False, "USB-C"),
            ("fool", "*fool", False, None),
            ("will", "", False, None),
            ("go", "#ir", False, None),
        ]
        for source, translation, drop_subject, expected in cases:
            self.assertEqual(b.tidy_translation(source, translation, drop_subject), expected, source)

    def test_index_is_windows_1252_with_cr_lf(self):
        self.assertEqual(b.encode_index([("the", "el"), ("year", "año")]), b"the:el\r\nyear:a\xf1o\r\n")


if __name__ == "__main__":
    unittest.main()
