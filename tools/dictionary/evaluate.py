#!/usr/bin/env python3
"""Measures how right a dictionary's translations are, not only how many words it finds.

The reference is a parallel text that Debian packages: the Debian Reference
in English and in Spanish (debian-reference-en, debian-reference-es), whose
chapters are aligned paragraph by paragraph (the translation keeps the
original's structure; paragraphs left untranslated are skipped). Each side is
translated with parlavo-translate and compared with the other side:

- accuracy: the share of words found, as parlavo-translate --stats reports it;
- F1: word overlap between the output and the reference, over the whole
  text (lower case, accents folded for this comparison only, punctuation
  dropped, each word counted at most as often as the reference has it);
- BLEU: corpus BLEU-4 with the standard brevity penalty, on the words and
  marks as written (case and accents kept), which F1 ignores: dropping a
  word F1 does not miss costs BLEU its n-grams;
- chrF: the character 1-6-gram F-score (beta 2, spaces left out), corpus wide;
- each of them for the Apertium pair's translation of the same paragraphs,
  and ours with and without --keep-punctuation (Apertium always keeps it);
- the 50 most frequent source words with the translation chosen for each.

The chapters are split by document into a training part and a held-out
part (every third chapter and the appendix); the figures are the held-out
part's unless --part says otherwise.

Usage: tools/dictionary/evaluate.py [--index build/default-index] [--phrases FILE]
                                    [--part held-out|training|all] [--list]
                                    [--translate build/parlavo-translate] [--top 50]
"""

import argparse
import collections
import glob
import html
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

REFERENCE = "/usr/share/debian-reference"
WORD = re.compile(r"[^\W\d_]+(?:'[^\W\d_]+)*")
# The Apertium pair's modes, by direction: the reference writes US English.
APERTIUM_PAIRS = {"es-en": "spa-eng_US", "en-es": "eng-spa"}
TOKEN = re.compile(r"\w+|[^\w\s]")


def fold(text):
    decomposed = unicodedata.normalize("NFD", text.lower())
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def words(text):
    return WORD.findall(fold(text))


def paragraphs(path):
    with open(path, encoding="utf-8") as f:
        page = f.read()
    found = re.findall(r"<p>(.*?)</p>", page, re.S)
    return [" ".join(html.unescape(re.sub(r"<[^>]+>", " ", p)).split()) for p in found]


def held_out(page):
    """The split is by document: every third chapter (and the appendix) is
    held out; phrases and senses are chosen on the others only."""
    number = re.search(r"(\d+)", os.path.basename(page))
    return number is None or int(number.group(1)) % 3 == 0


def documents(part="held-out"):
    """The English pages of the part whose Spanish page has as many paragraphs."""
    pages = []
    for english_page in sorted(glob.glob(f"{REFERENCE}/*.en.html")):
        if part != "all" and held_out(english_page) != (part == "held-out"):
            continue
        spanish_page = english_page[: -len(".en.html")] + ".es.html"
        if os.path.exists(spanish_page) and len(paragraphs(english_page)) == len(paragraphs(spanish_page)):
            pages.append(english_page)
    return pages


def aligned_pairs(part="held-out"):
    """(English, Spanish) paragraphs of every chapter of the part whose two
    versions have the same number of paragraphs."""
    pairs = []
    for english_page in sorted(glob.glob(f"{REFERENCE}/*.en.html")):
        if part != "all" and held_out(english_page) != (part == "held-out"):
            continue
        spanish_page = english_page[: -len(".en.html")] + ".es.html"
        if not os.path.exists(spanish_page):
            continue
        english, spanish = paragraphs(english_page), paragraphs(spanish_page)
        if len(english) != len(spanish):
            continue
        for e, s in zip(english, spanish):
            if e != s and len(words(e)) >= 3 and len(words(s)) >= 3:
                pairs.append((e, s))
    return pairs


def training_sides():
    """The training part's source and reference paragraphs, by direction."""
    pairs = aligned_pairs("training")
    english, spanish = [e for e, _ in pairs], [s for _, s in pairs]
    return {"es-en": spanish, "en-es": english}, {"es-en": english, "en-es": spanish}


