#!/usr/bin/env python3
"""Builds `word-forms`: each form of the dictionary's verbs, nouns,
adjectives and pronouns with its lemma and features (person, number, tense
and mood, gender), in each language, so that a form can be read and a form
made from a lemma and features.

The lemmas are those the Apertium pair's analysers give the words of the
dictionary and of the word classes. Each lemma's forms are asked of the
pair's generators for every set of features its class has, and kept where
the analyser reads the form back so; the forms the analysers read in the
dictionary and in the word lists (wspanish, wamerican) are added after them,
as other forms of the same features ("comprase" beside "comprara"). The
generator's form comes first: it is the one a lemma and features make.

The file holds a header line, then the paradigms, each a line "p" and its
forms as features, the letters cut from the lemma's end and what follows
("v.ifi.p1.sg:2:é": "comprar" gives "compré"), numbered from 0 as they come,
then the lemmas: "es comprar 12" (language, lemma, its paradigms).

Usage: tools/dictionary/build_word_forms.py --output build/default-word-forms
"""

import argparse
import collections
import itertools
import os
import re
import subprocess

DATA = "/usr/share/apertium/apertium-eng-spa"
ANALYSER = {"en": "eng-spa.automorf.bin", "es": "spa-eng.automorf.bin"}
GENERATOR = {"en": "spa-eng.autogen.bin", "es": "eng-spa.autogen.bin"}
WORD_LISTS = {"en": "/usr/share/dict/american-english", "es": "/usr/share/dict/spanish"}
HEADER = "parlavo word forms 1"

VERBS = {"vblex", "vbser", "vbhaver", "vbmod", "vaux", "vbdo"}
CATEGORY = {**{v: "v" for v in VERBS}, "n": "n", "adj": "adj", "prn": "prn"}
# The features the file may hold, as the pair's tags name them; others are dropped.
FEATURES = {"inf", "ger", "pp", "pri", "pres", "past", "pii", "ifi", "fti", "cni", "prs", "pis", "fts", "imp",
            "p1", "p2", "p3", "sg", "pl", "sp", "m", "f", "mf", "nt", "subj", "obj", "tn", "pro", "enc", "pos",
            "comp", "sup"}
# Readings that are other words' forms for the table: a present participle
# used as an adjective or a noun, the gerund's twins.
SKIPPED = {"pprs", "subs"}
WORD = re.compile(r"[^\W\d_]+")


def requests(language, tag):
    """The tag sequences a lemma of the pair's class `tag` is asked for."""
    persons = [f"<{p}><{n}>" for n in ("sg", "pl") for p in ("p1", "p2", "p3")]
    if tag in VERBS and language == "es":
        finite = [f"<{t}>{p}" for t in ("pri", "pii", "ifi", "fti", "cni", "prs", "pis") for p in persons]
        orders = ["<imp><p2><sg>", "<imp><p3><sg>", "<imp><p1><pl>", "<imp><p2><pl>", "<imp><p3><pl>"]
        participles = [f"<pp><{g}><{n}>" for n in ("sg", "pl") for g in ("m", "f")]
        return ["<inf>", "<ger>"] + participles + finite + orders
    if tag in VERBS:
        return ["<inf>", "<pres>", "<pri><p3><sg>", "<pri><p1><sg>", "<past>", "<past><p1><sg>", "<past><p3><sg>",
                "<pp>", "<ger>"]
    numbers = ("sg", "pl", "sp")
    if tag == "n" and language == "en":
        return [f"<{n}>" for n in numbers]
    if tag in ("n", "adj") and language == "es":
        return [f"<{g}><{n}>" for n in numbers for g in ("m", "f", "mf")]
    if tag == "adj":
        return ["", "<sint><comp>", "<sint><sup>"]
    return []


def features_of(reading):
    """The lemma, the file's features and the pair's class of one of the
    analyser's readings ("comprar<vblex><ifi><p1><sg>" gives ("comprar",
    "v.ifi.p1.sg", "vblex")); none for another class, a reading of several
    words or one the table skips."""
    match = re.fullmatch(r"([^<+#]+)((?:<[^>]+>)+)", reading)
    if not match or not WORD.fullmatch(match.group(1)):
        return None
    tags = re.findall(r"<([^>]+)>", match.group(2))
    if tags[0] not in CATEGORY or SKIPPED & set(tags):
        return None
    return match.group(1).lower(), ".".join([CATEGORY[tags[0]]] + [t for t in tags[1:] if t in FEATURES]), tags[0]


def analyse(language, words):
    """Each word's readings: word -> [(lemma, features, the pair's class)]."""
    # A capital reads as its small letter too, but a small letter never as a
    # capital: "i" is no word, "I" is.
    text = "\n".join(w[:1].upper() + w[1:] for w in words) + "\n"
    out = subprocess.run(["lt-proc", f"{DATA}/{ANALYSER[language]}"], input=text.encode(), capture_output=True,
                         check=True).stdout.decode("utf-8", "replace")
    readings = {}
    for unit in re.findall(r"\^([^$]*)\$", out):
        surface, *found = unit.split("/")
        kept = []
        for reading in found:
            if (read := features_of(reading)) and all(read[:2] != k[:2] for k in kept):
                kept.append(read)
        if kept:
            # A pronominal verb's forms are its verb's: "mostrarse" beside "mostrar" is no other lemma.
            plain = {read[:2] for read in kept if not read[0].endswith("se")}
            kept = [r for r in kept if not (r[0].endswith("se") and (r[0][:-2], r[1]) in plain)]
            readings[surface.lower()] = kept
    return readings


