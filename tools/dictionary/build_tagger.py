#!/usr/bin/env python3
"""Builds `word-tagger`: the weights by which a run chooses each word's class
from its neighbours (core/tagging/), in each language.

The prose is the one the word classes are counted on (the training part of
the Debian Reference, the Debian New Maintainers' Guide and the fortune
cookies), tagged by the Apertium pair's own tagger; every fifth paragraph is
held out. build/parlavo-train-tagger learns the weights on the rest and
prints how often the tagger, and the most frequent class of `word-classes`,
agree with the pair's tagger on the held-out paragraphs.

Usage: tools/dictionary/build_tagger.py --output build/default-word-tagger
                                        [--word-classes build/default-word-classes]
                                        [--trainer build/parlavo-train-tagger]
"""

import argparse
import os
import re
import subprocess
import tempfile

import build_word_classes

DATA = build_word_classes.DATA
UNIT = re.compile(r"\^([^$]*)\$")
# The pair's first tag, as the tagger's classes (core/tagging/tag_set.h).
CLASSES = {
    "n": "n", "np": "np", "adj": "adj", "vblex": "v", "vbmod": "v", "vbser": "aux", "vbhaver": "aux",
    "vaux": "aux", "adv": "adv", "preadv": "adv", "det": "det", "predet": "det", "pr": "pr", "prn": "prn",
    "rel": "prn", "cnjcoo": "cnj", "cnjsub": "cnj", "cnjadv": "cnj", "num": "num",
}
SENTENCE_ENDS = {".", "!", "?", ":", "…"}


def tagged_lines(language, paragraphs):
    """Each paragraph as the pair's tagger reads it: lines "word<TAB>class",
    a mark as "." (a sentence's end) or "," (any other), a blank line after
    each paragraph."""
    pair = {"en": "eng-spa", "es": "spa-eng"}[language]
    # The analyser's stream format reserves these marks: they are no words.
    # One paragraph a line: the tagger keeps the line ends between its units.
    text = "\n".join(re.sub(r"[\^$/<>@\\{}\[\]*#+\n]", " ", p) for p in paragraphs) + "\n"
    analysed = subprocess.run(["lt-proc", f"{DATA}/{pair}.automorf.bin"], input=text.encode(),
                              capture_output=True, check=True).stdout
    tagged = subprocess.run(["apertium-tagger", "-g", "-p", f"{DATA}/{pair}.prob"], input=analysed,
                            capture_output=True, check=True).stdout.decode("utf-8", "replace")
    out = []
    for line in tagged.split("\n"):
        out += units_of(line)
        out.append("")
    return out


def units_of(line):
    """The lines of one tagged paragraph."""
    out = []
    for unit in UNIT.findall(line):
        surface, _, reading = unit.partition("/")
        tags = re.findall(r"<([^>]+)>", reading)
        if not tags:  # the pair does not know it
            if reading.startswith("*") and any(c.isalnum() for c in surface):
                out += [f"{word}\tunk" for word in surface.split()]
            continue
        if tags[0] in ("sent", "cm", "lpar", "rpar", "lquest", "guio", "apos", "quot", "percent") or not any(
                c.isalnum() for c in surface):
            out.append("." if surface in SENTENCE_ENDS else ",")
            continue
        # A unit of several words ("such as") gives each of them its class.
        out += [f"{word}\t{CLASSES.get(tags[0], 'other')}" for word in surface.split()]
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default="build/default-word-tagger")
    parser.add_argument("--word-classes", default="build/default-word-classes")
    parser.add_argument("--trainer", default="build/parlavo-train-tagger")
    parser.add_argument("--keep", help="a folder to keep the tagged prose in")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        folder = args.keep or scratch
        os.makedirs(folder, exist_ok=True)
        command = [args.trainer, "--word-classes", args.word_classes, "--output", args.output]
        for language in ("en", "es"):
            paragraphs = [p for p in build_word_classes.prose(language) if p.strip()]
            for part, chosen in (("training", [p for i, p in enumerate(paragraphs) if i % 5 != 4]),
                                 ("held-out", [p for i, p in enumerate(paragraphs) if i % 5 == 4])):
                path = os.path.join(folder, f"{language}-{part}.tsv")
                with open(path, "w", encoding="utf-8") as f:
                    f.write("\n".join(tagged_lines(language, chosen)) + "\n")
                command += [f"--{language}-{part}", path]
        subprocess.run(command, check=True)


if __name__ == "__main__":
    main()
