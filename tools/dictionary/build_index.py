#!/usr/bin/env python3
"""Builds Parlavo's default dictionary `index` from Debian's open data.

Word lists give the surface forms of each language (hunspell-es expanded by
unmunch, wspanish, wamerican); the English-Spanish pair of the Apertium
platform translates each form on its own, in each direction; a short table
of our own settles the function words and contractions. (The FreeDict
dictionaries are left out: they are under GPL 3 or later, which cannot be
combined with the pair's GPL 2.)

Each reading of a form (noun, adjective, verb...) gives a candidate
translation besides the translator's own choice; word frequencies measured
on real prose that Debian packages (manual pages, the New Maintainers'
Guide, fortunes) pick the candidate most used in the target language, and
the sense of a folded Spanish key (ano, año) is that of its most frequent
spelling. The lines are then ordered so that, for as many words as
possible, the first line holding a word gives the translation chosen for
it (the program takes the first match): for every folded Spanish key, every
accented Spanish spelling and every English word.

Usage: tools/dictionary/build_index.py [--output index]
Needs the packages apertium apertium-eng-spa hunspell-es hunspell-tools
wspanish wamerican manpages manpages-es maint-guide maint-guide-es fortunes
fortunes-es; prints what it made and what it could not serve.
"""

import argparse
import collections
import gzip
import heapq
import os
import re
import subprocess
import sys
import tempfile
import time

APERTIUM_DATA = "/usr/share/apertium/apertium-eng-spa"
HUNSPELL_ES = "/usr/share/hunspell/es_ES"
SPANISH_WORDS = "/usr/share/dict/spanish"
ENGLISH_WORDS = "/usr/share/dict/american-english"
CAPACITY = 500_000
MAX_SPANISH = 99

# Our choices where a word alone is ambiguous or the translator's guess for a
# lone word is poor. Spanish words are spelled with their accents: él and el
# are two words.
SPANISH_TO_ENGLISH = {
    "el": "the", "él": "he", "la": "the", "los": "the", "las": "the", "lo": "it", "un": "a", "una": "a",
    "de": "of", "dé": "give", "del": "of the", "al": "to the", "a": "to", "en": "in", "que": "that",
    "qué": "what", "por": "for", "para": "for", "y": "and", "e": "and", "o": "or", "u": "or", "con": "with",
    "como": "as", "cómo": "how", "se": "itself", "sé": "know", "este": "this", "esta": "this", "está": "is",
    "estos": "these", "estas": "these", "eso": "that", "esto": "this", "ese": "that", "si": "if", "sí": "yes",
    "mi": "my", "mí": "me", "tu": "your", "tú": "you", "te": "you", "té": "tea", "más": "more", "mas": "but",
    "entre": "between", "nada": "nothing", "cual": "which", "cuál": "which", "cuales": "which",
    "cuáles": "which", "solo": "only", "sólo": "only", "sobre": "about", "aún": "still", "aun": "even",
    "no": "not", "hay": "there is", "es": "is", "son": "are", "fue": "was", "era": "was", "ha": "has",
    "han": "have", "he": "have", "hemos": "have", "están": "are", "estás": "are", "dijo": "said",
    "hace": "does", "puede": "can", "pueden": "can", "tiene": "has", "tienen": "have", "tengo": "have",
    "sus": "their", "su": "its", "le": "him", "les": "them", "nos": "us", "vez": "time", "ni": "nor",
    "mucho": "much", "bien": "well", "así": "so", "donde": "where", "dónde": "where", "cuando": "when",
    "cuándo": "when", "año": "year", "años": "years", "ano": "anus", "papá": "dad", "papa": "pope",
    "mamá": "mom", "amigo": "friend", "amigos": "friends", "amiga": "friend", "amigas": "friends",
    # Common words whose first line the word lists give another sense.
    "casa": "house", "casas": "houses", "deben": "must", "debe": "must", "debes": "must",
    "debemos": "must", "mostrar": "show",
}
ENGLISH_TO_SPANISH = {
    "the": "el", "of": "de", "in": "en", "that": "que", "is": "es", "and": "y", "to": "a", "a": "un",
    "an": "un", "it": "lo", "for": "para", "on": "en", "are": "son", "was": "era", "were": "eran",
    "I": "yo", "have": "tienen", "has": "ha", "had": "había", "be": "ser", "been": "sido",
    "which": "que", "who": "quien", "your": "tu", "how": "cómo", "each": "cada", "will": "va a",
    "would": "sería", "make": "hacer", "see": "ver", "look": "mirar", "come": "venir", "go": "ir",
    "no": "no", "know": "saber", "call": "llamar", "find": "encontrar", "write": "escribir",
    "like": "como", "use": "usar", "most": "más", "may": "puede", "about": "sobre", "long": "largo",
    "said": "dijo", "do": "hacer", "does": "hace", "did": "hizo", "them": "ellos", "her": "su",
    "him": "él", "he": "él", "she": "ella", "yes": "sí", "more": "más", "so": "así", "at": "en", "by": "por", "with": "con", "from": "de", "or": "o",
    "not": "no", "but": "pero", "this": "este", "these": "estos", "those": "esos", "there": "allí",
    "all": "todo", "if": "si", "than": "que", "what": "lo que", "you": "tú", "when": "cuando", "out": "fuera",
    "shall": "deberá", "ought": "debería", "oneself": "uno mismo",
    # The modals and auxiliaries in their common sense (must is not "mosto").
    "must": "debe", "can": "puede", "should": "debería", "could": "podría", "might": "podría",
    "good": "bueno",
    "size": "tamaño", "any": "cualquier", "cannot": "no puede", "get": "obtener", "next": "siguiente",
    "update": "actualizar",
    # Contractions, which the word lists leave out.
    "it's": "es", "I'm": "soy", "you're": "eres", "we're": "somos", "they're": "son", "he's": "él es",
    "she's": "ella es", "that's": "eso es", "what's": "qué es", "there's": "hay", "here's": "aquí está",
    "let's": "vamos", "don't": "no", "doesn't": "no", "didn't": "no", "can't": "no puede", "won't": "no",
    "isn't": "no es", "aren't": "no son", "wasn't": "no era", "weren't": "no eran", "haven't": "no han",
    "hasn't": "no ha", "hadn't": "no había", "couldn't": "no podía", "wouldn't": "no sería",
    "shouldn't": "no debería", "I've": "he", "you've": "has", "we've": "hemos", "they've": "han",
    "I'll": "yo", "you'll": "tú", "he'll": "él", "she'll": "ella", "we'll": "nosotros", "they'll": "ellos",
    "I'd": "yo", "you'd": "tú", "he'd": "él", "she'd": "ella", "we'd": "nosotros", "they'd": "ellos",
    "who's": "quién es", "where's": "dónde está", "how's": "cómo está",
}

