"""What Orca says, read from Orca itself, while the whole task is done by keys.

Starts metacity, Orca (its debug file keeps every utterance, as "SPEECH
OUTPUT" lines) and the program (argv[1]) with Qt's accessibility on, then
presses each step's keys as a blind student would and waits until Orca has
said each text the step expects, in that order. Prints what Orca said at
each step; exits 1 at the first step where an expected text does not come.

Runs inside orca_govori.sh (a display and a D-Bus session of its own; argv[2]
is a folder for the logs). Every wait has a deadline, so that a loaded
machine makes the test slower, not red.
"""

import ctypes
import ctypes.util
import json
import os
import re
import subprocess
import sys
import threading
import time
import tty

ROK = float(os.environ.get("ROK_ORCE", "30"))
# After the last expected text, the step's later words still come in.
TISINA = 0.4


class Neuspeh(Exception):
    pass


class Tastatura:
    """Keys pressed as on a keyboard, through X's test extension: Orca hears
    them as it hears the user's."""

    def __init__(self):
        self.x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xtst = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.ekran = self.x11.XOpenDisplay(None)
        if not self.ekran:
            raise Neuspeh("no X display")

    def kod(self, ime):
        simbol = self.x11.XStringToKeysym(ime.encode())
        kod = self.x11.XKeysymToKeycode(self.ekran, simbol) if simbol else 0
        if not kod:
            raise Neuspeh("no key for " + ime)
        return kod

    def pritisni(self, kombinacija):
        """"Alt+d", "Return", "Shift+Tab": the modifiers held, the key pressed."""
        kodovi = [self.kod(MODIFIKATORI.get(ime, ime)) for ime in kombinacija.split("+")]
        for kod in kodovi:
            self.xtst.XTestFakeKeyEvent(self.ekran, kod, True, 0)
            self.x11.XFlush(self.ekran)
            time.sleep(0.02)
        for kod in reversed(kodovi):
            self.xtst.XTestFakeKeyEvent(self.ekran, kod, False, 0)
            self.x11.XFlush(self.ekran)
            time.sleep(0.02)


MODIFIKATORI = {"Alt": "Alt_L", "Ctrl": "Control_L", "Shift": "Shift_L"}
ZNAKOVI = {"-": "minus", " ": "space", "*": "KP_Multiply"}


def tasteri(niz):
    """A step's keys: "Alt+d Down Right Return", or "'0101" for the text typed."""
    for deo in niz.split():
        if deo.startswith("'"):
            for znak in deo[1:]:
                yield ZNAKOVI.get(znak, znak)
        else:
            yield deo


