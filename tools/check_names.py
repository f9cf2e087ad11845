#!/usr/bin/env python3
"""Fails on a name declared in a header of src/ that keeps none of the project's styles.

Functions are PascalCase; fields are camelCase, or PascalCase where a record's columns are; constants UPPER_CASE.
A field named `m_x`, `_X` or `snake_case`, or a function named in camelCase, is a fault, unless it stands in
tools/names_kept.txt: the names kept as the game's tables, its server and its screens' templates spell them, and
those that stood before this check, still to be renamed. A line is added there by hand, only for a name that the
game's data must spell so; new code takes the style. A line of that list whose name its header no longer declares in
another style fails too, so that the list only shrinks and says what stands.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
KEPT = ROOT / "tools" / "names_kept.txt"

QUALIFIERS = r"(?:(?:virtual|static|inline|constexpr|explicit|friend|mutable|const|\[\[nodiscard\]\])\s+)*"
TYPE = r"[\w:]+(?:<[^;()]*>)?[\s\*&]+"
FUNCTION = re.compile(rf"^\s*{QUALIFIERS}{TYPE}(\w+)\s*\((?!\s*\*)[^;]*\)\s*(?:const\s*)?(?:noexcept\s*)?"
                      r"(?:override\s*)?(?:final\s*)?(?:;|\{.*\}\s*;?|=\s*(?:0|default|delete)\s*;)\s*(?://.*)?$")
FIELD = re.compile(rf"^\s*{QUALIFIERS}{TYPE}(\w+)\s*(?:\[[^\]]*\])?\s*(?:=[^=;][^;]*|\{{[^;]*\}})?;\s*(?://.*)?$")
NOT_DECLARED = re.compile(r"^\s*(return|using|typedef|case|goto|throw|delete|co_return|co_await|co_yield|#)\b")

PASCAL = re.compile(r"^[A-Z][A-Za-z0-9]*$")
CAMEL = re.compile(r"^[a-z][A-Za-z0-9]*$")
UPPER = re.compile(r"^[A-Z][A-Z0-9_]*$")


def faults_in(text):
    """(line, name, what) of each declaration of a header whose name keeps no style."""
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        if NOT_DECLARED.match(line) or line.lstrip().startswith(("//", "*")):
            continue
        function = FUNCTION.match(line)
        if function:
            name = function.group(1)
            if not (PASCAL.match(name) or UPPER.match(name) or name.startswith("operator")):
                found.append((number, name, "a function is PascalCase"))
            continue
        field = FIELD.match(line)
        if field:
            name = field.group(1)
            if not (CAMEL.match(name) or PASCAL.match(name) or UPPER.match(name)):
                found.append((number, name, "a field is camelCase, or PascalCase as a record's columns are"))
    return found


def every_fault():
    for file in sorted((ROOT / "src").glob("**/*.h")):
        where = file.relative_to(ROOT).as_posix()
        for number, name, what in faults_in(file.read_text(encoding="utf-8")):
            yield where, number, name, what


def main():
    kept = {line for line in KEPT.read_text(encoding="utf-8").splitlines() if line and not line.startswith("#")}
    found = list(every_fault())
    faults = [f"{where}:{number}: error: {name}: {what}" for where, number, name, what in found
              if f"{where} {name}" not in kept]
    if faults:
        print("\n".join(faults))
        print("A name that the game's data, its server or a template spells so is written in tools/names_kept.txt.")
    stale = sorted(kept - {f"{where} {name}" for where, _, name, _ in found})
    if stale:
        print("\n".join(f"tools/names_kept.txt: error: {line}: no longer declared in another style" for line in stale))
        print("Take the line out of tools/names_kept.txt.")
    return 1 if faults or stale else 0


if __name__ == "__main__":
    sys.exit(main())