ACCENTS = str.maketrans("áàãéíóõñúýÁÀÃÉÍÓÕÑÚÝ", "aaaeioonuyaaaeioonuy")
# Characters the program removes from a text before it looks words up: a
# word holding one can never match.
REMOVED = set('"?!.,-¿¡')
SUBJECT_PRONOUNS = {"i", "you", "he", "she", "it", "we", "they"}


def fold_spanish(word):
    return word.lower().translate(ACCENTS)


def fold_english(word):
    return word.lower()


def usable_word(word):
    """A single word of letters (and apostrophes) that a text can hold as it is."""
    return bool(word) and word[0].isalpha() and all(c.isalpha() or c == "'" for c in word) and not (set(word) & REMOVED)


def encodable(text):
    try:
        text.encode("cp1252")
    except UnicodeEncodeError:
        return False
    return True


def servable(english, spanish):
    """Whether the file format and the program can serve the pair."""
    return (bool(english) and bool(spanish) and ":" not in english and not any(c in "\r\n" for c in english + spanish)
            and len(spanish) <= MAX_SPANISH and encodable(english) and encodable(spanish))


def tidy_translation(source, translation, drop_subject):
    """A lone word's translation as a dictionary value: no sentence capital,
    and (for Spanish verbs) no subject pronoun the translator supplied."""
    if not translation or any(mark in translation for mark in "*#@"):
        return None
    # An acronym or a name written in capitals keeps them: "tele" is "TV", never "tV".
    if (source[:1].islower() and translation[:1].isupper() and translation.split()[0] != "I"
            and not translation[1:2].isupper()):
        translation = translation[0].lower() + translation[1:]
    words = translation.split()
    if drop_subject and len(words) > 1 and words[0].lower() in SUBJECT_PRONOUNS:
        translation = " ".join(words[1:])
    return translation.strip() or None