class Orca:
    """What Orca said, in order, read from its debug file as it grows. The
    file is a terminal, which Python writes line by line (a plain file it
    writes only in blocks of 8 KB); a thread drains it, so that Orca never
    waits on a full terminal."""

    IZGOVOR = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?(?: ?\{[^\n]*\})?\n", re.S)

    def __init__(self, dnevnik):
        self.glavni, sporedni = os.openpty()
        tty.setraw(sporedni)
        self.terminal = os.ttyname(sporedni)
        self.sporedni = sporedni
        self.dnevnik = open(dnevnik, "wb")
        self.primljeno = b""
        self.procitano = 0
        self.izgovori = []
        self.brava = threading.Lock()
        threading.Thread(target=self.primaj, daemon=True).start()

    def primaj(self):
        while True:
            try:
                deo = os.read(self.glavni, 65536)
            except OSError:
                return
            if not deo:
                return
            self.dnevnik.write(deo)
            self.dnevnik.flush()
            with self.brava:
                self.primljeno += deo

    def citaj(self):
        with self.brava:
            # Only whole lines: the last one may be half written.
            kraj = self.primljeno.rfind(b"\n") + 1
            novo = self.primljeno[self.procitano:kraj]
            self.procitano = max(self.procitano, kraj)
        if not novo:
            return
        for pogodak in self.IZGOVOR.finditer(novo.decode("utf-8", "replace")):
            tekst = pogodak.group(1).strip()
            if tekst:
                self.izgovori.append(tekst)

    def cekaj(self, od, ocekivano, opis, rok=ROK):
        """Waits until Orca has said each expected text since izgovori[od],
        in order (each a part of one utterance or a regular expression
        written /.../); returns the position after the last one."""
        kraj = time.monotonic() + rok
        zabranjeni = [t[1:] for t in ocekivano if t.startswith("!")]
        ocekivano = [t for t in ocekivano if not t.startswith("!")]
        while True:
            self.citaj()
            mesto = od
            nadjeni = 0
            for tekst in ocekivano:
                while mesto < len(self.izgovori):
                    izgovor = self.izgovori[mesto]
                    mesto += 1
                    if (re.search(tekst[1:-1], izgovor) if tekst.startswith("/")
                            and tekst.endswith("/") else tekst in izgovor):
                        nadjeni += 1
                        break
                else:
                    break
            if nadjeni == len(ocekivano):
                # What must not be said is looked for once the step is done.
                if zabranjeni:
                    self.smiri()
                    for izgovor in self.izgovori[od:]:
                        for tekst in zabranjeni:
                            if tekst in izgovor:
                                raise Neuspeh("%s: Orca said %r" % (opis, izgovor))
                return mesto
            if time.monotonic() > kraj:
                raise Neuspeh("%s: Orca did not say %r within %d s; it said %r" % (
                    opis, ocekivano[nadjeni], rok, self.izgovori[od:]))
            time.sleep(0.05)

    def smiri(self):
        """Waits until Orca has said nothing new for a while."""
        broj = -1
        while broj != len(self.izgovori):
            broj = len(self.izgovori)
            time.sleep(TISINA)
            self.citaj()


# Orca started as its launcher starts it, but without the launcher's look
# for other Orcas by their process name: it would end the user's own, or
# refuse to start beside it, though each lives on a desktop of its own.
POKRENI_ORCU = """
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w")
from orca import orca
podesavanja = orca.getSettingsManager()
podesavanja.activate(sys.argv[1], {})
sys.path.insert(0, podesavanja.getPrefsDir())
sys.exit(orca.main())
"""


