#!/usr/bin/env python3
"""Runs a GoogleTest program in parallel: a process for each suite, and one for each journey.

usage: run_tests.py PROGRAM FILTER JOBS
"""
import collections
import concurrent.futures
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

TIME_LIMIT = 3600 if "OLVANE_FULL" in os.environ else 1200
SLOW = 60


def list_batches(program, pattern):
    listing = subprocess.run([program, "--gtest_list_tests", f"--gtest_filter={pattern}"],
                             check=True, capture_output=True, text=True, errors="replace").stdout
    batches = collections.defaultdict(list)
    suite = ""
    for line in filter(str.strip, listing.splitlines()):
        if not line.startswith(" "):
            suite = line.split()[0]
        elif "DISABLED_" not in (test := suite + line.split()[0]):
            batches[test if "Journey" in suite else suite].append(test)
    # Journeys take longest, so they start first.
    return sorted(batches.values(), key=lambda tests: "Journey" not in tests[0])


def run_batch(program, tests):
    """Returns the number of tests that passed and that were skipped, and what is worth printing."""
    start = time.monotonic()
    # The output goes to a file, not a pipe: a process that a test started and could not stop (a game it plays, when
    # the test aborts) would hold a pipe open, and the run would wait on it for good. The batch has a session of its
    # own, and whatever it leaves running goes with it.
    with tempfile.TemporaryFile(mode="w+", encoding="utf-8", errors="replace") as output:
        batch = subprocess.Popen(["timeout", str(TIME_LIMIT), program, "--gtest_filter=" + ":".join(tests)],
                                 stdout=output, stderr=subprocess.STDOUT, start_new_session=True)
        returncode = batch.wait()
        try:
            os.killpg(batch.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        output.seek(0)
        done = subprocess.CompletedProcess(batch.args, returncode, output.read())
    seconds = time.monotonic() - start
    passed = len(re.findall(r"^\[       OK \]", done.stdout, re.M))
    skipped = len(re.findall(r"^\[  SKIPPED \] \S+ \(", done.stdout, re.M))
    if done.returncode == 0:
        return passed, skipped, f"slow: {tests[0]} took {seconds:.0f} s" if seconds > SLOW else ""
    # A leak is reported after the last test has passed.
    passed = min(passed, len(tests) - skipped - 1)
    # The tests that failed by name; a batch that failed none of them failed as a whole (a leak, a crash, a timeout).
    failed = sorted(set(re.findall(r"^\[  FAILED  \] (\S+) \(", done.stdout, re.M)))
    named = ", ".join(failed) or f"the batch of {tests[0]}" + (f" and {len(tests) - 1} more" if len(tests) > 1 else "")
    return passed, skipped, f"{done.stdout}\nFAILED with status {done.returncode}: {named}"


def main(program, pattern, jobs):
    if not re.search(r"[*?:]", pattern):
        pattern = f"*{pattern}*"
    os.environ.setdefault("ASAN_SYMBOLIZER_PATH", "/usr/bin/llvm-symbolizer-19")
    # What the tests of this run wrote is told from what earlier runs left by its time, and a check of what they all
    # did learns whether every test ran.
    os.environ["OLVANE_RUN_STARTED"] = f"{time.time():.3f}"
    os.environ["OLVANE_RUN_FILTER"] = pattern
    batches = list_batches(program, pattern)
    # A suite named "...AfterAll" weighs what the others left, so it runs once they are done.
    last = [tests for tests in batches if "AfterAll" in tests[0].split(".")[0]]
    passed = skipped = 0
    for group in ([tests for tests in batches if tests not in last], last):
        with concurrent.futures.ThreadPoolExecutor(int(jobs)) as pool:
            for ok, skips, report in pool.map(lambda tests: run_batch(program, tests), group):
                passed += ok
                skipped += skips
                if report:
                    print(report, flush=True)
    failed = sum(map(len, batches)) - passed - skipped
    print(f"{passed} passed, {failed} failed" + (f", {skipped} skipped" if skipped else ""))
    return 1 if failed or not batches else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) == 4 else __doc__)
