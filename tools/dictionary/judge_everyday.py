#!/usr/bin/env python3
"""A blind judging of the everyday set's held-out sentences, and its count.

`packet` picks sentences at random from the held-out part each way (a fixed
seed, so the same sentences each time), translates them with Parlavo
(--keep-punctuation) and with the Apertium pair, and writes for each the
source, the reference and the two translations in a random order labelled A
and B into the packet; which is which goes into the key, a separate file the
judge is not given. The judge answers one line per item, "17 yes no": A
usable, B usable (meaning and grammar mostly right). `shares` reads those
verdicts and the key and prints the share of usable translations of each
program, each way.

Usage: tools/dictionary/judge_everyday.py packet --packet FILE --key FILE
                                          [--count 50] [--seed N] [--index ...]
       tools/dictionary/judge_everyday.py shares VERDICTS KEY
"""

import argparse
import os
import random
import re
import sys

import evaluate
import evaluate_everyday

SEED = 20270102
PROGRAMS = ("Parlavo", "Apertium")
KEY_HEADER = ["item", "direction", "id", "A", "B"]
INSTRUCTIONS = """\
Blind judging of everyday sentences: {count} items.

Each item gives a sentence, the translation a careful translator wrote, and
two machine translations, A and B, in no particular order. For each of A and
B, decide whether a reader can use it: its meaning and grammar are mostly
right (small slips of style or punctuation are fine; a wrong sense, a wrong
person or tense that changes the meaning, or garbled word order is not).
Judge A and B each on its own; both, one or neither may be usable.

Answer one line per item: the item's number, then yes or no for A, then yes
or no for B, e.g.

    17 yes no
"""
VERDICT = re.compile(r"^\s*(\d+)\s*[.:)]?\s*(?:A\s*[:=]?\s*)?(yes|no|y|n)\s*[,;]?\s*"
                     r"(?:B\s*[:=]?\s*)?(yes|no|y|n)\s*$", re.I)


def pick(rows_by_direction, count, rng):
    """`count` rows drawn from each direction's rows, as (direction, row), in
    the order drawn."""
    return [(direction, row) for direction, rows in rows_by_direction.items()
            for row in rng.sample(rows, min(count, len(rows)))]


def make_packet(items, rng):
    """The packet's text and the key's for items (direction, (id, source,
    reference), {program: translation}), each item's two translations placed
    as A and B at random."""
    packet = [INSTRUCTIONS.format(count=len(items))]
    key = ["\t".join(KEY_HEADER)]
    for number, (direction, (sentence_id, source, reference), translations) in enumerate(items, 1):
        order = list(PROGRAMS)
        rng.shuffle(order)
        source_language, target_language = ("Spanish", "English") if direction == "es-en" else ("English", "Spanish")
        packet.append(f"{number}. {source_language} to {target_language}\n"
                      f"   source:    {source}\n"
                      f"   reference: {reference}\n"
                      f"   A: {translations[order[0]]}\n"
                      f"   B: {translations[order[1]]}\n")
        key.append("\t".join([str(number), direction, sentence_id] + order))
    return "\n".join(packet), "\n".join(key) + "\n"


def read_key(text):
    """{item: (direction, {"A": program, "B": program})} from the key's text."""
    lines = [line for line in text.split("\n") if line.strip()]
    if not lines or lines[0].split("\t") != KEY_HEADER:
        raise ValueError("the key must start with the header " + " ".join(KEY_HEADER))
    key = {}
    for line in lines[1:]:
        fields = line.split("\t")
        if len(fields) != len(KEY_HEADER) or sorted(fields[3:]) != sorted(PROGRAMS):
            raise ValueError(f"not a line of the key: {line!r}")
        key[int(fields[0])] = (fields[1], {"A": fields[3], "B": fields[4]})
    return key


def read_verdicts(text):
    """{item: {"A": usable, "B": usable}} from the judge's lines (blank lines
    and lines starting with # are left out)."""
    verdicts = {}
    for number, line in enumerate(text.split("\n"), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        match = VERDICT.match(line)
        if not match:
            raise ValueError(f"line {number}: expected an item's number and yes or no for A and for B: {line!r}")
        item = int(match.group(1))
        if item in verdicts:
            raise ValueError(f"line {number}: item {item} is judged twice")
        verdicts[item] = {"A": match.group(2).lower().startswith("y"), "B": match.group(3).lower().startswith("y")}
    return verdicts


def shares(verdicts, key):
    """{direction: {program: (usable, judged)}}; every item of the key must
    have its verdict, and no other item."""
    missing, unknown = sorted(set(key) - set(verdicts)), sorted(set(verdicts) - set(key))
    if missing or unknown:
        raise ValueError(f"items without a verdict: {missing or 'none'}; "
                         f"verdicts for no item of the key: {unknown or 'none'}")
    counts = {}
    for item, (direction, labels) in sorted(key.items()):
        for label, program in labels.items():
            usable, judged = counts.setdefault(direction, {}).get(program, (0, 0))
            counts[direction][program] = (usable + verdicts[item][label], judged + 1)
    return counts


def write(path, text):
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def packet_command(args):
    args = evaluate_everyday.checked_translation_options(args)
    rng = random.Random(args.seed)
    rows = {d: evaluate_everyday.sentences(d, "held-out") for d in evaluate_everyday.DIRECTIONS}
    drawn = pick(rows, args.count, rng)
    items = []
    for direction in evaluate_everyday.DIRECTIONS:
        chosen = [row for d, row in drawn if d == direction]
        sources = [row[1] for row in chosen]
        ours, _ = evaluate.translate(sources, direction, args, ["--keep-punctuation"])
        theirs = evaluate.apertium(sources, direction)
        items += [(direction, row, {"Parlavo": o, "Apertium": t}) for row, o, t in zip(chosen, ours, theirs)]
    packet, key = make_packet(items, rng)
    write(args.packet, packet)
    write(args.key, key)
    print(f"{len(items)} items: the packet in {args.packet}, the key in {args.key}")


def shares_command(args):
    with open(args.verdicts, encoding="utf-8") as f:
        verdicts = read_verdicts(f.read())
    with open(args.key, encoding="utf-8") as f:
        key = read_key(f.read())
    for direction, programs in shares(verdicts, key).items():
        print(f"{direction}: " + ", ".join(f"{program} {programs[program][0]}/{programs[program][1]} usable "
                                           f"({100 * programs[program][0] / programs[program][1]:.0f}%)"
                                           for program in PROGRAMS))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    packet = commands.add_parser("packet", help="write a judging packet and its key")
    evaluate.add_translation_options(packet)
    packet.add_argument("--packet", required=True, help="the file the judge reads")
    packet.add_argument("--key", required=True, help="which of A and B is which program, kept from the judge")
    packet.add_argument("--count", type=int, default=50, help="sentences each way (default: 50)")
    packet.add_argument("--seed", type=int, default=SEED)
    packet.set_defaults(run=packet_command)
    count = commands.add_parser("shares", help="the share of usable translations from a judge's verdicts")
    count.add_argument("verdicts")
    count.add_argument("key")
    count.set_defaults(run=shares_command)
    args = parser.parse_args()
    try:
        args.run(args)
    except ValueError as error:
        sys.exit(f"{parser.prog}: {error}")


if __name__ == "__main__":
    main()
