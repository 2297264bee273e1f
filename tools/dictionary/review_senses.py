#!/usr/bin/env python3
"""Reviews the senses of the most common words of each language.

For the most frequent words of each language in the training part of the
aligned Debian Reference (see evaluate.py), but those of our own table in
build_index.py, the dictionary's choice is compared with:

- the Apertium pair's translation of the word alone;
- the other senses the dictionary's lines give the word.

Each is tried against the training text's aligned paragraphs: a candidate becomes the line put first for the word ("house:casa" first makes
casa "house" and house "casa") only where, on the training paragraphs, it
raises the word-overlap F1 in the word's direction by at least --least words
matched and lowers it in the other (which the line also serves). The pair's sense of a word alone is often
not the common one (car, "automovilístico"), so a word the training text
does not show keeps the dictionary's. The held-out part is never looked at.

Needs apertium, apertium-eng-spa, debian-reference-en, debian-reference-es
and a built parlavo-translate.

Usage: tools/dictionary/review_senses.py [--index build/default-index] [--common 1000]
"""

import argparse
import collections
import os
import re
import sys
import tempfile

import build_index
import evaluate
import tune_senses

# The words the translation rules build on (the articles agree with their
# noun from "el" and "un"; the little words are rules of their own): their
# lines stay as they are.
RULE_WORDS = {"es-en": {"se", "para", "si", "el", "la", "los", "las", "un", "una", "de", "del", "al"},
              "en-es": {"the", "a", "an", "do", "does", "did", "not", "will", "would", "it", "to", "of"}}
OTHER = {"es-en": "en-es", "en-es": "es-en"}


def read_lines(index):
    """The dictionary's (english, spanish) lines, in the file's order."""
    with open(index, "rb") as f:
        content = f.read()
    lines = []
    for raw in content.decode("cp1252", "replace").split("\r\n"):
        english, colon, spanish = raw.partition(":")
        if colon and english and spanish:
            lines.append((english, spanish))
    return content, lines


def senses_of(lines, direction, words, most=10):
    """Each word's translations among the dictionary's lines, in order."""
    senses = collections.defaultdict(list)
    for english, spanish in lines:
        source, target = (spanish, english) if direction == "es-en" else (english, spanish)
        key = evaluate.fold(source)
        if key in words and len(senses[key]) < most and target not in senses[key]:
            senses[key].append(target)
    return senses


def same_stem(a, b):
    """Whether two Spanish words are forms of one stem by gender or number
    (nuevo, nueva, nuevos): the rules inflect an adjective after its noun,
    from the masculine singular the dictionary gives."""
    strip = lambda w: re.sub(r"(os|as|es|o|a|e|s)$", "", evaluate.fold(w))
    return strip(a) == strip(b)


def keeps_form(direction, old, candidate):
    """Whether a candidate keeps the form the rules build on: from English, a
    Spanish infinitive stays an infinitive (will and would give it its
    tense) and a word keeps its gender and number. No candidate has more
    words than the word's translation has now."""
    if len(candidate.split()) > max(len(old.split()), 1):
        return False  # "después de que" for "after": F1 rewards words that are common anywhere
    if direction != "en-es" or " " in old or " " in candidate:
        return True
    if re.search(r"(ar|er|ir)$", old) and not re.search(r"(ar|er|ir)$", candidate):
        return False
    return not same_stem(old, candidate)


def best_sense(direction, word, now, candidates, paragraphs, totals, back_now, least):
    """The candidate that raises the training F1 of `direction` most, by at
    least `least` words matched, lowering it in neither direction: a
    one-word candidate translates back as `word` once its line is first
    (`back_now` holds what it translates back as today). None: `now` stays."""
    other = OTHER[direction]
    old = evaluate.words(now)
    best, best_gain = None, 0.0
    for candidate in candidates:
        new = evaluate.words(candidate)
        if not new or new == old or new == [word] or not keeps_form(direction, now, candidate):
            continue
        deltas = {direction: tune_senses.substitution_delta(paragraphs[direction], word, old, new)}
        back = evaluate.fold(candidate)
        if back in back_now and evaluate.words(back_now[back]) != [word]:
            deltas[other] = tune_senses.substitution_delta(paragraphs[other], back, evaluate.words(back_now[back]),
                                                           [word])
        if deltas[direction][0] < least or not evaluate.helps(totals, deltas):
            continue
        dm, dp = deltas[direction]
        gain = (evaluate.f1(totals[direction][0] + dm, totals[direction][1] + dp, totals[direction][2])
                - evaluate.f1(*totals[direction]))
        if best is None or gain > best_gain:
            best, best_gain = candidate, gain
    return best