def run_parlavo(lines, direction, args, phrases=None, options=()):
    """parlavo-translate's output for each line (`args` names the program and
    the dictionary, and the word classes and forms if any; no phrases without a phrase
    table), and its statistics."""
    with tempfile.TemporaryDirectory() as folder:
        option = ["--no-phrases"]
        if phrases:
            # The word classes are read beside the phrase table.
            shutil.copy(phrases, os.path.join(folder, "phrases"))
            for name in ("word_classes", "word_tagger", "word_forms", "word_senses"):
                table = getattr(args, name, "")
                if table and os.path.exists(table):
                    shutil.copy(table, os.path.join(folder, name.replace("_", "-")))
            option = ["--phrases", os.path.join(folder, "phrases")]
        result = subprocess.run([args.translate, "--index", args.index, "--direction", direction, "--stats"] +
                                option + list(options),
                                input="\n".join(lines).encode("utf-8"), capture_output=True, check=True)
    output = result.stdout.decode("utf-8", "replace").replace("\r\n", "\n").split("\n")
    return output[: len(lines)], result.stderr.decode("utf-8", "replace")


def translate(lines, direction, args, options=()):
    """Each line translated; returns the output lines and the accuracy figure."""
    output, stats = run_parlavo(lines, direction, args, args.phrases, options)
    accuracy = re.search(r"accuracy[^0-9]*([0-9]+%)", stats, re.I)
    return output, accuracy.group(1) if accuracy else "?"


def apertium(lines, direction):
    """The rule-based pair's translation of each line, fed one paragraph at a
    time (blank lines between them, or it runs lines together)."""
    pair = APERTIUM_PAIRS[direction]
    result = subprocess.run(["apertium", "-u", pair], input="\n\n".join(lines).encode("utf-8"),
                            capture_output=True, check=True)
    output = [" ".join(p.split()) for p in result.stdout.decode("utf-8", "replace").split("\n\n")]
    return (output + [""] * len(lines))[: len(lines)]


def overlap_counts(output, reference):
    """(matched, produced, expected) words of one output against its reference."""
    out, ref = collections.Counter(words(output)), collections.Counter(words(reference))
    return sum(min(n, ref[w]) for w, n in out.items()), sum(out.values()), sum(ref.values())


def f1(matched, produced, expected):
    return 2 * matched / (produced + expected) if produced + expected else 0.0


def overlap_f1(outputs, references):
    counts = [overlap_counts(o, r) for o, r in zip(outputs, references)]
    return f1(*(sum(column) for column in zip(*counts))) if counts else 0.0


def ngrams(items, n):
    return collections.Counter(tuple(items[i:i + n]) for i in range(len(items) - n + 1))


def line_stats(output, reference, order=6):
    """What corpus F1, BLEU and chrF sum over the lines, for one line: the
    word overlap (matched, produced, expected); BLEU's n-grams matched and
    produced (n = 1..4, on tokens as written: words and each mark) and the
    two lengths; chrF's character n-grams matched, produced and expected
    (n = 1..6, spaces left out). Stats of several lines add up element by
    element, so a change to some lines is scored without the others."""
    stats = list(overlap_counts(output, reference))
    out, ref = TOKEN.findall(output), TOKEN.findall(reference)
    for n in range(1, 5):
        out_grams, ref_grams = ngrams(out, n), ngrams(ref, n)
        stats += [sum(min(c, ref_grams[g]) for g, c in out_grams.items()), max(len(out) - n + 1, 0)]
    stats += [len(out), len(ref)]
    out, ref = "".join(output.split()), "".join(reference.split())
    for n in range(1, order + 1):
        out_grams, ref_grams = ngrams(out, n), ngrams(ref, n)
        stats += [sum(min(c, ref_grams[g]) for g, c in out_grams.items()), sum(out_grams.values()),
                  sum(ref_grams.values())]
    return stats


def add_stats(a, b, sign=1):
    return [x + sign * y for x, y in zip(a, b)]


def corpus_stats(outputs, references):
    total = [0] * len(line_stats("", ""))
    for output, reference in zip(outputs, references):
        total = add_stats(total, line_stats(output, reference))
    return total


def bleu_of(stats):
    """Corpus BLEU-4 (uniform weights, the standard brevity penalty)."""
    matched, total = stats[3:11:2], stats[4:11:2]
    produced, expected = stats[11], stats[12]
    if produced == 0 or min(matched) == 0:
        return 0.0
    precision = sum(math.log(m / t) for m, t in zip(matched, total)) / 4
    brevity = 1.0 if produced > expected else math.exp(1 - expected / produced)
    return brevity * math.exp(precision)


def chrf_of(stats, beta=2.0):
    """Corpus chrF: precision and recall averaged over the n-gram orders,
    F-beta of the two."""
    grams = stats[13:]
    matched, produced, expected = grams[0::3], grams[1::3], grams[2::3]
    order = len(matched)
    precision = sum(m / p for m, p in zip(matched, produced) if p) / order
    recall = sum(m / e for m, e in zip(matched, expected) if e) / order
    if precision + recall == 0:
        return 0.0
    return (1 + beta ** 2) * precision * recall / (beta ** 2 * precision + recall)