def order_lines(lines, chosen_spanish, chosen_exact, chosen_english, rank):
    """Orders the lines so that each chosen line comes before every other line
    holding its word in the same column. `chosen_spanish` maps a folded
    Spanish key to its line, `chosen_exact` an accented Spanish spelling (lower
    case) to its line, `chosen_english` an English key to its line;
    `rank(line)` breaks ties and cycles (lowest first). Returns the ordered
    lines and the keys whose first line is not the chosen one: folded Spanish
    and accented spellings together, then English."""
    by_spanish, by_exact, by_english = {}, {}, {}
    for line in lines:
        by_spanish.setdefault(fold_spanish(line[1]), []).append(line)
        by_exact.setdefault(line[1].lower(), []).append(line)
        by_english.setdefault(fold_english(line[0]), []).append(line)
    after = {line: [] for line in lines}
    waiting = {line: 0 for line in lines}
    for chosen, groups in ((chosen_spanish, by_spanish), (chosen_exact, by_exact), (chosen_english, by_english)):
        for key, first in chosen.items():
            for other in groups.get(key, ()):
                if other != first:
                    after[first].append(other)
                    waiting[other] += 1
    ready = [(rank(line), line) for line in lines if waiting[line] == 0]
    heapq.heapify(ready)
    placed, ordered = set(), []
    remaining = sorted(lines, key=rank)
    next_forced = 0
    while len(ordered) < len(lines):
        if not ready:  # a cycle: the most important line left goes first
            while remaining[next_forced] in placed:
                next_forced += 1
            line = remaining[next_forced]
            heapq.heappush(ready, (rank(line), line))
            waiting[line] = 0
        _, line = heapq.heappop(ready)
        if line in placed:
            continue
        placed.add(line)
        ordered.append(line)
        for other in after[line]:
            waiting[other] -= 1
            if waiting[other] == 0 and other not in placed:
                heapq.heappush(ready, (rank(other), other))
    first_spanish, first_exact, first_english = {}, {}, {}
    for line in ordered:
        first_spanish.setdefault(fold_spanish(line[1]), line)
        first_exact.setdefault(line[1].lower(), line)
        first_english.setdefault(fold_english(line[0]), line)
    missed_spanish = sorted(k for k, line in chosen_spanish.items() if first_spanish.get(k) != line)
    missed_spanish += sorted(k for k, line in chosen_exact.items() if first_exact.get(k) != line)
    missed_english = sorted(k for k, line in chosen_english.items() if first_english.get(k) != line)
    return ordered, missed_spanish, missed_english


def preferred(candidates, frequency):
    """Among a word's candidate translations (the translator's own first),
    the one most used in the target language; the translator's own wins
    ties and keeps a head start, since it renders the likelier reading."""
    def score(index_and_candidate):
        index, candidate = index_and_candidate
        count = frequency.get(candidate.lower(), 0)
        return (count * 2 + 1 if index == 0 else count, -index)
    return max(enumerate(candidates), key=score)[1]


def choose_lines(spanish_candidates, english_candidates, spanish_frequency, english_frequency):
    """The line chosen for each folded Spanish key, each accented Spanish
    spelling (lower case) and each English key. `*_candidates` map a form to
    its candidate translations (the translator's own first); the frequencies
    map lower-case words and phrases of each language to their counts."""
    spanish_translations = {form: preferred(c, english_frequency) for form, c in spanish_candidates.items() if c}
    english_translations = {form: preferred(c, spanish_frequency) for form, c in english_candidates.items() if c}
    for form, english in SPANISH_TO_ENGLISH.items():
        spanish_translations[form] = english
    for english, spanish in ENGLISH_TO_SPANISH.items():
        english_translations[english] = spanish

    # A folded key takes the sense of its most frequent spelling (año, not
    # ano, for "ano"); ties go to the plain spelling.
    def spelling_rank(form):
        return (-spanish_frequency.get(form.lower(), 0), form != form.lower(), form != fold_spanish(form), form)
    chosen_spanish, chosen_exact = {}, {}
    for form in sorted(spanish_translations, key=lambda f: (fold_spanish(f), spelling_rank(f))):
        line = (spanish_translations[form], form)
        chosen_spanish.setdefault(fold_spanish(form), line)
        if form.lower() != fold_spanish(form):
            chosen_exact.setdefault(form.lower(), line)
    chosen_english = {}
    for form in sorted(english_translations, key=lambda f: (fold_english(f), f != f.lower(), f)):
        chosen_english.setdefault(fold_english(form), (form, english_translations[form]))
    # Lines that differ only in case are one line to the program; accents
    # make another word.
    same = {}
    for table in (chosen_english, chosen_spanish, chosen_exact):
        for key, line in list(table.items()):
            if not servable(*line):
                del table[key]
                continue
            table[key] = same.setdefault((line[0].lower(), line[1].lower()), line)
    return chosen_spanish, chosen_exact, chosen_english


