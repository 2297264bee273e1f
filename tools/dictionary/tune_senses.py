#!/usr/bin/env python3
"""Keeps the words both languages write alike as they are, where that helps.

Technical terms and names (debian, shell, apt, socket) are written the same in
English and Spanish documentation, yet the dictionary built from word lists
translates them ("debian" as the Spanish "debían", "had to"). Each word that
the training part of the aligned Debian Reference (see evaluate.py) writes in
both languages is a candidate: the line "word:word" at the top of `index`
would keep it as written both ways (one line serves both directions). A
candidate is kept only where that raises the word-overlap F1 on the training
paragraphs in one direction and lowers it in none. Common words (child,
man, see, all: the thousand most frequent words of the English fortunes that
the English word list holds) keep their translation whatever the
documentation says, since they are common everywhere else; so do words that
are only verbs to the English analyser (install, remove), which the
documentation writes as commands and prose as actions, and the words of
our own table in build_index.py (update is "actualizar"). The
held-out part is never looked at.

Needs debian-reference-en, debian-reference-es and a built parlavo-translate.

Usage: tools/dictionary/tune_senses.py [--index build/default-index]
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

DIRECTIONS = ("es-en", "en-es")


def substitution_delta(paragraphs, word, old_tokens, new_tokens=None):
    """The change in (matched, produced) over `paragraphs` (source words,
    output counts, reference counts) when each time the source holds `word`
    its translation `old_tokens` gives way to `new_tokens` (by default the
    word itself)."""
    new_tokens = [word] if new_tokens is None else new_tokens
    d_matched = d_produced = 0
    for source_words, output, reference in paragraphs:
        n = source_words[word]
        if n == 0:
            continue
        new = collections.Counter(output)
        for _ in range(n):
            for token in old_tokens:
                if new[token] > 0:
                    new[token] -= 1
            new.update(new_tokens)
        before = sum(min(c, reference[w]) for w, c in output.items())
        after = sum(min(c, reference[w]) for w, c in new.items())
        d_matched += after - before
        d_produced += sum(new.values()) - sum(output.values())
    return d_matched, d_produced


def training_counts(source, reference, args):
    """Each direction's training paragraphs as word counts (source, output,
    reference), and the (matched, produced, expected) totals of the output."""
    paragraphs, totals = {}, {}
    for d in DIRECTIONS:
        outputs = evaluate.run_parlavo(source[d], d, args)[0]
        paragraphs[d] = [(collections.Counter(evaluate.words(s)), collections.Counter(evaluate.words(o)),
                          collections.Counter(evaluate.words(r))) for s, o, r in zip(source[d], outputs, reference[d])]
        counts = [evaluate.overlap_counts(o, r) for o, r in zip(outputs, reference[d])]
        totals[d] = tuple(sum(column) for column in zip(*counts))
    return paragraphs, totals


def common_words(count=1000):
    """The most frequent words of general English prose that are English words."""
    english = set(build_index.read_words(build_index.ENGLISH_WORDS))
    words = [w for w, _ in build_index.word_frequencies(["fortunes", "fortunes-min"]).most_common() if " " not in w]
    return {w for w in words[:count] if w in english}


def only_verbs(words):
    """The words whose every reading, to the Apertium pair's English
    analyser, is a verb."""
    analysed = subprocess.run(["lt-proc", "-a", f"{build_index.APERTIUM_DATA}/eng-spa.automorf.bin"],
                              input="\n".join(words), capture_output=True, text=True, check=True).stdout
    verbs = set()
    for unit in re.findall(r"\^([^$]*)\$", analysed):
        surface, *readings = unit.split("/")
        if readings and all("<vblex>" in r for r in readings):
            verbs.add(surface.lower())
    return verbs


def choose_senses(content, paragraphs, totals, args, least=10, alternatives=10):
    """For each Spanish word of the training text seen at least `least` times
    (but those of our own table), the sense among its lines' English sides
    that raises F1 most from Spanish and lowers it in neither direction: the
    line put first also gives its English word that Spanish word."""
    seen = collections.Counter(w for s, _, _ in paragraphs["es-en"] for w in s.elements())
    frequent = {w for w, n in seen.items() if n >= least and w.isalpha()}
    own = {evaluate.fold(w) for w in build_index.SPANISH_TO_ENGLISH}
    lines = collections.defaultdict(list)
    for raw in content.decode("cp1252", "replace").split("\r\n"):
        english, _, spanish = raw.partition(":")
        key = evaluate.fold(spanish)
        if key in frequent and key not in own and english and len(lines[key]) < alternatives:
            if (english, spanish) not in lines[key]:
                lines[key].append((english, spanish))
    words = sorted(lines)
    now_es = dict(zip(words, evaluate.run_parlavo(words, "es-en", args)[0]))
    english_words = sorted({e for w in words for e, _ in lines[w] if " " not in e})
    now_en = dict(zip(english_words, evaluate.run_parlavo(english_words, "en-es", args)[0]))
    chosen = []
    for word in words:
        old = evaluate.words(now_es[word])
        best, best_gain = None, 0.0
        for english, spanish in lines[word]:
            new = evaluate.words(english)
            if new == old or not new:
                continue
            deltas = {"es-en": substitution_delta(paragraphs["es-en"], word, old, new)}
            if english in now_en and evaluate.words(now_en[english]) != evaluate.words(spanish):
                deltas["en-es"] = substitution_delta(paragraphs["en-es"], evaluate.fold(english),
                                                     evaluate.words(now_en[english]), evaluate.words(spanish))
            if not evaluate.helps(totals, deltas):
                continue
            dm, dp = deltas["es-en"]
            gain = (evaluate.f1(totals["es-en"][0] + dm, totals["es-en"][1] + dp, totals["es-en"][2])
                    - evaluate.f1(*totals["es-en"]))
            if gain > best_gain:
                best, best_gain = (english, spanish), gain
        if best:
            chosen.append(best)
    return chosen


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--index", default="build/default-index")
    parser.add_argument("--translate", default="build/parlavo-translate")
    args = parser.parse_args()

    source, reference = evaluate.training_sides()
    paragraphs, totals = training_counts(source, reference, args)

    # Words of both languages' text, of letters, that the file can hold.
    seen = {d: collections.Counter(w for s, _, _ in paragraphs[d] for w in s.elements()) for d in DIRECTIONS}
    common = common_words()
    own = {w.lower() for w in list(build_index.SPANISH_TO_ENGLISH) + list(build_index.ENGLISH_TO_SPANISH)}
    candidates = sorted(w for w in set(seen["es-en"]) & set(seen["en-es"])
                        if w.isalpha() and len(w) > 1 and w.isascii() and w not in common and w not in own
                        and min(seen["es-en"][w], seen["en-es"][w]) >= 3)
    now = {d: dict(zip(candidates, evaluate.run_parlavo(candidates, d, args)[0])) for d in DIRECTIONS}
    verbs = only_verbs(candidates)
    kept = []
    for word in candidates:
        if word in verbs:
            continue
        deltas = {}
        for d in DIRECTIONS:
            old = evaluate.words(now[d][word])
            if old != [word]:
                deltas[d] = substitution_delta(paragraphs[d], word, old)
        if deltas and evaluate.helps(totals, deltas):
            kept.append(word)

    with open(args.index, "rb") as f:
        content = f.read()
    senses = choose_senses(content, paragraphs, totals, args)
    top = b"".join(f"{w}:{w}\r\n".encode("cp1252") for w in kept)
    top += b"".join(f"{english}:{spanish}\r\n".encode("cp1252") for english, spanish in senses)
    with tempfile.NamedTemporaryFile("wb", dir=os.path.dirname(os.path.abspath(args.index)), delete=False) as f:
        f.write(top + content)
        temporary = f.name
    os.chmod(temporary, os.stat(args.index).st_mode & 0o777)
    os.replace(temporary, args.index)
    print(f"{args.index}: {len(kept)} words kept as written of {len(candidates)} candidates: "
          + ", ".join(sorted(kept, key=lambda w: -seen['en-es'][w])[:40]), file=sys.stderr)
    print(f"{args.index}: {len(senses)} Spanish words take another of their lines' senses: "
          + ", ".join(f"{s} → {e}" for e, s in senses[:40]), file=sys.stderr)


if __name__ == "__main__":
    main()
