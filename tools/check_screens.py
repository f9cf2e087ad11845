#!/usr/bin/env python3
"""Fails on a page or popup of ours that is named by its template's path outside its folder's screens.h.

A screen is opened by its class, through the `ScreenOf` in the screens.h beside it, which is the one place that spells
its path. So a path of a page or popup written anywhere else in src/, with or without "Prefab/", is a fault, as is a
screens.h path that names no template or one that two screens.h spell."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "content" / "templates"
LITERAL = re.compile(r'"(?:Prefab/)?([A-Z][A-Za-z0-9_]*/[A-Za-z0-9_/]+)"')
DECLARED = re.compile(r'(?:static constexpr char \w+\[\] =|SCREEN_(?:PATH|IN_SCENE)\(\w+,)\s*"Prefab/([^"]+)"')
ROOT_ELEMENT = re.compile(r"<(\w+)\b([^>]*)")
COMMENTS = re.compile(r"<\?.*?\?>|<!--.*?-->", re.S)


def root_of(path, depth=0):
    """The element that a template makes: past a <Define> of defaults, and through an <Include> of another."""
    file = TEMPLATES / f"{path}.xml"
    if depth > 8 or not file.is_file():
        return None
    elements = ROOT_ELEMENT.finditer(COMMENTS.sub("", file.read_text(encoding="utf-8")))
    for found in elements:
        if found.group(1) == "Define":
            continue
        if found.group(1) == "Include":
            included = re.search(r'template="([^"]+)"', found.group(2))
            return root_of(included.group(1).removeprefix("Prefab/"), depth + 1) if included else None
        return found
    return None


def is_screen(path, known={}):
    if path not in known:
        found = root_of(path)
        component = re.search(r'component="(\w+)', found.group(2)) if found else None
        name = component.group(1) if component else ""
        # A screen without a class of its own cannot be named by one.
        known[path] = bool(found) and name not in ("BasePage", "BasePopup") and (
            found.group(1) in ("Page", "Popup") or name.endswith(("Page", "Popup")))
    return known[path]


def main():
    faults = []
    spelled = {}
    for file in sorted(ROOT.glob("src/**/*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        where = file.relative_to(ROOT)
        text = file.read_text(encoding="utf-8")
        if file.name == "screens.h":
            for path in DECLARED.findall(text):
                if not (TEMPLATES / f"{path}.xml").is_file():
                    faults.append(f"{where}: error: {path} is not a template")
                if path in spelled:
                    faults.append(f"{where}: error: {path} is spelled in {spelled[path]} too")
                spelled[path] = where
            continue
        for number, line in enumerate(text.splitlines(), 1):
            if line.lstrip().startswith("//"):
                continue
            for path in LITERAL.findall(line):
                if is_screen(path):
                    faults.append(f"{where}:{number}: error: \"{path}\" is a screen: name it by its ScreenOf")
    if faults:
        print("\n".join(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
