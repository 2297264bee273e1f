"""Tests of the everyday test set's files and split, and of its blind judging."""
import os
import random
import re
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "dictionary"))
import evaluate_everyday as ev  # noqa: E402
import judge_everyday as judge  # noqa: E402


class SetFilesTest(unittest.TestCase):
    def test_each_file_is_well_formed_and_each_id_once(self):
        seen = set()
        for direction, prefix in (("en-es", "en"), ("es-en", "es")):
            sources = set()
            for part, count in (("training", 200), ("held-out", 100)):
                rows = ev.read_rows(ev.set_file(direction, part))
                self.assertEqual(len(rows), count, (direction, part))
                for sentence_id, source, reference in rows:
                    self.assertRegex(sentence_id, "^" + prefix + "[0-9]{3}$")
                    self.assertNotIn(sentence_id, seen)
                    self.assertNotIn(source, sources, sentence_id)
                    self.assertNotEqual(source, reference, sentence_id)
                    for side in (source, reference):
                        self.assertEqual(side, " ".join(side.split()), sentence_id)
                    seen.add(sentence_id)
                    sources.add(source)
        self.assertEqual(len(seen), 600)

    def test_every_third_number_is_held_out_in_its_own_file(self):
        for sentence_id, expected in (("en003", True), ("es300", True), ("en150", True), ("en001", False),
                                      ("es002", False), ("es299", False)):
            with self.subTest(sentence_id):
                self.assertEqual(ev.held_out(sentence_id), expected)
        for direction, prefix in (("en-es", "en"), ("es-en", "es")):
            held_out = [row[0] for row in ev.sentences(direction, "held-out")]
            self.assertEqual(held_out, [f"{prefix}{n:03d}" for n in range(3, 301, 3)])
            training = [row[0] for row in ev.sentences(direction, "training")]
            self.assertEqual(training, [f"{prefix}{n:03d}" for n in range(1, 301) if n % 3])
            self.assertEqual(len(ev.sentences(direction, "all")), 300)

    def test_a_malformed_file_is_refused(self):
        header = "id\tsource\treference\n"
        cases = {
            "no header": "en001\tHello.\tHola.\n",
            "two fields": header + "en001\tHello.\n",
            "four fields": header + "en001\tHello.\tHola.\textra\n",
            "empty reference": header + "en001\tHello.\t \n",
            "blank line": header + "en001\tHello.\tHola.\n\nen002\tBye.\tAdiós.\n",
            "empty file": "",
        }
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "en-es.training.tsv")
            for name, text in cases.items():
                with self.subTest(name):
                    with open(path, "w", encoding="utf-8") as f:
                        f.write(text)
                    with self.assertRaises(ValueError):
                        ev.read_rows(path)
            with open(path, "w", encoding="utf-8") as f:
                f.write(header + "en001\tHello.\tHola.\n")
            self.assertEqual(ev.read_rows(path), [("en001", "Hello.", "Hola.")])

    def test_a_sentence_in_the_wrong_file_is_refused(self):
        header = "id\tsource\treference\n"
        cases = (("held out by number, in training", "en-es", "training", "en006"),
                 ("training by number, held out", "en-es", "held-out", "en004"),
                 ("written in Spanish, from English", "en-es", "training", "es001"),
                 ("not an id", "es-en", "training", "es1"))
        for name, direction, part, sentence_id in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                for p in ("training", "held-out"):
                    with open(ev.set_file(direction, p, folder), "w", encoding="utf-8") as f:
                        f.write(header + (f"{sentence_id}\tHello.\tHola.\n" if p == part else ""))
                with self.assertRaises(ValueError):
                    ev.sentences(direction, part, folder)


def fake_rows(prefix, count):
    ids = [f"{prefix}{n:03d}" for n in range(3, 3 * count + 1, 3)]
    return [(i, "source " + i, "reference " + i) for i in ids]


class PacketTest(unittest.TestCase):
    rows = {"es-en": fake_rows("es", 30), "en-es": fake_rows("en", 30)}

    def packet(self, seed):
        rng = random.Random(seed)
        items = [(d, row, {"Parlavo": "ours " + row[0], "Apertium": "theirs " + row[0]})
                 for d, row in judge.pick(self.rows, 10, rng)]
        return judge.make_packet(items, rng)

    def test_same_seed_same_packet_and_the_key_names_each_label(self):
        packet, key = self.packet(5)
        self.assertEqual((packet, key), self.packet(5))
        self.assertNotEqual(packet, self.packet(6)[0])
        items = re.findall(r"^(\d+)\. .*\n   source: +source (\w+)\n.*\n   A: (.*)\n   B: (.*)$", packet, re.M)
        self.assertEqual(len(items), 20)
        labels = judge.read_key(key)
        firsts = set()
        for number, sentence_id, a, b in items:
            direction, programs = labels[int(number)]
            self.assertEqual(direction, "es-en" if sentence_id.startswith("es") else "en-es")
            name = {"Parlavo": "ours ", "Apertium": "theirs "}
            self.assertEqual((a, b), (name[programs["A"]] + sentence_id, name[programs["B"]] + sentence_id))
            firsts.add(programs["A"])
        self.assertEqual(firsts, {"Parlavo", "Apertium"})
        self.assertEqual(len({sentence_id for _, sentence_id, _, _ in items}), 20)


class SharesTest(unittest.TestCase):
    key = ("item\tdirection\tid\tA\tB\n1\ten-es\ten003\tParlavo\tApertium\n2\ten-es\ten009\tApertium\tParlavo\n"
           "3\tes-en\tes006\tParlavo\tApertium\n4\tes-en\tes012\tApertium\tParlavo\n")

    def test_each_program_counted_by_its_label(self):
        verdicts = judge.read_verdicts("# judged\n1 yes no\n\n2. A: n, B: y\n3 NO YES\n4 no no\n")
        self.assertEqual(judge.shares(verdicts, judge.read_key(self.key)),
                         {"en-es": {"Parlavo": (2, 2), "Apertium": (0, 2)},
                          "es-en": {"Parlavo": (0, 2), "Apertium": (1, 2)}})

    def test_incomplete_or_unreadable_verdicts_are_refused(self):
        key = judge.read_key(self.key)
        cases = {
            "an item missing": "1 yes no\n2 yes no\n3 yes no\n",
            "an item not in the key": "1 yes no\n2 yes no\n3 yes no\n4 yes no\n5 yes no\n",
            "an item twice": "1 yes no\n1 no no\n2 yes no\n3 yes no\n4 yes no\n",
            "one answer only": "1 yes\n2 yes no\n3 yes no\n4 yes no\n",
            "not yes or no": "1 maybe no\n2 yes no\n3 yes no\n4 yes no\n",
        }
        for name, text in cases.items():
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    judge.shares(judge.read_verdicts(text), key)

    def test_a_key_that_names_no_program_is_refused(self):
        for name, text in (("no header", "1\ten-es\ten003\tParlavo\tApertium\n"),
                           ("one program twice", "item\tdirection\tid\tA\tB\n1\ten-es\ten003\tParlavo\tParlavo\n")):
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    judge.read_key(text)


if __name__ == "__main__":
    unittest.main()
