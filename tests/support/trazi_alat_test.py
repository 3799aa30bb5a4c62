"""The tests that need a tool outside the build stay listed, and fail naming
the package, where the tool is missing.

usage: trazi_alat_test.py CTEST BUILD_FOLDER

Lists the build's tests as ctest does, checks that the tests which need
outside tools are among them, and runs every one of them with those tools
taken away: a PATH that holds nothing, and Python modules that fail to
import. Each must fail, and say for each missing tool that it is missing and
which package scripts/setup.sh installs it from.
"""

import json
import os
import subprocess
import sys
import tempfile

# Tests that must be there whatever the machine has.
OBAVEZNI = [
    "Pristupacnost.CitacEkranaCitaProzor",
    "LibreOffice.GradesWhatItSaves",
    "Latex.Beamer8.xelatex",
    "Latex.A4.pdflatex",
    "Latex.A4.lualatex",
    "Xlsx.KeepsEveryCellOfTheTsv.ZnakIAp4Mnozenje",
    "Moodle.ParsesAsMoodleReadsIt.English4",
]


def potrebno(komanda):
    """The messages the wrapper must give with no PATH and no modules."""
    poruke = []
    i = 1
    while i < len(komanda) and komanda[i] != "--":
        if komanda[i] == "--alat":
            alat, paket = komanda[i + 1], komanda[i + 2]
            if "/" not in alat:
                poruke.append("%s is missing (scripts/setup.sh installs %s)" % (alat, paket))
            i += 3
        elif komanda[i] == "--python":
            modul, paket = komanda[i + 2], komanda[i + 3]
            poruke.append("%s is missing (scripts/setup.sh installs %s)" % (modul, paket))
            i += 4
        else:
            raise SystemExit("unknown option of the wrapper: " + komanda[i])
    return poruke


def main():
    ctest, build = sys.argv[1], sys.argv[2]
    spisak = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                            capture_output=True, text=True, check=True)
    testovi = json.loads(spisak.stdout)["tests"]
    imena = {t["name"] for t in testovi}
    greske = ["%s is not registered" % ime for ime in OBAVEZNI if ime not in imena]

    with tempfile.TemporaryDirectory() as folder:
        prazan = os.path.join(folder, "prazan")
        moduli = os.path.join(folder, "moduli")
        os.mkdir(prazan)
        os.mkdir(moduli)
        for modul in ("pyatspi", "uno", "openpyxl"):
            with open(os.path.join(moduli, modul + ".py"), "w", encoding="utf-8") as f:
                f.write("raise ImportError('taken away by the test')\n")
        okruzenje = dict(os.environ, PATH=prazan, PYTHONPATH=moduli)
        provereni = 0
        for test in testovi:
            komanda = test.get("command") or []
            if not komanda or not komanda[0].endswith("trazi_alat.sh"):
                continue
            poruke = potrebno(komanda)
            if not poruke:
                continue
            ishod = subprocess.run(komanda, capture_output=True, text=True, env=okruzenje,
                                   check=False, timeout=60)
            provereni += 1
            if ishod.returncode == 0:
                greske.append("%s passed without its tools" % test["name"])
            for poruka in poruke:
                if poruka not in ishod.stderr:
                    greske.append("%s did not say: %s (it said: %s)"
                                  % (test["name"], poruka, ishod.stderr.strip()))
        if provereni == 0:
            greske.append("no test goes through the wrapper")

    for greska in greske:
        print("FAILED:", greska)
    print("%d tests run without their tools" % provereni)
    return 1 if greske else 0


if __name__ == "__main__":
    sys.exit(main())