def encode_index(lines):
    return b"".join((english + ":" + spanish + "\r\n").encode("cp1252") for english, spanish in lines)


# --- Reading Debian's data ---------------------------------------------------

def read_text(path):
    """A file's text (gzip-compressed or not), in UTF-8 or else Latin-1."""
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rb") as f:
        data = f.read()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("latin-1")


def read_words(path):
    """The words of a list, one a line."""
    return [w.strip() for w in read_text(path).splitlines() if w.strip()]


def spanish_forms():
    forms = set(read_words(SPANISH_WORDS))
    unmunched = subprocess.run(["unmunch", HUNSPELL_ES + ".dic", HUNSPELL_ES + ".aff"], capture_output=True,
                               check=True).stdout.decode("utf-8", "replace")
    forms.update(w.strip() for w in unmunched.splitlines())
    return sorted(w for w in forms if usable_word(w) and encodable(w))


def english_forms():
    return sorted(w for w in read_words(ENGLISH_WORDS) if usable_word(w) and w.isascii() and not w.endswith("'s"))


def analyse(words, analyser):
    """The readings of each form the translator's analyser knows (forms it
    does not know are left out), as lemma<tags> strings."""
    result = subprocess.run(["lt-proc", analyser], input="\n".join(words) + "\n", capture_output=True, text=True,
                            check=True).stdout
    readings = {}
    for unit in result.split("^")[1:]:
        surface, _, analyses = unit.partition("/")
        analyses = analyses.split("$")[0]
        if analyses and not analyses.startswith("*"):
            readings[surface] = [a for a in analyses.split("/") if "+" not in a and "<" in a]
    return readings


GENDER_TAGS = re.compile(r"<(m|f|mf|nt)>")


def translate_readings(readings, pair):
    """Each reading through the pair's bilingual dictionary and the target
    generator: the translation of every reading (and of every translation the
    dictionary offers for it) that generates cleanly. Returns form -> list."""
    data = f"{APERTIUM_DATA}/{pair}"
    keys = sorted({r for rs in readings.values() for r in rs})
    bilingual = subprocess.run(["lt-proc", "-b", data + ".autobil.bin"], input="".join(f"^{r}$\n" for r in keys),
                               capture_output=True, text=True, check=True).stdout.split("\n")
    targets = {}
    for reading, line in zip(keys, bilingual):
        if not line.startswith(f"^{reading}/"):
            continue
        options = line.strip().strip("^$").split("/")[1:]
        targets[reading] = [o for o in options if o and o[0] not in "@#*"]
    to_generate = sorted({v for ts in targets.values() for t in ts for v in (t, GENDER_TAGS.sub("", t))})
    generator = data + "_US.autogen.bin" if os.path.exists(data + "_US.autogen.bin") else data + ".autogen.bin"
    generated = subprocess.run(["lt-proc", "-g", generator], input="".join(f"^{t}$\n" for t in to_generate),
                               capture_output=True, text=True, check=True).stdout.split("\n")
    surface = {}
    for target, text in zip(to_generate, generated):
        text = text.strip().replace("~", "")
        if text and not any(mark in text for mark in "#@*\\/<>^$"):
            surface[target] = text
    result = {}
    for form, rs in readings.items():
        found = []
        for r in rs:
            for t in targets.get(r, ()):
                text = surface.get(t) or surface.get(GENDER_TAGS.sub("", t))
                if text and text not in found:
                    found.append(text)
        result[form] = found
    return result


WORD = re.compile(r"[^\W\d_]+(?:'[^\W\d_]+)*")


def word_frequencies(packages):
    """Counts of the lower-case words, and of the phrases of two and three
    words, in the prose of the given packages' manual pages, guides and
    fortunes. Markup is dropped roughly: only relative counts matter."""
    paths = []
    for package in packages:
        listing = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True).stdout.split("\n")
        paths += [p for p in listing if re.search(r"/man/.*\.gz$|\.txt\.gz$|/games/fortunes/(es/)?[a-z-]+(\.fortunes)?$", p)]
    counts = collections.Counter()
    for path in sorted(set(paths)):
        if not os.path.isfile(path) or os.path.islink(path):
            continue
        text = read_text(path)
        if "/man/" in path:  # roff: drop requests and escapes
            text = re.sub(r"^[.'].*$", " ", text, flags=re.M)
            text = re.sub(r"\\(f[BIRP]|f\(..|\(..|\[[^]]*\]|.)", " ", text)
        for sentence in re.split(r"[.!?;:()\n]+", text):
            words = WORD.findall(sentence.lower())
            counts.update(words)
            counts.update(" ".join(words[i:i + 2]) for i in range(len(words) - 1))
            counts.update(" ".join(words[i:i + 3]) for i in range(len(words) - 2))
    return counts


