#!/usr/bin/env python3
"""Fails on a value of src/ kept only while the game runs that does not say why it may be lost at a restart.

A `PerRun<…>` outside the plumbing (src/base, src/engine, src/platform, src/assets) is forgotten at every start. A mark that play
moves on (a player greeted today, a guild's invitation sent) belongs on the device, where the next start reads it
back: kept in memory, the screen says after a restart what the server no longer holds. Each such value is written in
tools/run_marks_kept.txt as "file name" and why it may go; a value that holds objects of the run (a reference, an
owned service, a table of records) is none of these. `RUN_VALUE`s answer to the preferences' own test.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
KEPT = ROOT / "tools" / "run_marks_kept.txt"
PLUMBING = ("src/base/", "src/engine/", "src/platform/", "src/assets/")
DECLARED = re.compile(r'^\s*(?:static\s+inline\s+)?PerRun<(.+)>\s+(\w+)\s*(?:[;{=])', re.MULTILINE)
# Types that hold the run's objects, which a start builds anew, not a mark of play.
OBJECTS = re.compile(r'^(?:Ref<|std::unique_ptr<|std::shared_ptr<RecordTable>|std::function<|Event<)')


def main():
    kept = {}
    faults = []
    for number, line in enumerate(KEPT.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        name, _, why = line.partition("\t")
        if not why.strip():
            faults.append(f"tools/run_marks_kept.txt:{number}: error: {name} is kept with no reason")
        kept[name] = why
    found = set()
    for file in sorted((ROOT / "src").glob("**/*")):
        where = file.relative_to(ROOT).as_posix()
        if file.suffix not in (".h", ".cpp") or where.startswith(PLUMBING):
            continue
        text = file.read_text(encoding="utf-8")
        for match in DECLARED.finditer(text):
            if OBJECTS.match(match.group(1).strip()):
                continue
            name = f"{where} {match.group(2)}"
            found.add(name)
            if name not in kept:
                number = text.count("\n", 0, match.start(2)) + 1
                faults.append(f"{where}:{number}: error: {match.group(2)} is kept only while the game runs: keep what"
                              " play moves on on the device, or say in tools/run_marks_kept.txt why a restart may"
                              " lose it")
    faults += [f"tools/run_marks_kept.txt: error: {name} is no longer a value of the run" for name in kept
               if name not in found]
    if faults:
        print("\n".join(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
