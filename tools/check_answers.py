#!/usr/bin/env python3
"""Fails on a screen that reads a server's answer by key.

An answer is read once, by the model: its API declares the record that the answer is (`ScoutApi::ScoutResult`,
`DragonBattleApi::AttackAnswer`) and the screen takes it whole with `AnswerOf<T>(answer)`, which fills every column
through the records' one checked path and throws `DataError` for a value of another type. So a value read from a
`Data` by key in screen code, `answer["key"]` or `answer[SOME_KEY]` where SOME_KEY is a text constant, is a fault
anywhere above the model (every folder of src/ but base/, platform/, engine/, net/, model/, assets/ and app/).
A write (`json["key"] = ...`) and a screen's own parameters (`param[...]`, which tools/check_screens.py watches) are
not answers. tools/answer_keys_kept.txt lists the reads older than this check, as `path key count`; a file that reads
a key more often than it says is a fault, and so is an entry that says more than the file still reads, so that the
list only shrinks (`--shrink` lowers it to what the files still read; `--count` says how many reads there are).
`--refuses FILE` instead checks that FILE's reads, by a literal and by a constant, are found."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
KEPT = ROOT / "tools" / "answer_keys_kept.txt"
BELOW_SCREENS = {"base", "platform", "engine", "net", "model", "assets", "app"}

# What is subscripted: a name, a call's or another subscript's end. ASCII only, so that a bracket in a Japanese text
# does not count.
TARGET = r"(?:\(\*(?P<pointed>[A-Za-z_][A-Za-z0-9_]*)\)|(?P<name>[A-Za-z_][A-Za-z0-9_]*)|[)\]])\s*"
LITERAL_KEY = re.compile(TARGET + r'\[\s*"(?P<key>[^"\\]*)"\s*\]')
NAMED_KEY = re.compile(TARGET + r"\[\s*(?P<key>(?:[A-Za-z_][A-Za-z0-9_]*::)*[A-Z][A-Z0-9_]*)\s*\]")
WRITE = re.compile(r"\s*=(?!=)")
PARAMETERS = re.compile(r"(?i)^\w*params?$")
# A screen's own tables of templates and views, by their names.
NOT_ANSWERS = re.compile(r"(?i)(?:templates|views)$")
TEXT_CONSTANT = re.compile(r"\b(?:char|std::string_view|std::string|auto|const\s+char\s*\*)\s+(?:const\s+)?"
                           r"([A-Z][A-Z0-9_]*)\s*(?:\[\])?\s*=\s*\"")


def without_comments(text):
    """The text with each comment's characters blanked, so that offsets and lines stay."""
    return re.sub(r"//[^\n]*|/\*.*?\*/", lambda found: re.sub(r"[^\n]", " ", found.group(0)), text, flags=re.S)


def without_texts(code):
    """The code with the inside of each text literal blanked."""
    return re.sub(r'"(?:[^"\\\n]|\\.)*"', lambda found: '"' + " " * (len(found.group(0)) - 2) + '"', code)


def text_constants():
    """The names of every text constant that src/ declares: such a name in brackets is a key."""
    names = set()
    for file in (ROOT / "src").glob("**/*"):
        if file.suffix in (".h", ".cpp"):
            names.update(TEXT_CONSTANT.findall(file.read_text(encoding="utf-8")))
    return names


def key_reads(text, constants):
    """Each (line, key) of a value read by key from an answer in the text."""
    code = without_comments(text)
    found = []

    def take(match, at):
        name = match.group("name") or match.group("pointed")
        if name and (PARAMETERS.match(name) or NOT_ANSWERS.search(name) or name in ("return", "co_return")):
            return
        if WRITE.match(code, match.end()):
            return
        found.append((code.count("\n", 0, at) + 1, match.group("key")))

    for match in LITERAL_KEY.finditer(code):
        take(match, match.start("key"))
    blank = without_texts(code)
    for match in NAMED_KEY.finditer(blank):
        if match.group("key").split("::")[-1] in constants:
            take(match, match.start("key"))
    return found


def screen_files():
    for file in sorted((ROOT / "src").glob("**/*")):
        if file.suffix in (".h", ".cpp") and file.relative_to(ROOT / "src").parts[0] not in BELOW_SCREENS:
            yield file


def counts(constants):
    """{(path, key): how often}"""
    counted = {}
    for file in screen_files():
        where = file.relative_to(ROOT).as_posix()
        for _, key in key_reads(file.read_text(encoding="utf-8"), constants):
            counted[(where, key)] = counted.get((where, key), 0) + 1
    return counted


def refuses(file, constants):
    """Whether both kinds of read in the file are found: by a literal key and by a text constant."""
    text = file.read_text(encoding="utf-8")
    keys = {key for _, key in key_reads(text, constants | set(TEXT_CONSTANT.findall(text)))}
    missing = [kind for kind, found in (("literal key", any(key.islower() for key in keys)),
                                        ("key constant", any(key.isupper() for key in keys))) if not found]
    for kind in missing:
        print(f"{file}: error: its read by a {kind} goes unrefused")
    return 1 if missing else 0


def read_kept():
    kept = {}
    if KEPT.is_file():
        for line in KEPT.read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#"):
                where, key, count = line.split(" ")
                kept[(where, key)] = int(count)
    return kept


def shrink(kept, counted):
    """Lowers each entry to what its file still reads, and takes out those it reads no more; adds none."""
    lines = [line for line in KEPT.read_text(encoding="utf-8").splitlines() if line.startswith("#")]
    for (where, key), count in sorted(kept.items()):
        if min(count, counted.get((where, key), 0)) > 0:
            lines.append(f"{where} {key} {min(count, counted[(where, key)])}")
    KEPT.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return 0


def main():
    constants = text_constants()
    if len(sys.argv) == 3 and sys.argv[1] == "--refuses":
        return refuses(pathlib.Path(sys.argv[2]), constants)
    if len(sys.argv) == 2 and sys.argv[1] == "--count":
        print(sum(counts(constants).values()))
        return 0
    kept = read_kept()
    counted = counts(constants)
    if len(sys.argv) == 2 and sys.argv[1] == "--shrink":
        return shrink(kept, counted)
    faults = []
    for (where, key), count in sorted(counted.items()):
        if count > kept.get((where, key), 0):
            lines = [number for number, read in key_reads((ROOT / where).read_text(encoding="utf-8"), constants)
                     if read == key]
            faults.append(f"{where}:{lines[-1]}: error: the answer's \"{key}\" is read by key in a screen: declare it "
                          "in the record of its API and read the answer with AnswerOf")
    for (where, key), count in sorted(kept.items()):
        if counted.get((where, key), 0) < count:
            faults.append(f"{KEPT.relative_to(ROOT)}: error: \"{where} {key} {count}\" is more than {where} still reads "
                          f"({counted.get((where, key), 0)}): lower it, or take it out")
    if faults:
        print("\n".join(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