def translate_each(words, pair):
    """Each word translated on its own: one sentence a line, so that no
    rule joins neighbours."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("".join(w + ".\n" for w in words))
        path = f.name
    try:
        out = subprocess.run(["apertium", pair, path], capture_output=True, text=True, check=True).stdout
    finally:
        os.unlink(path)
    translated = out.split("\n")
    if len(translated) < len(words):
        raise RuntimeError(f"{pair}: {len(words)} words in, {len(translated)} lines out")
    return {w: t.strip().removesuffix(".").strip() for w, t in zip(words, translated)}


def candidates(defaults, alternatives, drop_subject):
    """The translator's own translation first, then those of the other readings."""
    result = {}
    for form in set(defaults) | set(alternatives):
        found = []
        for text in [defaults.get(form, "")] + alternatives.get(form, []):
            value = tidy_translation(form, text, drop_subject)
            if value and value not in found:
                found.append(value)
        result[form] = found
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", default="index")
    args = parser.parse_args()
    start = time.monotonic()

    spanish_frequency = word_frequencies(["manpages-es", "maint-guide-es", "fortunes-es"])
    english_frequency = word_frequencies(["manpages", "maint-guide", "fortunes", "fortunes-min"])
    print(f"prose measured: {sum(spanish_frequency.values())} Spanish and {sum(english_frequency.values())} "
          f"English words and phrases", file=sys.stderr)
    spanish_readings = analyse(spanish_forms(), f"{APERTIUM_DATA}/spa-eng.automorf.bin")
    english_readings = analyse(english_forms(), f"{APERTIUM_DATA}/eng-spa.automorf.bin")
    spanish, english = sorted(spanish_readings), sorted(english_readings)
    print(f"forms the translator knows: {len(spanish)} Spanish, {len(english)} English", file=sys.stderr)
    # English in one spelling, the US one (color, favor, behavior).
    spanish_candidates = candidates(translate_each(spanish, "spa-eng_US"),
                                    translate_readings(spanish_readings, "spa-eng"), drop_subject=True)
    english_candidates = candidates(translate_each(english, "eng-spa"),
                                    translate_readings(english_readings, "eng-spa"), drop_subject=False)

    chosen_spanish, chosen_exact, chosen_english = choose_lines(spanish_candidates, english_candidates,
                                                                spanish_frequency, english_frequency)
    lines = sorted(set(chosen_spanish.values()) | set(chosen_exact.values()) | set(chosen_english.values()))
    table_lines = set(SPANISH_TO_ENGLISH.items()) | {(e, s) for e, s in ENGLISH_TO_SPANISH.items()}

    def rank(line):
        # Our table first, then short words (common ones are short), then by spelling.
        return (line not in table_lines and (line[1], line[0]) not in table_lines, len(line[0]) + len(line[1]), line)

    ordered, missed_spanish, missed_english = order_lines(lines, chosen_spanish, chosen_exact, chosen_english, rank)
    if len(ordered) > CAPACITY:
        raise SystemExit(f"{len(ordered)} lines: more than the program reads ({CAPACITY})")
    content = encode_index(ordered)
    with tempfile.NamedTemporaryFile("wb", dir=os.path.dirname(os.path.abspath(args.output)), delete=False) as f:
        f.write(content)
        temporary = f.name
    umask = os.umask(0)
    os.umask(umask)
    os.chmod(temporary, 0o666 & ~umask)  # a temporary file is private; the dictionary is not
    os.replace(temporary, args.output)
    print(f"{args.output}: {len(ordered)} lines, {len(content)} bytes, in {time.monotonic() - start:.0f} s\n"
          f"Spanish words whose first line is not their chosen translation: {len(missed_spanish)} "
          f"of {len(chosen_spanish) + len(chosen_exact)}\n"
          f"English words whose first line is not their chosen translation: {len(missed_english)} "
          f"of {len(chosen_english)}", file=sys.stderr)


if __name__ == "__main__":
    main()