def podesavanja(folder):
    """Orca's preferences for the test: no words for each key pressed, so
    that what the program makes Orca say stands alone."""
    os.makedirs(folder, exist_ok=True)
    opste = {"enableEchoByCharacter": False, "enableKeyEcho": False,
             "enablePrintableKeys": False, "enableModifierKeys": False,
             "enableFunctionKeys": False, "enableActionKeys": False,
             "enableNavigationKeys": False, "enableDiacriticalKeys": False,
             "enableEchoByWord": False, "enableEchoBySentence": False,
             "speechServerFactory": "bez-govora"}
    with open(os.path.join(folder, "user-settings.conf"), "w", encoding="utf-8") as fajl:
        json.dump({"general": opste, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": ["Default", "default"]}}}, fajl)


# Each step: what it does, its keys, the texts Orca must say after them in
# that order (a part of an utterance, or a regular expression written
# /.../ where the exercise's own words may vary; "!text": a text Orca must
# not say in the step), and, for a menu opened by its key, "again": Escape
# and the key once more where the menu did not open; a number: the seconds
# Orca has, where an answer must come at once. The task: 3 x -2 at 4 bits
# in sign and magnitude, shown whole, step by step, then done as the
# exercise.
KORAK_0 = "Korak 0 od 6. Red 0: M 011, C 0, A 000, P 010, Pocetno stanje."
KORACI = [
    ("the window opens", "", ["Mnozenje i deljenje celih brojeva", "Broj A"]),
    ("settings menu", "Alt+d", ["Brojevi"], "again"),
    ("4 bits", "Right Down Right", ["4 bita"]),
    ("4 bits chosen", "Return", ["Broj A"]),
    # One Tab a step: Orca passes over a focus that a newer one follows.
    ("A", "'3 Tab", ["Izračunaj: množenje push button"]),
    ("B", "Tab", ["Broj B"]),
    # The result is said; the focus stays in B, the table is not read.
    ("a whole run", "'-2 Return", ["notification Rezultat = -6 binarno 1 000110.",
                                   "!Postupak izračunavanja"]),
    ("steps chosen", "Alt+d Down Down Right", ["Korak po korak"], "again"),
    ("back in B", "Return", ["Broj B"]),
    ("a run by steps", "Return", ["Rezultat = -6 binarno 1 000110. " + KORAK_0,
                                  "!Postupak izračunavanja"]),
    ("step 1", "Alt+s", ["Korak 1 od 6. Red 1: M 011, C 0, A 000, P 010, Bez akcije.",
                         "!Postupak izračunavanja"]),
    ("a step back", "Alt+p", [KORAK_0]),
    ("step 1 again", "Alt+s", ["Korak 1 od 6. Red 1:"]),
    ("step 2", "Alt+s", ["Korak 2 od 6. Red 2: M 011, C 0, A 000, P 001, Pomeranje udesno."]),
    ("step 3", "Alt+s", ["Korak 3 od 6. Red 3: M 011, C 0, A 011, P 001, A = A+M."]),
    ("step 4", "Alt+s", ["Korak 4 od 6. Red 4: M 011, C 0, A 001, P 100, Pomeranje udesno."]),
    ("step 5", "Alt+s", ["Korak 5 od 6. Red 5: M 011, C 0, A 001, P 100, Bez akcije."]),
    # The last row is said before the box opens.
    ("the last step", "Alt+s", ["Korak 6 od 6. Red 6: M 011, C 0, A 000, P 110, "
                                "Pomeranje udesno.", "Obaveštenje", "Poslednji korak je ispisan.",
                                "U redu push button"]),
    ("the box closed", "Return", ["Broj B"]),
    ("past the step buttons", "Tab", ["Prethodna push button"]),
    ("the table", "Tab", ["Postupak izračunavanja. tree"]),
    # Cell by cell: the column's name with the bits, then the value.
    ("a cell", "Right", ["011 = 3 = 0x3"]),
    ("the next cell", "Right", ["C column header 0", "0 = 0 = 0x0"]),
    ("the exercise chosen", "Alt+d Down Down Right Down Down", ["Vežba"], "again"),
    ("the exercise", "Return", ["Postupak izračunavanja"]),
    ("back to B", "Shift+Tab", ["Broj B"]),
    ("the exercise starts", "Return", []),
    # Where Am I on the field just made answers at once: no invalid-child
    # warnings keep Orca waiting.
    ("where am I", "KP_Enter", ["Red 1, C, 1 bit text"], 5),
    ("C", "'0 Return", ["Red 1, A, 3 bita text"]),
    ("A", "'000 Return", ["Red 1, P, 3 bita text"]),
    ("P", "'011 Return", ["Red 1, komentar combo box"]),
    # The verdict, and the focus in the wrong field, which says its bit.
    ("a wrong check", "Return", [r"/^notification Netačno\. .*P \(bit 0\)/"]),
    # The field says which of its bits are wrong.
    ("the wrong field", "Shift+Tab Tab", ["Red 1, P, 3 bita text", "Pogrešan je bit 0."]),
    ("hint 1", "Alt+s", ["notification Ovaj korak: Bez akcije, jer je P0 = 0."]),
    ("hint 2", "Alt+s", ["/^notification Ne menja se/"]),
    ("P mended", "'010 Tab", ["Red 1, komentar combo box"]),
    # The choice keeps its name beside the comment chosen.
    ("the comment", "B", ["Bez akcije"]),
    ("the comment again", "Shift+Tab", ["Red 1, P, 3 bita text"]),
    ("the comment's name", "Tab", ["Red 1, komentar, Bez akcije combo box"]),
    ("a right check", "Return", ["notification Tačno."]),
    ("hint 1 of row 2", "Alt+s", ["notification Ovaj korak: Pomeranje udesno"]),
    ("hint 2 of row 2", "Alt+s", [r"/^notification Menja(ju)? se: P\.$/"]),
    ("hint 3 shows the row", "Alt+s",
     ["notification Red 2: M 011, C 0, A 000, P 001, Pomeranje udesno."]),
    ("a row shown", "Alt+k", ["notification Red 3: M 011, C 0, A 011, P 001, A = A+M."]),
    ("a row shown", "Alt+k", ["notification Red 4: M 011, C 0, A 001, P 100, Pomeranje udesno."]),
    ("a row shown", "Alt+k", ["notification Red 5: M 011, C 0, A 001, P 100, Bez akcije."]),
    ("the summary", "Alt+k", ["/^notification Vežba je gotova: 6 koraka, .*5/"]),
    ("the file menu", "Alt+f", ["Novi zadatak"], "again"),
    ("saving", "Down", ["Sačuvaj postupak..."]),
    ("the save dialog", "Return", ["Sačuvaj postupak"]),
    ("the dialog closed", "Escape", ["Mnozenje i deljenje celih brojeva"]),
]


def main():
    program, radni = sys.argv[1], sys.argv[2]
    dnevnik = os.path.join(radni, "orca.debug")
    procesi = []
    okolina = dict(os.environ, LANG="C.UTF-8")
    try:
        procesi.append(subprocess.Popen(["metacity", "--replace", "--sm-disable"], env=okolina,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        orca = Orca(dnevnik)
        prefs = os.path.join(radni, "orca")
        podesavanja(prefs)
        procesi.append(subprocess.Popen(["/usr/bin/python3", "-c", POKRENI_ORCU, prefs,
                                         orca.terminal], env=okolina,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        orca.cekaj(0, ["Screen reader on."], "Orca starts")
        orca.smiri()
        tastatura = Tastatura()
        od = len(orca.izgovori)
        program_env = dict(okolina, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                           QT_QPA_PLATFORM="xcb")
        if "ASAN_OPTIONS" in program_env:
            program_env["ASAN_OPTIONS"] = program_env["ASAN_OPTIONS"].replace(
                "strict_string_checks=1", "strict_string_checks=0")
        procesi.append(subprocess.Popen([program], env=program_env))
        for opis, keys, ocekivano, *dodatak in KORACI:
            pocetak = od
            ponovi = "again" in dodatak
            rok = next((d for d in dodatak if isinstance(d, (int, float))), ROK)
            # A menu opened just as the window takes the keyboard may not
            # open: Escape, and its key again.
            for pokusaj in range(5 if ponovi else 1):
                for kljuc in tasteri(keys):
                    tastatura.pritisni(kljuc)
                try:
                    od = orca.cekaj(pocetak, ocekivano, opis, 3 if pokusaj < 4 and ponovi else rok)
                    break
                except Neuspeh:
                    if not ponovi or pokusaj == 4:
                        raise
                    tastatura.pritisni("Escape")
                    orca.smiri()
            orca.smiri()
            print("%s [%s]: %s" % (opis, keys, " | ".join(orca.izgovori[pocetak:])), flush=True)
            od = len(orca.izgovori)
    except Neuspeh as greska:
        print("FAILED:", greska)
        return 1
    finally:
        # Orca's whole log, where one is asked for.
        if os.environ.get("ORCA_DNEVNIK") and os.path.exists(dnevnik):
            with open(dnevnik, "rb") as izvor, open(os.environ["ORCA_DNEVNIK"], "wb") as cilj:
                cilj.write(izvor.read())
        for proces in reversed(procesi):
            if proces.poll() is None:
                proces.terminate()
                try:
                    proces.wait(10)
                except subprocess.TimeoutExpired:
                    proces.kill()
                    proces.wait()
    print("Orca said what it should.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
