#!/usr/bin/env python3
"""Builds Parlavo's default phrase table from open data.

The candidates are the multi-word units (two to four words) that the Apertium
pair's analysers find in the training part of the aligned Debian Reference
(see evaluate.py), and every sequence of two or three words that part holds
at least --least times, each translated by the pair as a whole where that
differs from Parlavo's word by word. A candidate is kept only where, on those
training paragraphs, it raises one of the word-overlap F1, BLEU and chrF and
lowers none, checked in each direction its line serves (one line serves both
when both sides are phrases: a Spanish "de" must never turn into an English
phrase's sense). Candidates are tried in groups that share no paragraph, one
run a group. The held-out part is never looked at. The hand-written starter
phrases are checked the same way and come first.

Needs the packages apertium apertium-eng-spa debian-reference-en
debian-reference-es, and a built parlavo-translate.

Usage: tools/dictionary/build_phrases.py [--output build/default-phrases]
                                         [--index build/default-index]
                                         [--word-classes build/default-word-classes]
"""

import argparse
import collections
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
import threading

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


def contains(folded_text, phrase):
    return re.search(r"(?<!\w)" + re.escape(phrase) + r"(?!\w)", folded_text) is not None


def sequences(texts, least=3, most=3):
    """The sequences of two to `most` words of letters that the texts hold at
    least `least` times within a sentence's piece (no mark between them),
    folded to lower case, most frequent first."""
    counts = collections.Counter()
    for text in texts:
        for piece in re.split(r"[^\w\s']+|\d+", text.lower()):
            words = piece.split()
            for n in range(2, most + 1):
                counts.update(" ".join(words[i:i + n]) for i in range(len(words) - n + 1)
                              if all(PHRASE_WORD.match(w) for w in words[i:i + n]))
    return [sequence for sequence, n in counts.most_common() if n >= least]


def whole_translations(phrases, direction, args):
    """The Apertium pair's translation of each phrase taken whole, where it
    is not what Parlavo already writes for it word by word."""
    theirs = evaluate.apertium(phrases, direction)
    ours, _ = evaluate.run_parlavo(phrases, direction, args)
    found = []
    for phrase, translation, own in zip(phrases, theirs, ours):
        translation = translation.lower().replace("*", "").replace("#", "").strip()
        if translation and ":" not in translation and ":" not in phrase and translation != own.strip().lower():
            found.append((phrase, translation))
    return found


def batches(items):
    """Groups (line, paragraphs) items so that no two of a group touch the
    same paragraph: one run then tries a whole group, and each paragraph's
    change belongs to one line."""
    pending, groups = items, []
    while pending:
        group, used, rest = [], set(), []
        for line, where in pending:
            if used.isdisjoint(where):
                group.append((line, where))
                used.update(where)
            else:
                rest.append((line, where))
        groups.append(group)
        pending = rest
    return groups


def verdicts(lines, sides, references, stats, totals, args):
    """Each line's effect on the training paragraphs, per direction it
    serves and where its phrase occurs: whether it changed anything and
    whether it raised one of F1, BLEU and chrF and lowered none."""
    folded = {d: [evaluate.fold(text) for text in sides[d]] for d in sides}
    jobs = []
    for direction in sides:
        holding = collections.defaultdict(set)  # a word's paragraphs: the few a phrase may be in
        for i, text in enumerate(folded[direction]):
            for word in re.findall(r"\w+", text):
                holding[word].add(i)
        items = []
        for line in lines:
            if direction in serves(line):
                phrase = evaluate.fold(line[0] if direction == "en-es" else line[1])
                first = re.findall(r"\w+", phrase)[:1]
                where = [i for i in sorted(holding[first[0]] if first else range(len(folded[direction])))
                         if contains(folded[direction][i], phrase)]
                if where:
                    items.append((line, where))
        jobs += [(direction, group) for group in batches(items)]

    def run(job, scratch):
        direction, group = job
        table = os.path.join(scratch, f"phrases-{threading.get_ident()}")
        with open(table, "w", encoding="utf-8") as f:
            f.writelines(f"{english}:{spanish}\r\n" for (english, spanish), _ in group)
        paragraphs = [i for _, where in group for i in where]
        outputs, _ = evaluate.run_parlavo([sides[direction][i] for i in paragraphs], direction, args, table)
        output_of = dict(zip(paragraphs, outputs))
        found = []
        for line, where in group:
            after = totals[direction]
            for i in where:
                after = evaluate.add_stats(after, stats[direction][i], -1)
                after = evaluate.add_stats(after, evaluate.line_stats(output_of[i], references[direction][i]))
            found.append((line, direction, after != totals[direction], evaluate.improves(totals[direction], after)))
        return found

    effects = collections.defaultdict(list)
    with tempfile.TemporaryDirectory() as scratch, concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for found in pool.map(lambda job: run(job, scratch), jobs):
            for line, _, changed, better in found:
                effects[line].append((changed, better))
    return effects


def kept_lines(lines, effects):
    """The lines that help somewhere and harm nowhere, in order."""
    return [line for line in lines
            if any(c for c, _ in effects[line]) and all(b for c, b in effects[line] if c)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default="build/default-phrases")
    parser.add_argument("--index", default="build/default-index")
    parser.add_argument("--translate", default="build/parlavo-translate")
    parser.add_argument("--least", type=int, default=3, help="how often a word sequence must occur")
    parser.add_argument("--word-classes", default="build/default-word-classes",
                        help="the word classes the program reads beside the phrases: candidates are judged "
                             "with its rules on, as it translates (none where the file is missing)")
    args = parser.parse_args()

    sides, references = evaluate.training_sides()
    stats, totals = {}, {}
    with tempfile.TemporaryDirectory() as scratch:
        # No phrases yet, but the word classes' rules on: an empty table
        # takes them beside it, as each group's table does below.
        empty = os.path.join(scratch, "phrases")
        open(empty, "w").close()
        for d in sides:
            outputs = evaluate.run_parlavo(sides[d], d, args, empty)[0]
            stats[d] = [evaluate.line_stats(o, r) for o, r in zip(outputs, references[d])]
            totals[d] = [sum(column) for column in zip(*stats[d])]

    candidates = []
    with open(STARTER, encoding="cp1252") as f:
        candidates += [tuple(line.rstrip("\r\n").split(":", 1)) for line in f if ":" in line]
    for direction in ("es-en", "en-es"):
        # The analyser reads Apertium's stream format, whose marks are escaped.
        text = re.sub(r"([\[\]^$/\\@<>{}])", r"\\\1", "\n".join(sides[direction]))
        analysed = subprocess.run(["lt-proc", "-a", ANALYSERS[direction]], input=text,
                                  capture_output=True, text=True, check=True).stdout
        units = phrase_units(analysed)
        # Then every frequent sequence of two or three words the pair
        # translates whole otherwise than word by word.
        units += [u for u in sequences(sides[direction], args.least) if u not in units]
        for unit, translation in whole_translations(units, direction, args):
            candidates.append((translation, unit) if direction == "es-en" else (unit, translation))

    lines = list(dict.fromkeys(candidates))
    kept = kept_lines(lines, verdicts(lines, sides, references, stats, totals, args))
    with open(args.output, "w", encoding="utf-8", newline="") as f:
        for english, spanish in kept:
            f.write(f"{english}:{spanish}\r\n")
    print(f"{args.output}: {len(kept)} phrases kept of {len(lines)} candidates", file=sys.stderr)


if __name__ == "__main__":
    main()
