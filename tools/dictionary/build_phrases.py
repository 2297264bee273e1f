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

Then the everyday phrases: the hand-written ones of
assets/dictionary/everyday-phrases (greetings, thanks, the time, the home's
and the shop's compound nouns, phrasal verbs) and the pair's multi-word units
that its analysers find in the fortunes (everyday prose), translated whole.
Each is judged alone, as above, on the training parts of the Debian
Reference and of the everyday set (tools/dictionary/everyday/), with and
without --keep-punctuation, in each direction where the table answers with
it (not behind an earlier line of the same phrase): a hand-written line
stays where it lowers no figure, the pair's where it also raises one; a
line of the pair's that the file lists after a "-" is refused. They come
after the lines chosen above, which keep their place.

Needs the packages apertium apertium-eng-spa debian-reference-en
debian-reference-es fortunes fortunes-es, and a built parlavo-translate.

Usage: tools/dictionary/build_phrases.py [--output build/default-phrases]
                                         [--index build/default-index]
                                         [--word-classes build/default-word-classes]
                                         [--base FILE]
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
import evaluate_everyday

ANALYSERS = {"es-en": f"{build_index.APERTIUM_DATA}/spa-eng.automorf.bin",
             "en-es": f"{build_index.APERTIUM_DATA}/eng-spa.automorf.bin"}
STARTER = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "dictionary", "starter-phrases")
EVERYDAY = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "dictionary", "everyday-phrases")
# Everyday prose in each source language, for the pair's multi-word units.
FORTUNES = {"en-es": "/usr/share/games/fortunes", "es-en": "/usr/share/games/fortunes/es"}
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


def verdicts(lines, sides, references, stats, totals, args, options=(), directions=serves):
    """Each line's effect on the training paragraphs, per direction it
    serves and where its phrase occurs: whether it changed anything,
    whether it raised one of F1, BLEU and chrF and lowered none, and whether
    it lowered none. `stats` and `totals` are the run's without phrases, with
    the same options; `directions` gives the directions a line is judged in."""
    folded = {d: [evaluate.fold(text) for text in sides[d]] for d in sides}
    jobs = []
    for direction in sides:
        holding = collections.defaultdict(set)  # a word's paragraphs: the few a phrase may be in
        for i, text in enumerate(folded[direction]):
            for word in re.findall(r"\w+", text):
                holding[word].add(i)
        items = []
        for line in lines:
            if direction in directions(line):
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
        outputs, _ = evaluate.run_parlavo([sides[direction][i] for i in paragraphs], direction, args, table, options)
        output_of = dict(zip(paragraphs, outputs))
        found = []
        for line, where in group:
            after = totals[direction]
            for i in where:
                after = evaluate.add_stats(after, stats[direction][i], -1)
                after = evaluate.add_stats(after, evaluate.line_stats(output_of[i], references[direction][i]))
            found.append((line, direction, after != totals[direction], evaluate.improves(totals[direction], after),
                          lowers_none(totals[direction], after)))
        return found

    effects = collections.defaultdict(list)
    with tempfile.TemporaryDirectory() as scratch, concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for found in pool.map(lambda job: run(job, scratch), jobs):
            for line, _, *effect in found:
                effects[line].append(tuple(effect))
    return effects


def lowers_none(before, after):
    """Whether the line stats `after` keep each of F1, BLEU and chrF."""
    return all(n >= o - 1e-9 for o, n in zip(evaluate.scores_of(before), evaluate.scores_of(after)))


def kept_lines(lines, effects):
    """The lines that help somewhere and harm nowhere, in order."""
    return [line for line in lines
            if any(e[0] for e in effects[line]) and all(e[1] for e in effects[line] if e[0])]


def kept_everyday_lines(written, found, effects):
    """The everyday lines to keep, in order: a hand-written one where it
    lowers no figure where it changes something; one of the pair's where,
    besides, it changes something and raises a figure somewhere."""
    kept = []
    for line in list(dict.fromkeys(written + found)):
        changed = [e for e in effects[line] if e[0]]
        if not all(e[2] for e in changed):
            continue
        if line in written or any(e[1] for e in changed):
            kept.append(line)
    return kept


def read_phrase_lines(path, encoding="utf-8"):
    """The (english, spanish) lines of a phrase file; lines without a colon are skipped."""
    with open(path, encoding=encoding) as f:
        return [tuple(side.strip() for side in line.rstrip("\r\n").split(":", 1)) for line in f if ":" in line]


def fortunes_text(folder):
    """The fortunes' text of a folder (the .u8 files), one saying a line."""
    texts = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".u8"):
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                texts += [" ".join(s.split()) for s in f.read().split("\n%\n")]
    return [t for t in texts if t]


def pair_units(direction, texts, args, least=3):
    """The pair's multi-word units that its analyser finds at least `least`
    times in the texts, with its translation of each taken whole, as lines."""
    # The analyser reads Apertium's stream format, whose marks are escaped.
    text = re.sub(r"([\[\]^$/\\@<>{}])", r"\\\1", "\n".join(texts))
    analysed = subprocess.run(["lt-proc", "-a", ANALYSERS[direction]], input=text,
                              capture_output=True, text=True, check=True).stdout
    return [(translation, unit) if direction == "es-en" else (unit, translation)
            for unit, translation in whole_translations(phrase_units(analysed, least), direction, args)]