def scores_of(stats):
    """F1, BLEU and chrF, as percentages, of summed line stats."""
    return 100 * f1(*stats[:3]), 100 * bleu_of(stats), 100 * chrf_of(stats)


def scores(outputs, references):
    """F1, BLEU and chrF, as percentages."""
    return scores_of(corpus_stats(outputs, references))


def improves(before, after):
    """Whether the line stats `after` raise one of F1, BLEU and chrF over
    `before` and lower none (F1 alone rewards dropping words)."""
    old, new = scores_of(before), scores_of(after)
    return all(n >= o - 1e-9 for o, n in zip(old, new)) and any(n > o + 1e-9 for o, n in zip(old, new))


def helps(totals, deltas):
    """Whether a change to the dictionary or the phrases is worth making:
    `totals` holds each direction's (matched, produced, expected) without it,
    `deltas` the change in (matched, produced) with it, for each direction it
    touches. It must raise F1 in one and lower it in none."""
    gains = [f1(totals[d][0] + dm, totals[d][1] + dp, totals[d][2]) - f1(*totals[d]) for d, (dm, dp) in deltas.items()]
    return bool(gains) and min(gains) >= 0 and max(gains) > 0


def add_translation_options(parser):
    """The options naming the program and the data, as every evaluation takes them."""
    parser.add_argument("--index", default="build/default-index")
    parser.add_argument("--translate", default="build/parlavo-translate")
    parser.add_argument("--phrases", default="build/default-phrases",
                        help="the phrase table, empty for none (default: build/default-phrases)")
    parser.add_argument("--word-classes", default="build/default-word-classes",
                        help="the word classes read beside the phrases, empty for none")
    parser.add_argument("--word-tagger", default="build/default-word-tagger",
                        help="the tagger's table read beside the phrases, empty for none")
    parser.add_argument("--word-forms", default="build/default-word-forms",
                        help="the word forms read beside the phrases, empty for none")
    parser.add_argument("--word-senses", default="build/default-word-senses",
                        help="the word senses read beside the phrases, empty for none")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    add_translation_options(parser)
    parser.add_argument("--word-by-word", action="store_true", help="each word in its place")
    parser.add_argument("--part", choices=["held-out", "training", "all"], default="held-out")
    parser.add_argument("--top", type=int, default=50)
    parser.add_argument("--list", action="store_true", help="name the documents of the part")
    args = parser.parse_args()
    if args.phrases and not os.path.exists(args.phrases):
        args.phrases = "assets/dictionary/starter-phrases"
    if not os.path.isdir(REFERENCE):
        sys.exit(f"{REFERENCE} is missing: apt-get install debian-reference-en debian-reference-es")

    pairs = aligned_pairs(args.part)
    print(f"reference: {len(pairs)} aligned paragraphs of the Debian Reference ({args.part} part), "
          f"phrases: {args.phrases or 'none'}")
    if args.list:
        print("documents: " + ", ".join(os.path.basename(p)[: -len(".en.html")] for p in documents(args.part)))
    for direction, source_side in (("es-en", 1), ("en-es", 0)):
        sources = [pair[source_side] for pair in pairs]
        references = [pair[1 - source_side] for pair in pairs]
        extra = ["--word-by-word"] if args.word_by_word else []
        outputs, accuracy = translate(sources, direction, args, extra)
        kept, _ = translate(sources, direction, args, extra + ["--keep-punctuation"])
        ours, ours_kept = scores(outputs, references), scores(kept, references)
        theirs = scores(apertium(sources, direction), references)
        print(f"\n{direction}: accuracy {accuracy}")
        print("  F1 / BLEU / chrF: Parlavo " + " / ".join(f"{x:.1f}" for x in ours) +
              ", with --keep-punctuation " + " / ".join(f"{x:.1f}" for x in ours_kept) +
              "; Apertium " + " / ".join(f"{x:.1f}" for x in theirs))
        if args.top > 0:
            counts = collections.Counter(w for s in sources for w in WORD.findall(s.lower()))
            top = [w for w, _ in counts.most_common(args.top)]
            chosen, _ = translate(top, direction, args)
            print("  " + ", ".join(f"{w} → {t.strip()}" for w, t in zip(top, chosen)))


if __name__ == "__main__":
    main()
