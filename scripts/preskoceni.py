#!/usr/bin/env python3
"""Lists every test of the given builds that did not run, with its reason.

usage: scripts/preskoceni.py BUILD_FOLDER...

Reads the JUnit report scripts/test.sh has ctest write into each build
(ctest-junit.xml). A case disabled in its source is listed as such; a case
that skipped itself gives the reason it printed.
"""

import os
import sys
import xml.etree.ElementTree as ElementTree


def razlog(slucaj):
    if slucaj.get("status") == "disabled":
        return "disabled in its source (run it with --gtest_also_run_disabled_tests)"
    izlaz = "".join(e.text or "" for e in slucaj.iter("system-out"))
    redovi = izlaz.splitlines()
    for i, red in enumerate(redovi):
        if red.rstrip().endswith("Skipped") and i + 1 < len(redovi):
            return redovi[i + 1].strip()
    for e in slucaj.iter("skipped"):
        if e.get("message"):
            return e.get("message")
    return "no reason given"


def main():
    ukupno = 0
    for folder in sys.argv[1:]:
        izvestaj = os.path.join(folder, "ctest-junit.xml")
        if not os.path.exists(izvestaj):
            print("%s: no test report" % folder)
            continue
        for slucaj in ElementTree.parse(izvestaj).getroot().iter("testcase"):
            if slucaj.get("status") in ("notrun", "disabled"):
                ukupno += 1
                print("skipped in %s: %s: %s" % (folder, slucaj.get("name"), razlog(slucaj)))
    print("%d tests skipped" % ukupno)


if __name__ == "__main__":
    main()