def all_tables(args):
    """The options with the tagger's table and the word forms beside the
    word classes, where they are built: the everyday lines are judged as the
    program translates."""
    judged = argparse.Namespace(**vars(args))
    folder = os.path.dirname(args.word_classes) or "."
    for name in ("word_tagger", "word_forms"):
        path = os.path.join(folder, "default-" + name.replace("_", "-"))
        setattr(judged, name, path if os.path.exists(path) else "")
    return judged


def first_holders(lines):
    """Each direction's first line of each source phrase, folded: the one the
    table answers with."""
    holders = {}
    for line in lines:
        for direction in serves(line):
            holders.setdefault((direction, evaluate.fold(line[0] if direction == "en-es" else line[1])), line)
    return holders


def read_everyday(path=EVERYDAY):
    """The hand-written everyday lines, and the pair's lines refused by hand
    (a line that begins with "-": a wrong sense, or a gender or person fixed
    where the words need another)."""
    lines = read_phrase_lines(path)
    return ([line for line in lines if not line[0].startswith("-")],
            [(line[0][1:].strip(), line[1]) for line in lines if line[0].startswith("-")])


def everyday_sides():
    """The everyday set's training sources and references, by direction."""
    sides, references = {}, {}
    for direction in evaluate_everyday.DIRECTIONS:
        rows = evaluate_everyday.sentences(direction, "training")
        sides[direction] = [row[1] for row in rows]
        references[direction] = [row[2] for row in rows]
    return sides, references


def everyday_lines(chosen, args):
    """The everyday lines kept (see the top), after the lines already chosen."""
    args = all_tables(args)
    written, refused = read_everyday()
    found = []
    for direction, folder in FORTUNES.items():
        if os.path.isdir(folder):
            found += [line for line in pair_units(direction, fortunes_text(folder), args) if line not in refused]
    measures = []
    with tempfile.TemporaryDirectory() as scratch:
        empty = os.path.join(scratch, "phrases")
        open(empty, "w").close()
        for sides, references in (evaluate.training_sides(), everyday_sides()):
            for options in ((), ("--keep-punctuation",)):
                stats, totals = {}, {}
                for d in sides:
                    outputs = evaluate.run_parlavo(sides[d], d, args, empty, options)[0]
                    stats[d] = [evaluate.line_stats(o, r) for o, r in zip(outputs, references[d])]
                    totals[d] = [sum(column) for column in zip(*stats[d])]
                measures.append((sides, references, stats, totals, options))
    pool = [line for line in dict.fromkeys(written + found) if line not in chosen]
    effects = collections.defaultdict(list)  # by line and the directions it was judged in
    while True:  # the pool shrinks each round until no line is dropped
        # A line is judged only where the table would answer with it ("of
        # course" stays the starter's "por supuesto" into Spanish), and a
        # line dropped leaves its place to the next of its phrase, which is
        # judged in the next round.
        holders = first_holders(list(chosen) + pool)
        answering = {line: tuple(d for d in serves(line)
                                 if holders[(d, evaluate.fold(line[0] if d == "en-es" else line[1]))] == line)
                     for line in pool}
        judged = [line for line in pool if answering[line] and (line, answering[line]) not in effects]
        for sides, references, stats, totals, options in measures:
            for line, found_effects in verdicts(judged, sides, references, stats, totals, args, options,
                                                lambda line: answering[line]).items():
                effects[(line, answering[line])] += found_effects
        answered = [line for line in pool if answering[line]]
        passed = set(kept_everyday_lines([w for w in written if w in answered], [f for f in found if f in answered],
                                         {line: effects[(line, answering[line])] for line in answered}))
        dropped = [line for line in answered if line not in passed]
        if not dropped:
            break
        pool = [line for line in pool if line not in dropped]
    kept = answered
    print(f"everyday phrases: {len(kept)} kept ({len(written)} written, {len(found)} of the pair's)", file=sys.stderr)
    return kept


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default="build/default-phrases")
    parser.add_argument("--index", default="build/default-index")
    parser.add_argument("--translate", default="build/parlavo-translate")
    parser.add_argument("--least", type=int, default=3, help="how often a word sequence must occur")
    parser.add_argument("--word-classes", default="build/default-word-classes",
                        help="the word classes the program reads beside the phrases: candidates are judged "
                             "with its rules on, as it translates (none where the file is missing)")
    parser.add_argument("--base", help="the lines already chosen on the Debian Reference (a phrase file): "
                                       "only the everyday phrases are chosen after them")
    args = parser.parse_args()
    kept = read_phrase_lines(args.base) if args.base else chosen_lines(args)
    kept += everyday_lines(kept, args)
    with open(args.output, "w", encoding="utf-8", newline="") as f:
        for english, spanish in kept:
            f.write(f"{english}:{spanish}\r\n")
    print(f"{args.output}: {len(kept)} phrases", file=sys.stderr)


def chosen_lines(args):
    """The starter phrases and the candidates of the Debian Reference that
    help there, as the top says."""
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
    print(f"{len(kept)} phrases kept of {len(lines)} candidates of the Debian Reference", file=sys.stderr)
    return kept


if __name__ == "__main__":
    main()
