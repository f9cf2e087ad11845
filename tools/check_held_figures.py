#!/usr/bin/env python3
"""Fails on a label of src/ that shows what the player holds of an item and that no world figure holds to the server.

A label is taken to show a holding where its text is set from `Amount(` of an item, from the `Amount` of a record of
what the player holds of an item (a `UserItem` named so in the same file or its header), or from a function of the same file
that returns one: in the same statement, or from a value (a local one, or a member) read so a few lines before it,
written as a figure (`to_string`, `ToCommaString`, or an argument of a
format). Such a label must be declared in a `WORLD_FIGURES` of tests/ by its name, with a `within` that names a
component defined in the same file, or is empty where no other file shows a holding under that name, so that the figure watch compares it with the world whenever the game has
settled. A label set in a part of a screen whose declaration names the screen (a controller of a page), or one that
stands for another label, is written in tools/held_figures_kept.txt with the name that its declaration carries.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
KEPT = ROOT / "tools" / "held_figures_kept.txt"

# A holding: the amount of an item, by its type or its id (a value, or what a call gives).
HOLDING = re.compile(r"(?:->|\.)Amount\(\s*(?:Item::Types::\w+|[\w:]+(?:\(\))?)\s*\)")
SET_TEXT = re.compile(r"(\w+)->SetText\(")
# A record of an item that the player holds, by its type or by the finder that gives one, whose `Amount` is a holding.
USER_ITEM = re.compile(r"(?:\bUserItem\s*[&*]|\bRec<UserItem>\s*&?)\s*(\w+)|\b(\w+)\s*=\s*UserItem::\w+\(")
# A function whose body gives a holding, as `int ItemsHeld() const { return User::Me()->Amount(…); }`.
HOLDING_FUNCTION = re.compile(r"(\w+)\(\)\s*(?:const\s*)?\{\s*return\s+[^;]*" + HOLDING.pattern)
# A value read from a holding: declared there, or a member assigned.
READ_INTO = r"\b(?:(?:const\s+)?(?:int|auto|std::int64_t)\s+)?(\w+)\s*=(?!=)\s*[^;]*"
# How far below its reading a local value may be shown.
LINES_AFTER_READ = 20
COMPONENT = re.compile(r"DEFINE_COMPONENT\((\w+)")
FIGURE = re.compile(r'\{\s*"(\w+)"\s*,\s*"(\w*)"')
NAMED_FIGURE = re.compile(r'\.label\s*=\s*"(\w+)"\s*,\s*\.within\s*=\s*"(\w*)"')


def shown_as_figure(value, argument):
    """Whether the text given to a label writes a local value as a figure."""
    name = re.escape(value)
    return re.search(rf"(?:to_string|ToCommaString)\(\s*{name}\b|,\s*{name}\s*[,)]", argument) is not None


def holdings_in(text, header=""):
    """(line, label) of each label that the text of a source file sets from a holding; its header names members."""
    lines = text.splitlines()
    found = []
    functions = HOLDING_FUNCTION.findall(text)
    records = {name for pair in USER_ITEM.findall(text + header) for name in pair if name}
    holding = (HOLDING.pattern + "".join(rf"|\b{re.escape(name)}\(\)" for name in functions) +
               "".join(rf"|\b{re.escape(name)}(?:->|\.)Amount\b" for name in records))
    holds, read_from = re.compile(holding), re.compile(READ_INTO + f"(?:{holding})")
    for number, line in enumerate(lines, 1):
        shown = SET_TEXT.search(line)
        if shown and holds.search(line[shown.end():]):
            found.append((number, shown.group(1)))
        read = read_from.search(line)
        if not read:
            continue
        for after, later in enumerate(lines[number:number + LINES_AFTER_READ], number + 1):
            shown = SET_TEXT.search(later)
            if shown and shown_as_figure(read.group(1), later[shown.end():]):
                found.append((after, shown.group(1)))
    return found


def declared():
    """The places (`within`) where each label is declared a figure of the world."""
    figures = {}
    for file in (ROOT / "tests").glob("**/world_figures.cpp"):
        text = file.read_text(encoding="utf-8")
        for label, within in FIGURE.findall(text) + NAMED_FIGURE.findall(text):
            figures.setdefault(label, set()).add(within)
    return figures


def main():
    # A line: the file, the label as it sets it, the place that its declaration names, and the name that the declaration
    # carries where the label stands for another.
    kept = {}
    if KEPT.is_file():
        for line in KEPT.read_text(encoding="utf-8").splitlines():
            if line.strip() and not line.startswith("#"):
                where, label, within, *declared_as = line.split()
                # "-" for a declaration that names no place.
                kept[(where, label)] = ("" if within == "-" else within, declared_as[0] if declared_as else label)
    figures = declared()
    faults = []
    shown = []
    for file in sorted((ROOT / "src").glob("**/*.cpp")):
        text = file.read_text(encoding="utf-8")
        header = file.with_suffix(".h")
        found = holdings_in(text, header.read_text(encoding="utf-8") if header.is_file() else "")
        shown.append((file, set(COMPONENT.findall(text)), sorted(set(found))))
    # A declaration that names no place holds its label wherever it stands, but its reader reads it only on the screen it
    # was written for: it stands for a label only where no other file shows a holding under that name.
    files_of = {}
    for file, _, found in shown:
        for _, label in found:
            files_of.setdefault(label, set()).add(file)
    for file, components, found in shown:
        where = file.relative_to(ROOT).as_posix()
        for number, label in found:
            within, name = kept.get((where, label), (None, label))
            places = components if within is None else {within}
            if len(files_of[label]) == 1 or within is not None:
                places = places | {""}
            if figures.get(name, set()) & places:
                continue
            faults.append(f"{where}:{number}: error: {label} shows a holding that no WORLD_FIGURES of tests/ declares"
                          f" within {' or '.join(sorted(places)) or 'its screen'}")
    if faults:
        print("\n".join(faults))
        print("Declare each in the world_figures.cpp of its feature's tests, or, for a part of a screen or a label that"
              " stands for another, write it in tools/held_figures_kept.txt.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
