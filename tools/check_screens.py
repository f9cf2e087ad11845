#!/usr/bin/env python3
"""Fails on a way into a screen spelled outside its folder's screens.h.

A screen is opened by its class, through the `ScreenOf` in the screens.h beside it, which is the one place that spells
its path, its scene and what it is opened with (`Args`). So these are faults anywhere else in src/:
- a path of a page or popup, with or without "Prefab/"; and a screens.h path that names no template, or that two
  screens.h spell;
- a scene's name as a literal;
- a key of a screen's parameters, as a literal or by a named constant: in the table given to an opener (`Go`, `GoScene`, `CreatePopup`, a hub's `MakePopup`, `Back`,
  `ReloadPage`, a link's page, any function made for a screen's class), in a `Params{{"…", …}}`, or read back from a table (`param.Get<T>("…")`,
  `param["…"]`);
- a constant that names such a key or a scene (`PARAM_…`, `…_PARAM_…`, `…_KEY…`, `SCENE…`) in a class's header or
  source, or a file's or a namespace's own `PARAM_…` or `…_PARAM_…`;
- a popup opened by its class's path (`CreatePopup(ScreenOf<X>::PATH, …)`), where `CreatePopup<X>(…)` is the one way
  in: a path is for a template that a class shares with others, named by a constant of its own in the ScreenOf;
- a screen of a screens.h that no code of src/ opens (by its class, or by a path or scene of its ScreenOf), unless the
  comment just above its ScreenOf says why, beginning "Opened by no screen:"; and such a comment over one that is.
A line that only looks like one of these (a scene that shows no page, a picture or a log's tag that a scene's name
spells, a constant that names a preference's key) stands in a paragraph under a comment that begins "Not a way into a
screen:" and says what it is; such a comment over a paragraph that looks like none is a fault. tools/screen_keys_kept.txt lists those
older than the check that are still to become typed `Args`; an entry that no longer stands is a fault too, so that the
list only shrinks. `--refuses FILE` instead checks that every kind of fault
is found in FILE, and every table spelled there with a key in it and every constant of text, and fails if one is not."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "content" / "templates"
LITERAL = re.compile(r'"(?:Prefab/)?([A-Z][A-Za-z0-9_]*/[A-Za-z0-9_/]+)"')
DECLARED = re.compile(r'(?:static constexpr char \w+\[\] =|SCREEN_(?:PATH|IN_SCENE)\(\w+,)\s*"Prefab/([^"]+)"')
ROOT_ELEMENT = re.compile(r"<(\w+)\b([^>]*)")
COMMENTS = re.compile(r"<\?.*?\?>|<!--.*?-->", re.S)
SCENES = {scene.stem for scene in (ROOT / "content" / "scenes").glob("*.xml")}
# A text literal, escapes and all: a text that holds an escape ("…\\n…") must not pair its closing quote with the next
# text's opening one, which hid every scene spelled after it on the line or in the file.
TEXT = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
OPENERS = (r"(?:Go|GoScene|CreatePopup|MakePopup|Back|ReloadPage|OpenPage|OpenPopup|OpenNativePage|OpenNativePopup|Page"
           r"|PageIn)")
# The arguments before the table: calls among them too (`GoScene(king->IsVuvevu() ? A : B, PATH, {{…}})`).
BEFORE_TABLE = r"(?:(?:[^(){};]|\([^(){};]*\))*?,\s*)?"
# A constant's name, qualified or not, as a key is spelled by one.
NAMED = r"((?:\w+::)*[A-Z][A-Z0-9_]*)"
KEYS = [
    ("key", re.compile(r"\b" + OPENERS + r'(?:<[\w:]+>)?\(\s*' + BEFORE_TABLE + r'(?:Params\s*)?\{\s*\{\s*"([^"]+)"')),
    ("key", re.compile(r'\bParams(?:\s+\w+)?\s*(?:=\s*)?\{\s*\{\s*"([^"]+)"')),
    ("key", re.compile(r"\b(?:param|params|\w*Param|\w*Params)\s*(?:\.|->)\s*"
                       r'(?:Get|GetValueOrDefault|Find|Contains|Set|Remove)\w*(?:<[^;"]*?>)?\(\s*"([^"]+)"')),
    ("key", re.compile(r'\b(?:param|params|\w*Param|\w*Params)\s*\[\s*"([^"]+)"\s*\]')),
    # A table given beside a screen's path to any function that opens it, a helper of the caller's own as well.
    ("key", re.compile(r'\bScreenOf<[\w:]+>::\w+\s*,\s*(?:Params\s*)?\{\s*\{\s*"([^"]+)"')),
    # The same spelled by a named constant, of this file or another's: the name is the fault, wherever its text stands.
    ("key", re.compile(r"\bScreenOf<[\w:]+>::\w+\s*,\s*(?:Params\s*)?\{\s*\{\s*" + NAMED + r"\s*,")),
    ("key", re.compile(r"\b" + OPENERS + r"(?:<[\w:]+>)?\(\s*" + BEFORE_TABLE + r"(?:Params\s*)?\{\s*\{\s*" + NAMED + r"\s*,")),
    ("key", re.compile(r"\bParams(?:\s+\w+)?\s*(?:=\s*)?\{\s*\{\s*" + NAMED + r"\s*,")),
    # A table given to any function made for a screen's class, as a link's `PageOf<X>({{…}})`.
    ("key", re.compile(r'\b[A-Z]\w*<[\w:]+>\(\s*(?:Params\s*)?\{\s*\{\s*"([^"]+)"')),
    ("key", re.compile(r"\b[A-Z]\w*<[\w:]+>\(\s*(?:Params\s*)?\{\s*\{\s*" + NAMED + r"\s*,")),
    ("key", re.compile(r"\b(?:param|params|\w*Param|\w*Params)\s*(?:\.|->)\s*"
                       r'(?:Get|GetValueOrDefault|Find|Contains|Set|Remove)\w*(?:<[^;"]*?>)?\(\s*' + NAMED + r"\s*[,)]")),
    ("key", re.compile(r"\b(?:param|params|\w*Param|\w*Params)\s*\[\s*" + NAMED + r"\s*\]")),
    ("constant", re.compile(r"static constexpr (?:char|auto|std::string_view) "
                            r"((?:PARAM|SCENE)\w*|\w*_PARAM_\w*|\w*_KEY\w*)(?:\[\])? =")),
    # The same outside a class, as a file's own constant or one of a namespace's.
    ("constant", re.compile(r"^\s*(?:inline\s+)?constexpr (?:char|auto|std::string_view) (PARAM\w*|\w*_PARAM_\w*)(?:\[\])? =",
                            re.M)),
]
KEPT = ROOT / "tools" / "screen_keys_kept.txt"
# The one place that turns a class into its path.
BY_PATH = [re.compile(r"\b(?:CreatePopup|MakePopup|OpenPopup)\(\s*(?:std::string_view\()?ScreenOf<([\w:]+)>::PATH\b"),
           # Or one of two by a choice between their paths.
           re.compile(r"\b(?:CreatePopup|MakePopup|OpenPopup)\([^;{}]*?\?\s*ScreenOf<([\w:]+)>::PATH\b")]
OPENS_BY_CLASS = pathlib.Path("src/shell/popups/popup_manager.h")
# The one key of a screen's typed arguments, and the one of what a page's first step fetched, are the mechanism itself.
MECHANISM = {pathlib.Path("src/shell/pages/screen_of.h"), pathlib.Path("src/shell/pages/base_page.h")}
# A screen's ScreenOf, with the comment lines just above it; and a use that opens it, by its class or a constant.
DECLARATION = re.compile(r"((?:^[ \t]*//[^\n]*\n)*)(?:template <>\nstruct ScreenOf<(\w+)> \{(.*?)^\};"
                         r"|SCREEN_(?:PATH|IN_SCENE)\((\w+),)", re.M | re.S)
OPENED_BY_CLASS = re.compile(r"\b(?:Go\w*|Open\w*|CreatePopup|MakePopup|ScreenParams|PageOf|PageIn)<(\w+)>")
OPENED_BY_CONSTANT = re.compile(r"\bScreenOf<(\w+)>::(\w+)")
UNOPENED = "Opened by no screen:"
NOT_A_WAY = "Not a way into a screen:"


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


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


# A text or a character literal, which is kept whole, or a comment, which is blanked: a "//" or "/*" inside a text
# starts no comment.
LITERAL_OR_COMMENT = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?\*/', re.S)


def without_comments(text):
    """The text with each comment's characters blanked, so that offsets and lines stay."""
    def blank(found):
        spelled = found.group(0)
        return spelled if spelled[0] in "\"'" else re.sub(r"[^\n]", " ", spelled)
    return LITERAL_OR_COMMENT.sub(blank, text)


