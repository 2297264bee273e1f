#!/usr/bin/env python3
"""Builds Parlavo's default phrase table from open data.

The candidates are the multi-word units (two to four words) that the Apertium
pair's analysers find in the training part of the aligned Debian Reference
(see evaluate.py), each translated by the pair as a whole. A candidate is kept
only where it raises the word-overlap F1 on those training paragraphs, checked
in each direction its line serves (one line serves both when both sides are
phrases: a Spanish "de" must never turn into an English phrase's sense). The
held-out part is never looked at. The hand-written starter phrases are
checked the same way and come first.

Needs the packages apertium apertium-eng-spa debian-reference-en
debian-reference-es, and a built parlavo-translate.

Usage: tools/dictionary/build_phrases.py [--output build/default-phrases]
                                         [--index build/default-index]
"""

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

import build_index
import evaluate

ANALYSERS = {"es-en": f"{build_index.APERTIUM_DATA}/spa-eng.automorf.bin",
             "en-es": f"{build_index.APERTIUM_DATA}/eng-spa.automorf.bin"}
STARTER = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "dictionary", "starter-phrases")
UNIT = re.compile(r"\^([^/$^]+)/")
PHRASE_WORD = re.compile(r"^[^\W\d_]+$")


def phrase_units(analysed, least=2):
    """The multi-word surface forms in lt-proc -a output, folded to lower case,
    of two to four words of letters, seen at least `least` times."""
    counts = collections.Counter()
    for surface in UNIT.findall(analysed):
        words = surface.lower().split()
        if 2 <= len(words) <= 4 and all(PHRASE_WORD.match(w) for w in words):
            counts[" ".join(words)] += 1
    return [unit for unit, n in counts.most_common() if n >= least]


def serves(line):
    """The directions a line serves: its source side must be two to four words."""
    english, spanish = line
    return [direction for direction, side in (("en-es", english), ("es-en", spanish))
            if 2 <= len(side.split()) <= 4]


def contains(text, phrase):
    return re.search(r"(?<!\w)" + re.escape(phrase) + r"(?!\w)", evaluate.fold(text)) is not None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default="build/default-phrases")
    parser.add_argument("--index", default="build/default-index")
    parser.add_argument("--translate", default="build/parlavo-translate")
    args = parser.parse_args()

    sides, references = evaluate.training_sides()
    baseline = {d: evaluate.run_parlavo(sides[d], d, args)[0] for d in sides}
    per_paragraph = {d: [evaluate.overlap_counts(o, r) for o, r in zip(baseline[d], references[d])] for d in sides}
    totals = {d: tuple(map(sum, zip(*per_paragraph[d]))) for d in sides}

    candidates = []
    with open(STARTER, encoding="cp1252") as f:
        candidates += [tuple(line.rstrip("\r\n").split(":", 1)) for line in f if ":" in line]
    for direction in ("es-en", "en-es"):
        # The analyser reads Apertium's stream format, whose marks are escaped.
        text = re.sub(r"([\[\]^$/\\@<>{}])", r"\\\1", "\n".join(sides[direction]))
        analysed = subprocess.run(["lt-proc", "-a", ANALYSERS[direction]], input=text,
                                  capture_output=True, text=True, check=True).stdout
        units = phrase_units(analysed)
        for unit, translation in zip(units, evaluate.apertium(units, direction)):
            translation = translation.lower().replace("*", "").replace("#", "").strip()
            if not translation or ":" in translation or ":" in unit:
                continue
            candidates.append((translation, unit) if direction == "es-en" else (unit, translation))

    kept, seen = [], set()
    with tempfile.TemporaryDirectory() as scratch:
        table = os.path.join(scratch, "phrases")
        for line in candidates:
            if line in seen:
                continue
            seen.add(line)
            deltas = {}
            with open(table, "w", encoding="utf-8") as f:
                f.write(f"{line[0]}:{line[1]}\r\n")
            for direction in serves(line):
                phrase = line[0] if direction == "en-es" else line[1]
                where = [i for i, text in enumerate(sides[direction]) if contains(text, evaluate.fold(phrase))]
                if not where:
                    continue
                outputs, _ = evaluate.run_parlavo([sides[direction][i] for i in where], direction, args, table)
                d_matched = d_produced = 0
                for i, output in zip(where, outputs):
                    matched, produced, _ = evaluate.overlap_counts(output, references[direction][i])
                    d_matched += matched - per_paragraph[direction][i][0]
                    d_produced += produced - per_paragraph[direction][i][1]
                deltas[direction] = (d_matched, d_produced)
            if evaluate.helps(totals, deltas):
                kept.append(line)
    with open(args.output, "w", encoding="utf-8", newline="") as f:
        for english, spanish in kept:
            f.write(f"{english}:{spanish}\r\n")
    print(f"{args.output}: {len(kept)} phrases kept of {len(seen)} candidates", file=sys.stderr)


if __name__ == "__main__":
    main()
