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


class SequencesTest(unittest.TestCase):
    def test_frequent_runs_of_two_or_three_words_within_a_piece(self):
        texts = ["El archivo de configuración.", "Un archivo de configuración, el archivo de", "archivo 2 de"]
        found = p.sequences(texts, least=2)
        self.assertEqual(found[0], "archivo de")  # three times, the most
        self.assertEqual(set(found), {"archivo de", "el archivo", "de configuración", "el archivo de",
                                      "archivo de configuración"})
        # A mark or a number breaks a sequence: "configuración el" and "archivo de" across "2" are not one.
        self.assertNotIn("configuración el", p.sequences(texts, least=1))
        self.assertNotIn("archivo 2", p.sequences(texts, least=1))


class BatchesTest(unittest.TestCase):
    def test_no_group_holds_two_lines_of_one_paragraph(self):
        items = [("a", [0, 1]), ("b", [1, 2]), ("c", [3]), ("d", [2, 3]), ("e", [0])]
        groups = p.batches(items)
        self.assertEqual(sorted(line for group in groups for line, _ in group), ["a", "b", "c", "d", "e"])
        for group in groups:
            paragraphs = [i for _, where in group for i in where]
            self.assertEqual(len(paragraphs), len(set(paragraphs)))
        self.assertEqual([line for line, _ in groups[0]], ["a", "c"])


class KeptLinesTest(unittest.TestCase):
    def test_a_line_helps_somewhere_and_harms_nowhere(self):
        effects = {("x", "y"): [(True, True)], ("both", "ambos"): [(True, True), (True, False)],
                   ("same", "igual"): [(False, False)], ("one", "uno"): [(True, True), (False, False)]}
        self.assertEqual(p.kept_lines(list(effects), effects), [("x", "y"), ("one", "uno")])


class EverydayLinesTest(unittest.TestCase):
    def test_a_written_line_may_keep_the_figures_one_of_the_pairs_must_raise_one(self):
        written = [("good night", "buenas noches"), ("a lot", "mucho"), ("at home", "en casa")]
        found = [("waiting for", "esperando a"), ("fed up", "harto"), ("are ready", "está a punto")]
        # (changed, raised one and lowered none, lowered none) in each place a line was judged
        effects = {("good night", "buenas noches"): [(True, True, True), (False, False, True)],
                   ("a lot", "mucho"): [(False, False, True)],
                   ("at home", "en casa"): [(True, True, True), (True, False, False)],
                   ("waiting for", "esperando a"): [(True, True, True)],
                   ("fed up", "harto"): [(True, False, True)],
                   ("are ready", "está a punto"): []}
        self.assertEqual(p.kept_everyday_lines(written, found, effects),
                         [("good night", "buenas noches"), ("a lot", "mucho"), ("waiting for", "esperando a")])

    def test_the_first_line_of_a_phrase_answers_in_each_direction(self):
        lines = [("of course", "por supuesto"), ("of course", "claro que sí"), ("Good night", "buenas noches"),
                 ("thanks", "gracias"), ("good night", "Buenas noches")]
        holders = p.first_holders(lines)
        self.assertEqual(holders[("en-es", "of course")], ("of course", "por supuesto"))
        self.assertEqual(holders[("es-en", "claro que si")], ("of course", "claro que sí"))
        self.assertEqual(holders[("es-en", "buenas noches")], ("Good night", "buenas noches"))
        self.assertNotIn(("en-es", "thanks"), holders)  # a line serves only where its source is a phrase

    def test_the_written_file_holds_lines_and_the_pairs_refused(self):
        import tempfile
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix="-phrases", delete=False) as f:
            f.write("# a note without the mark\ngood night:buenas noches\n-are ready:está a punto\n"
                    "I am sorry : lo siento\n")
        try:
            written, refused = p.read_everyday(f.name)
        finally:
            os.unlink(f.name)
        self.assertEqual(written, [("good night", "buenas noches"), ("I am sorry", "lo siento")])
        self.assertEqual(refused, [("are ready", "está a punto")])


class ImprovesTest(unittest.TestCase):
    def test_one_measure_up_none_down(self):
        import evaluate as e
        before = e.corpus_stats(["the house white"], ["the white house"])
        # Word order: F1 the same, BLEU and chrF up.
        self.assertTrue(e.improves(before, e.corpus_stats(["the white house"], ["the white house"])))
        # Dropping a word F1 does not miss ("the") can raise F1 and still lose BLEU.
        extra = e.corpus_stats(["the house of the white"], ["the white house"])
        self.assertFalse(e.improves(before, extra))
        self.assertFalse(e.improves(before, before))


if __name__ == "__main__":
    unittest.main()
