#!/usr/bin/env python3
"""Compiles a file of code that must be refused: every `#if REFUSED == N` case fails with the expected message, and
the file compiles with none of them. Usage: check_refusals.py COMPILER SOURCE MESSAGE STAMP [FLAG...]"""
import concurrent.futures
import re
import subprocess
import sys


def compile_case(compiler, source, flags, case, depfile=None):
    command = [compiler, *flags, "-fsyntax-only", f"-DREFUSED={case}", source]
    if depfile:
        command += ["-MD", "-MF", depfile, "-MT", depfile.removesuffix(".d")]
    return subprocess.run(command, capture_output=True, text=True)


def main():
    compiler, source, message, stamp, *flags = sys.argv[1:]
    cases = sorted({int(n) for n in re.findall(r"REFUSED == (\d+)", open(source, encoding="utf-8").read())})
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        sound = pool.submit(compile_case, compiler, source, flags, 0, stamp + ".d")
        refused = {case: pool.submit(compile_case, compiler, source, flags, case) for case in cases}
    faults = []
    if sound.result().returncode != 0:
        faults.append(f"{source} does not compile without a refused case:\n{sound.result().stderr}")
    for case, result in refused.items():
        if result.result().returncode == 0:
            faults.append(f"{source}: case {case} compiled, but must be refused")
        elif message not in result.result().stderr:
            faults.append(f"{source}: case {case} failed for another reason:\n{result.result().stderr}")
    if faults:
        sys.exit("\n".join(faults))
    open(stamp, "w").close()


main()