def spellings(texts, lines, direction):
    """Each folded word's spelling (the key folds accents away): the one the
    text writes most often among those the dictionary's lines write, else
    the dictionary's first, else the text's."""
    written = collections.defaultdict(collections.Counter)
    for text in texts:
        for word in evaluate.WORD.findall(text.lower()):
            written[evaluate.fold(word)][word] += 1
    listed = collections.defaultdict(list)
    for english, spanish in lines:
        word = spanish if direction == "es-en" else english
        if word.islower():
            listed[evaluate.fold(word)].append(word)
    spelled = {}
    for key in set(written) | set(listed):
        in_both = [w for w, _ in written[key].most_common() if w in listed[key]]
        spelled[key] = (in_both or listed[key] or [written[key].most_common(1)[0][0]])[0]
    return spelled


def review(direction, lines, paragraphs, totals, source, args):
    """The lines (english, spanish) to put first for the common words of one
    direction's source language."""
    seen = collections.Counter(w for s, _, _ in paragraphs[direction] for w in s.elements())
    trained = [w for w, _ in seen.most_common(args.common) if w.isalpha()]
    own = {evaluate.fold(w) for w in (build_index.SPANISH_TO_ENGLISH if direction == "es-en"
                                      else build_index.ENGLISH_TO_SPANISH)}
    words = sorted(set(trained) - RULE_WORDS[direction] - own)
    spelling = spellings(source[direction], lines, direction)
    now = dict(zip(words, evaluate.run_parlavo(words, direction, args)[0]))
    alone = build_index.translate_each(words, evaluate.APERTIUM_PAIRS[direction])
    senses = senses_of(lines, direction, set(words))
    candidates = {}
    for word in words:
        pair_sense = build_index.tidy_translation(word, alone.get(word, ""), direction == "es-en")
        found = [pair_sense] if pair_sense else []
        candidates[word] = [c for c in dict.fromkeys(found + senses[word])
                            if c and build_index.servable(c, word) and len(c.split()) <= 3]
    # What each candidate's line does in the other direction: a one-word
    # candidate then translates back as the word.
    backs = sorted({evaluate.fold(c) for w in words for c in candidates[w] if " " not in c})
    back_now = dict(zip(backs, evaluate.run_parlavo(backs, OTHER[direction], args)[0]))
    chosen = []
    for word in words:
        best = best_sense(direction, word, now[word].strip(), candidates[word], paragraphs, totals, back_now,
                          args.least)
        if best:
            spelled = spelling.get(word, word)
            chosen.append((best, spelled) if direction == "es-en" else (spelled, best))
    return chosen


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--index", default="build/default-index")
    parser.add_argument("--translate", default="build/parlavo-translate")
    parser.add_argument("--common", type=int, default=1000, help="how many words of each language")
    parser.add_argument("--least", type=int, default=2, help="the words a sense must match more")
    args = parser.parse_args()

    source, reference = evaluate.training_sides()
    paragraphs, totals = tune_senses.training_counts(source, reference, args)
    content, lines = read_lines(args.index)
    chosen = []
    for direction in tune_senses.DIRECTIONS:
        found = review(direction, lines, paragraphs, totals, source, args)
        print(f"{args.index}: {direction}: {len(found)} common words take another sense: "
              + ", ".join(f"{e}:{s}" for e, s in found[:60]), file=sys.stderr)
        chosen += found
    top = b"".join(f"{english}:{spanish}\r\n".encode("cp1252") for english, spanish in chosen)
    with tempfile.NamedTemporaryFile("wb", dir=os.path.dirname(os.path.abspath(args.index)), delete=False) as f:
        f.write(top + content)
        temporary = f.name
    os.chmod(temporary, os.stat(args.index).st_mode & 0o777)
    os.replace(temporary, args.index)


if __name__ == "__main__":
    main()
