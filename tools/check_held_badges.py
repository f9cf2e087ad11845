#!/usr/bin/env python3
"""Fails on a badge of content/ or src/ that shows a count and that no world figure holds to the server.

A badge is a count on a plate that hides while nothing is counted:
- in a template, a `CountBadge` or `PresentBadge` by its id, an object of the component `BadgeCtrl` or
  `PresentBadgeCtrl`, or a plate of the "badge" sprite whose label the code fills (a label with an id and no text, or
  only digits as a placeholder), by the plate's id or the object's that holds it, and by the label's;
- in the code, a `BadgeCtrl` or `PresentBadgeCtrl` wired by its name, and a label whose name says badge that is set
  to a figure.
Each must be named by a `WORLD_FIGURES` of tests/ that gives `hidesAtZero`, so that the figure watch compares it with
the world whenever the game has settled, shown or hidden: as the figure's label, as a part of its `within`, or as the
object that hides. A badge that counts nothing the server keeps is written in tools/badges_kept.txt with its reason.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
KEPT = ROOT / "tools" / "badges_kept.txt"
# The elements that define the badges, which name no badge of their own.
DEFINITIONS = {"CountBadge.xml", "PresentBadge.xml", "Badge.xml"}

ELEMENT = re.compile(r'<(?:CountBadge|PresentBadge)\b[^>]*\bid="(\w+)"')
COMPONENT = re.compile(r'<\w+\b(?=[^>]*\bcomponent="(?:Present)?BadgeCtrl")[^>]*\bid="(\w+)"')
PLATE = re.compile(r'sprite="badge"')
TAG_ID = re.compile(r'<\w+\b[^>]*?\bid="(\w+)"')
FILLED_LABEL = re.compile(r'<Label\b(?![^>]*\btext="(?!\d*")[^"]*")[^>]*\bid="(\w+)"')
WIRED = re.compile(r'Wired(?:List)?<(?:Present)?BadgeCtrl>\s+\w+\s*\{\s*this\s*,\s*"(\w+)"')
SET_COUNT = re.compile(r'\b(\w*[Bb]adge\w*)->SetText\((?=[^;]*(?:to_string|ToCommaString|Format))')
# How many lines below a plate its label may stand.
PLATE_LINES = 3

POSITIONAL = re.compile(r'\{\s*"(\w+)"\s*,\s*"([\w/]*)"')
FIELD = re.compile(r'\.(label|within|hidesAtZero)\s*=\s*"([\w/]*)"')


def badges_of_template(text):
    """(line, names) of each badge in a template: any of the names holds it."""
    lines = text.splitlines()
    found = []
    for number, line in enumerate(lines, 1):
        for pattern in (ELEMENT, COMPONENT):
            for name in pattern.findall(line):
                found.append((number, {name}))
        if not PLATE.search(line):
            continue
        # The plate's id, or that of the object on its line that holds it, and the labels that the code fills.
        names = set(TAG_ID.findall(line[:line.find('sprite="badge"')]))
        labels = set(FILLED_LABEL.findall(line))
        if '/>' not in line[line.find('sprite="badge"'):].split('>')[0] + '>':
            for later in lines[number:number + PLATE_LINES]:
                if '</Sprite>' in later:
                    break
                labels |= set(FILLED_LABEL.findall(later))
        if labels:
            found.append((number, names | labels))
    return found


def badges_of_code(text):
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        for name in WIRED.findall(line) + SET_COUNT.findall(line):
            found.append((number, {name}))
    return found


def held():
    """The names that a figure held shown and hidden gives: its label, the parts of its place, the object that hides."""
    names = set()
    for file in (ROOT / "tests").glob("**/world_figures.cpp"):
        text = file.read_text(encoding="utf-8")
        # A figure in designated form, as a badge's is, runs from one ".label" to the next.
        for figure in re.split(r'(?=\.label\s*=)', text)[1:]:
            fields = dict(FIELD.findall(figure))
            if fields.get("hidesAtZero"):
                names |= {fields["label"], fields["hidesAtZero"], *fields.get("within", "").split("/")}
    names.discard("")
    return names


def main():
    kept = {}
    if KEPT.is_file():
        for line in KEPT.read_text(encoding="utf-8").splitlines():
            if line.strip() and not line.startswith("#"):
                name, _, reason = line.partition(" ")
                kept[name] = reason.strip()
    faults = [f"tools/badges_kept.txt: error: {name} is kept with no reason" for name, why in kept.items() if not why]
    names = held()
    sources = [(file, badges_of_template) for file in sorted((ROOT / "content").glob("**/*.xml"))
               if file.name not in DEFINITIONS]
    sources += [(file, badges_of_code) for file in sorted((ROOT / "src").glob("**/*")) if file.suffix in (".h", ".cpp")]
    for file, badges_of in sources:
        where = file.relative_to(ROOT).as_posix()
        for number, badge in badges_of(file.read_text(encoding="utf-8")):
            if badge & names or any(name in kept for name in badge):
                continue
            faults.append(f"{where}:{number}: error: the badge {' or '.join(sorted(badge))} shows a count that no"
                          " WORLD_FIGURES of tests/ holds, shown and hidden")
    if faults:
        print("\n".join(faults))
        print("Declare each in the world_figures.cpp of its feature's tests, with the object that hides at 0 in"
              " `hidesAtZero`, or, for a badge that counts nothing the server keeps, give the reason in"
              " tools/badges_kept.txt.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