def said_not_a_way(lines, number):
    """The line of the comment that says the given line's paragraph is no way into a screen, if any: in the comment
    block just above the paragraph's first line."""
    above = number - 1
    while above >= 1 and lines[above - 1].strip() and not lines[above - 1].lstrip().startswith("//"):
        above -= 1
    while above >= 1 and lines[above - 1].lstrip().startswith("//"):
        if lines[above - 1].lstrip().removeprefix("//").lstrip().startswith(NOT_A_WAY):
            return above
        above -= 1
    return None


def spelled_ways(where, text):
    """Each (line, kind, name) of a key or a scene that the text spells outside the one place, and of a comment that
    says a line is no way into a screen where that line looks like none."""
    found = _spelled(where, text)
    lines = text.splitlines()
    said = {number: said_not_a_way(lines, number) for number in {line for line, kind, _ in found if kind != "path"}}
    kept = [entry for entry in found if entry[1] == "path" or said[entry[0]] is None]
    used = {said[line] for line in said if said[line] is not None}
    for number, line in enumerate(lines, 1):
        if line.lstrip().removeprefix("//").lstrip().startswith(NOT_A_WAY) and number not in used:
            kept.append((number, "comment", NOT_A_WAY))
    return sorted(set(kept))


def _spelled(where, text):
    code = without_comments(text)
    found = []
    for kind, pattern in KEYS:
        # The mechanism's own key and scene are the form itself.
        if where in MECHANISM and (NAMED in pattern.pattern or kind == "constant"):
            continue
        for match in pattern.finditer(code):
            found.append((line_of(code, match.start(1)), kind, match.group(1)))
    for match in TEXT.finditer(code):
        if match.group(1) in SCENES:
            found.append((line_of(code, match.start()), "scene", match.group(1)))
    if where != OPENS_BY_CLASS:
        for pattern in BY_PATH:
            for match in pattern.finditer(code):
                found.append((line_of(code, match.start(1)), "path", match.group(1)))
    return sorted(set(found))


