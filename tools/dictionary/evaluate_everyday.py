#!/usr/bin/env python3
"""Measures the translation of everyday language on a test set of our own.

The set (tools/dictionary/everyday/, described in its README) holds about
300 sentences written in English and 300 written in Spanish, each with a
natural translation. Every third sentence by number is held out: the
training part is the one changes are tuned on, and the held-out part is only
read to record figures. Each sentence is translated on its own line, with
Parlavo (default options and --keep-punctuation) and with the Apertium pair,
and scored with evaluate.py's F1, BLEU and chrF.

Usage: tools/dictionary/evaluate_everyday.py [--part training|held-out|all]
                                             [--direction es-en|en-es]
                                             [--index build/default-index] [--phrases FILE]
                                             [--translate build/parlavo-translate] [--show N]
                                             [--word-by-word]
"""

import argparse
import os
import re
import sys

import evaluate

SET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "everyday")
DIRECTIONS = ("es-en", "en-es")
PARTS = ("training", "held-out")
HEADER = ["id", "source", "reference"]
# An id names the language the sentence was written in and its number.
ID = re.compile(r"^(en|es)(\d{3})$")


def held_out(sentence_id):
    """Every third sentence by number is held out, decided once for good."""
    match = ID.match(sentence_id)
    if not match:
        raise ValueError(f"not a sentence's id: {sentence_id!r}")
    return int(match.group(2)) % 3 == 0


def set_file(direction, part, folder=SET):
    return os.path.join(folder, f"{direction}.{part}.tsv")


def read_rows(path):
    """The (id, source, reference) rows of one file of the set, below its header."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or lines[0].split("\t") != HEADER:
        raise ValueError(f"{path}: the first line must be the header {' '.join(HEADER)}")
    rows = []
    for number, line in enumerate(lines[1:], 2):
        fields = line.split("\t")
        if len(fields) != 3 or not all(field.strip() for field in fields):
            raise ValueError(f"{path}:{number}: expected an id, a source and a reference, tab-separated")
        rows.append(tuple(fields))
    return rows


def sentences(direction, part="training", folder=SET):
    """The set's rows for a direction and a part (training, held-out or all), by id."""
    rows = []
    for p in PARTS if part == "all" else (part,):
        for row in read_rows(set_file(direction, p, folder)):
            if held_out(row[0]) != (p == "held-out") or not row[0].startswith(direction[:2]):
                raise ValueError(f"{set_file(direction, p, folder)}: {row[0]} does not belong in this file")
            rows.append(row)
    return sorted(rows)


def add_translation_options(parser):
    """The options naming the program and the data, as evaluate.py takes them."""
    parser.add_argument("--index", default="build/default-index")
    parser.add_argument("--translate", default="build/parlavo-translate")
    parser.add_argument("--phrases", default="build/default-phrases",
                        help="the phrase table, empty for none (default: build/default-phrases)")
    parser.add_argument("--word-classes", default="build/default-word-classes",
                        help="the word classes read beside the phrases, empty for none")
    parser.add_argument("--word-forms", default="build/default-word-forms",
                        help="the word forms read beside the phrases, empty for none")


def checked_translation_options(args):
    if args.phrases and not os.path.exists(args.phrases):
        args.phrases = "assets/dictionary/starter-phrases"
    for path in (args.translate, args.index):
        if not os.path.exists(path):
            sys.exit(f"{path} is missing: build the program and the default dictionary first (./run)")
    return args


def figures(values):
    return " / ".join(f"{x:.1f}" for x in values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    add_translation_options(parser)
    parser.add_argument("--part", choices=["training", "held-out", "all"], default="training",
                        help="the held-out part only to record figures (default: training)")
    parser.add_argument("--direction", choices=DIRECTIONS, help="one direction only")
    parser.add_argument("--word-by-word", action="store_true", help="each word in its place")
    parser.add_argument("--show", type=int, default=0, metavar="N",
                        help="print the first N sentences with both translations")
    args = checked_translation_options(parser.parse_args())

    for direction in [args.direction] if args.direction else DIRECTIONS:
        rows = sentences(direction, args.part)
        sources, references = [row[1] for row in rows], [row[2] for row in rows]
        extra = ["--word-by-word"] if args.word_by_word else []
        plain, _ = evaluate.translate(sources, direction, args, extra)
        kept, _ = evaluate.translate(sources, direction, args, extra + ["--keep-punctuation"])
        pair = evaluate.apertium(sources, direction)
        print(f"{direction}: {len(rows)} everyday sentences ({args.part} part)")
        print(f"  F1 / BLEU / chrF: Parlavo {figures(evaluate.scores(plain, references))}"
              f", with --keep-punctuation {figures(evaluate.scores(kept, references))}"
              f"; Apertium {figures(evaluate.scores(pair, references))}")
        for (sentence_id, source, reference), ours, theirs in list(zip(rows, kept, pair))[: args.show]:
            print(f"  {sentence_id} {source}\n    reference {reference}\n    Parlavo   {ours}\n    Apertium  {theirs}")


if __name__ == "__main__":
    main()