def generate(language, asked):
    """The generator's form for each (lemma, class, tags) asked; none where it has none."""
    text = "".join(f"^{lemma}<{tag}>{tags}$\n" for lemma, tag, tags in asked)
    out = subprocess.run(["lt-proc", "-g", f"{DATA}/{GENERATOR[language]}"], input=text.encode(),
                         capture_output=True, check=True).stdout.decode("utf-8", "replace").split("\n")
    return {request: form.strip().lower() for request, form in zip(asked, out)
            if WORD.fullmatch(form.strip())}


def dictionary_words(index, classes):
    """The single words of each side of the dictionary and of the word classes."""
    words = {"en": set(), "es": set()}
    if os.path.exists(index):
        with open(index, "rb") as f:
            for line in f.read().decode("cp1252", "replace").splitlines():
                english, _, spanish = line.partition(":")
                words["en"].update(w.lower() for w in WORD.findall(english))
                words["es"].update(w.lower() for w in WORD.findall(spanish))
    if os.path.exists(classes):
        with open(classes, encoding="utf-8", errors="replace") as f:
            for line in f:
                fields = line.split()
                if len(fields) >= 2 and fields[0] in words:
                    words[fields[0]].update(w.lower() for w in fields[1:2] + fields[3:] if WORD.fullmatch(w))
    return words


def word_list(language):
    if not os.path.exists(WORD_LISTS[language]):
        return set()
    with open(WORD_LISTS[language], encoding="utf-8", errors="replace") as f:
        return {w.strip().lower() for w in f if WORD.fullmatch(w.strip())}


def forms_of(language, words):
    """Each lemma's forms: lemma -> [(features, form)], the generator's form
    of a set of features first, then the others the analyser reads so."""
    read = analyse(language, sorted(words))
    lemmas = {}  # (lemma, the pair's class) from the dictionary's words
    for readings in read.values():
        for lemma, _, tag in readings:
            lemmas.setdefault((lemma, tag), None)
    asked = [(lemma, tag, tags) for lemma, tag in sorted(lemmas) for tags in requests(language, tag)]
    generated = generate(language, asked)
    extra = word_list(language) | set(generated.values())
    read.update(analyse(language, sorted(extra - set(read))))
    known = {lemma for lemma, _ in lemmas}
    table = collections.defaultdict(list)
    for (lemma, tag, _), form in sorted(generated.items()):
        # Kept where the analyser reads the form back as the lemma and features asked.
        for r_lemma, features, _ in read.get(form, []):
            if r_lemma == lemma and (features, form) not in table[lemma]:
                if any(f == features for f, _ in table[lemma]):
                    continue  # two requests that name the same features
                table[lemma].append((features, form))
    for form, readings in sorted(read.items()):
        for lemma, features, _ in readings:
            if lemma in known and (features, form) not in table[lemma]:
                table[lemma].append((features, form))
    # In one order of features, the generator's form first in each, so that
    # lemmas alike share a paradigm.
    return {lemma: sorted(forms, key=lambda entry: entry[0]) for lemma, forms in table.items()}


def paradigm(lemma, forms):
    """A lemma's forms as a paradigm: features, letters cut, what follows."""
    entries = []
    for features, form in forms:
        common = len(os.path.commonprefix([lemma, form]))
        entries.append(f"{features}:{len(lemma) - common}:{form[common:]}")
    return " ".join(entries)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default="build/default-word-forms")
    parser.add_argument("--index", default="build/default-index")
    parser.add_argument("--classes", default="build/default-word-classes")
    args = parser.parse_args()
    words = dictionary_words(args.index, args.classes)
    paradigms = {}
    lemma_lines = []
    for language in ("en", "es"):
        table = forms_of(language, words[language])
        for lemma in sorted(table):
            # A lemma's classes each have a paradigm, so that nouns like "casa" share one.
            by_class = itertools.groupby(sorted(table[lemma], key=lambda e: e[0].split(".")[0]),
                                         key=lambda e: e[0].split(".")[0])
            numbers = []
            for _, group in by_class:
                text = paradigm(lemma, list(group))
                numbers.append(paradigms.setdefault(text, len(paradigms)))
            lemma_lines.append(f"{language} {lemma} {' '.join(map(str, numbers))}\n")
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(HEADER + "\n")
        f.writelines(f"p {text}\n" for text in paradigms)
        f.writelines(lemma_lines)
    print(f"{args.output}: {len(lemma_lines)} lemmas, {len(paradigms)} paradigms")


if __name__ == "__main__":
    main()