def unopened(declared, code):
    """Faults of screens that no code opens and that do not say why, and of those that say so but are opened."""
    opened = set(OPENED_BY_CLASS.findall(code))
    opened |= {name for name, constant in OPENED_BY_CONSTANT.findall(code)
               if name in declared and constant in declared[name][1]}
    faults = []
    for name, (where, _, said) in sorted(declared.items()):
        if name not in opened and not said:
            faults.append(f"{where}: error: no code opens {name}: open it from where a player would, or say why "
                          f"not in a comment above its ScreenOf that begins \"{UNOPENED}\"")
        elif name in opened and said:
            faults.append(f"{where}: error: {name} is opened, yet its comment says \"{UNOPENED}\"")
    return faults


def declarations(where, text):
    """Each screen that a screens.h declares: its file, the names of its constants, and whether it is said unopened."""
    found = {}
    for match in DECLARATION.finditer(text):
        name = match.group(2) or match.group(4)
        constants = {"PATH", "SCENE"} | set(re.findall(r"static constexpr char (\w+)\[\]", match.group(3) or ""))
        found[name] = (where, constants, UNOPENED in match.group(1))
    return found


def refuses(file):
    """Whether every kind of fault, and every way of spelling a key or a constant, is found in the file."""
    text = file.read_text(encoding="utf-8")
    kinds = {kind for _, kind, _ in spelled_ways(file, text)}
    missing = [f"its {kind}" for kind in sorted({"key", "constant", "scene", "path", "comment"} - kinds)]
    code = without_comments(text)
    missing += [f"the {kind} that {pattern.pattern!r} finds" for kind, pattern in KEYS if not pattern.search(code)]
    missing += [f"the path that {pattern.pattern!r} finds" for pattern in BY_PATH if not pattern.search(code)]
    # And every constant of text that it declares: a way of naming a key that no pattern knows shows here.
    constants = {line for line, kind, _ in spelled_ways(file, text) if kind == "constant"}
    missing += [f"the constant of line {number}" for number, line in enumerate(code.splitlines(), 1)
                if re.search(r"\bconstexpr (?:char|auto|std::string_view) \w+", line) and number not in constants]
    # And every table that the file spells with a key in it: a way of handing one over that no pattern knows shows here.
    found = {line for line, kind, _ in spelled_ways(file, text) if kind == "key"}
    missing += [f"the table of line {number}" for number, line in enumerate(code.splitlines(), 1)
                if "{{" in line and number not in found]
    for what in missing:
        print(f"{file}: error: {what} goes unrefused")
    return 1 if missing else 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--refuses":
        return refuses(pathlib.Path(sys.argv[2]))
    faults = []
    spelled = {}
    kept = set()
    if KEPT.is_file():
        kept = {line for line in KEPT.read_text(encoding="utf-8").splitlines() if line and not line.startswith("#")}
    standing = set()
    declared = {}
    code = []
    for file in sorted(ROOT.glob("src/**/*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        where = file.relative_to(ROOT)
        text = file.read_text(encoding="utf-8")
        if file.name != "screens.h":
            for number, kind, name in spelled_ways(where, text):
                entry = f"{where} {kind} {name}"
                standing.add(entry)
                if entry not in kept and kind == "path":
                    faults.append(f"{where}:{number}: error: {name} is opened by its path: open it as "
                                  f"PopupManager::CreatePopup<{name}>(…)")
                elif kind == "comment":
                    faults.append(f"{where}:{number}: error: nothing below this comment looks like a way into a "
                                  "screen: take it out")
                elif entry not in kept:
                    faults.append(f"{where}:{number}: error: the {kind} \"{name}\" belongs in a ScreenOf: open the "
                                  "screen with typed Args, and read them with ArgsOf")
        if file.name != "screens.h":
            code.append(without_comments(text))
        if file.name == "screens.h":
            declared.update(declarations(where, text))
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
    faults += unopened(declared, "\n".join(code))
    for entry in sorted(kept - standing):
        faults.append(f"{KEPT.relative_to(ROOT)}: error: \"{entry}\" no longer stands: take it out")
    if faults:
        print("\n".join(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
