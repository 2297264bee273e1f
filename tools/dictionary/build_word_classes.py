#!/usr/bin/env python3
"""Builds `word-classes`: which words are nouns and which adjectives, in each
language, for the word order rule (a noun and its adjective change places).

Each word's class is the one the Apertium pair's tagger gives it most often
in tagged Debian prose: the training part of the Debian Reference, the
Debian New Maintainers' Guide and the fortune cookies (fortunes,
fortunes-es), in English and in Spanish. A word is kept when
it was seen at least --least times and that class is a noun or an adjective
(or a verb) in at least --share of them. A Spanish noun also keeps the gender and number
the tagger gives it most often, where that is one of each (for the article
before it), and a Spanish infinitive (those of the prose and of the
dictionary) its future and conditional, from the pair's generator. An
English verb whose first translation in the dictionary is no infinitive
keeps the Spanish infinitive the pair's bilingual dictionary gives it (the
one nearest that translation in spelling: "change", "cambio", gives
"cambiar"), for the verb after "can", "must" or "to". The Spanish nouns the
dictionary gives the English nouns of the prose are listed too, with the
gender and number the pair's analyser gives them where it gives one of
each. Lines: "es casa n f
sg", "en white adj", "en install v", "en change v cambiar", "es mostrar v
mostrará mostraría".

Usage: tools/dictionary/build_word_classes.py --output build/default-word-classes
"""

import argparse
import collections
import glob
import html
import os
import re
import subprocess

import evaluate

DATA = "/usr/share/apertium/apertium-eng-spa"
VERBS = {"vblex", "vbmod", "vbser", "vbhaver", "vaux"}
TAGGED = re.compile(r"\^([^/$]+)/[^<$]*((?:<[^>]+>)+)\$")


def prose(language):
    """The paragraphs the tagger reads in one language."""
    english, spanish = zip(*evaluate.aligned_pairs("training"))
    paragraphs = list(english if language == "en" else spanish)
    for page in sorted(glob.glob(f"/usr/share/doc/maint-guide*/html/*.{language}.html")):
        with open(page, encoding="utf-8") as f:
            found = re.findall(r"<p>(.*?)</p>", f.read(), re.S)
        paragraphs += [" ".join(html.unescape(re.sub(r"<[^>]+>", " ", p)).split()) for p in found]
    folder = "/usr/share/games/fortunes" + ("/es" if language == "es" else "")
    for cookies in sorted(glob.glob(f"{folder}/*.u8")):
        with open(cookies, encoding="utf-8", errors="replace") as f:
            paragraphs += [" ".join(c.split()) for c in f.read().split("\n%\n")]
    return paragraphs


def classes_of(language, paragraphs):
    """Each word's counts of the classes the tagger gave it."""
    pair = {"en": "eng-spa", "es": "spa-eng"}[language]
    # The analyser's stream format reserves these marks: they are no words.
    text = re.sub(r"[\^$/<>@\\{}\[\]*#+]", " ", "\n".join(paragraphs))
    analysed = subprocess.run(["lt-proc", f"{DATA}/{pair}.automorf.bin"], input=text.encode(),
                              capture_output=True, check=True).stdout
    tagged = subprocess.run(["apertium-tagger", "-g", "-p", f"{DATA}/{pair}.prob"], input=analysed,
                            capture_output=True, check=True).stdout.decode("utf-8", "replace")
    counts = collections.defaultdict(collections.Counter)
    forms = collections.defaultdict(collections.Counter)  # a noun's gender and number
    for surface, tags in TAGGED.findall(tagged):
        if " " in surface or not surface.isalpha():
            continue
        names = re.findall(r"<([^>]+)>", tags)
        counts[surface.lower()]["v" if names[0] in VERBS else names[0]] += 1
        if names[0] == "n":
            gender = next((t for t in names if t in ("m", "f", "mf")), "")
            number = next((t for t in names if t in ("sg", "pl", "sp")), "")
            forms[surface.lower()][(gender, number)] += 1
    return counts, forms


