"""Tests of the common words' review: which candidate sense wins (no Debian data needed)."""
import collections
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "dictionary"))
import review_senses as r  # noqa: E402

C = collections.Counter


def totals_of(paragraphs):
    matched = sum(sum(min(n, ref[w]) for w, n in out.items()) for _, out, ref in paragraphs)
    return (matched, sum(sum(out.values()) for _, out, _ in paragraphs),
            sum(sum(ref.values()) for _, _, ref in paragraphs))


class KeepsFormTest(unittest.TestCase):
    def test_the_forms_the_rules_build_on_stay(self):
        cases = [  # direction, the translation now, the candidate, kept
            ("en-es", "nuevo", "nueva", False),         # the adjective agrees from the masculine
            ("en-es", "adicional", "adicionales", False),
            ("en-es", "necesitar", "necesite", False),  # will and would need the infinitive
            ("en-es", "llegar", "obtener", True),
            ("en-es", "medida", "tamaño", True),
            ("en-es", "después", "después de que", False),  # no more words than now
            ("en-es", "puede no", "no puede", True),
            ("es-en", "update", "updated", True),       # English does not agree
            ("es-en", "home", "house", True),
        ]
        for direction, now, candidate, kept in cases:
            with self.subTest(now=now, candidate=candidate):
                self.assertEqual(r.keeps_form(direction, now, candidate), kept)


class BestSenseTest(unittest.TestCase):
    # (source words, output words, reference words) of each paragraph, each direction.
    paragraphs = {
        "es-en": [
            (C(["casa", "blanca"]), C(["home", "white"]), C(["white", "house"])),
            (C(["casa", "nueva"]), C(["home", "new"]), C(["new", "house"])),
            (C(["hogar"]), C(["home"]), C(["home"])),
        ],
        "en-es": [
            (C(["house"]), C(["casa"]), C(["casa"])),
            (C(["household"]), C(["hogar"]), C(["hogar"])),
            (C(["household"]), C(["hogar"]), C(["hogar"])),
            (C(["household"]), C(["hogar"]), C(["hogar"])),
        ],
    }
    totals = {d: totals_of(p) for d, p in paragraphs.items()}

    def best(self, candidates, back_now, least=2):
        return r.best_sense("es-en", "casa", "home", candidates, self.paragraphs, self.totals, back_now, least)

    def test_the_sense_the_aligned_text_holds_wins(self):
        self.assertEqual(self.best(["marry", "house"], {"house": "casa", "marry": "casar"}), "house")

    def test_a_sense_that_costs_the_other_direction_loses(self):
        # "household:casa" first would turn household, "hogar" three times, into "casa".
        self.assertIsNone(self.best(["household"], {"household": "hogar"}, least=0))

    def test_too_little_evidence_keeps_the_dictionary(self):
        self.assertIsNone(self.best(["house"], {"house": "casa"}, least=3))

    def test_no_candidate_keeps_the_dictionary(self):
        self.assertIsNone(self.best(["home", "casa"], {}))


class SpellingsTest(unittest.TestCase):
    def test_a_key_keeps_its_accents(self):
        lines = [("back", "atrás"), ("anus", "ano"), ("year", "año"), ("Monday", "Lunes")]
        spelled = r.spellings(["Vuelva atras, atras. Un año, un año, un ano"], lines, "es-en")
        self.assertEqual(spelled["atras"], "atrás")  # the dictionary's spelling over a typo
        self.assertEqual(spelled["ano"], "año")      # of the dictionary's, the text's most frequent
        self.assertEqual(spelled["vuelva"], "vuelva")
        self.assertNotIn("lunes", spelled)  # a capitalised line does not spell a word


if __name__ == "__main__":
    unittest.main()
