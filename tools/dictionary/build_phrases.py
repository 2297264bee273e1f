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

import evaluate

APERTIUM_DATA = "/usr/share/apertium/apertium-eng-spa"
ANALYSERS = {"es-en": f"{APERTIUM_DATA}/spa-eng.automorf.bin", "en-es": f"{APERTIUM_DATA}/eng-spa.automorf.bin"}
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


def f1(matched, produced, expected):
    return 2 * matched / (produced + expected) if produced + expected else 0.0


def worth_keeping(totals, deltas):
    """Whether a line helps: `totals` holds each direction's (matched, produced,
    expected) without it, `deltas` the change in (matched, produced) with it,
    for each direction it serves. It must lower F1 in none and raise it in one."""
    gains = []
    for direction, (d_matched, d_produced) in deltas.items():
        matched, produced, expected = totals[direction]
        gains.append(f1(matched + d_matched, produced + d_produced, expected) - f1(matched, produced, expected))
    return bool(gains) and min(gains) >= 0 and max(gains) > 0


def counts(output, reference):
    out, ref = collections.Counter(evaluate.words(output)), collections.Counter(evaluate.words(reference))
    return sum(min(n, ref[w]) for w, n in out.items()), sum(out.values()), sum(ref.values())


def run(lines, direction, args, phrases):
    """parlavo-translate's output for each line, with the given phrase table (None: none)."""
    option = ["--phrases", phrases] if phrases else ["--no-phrases"]
    result = subprocess.run([args.translate, "--index", args.index, "--direction", direction] + option,
                            input="\n".join(lines).encode("utf-8"), capture_output=True, check=True)
    return result.stdout.decode("utf-8", "replace").replace("\r\n", "\n").split("\n")[: len(lines)]


def apertium_each(units, direction):
    pair = {"es-en": "spa-eng_US", "en-es": "eng-spa"}[direction]
    result = subprocess.run(["apertium", "-u", pair], input="\n\n".join(units).encode("utf-8"),
                            capture_output=True, check=True)
    out = [" ".join(p.split()) for p in result.stdout.decode("utf-8", "replace").split("\n\n")]
    return (out + [""] * len(units))[: len(units)]


def contains(text, phrase):
    return re.search(r"(?<!\w)" + re.escape(phrase) + r"(?!\w)", evaluate.fold(text)) is not None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default="build/default-phrases")
    parser.add_argument("--index", default="build/default-index")
    parser.add_argument("--translate", default="build/parlavo-translate")
    args = parser.parse_args()

    pairs = evaluate.aligned_pairs("training")
    sides = {"en-es": [e for e, _ in pairs], "es-en": [s for _, s in pairs]}
    references = {"en-es": [s for _, s in pairs], "es-en": [e for e, _ in pairs]}
    baseline = {d: run(sides[d], d, args, None) for d in sides}
    per_paragraph = {d: [counts(o, r) for o, r in zip(baseline[d], references[d])] for d in sides}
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
        for unit, translation in zip(units, apertium_each(units, direction)):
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
                outputs = run([sides[direction][i] for i in where], direction, args, table)
                d_matched = d_produced = 0
                for i, output in zip(where, outputs):
                    matched, produced, _ = counts(output, references[direction][i])
                    d_matched += matched - per_paragraph[direction][i][0]
                    d_produced += produced - per_paragraph[direction][i][1]
                deltas[direction] = (d_matched, d_produced)
            if worth_keeping(totals, deltas):
                kept.append(line)
    with open(args.output, "w", encoding="utf-8", newline="") as f:
        for english, spanish in kept:
            f.write(f"{english}:{spanish}\r\n")
    print(f"{args.output}: {len(kept)} phrases kept of {len(seen)} candidates", file=sys.stderr)


if __name__ == "__main__":
    main()