def verb_forms(words):
    """The future and the conditional (third person singular) of the verb of
    each Spanish verb form among `words` (an infinitive, or a present the
    dictionary gives), from the Apertium pair's analyser and generator:
    "mostrar" and "muestra" give ("mostrará", "mostraría")."""
    analysed = subprocess.run(["lt-proc", f"{DATA}/spa-eng.automorf.bin"], input="\n".join(words).encode(),
                              capture_output=True, check=True).stdout.decode("utf-8", "replace")
    lemmas = {}  # word -> (lemma, category)
    for unit in re.findall(r"\^([^$]*)\$", analysed):
        surface, *readings = unit.split("/")
        verbs = [re.match(r"([^<]+)<(vblex|vbmod|vbser|vbhaver)><(\w+)>", r) for r in readings]
        # A word that may be something else than a verb ("muestra" is a noun too) is left alone.
        if not readings or not all(verbs) or not any(v.group(3) in ("inf", "pri") for v in verbs):
            continue
        lemma, category = verbs[0].group(1), verbs[0].group(2)
        if lemma.isalpha() and all(v.group(1) == lemma for v in verbs):
            lemmas[surface.lower()] = (lemma, category)
    order = sorted(lemmas)
    requests = "".join(f"^{lemmas[w][0]}<{lemmas[w][1]}><{t}><p3><sg>$\n" for w in order for t in ("fti", "cni"))
    generated = subprocess.run(["lt-proc", "-g", f"{DATA}/eng-spa.autogen.bin"], input=requests.encode(),
                               capture_output=True, check=True).stdout.decode("utf-8", "replace").split("\n")
    forms = {}
    for i, word in enumerate(order):
        future, conditional = generated[2 * i].strip(), generated[2 * i + 1].strip()
        if future.isalpha() and conditional.isalpha():
            forms[word] = (future, conditional)
    return forms


def first_translations(index, english_verbs):
    """The Spanish word, of one word, the dictionary gives each English word
    of `english_verbs` (the first line of each wins, as in a lookup)."""
    first = {}
    with open(index, "rb") as f:
        for line in f.read().decode("cp1252", "replace").split("\r\n"):
            english, _, spanish = line.partition(":")
            key = english.lower()
            if key in english_verbs and key not in first and spanish.isalpha() and spanish.islower():
                first[key] = spanish
            elif key in english_verbs:
                first.setdefault(key, "")
    return {verb: spanish for verb, spanish in first.items() if spanish}


def noun_forms(words):
    """The gender and number of each of `words` that the Apertium pair's
    analyser reads as a noun only, of one gender and number: "carpeta" gives
    ("f", "sg"); "orden", masculine and feminine, gives nothing."""
    analysed = subprocess.run(["lt-proc", f"{DATA}/spa-eng.automorf.bin"], input="\n".join(words).encode(),
                              capture_output=True, check=True).stdout.decode("utf-8", "replace")
    forms = {}
    for unit in re.findall(r"\^([^$]*)\$", analysed):
        surface, *readings = unit.split("/")
        if form := noun_form(readings):
            forms[surface.lower()] = form
    return forms


def noun_form(readings):
    """The gender and number the analyser's readings of a word agree on, if
    every one is a noun's: ["carpeta<n><f><sg>"] gives ("f", "sg")."""
    found = {m.groups() if m else None for m in (re.match(r"[^<]+<n><(m|f)><(sg|pl)>$", r) for r in readings)}
    return found.pop() if readings and len(found) == 1 and None not in found else None


INFINITIVE = re.compile(r"(ar|er|ir|ár|ér|ír)(se)?$")


def infinitives_of(english_verbs, first):
    """The Spanish infinitive of each English verb whose first translation is
    no infinitive: of the bilingual dictionary's, the one that shares the
    longest beginning with that translation, the first where none does."""
    order = sorted(english_verbs)
    requests = "".join(f"^{verb}<vblex><inf>$\n" for verb in order)
    translated = subprocess.run(["lt-proc", "-b", f"{DATA}/eng-spa.autobil.bin"], input=requests.encode(),
                                capture_output=True, check=True).stdout.decode("utf-8", "replace").split("\n")
    chosen = {verb: infinitive_for(line, first.get(verb, "")) for verb, line in zip(order, translated)}
    return {verb: infinitive for verb, infinitive in chosen.items() if infinitive}


def infinitive_for(translated, first):
    """Of the infinitives in the bilingual dictionary's answer for a verb
    ("^run<vblex><inf>/correr<vblex><inf>/funcionar<vblex><inf>$"), the one
    that shares the longest beginning with `first`, the dictionary's word
    (the first of equals); none where that is an infinitive already."""
    if INFINITIVE.search(first):
        return None
    candidates = [c for c in re.findall(r"/([^/<$]+)<vblex><inf>", translated) if c.isalpha() and INFINITIVE.search(c)]
    return max(candidates, key=lambda c: len(os.path.commonprefix([c, first])), default=None)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default="build/default-word-classes")
    parser.add_argument("--least", type=int, default=2)
    parser.add_argument("--share", type=float, default=0.6)
    parser.add_argument("--index", default="build/default-index",
                        help="the dictionary whose Spanish infinitives get their future and conditional")
    args = parser.parse_args()
    lines = []
    spanish_verbs = set()
    for language in ("en", "es"):
        counts_of, forms_of = classes_of(language, prose(language))
        for word, counts in sorted(counts_of.items()):
            total = sum(counts.values())
            tag, seen = counts.most_common(1)[0]
            if total >= args.least and seen >= args.share * total and tag in ("n", "adj", "v"):
                form = ""
                if language == "es" and tag == "n":
                    (gender, number), _ = forms_of[word].most_common(1)[0]
                    if gender in ("m", "f") and number in ("sg", "pl"):
                        form = f" {gender} {number}"
                if language == "es" and tag == "v":
                    spanish_verbs.add(word)
                    continue  # with its forms, below
                lines.append(f"{language} {word} {tag}{form}\n")
    # A Spanish verb is listed with its future and conditional where it is an
    # infinitive: "will show" can then be "mostrará".
    english_verbs = {line.split(" ")[1] for line in lines if line.startswith("en ") and line.rstrip().endswith(" v")}
    first = first_translations(args.index, english_verbs) if os.path.exists(args.index) else {}
    english_infinitives = infinitives_of(english_verbs, first)
    lines = [f"{line.rstrip()} {english_infinitives[line.split(' ')[1]]}\n"
             if line.startswith("en ") and line.rstrip().endswith(" v") and line.split(" ")[1] in english_infinitives
             else line for line in lines]
    # The Spanish nouns the dictionary gives the English nouns, where the
    # prose did not show them: their gender and number, for the articles.
    english_nouns = {line.split(" ")[1] for line in lines if line.startswith("en ") and line.rstrip().endswith(" n")}
    known = {line.split(" ")[1] for line in lines if line.startswith("es ")} | spanish_verbs
    nouns = first_translations(args.index, english_nouns) if os.path.exists(args.index) else {}
    found = noun_forms(sorted(set(nouns.values()) - known))
    lines += [f"es {word} n {gender} {number}\n" for word, (gender, number) in sorted(found.items())]
    infinitives = set(first.values()) | set(english_infinitives.values())
    forms = verb_forms(sorted(spanish_verbs | infinitives))
    for word in sorted(spanish_verbs | set(forms)):
        future = f" {forms[word][0]} {forms[word][1]}" if word in forms else ""
        lines.append(f"es {word} v{future}\n")
    with open(args.output, "w", encoding="utf-8") as f:
        f.writelines(lines)
    print(f"{args.output}: {len(lines)} words")


if __name__ == "__main__":
    main()
