"""The window as a screen reader reads it, through AT-SPI.

Starts the program (argv[1]) with Qt's accessibility on, finds it on the
AT-SPI bus and checks what a screen reader would say: the names of A, B
and the operation button, the focus order of the input row, the names and
the focus order of the exercise's fields, the announcement of a wrong
check, and the box of a run's error. Prints what it read; exits 1 on the
first thing that is not as it should be.

Runs inside citac_ekrana.sh (a display and a D-Bus session of its own).
Every wait has a deadline and is retried while the program starts, so
that a loaded machine makes the test slower, not red.
"""

import ctypes
import ctypes.util
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

ROK = float(os.environ.get("ROK_CITACA", "60"))
NASLOV = "Mnozenje i deljenje celih brojeva"
TAB = 0xFF09


class Neuspeh(Exception):
    pass


def procesuj():
    kontekst = GLib.MainContext.default()
    while kontekst.iteration(False):
        pass


def cekaj(uslov, opis, rok=ROK):
    """Waits for uslov() to give something true, reading events meanwhile."""
    kraj = time.monotonic() + rok
    while True:
        procesuj()
        try:
            vrednost = uslov()
        except GLib.Error:
            vrednost = None
        if vrednost:
            return vrednost
        if time.monotonic() > kraj:
            raise Neuspeh("no " + opis + " within %d s" % rok)
        time.sleep(0.05)


def uloga(objekat):
    return objekat.getRoleName()


def opis(objekat):
    return "%s '%s'" % (uloga(objekat), objekat.name)


def svi(koren, uslov, meni=False, dubina=0):
    """Every object under koren, depth first, as a screen reader walks it;
    the menus only when asked for."""
    nadjeni = []
    if koren is None or dubina > 25:
        return nadjeni
    if uslov(koren):
        nadjeni.append(koren)
    if uloga(koren) == "menu bar" and not meni:
        return nadjeni
    for i in range(koren.childCount):
        nadjeni += svi(koren.getChildAtIndex(i), uslov, meni, dubina + 1)
    return nadjeni


def jedan(koren, trazena_uloga, ime):
    nadjeni = svi(koren, lambda o: uloga(o) == trazena_uloga and o.name == ime,
                  meni=trazena_uloga == "menu item")
    return nadjeni[0] if nadjeni else None


def aplikacija(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def fokusiraj_prozor(naslov):
    """Gives the window the keyboard, as a window manager would."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    prozori = ctypes.POINTER(ctypes.c_ulong)
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(prozori),
                               ctypes.POINTER(ctypes.c_uint)]
    x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    ekran = x11.XOpenDisplay(None)
    if not ekran:
        return False
    try:
        koren, roditelj = ctypes.c_ulong(), ctypes.c_ulong()
        deca, broj = prozori(), ctypes.c_uint()
        if not x11.XQueryTree(ekran, x11.XDefaultRootWindow(ekran), ctypes.byref(koren),
                              ctypes.byref(roditelj), ctypes.byref(deca), ctypes.byref(broj)):
            return False
        for i in range(broj.value):
            ime = ctypes.c_char_p()
            if x11.XFetchName(ekran, deca[i], ctypes.byref(ime)) and ime.value \
                    and ime.value.decode("utf-8", "replace") == naslov:
                x11.XSetInputFocus(ekran, deca[i], 2, 0)  # RevertToParent, CurrentTime
                x11.XFlush(ekran)
                return True
        return False
    finally:
        x11.XCloseDisplay(ekran)


class Citac:
    def __init__(self, program):
        self.fokusi = []
        self.obavestenja = []
        pyatspi.Registry.registerEventListener(self.fokus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.prikazano, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self.prikazano, "object:announcement")
        okolina = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                       QT_QPA_PLATFORM="xcb", LANG="C.UTF-8")
        # Under AddressSanitizer: libxkbcommon-x11 copies X's atom names with
        # strndup from buffers with no NUL after them, which strict string
        # checks take for an overflow; the window's own code stays checked.
        if "ASAN_OPTIONS" in okolina:
            okolina["ASAN_OPTIONS"] = okolina["ASAN_OPTIONS"].replace(
                "strict_string_checks=1", "strict_string_checks=0")
        self.proces = subprocess.Popen([program], env=okolina)
        self.app = None

    def fokus(self, dogadjaj):
        try:
            if dogadjaj.detail1 == 1:
                self.fokusi.append((uloga(dogadjaj.source), dogadjaj.source.name))
        except GLib.Error:
            pass

    def prikazano(self, dogadjaj):
        try:
            izvor = dogadjaj.source
            if dogadjaj.type.startswith("object:announcement") or (
                    dogadjaj.detail1 == 1 and uloga(izvor) in ("alert", "notification")):
                tekst = dogadjaj.any_data if isinstance(dogadjaj.any_data, str) else izvor.name
                self.obavestenja.append((dogadjaj.type, uloga(izvor), tekst))
        except GLib.Error:
            pass

    def zavrsi(self):
        if self.proces.poll() is None:
            self.proces.terminate()
            try:
                self.proces.wait(10)
            except subprocess.TimeoutExpired:
                self.proces.kill()
                self.proces.wait()

    def pokreni(self):
        def nadji():
            if self.proces.poll() is not None:
                raise Neuspeh("the program ended with status %d" % self.proces.returncode)
            app = aplikacija(self.proces.pid)
            return app if app is not None and jedan(app, "frame", NASLOV) else None
        self.app = cekaj(nadji, "window of the program on the AT-SPI bus")
        print("window:", opis(jedan(self.app, "frame", NASLOV)))

    def nadji(self, trazena_uloga, ime):
        return cekaj(lambda: jedan(self.app, trazena_uloga, ime), "%s '%s'" % (trazena_uloga, ime))

    def pritisni(self, trazena_uloga, ime):
        self.nadji(trazena_uloga, ime).queryAction().doAction(0)

    def sledeci_fokus(self, pre):
        """Tab, then the control that takes the focus (the cell under an
        exercise's field takes it for a moment first; the field is what stays)."""
        pocetak = len(self.fokusi)
        pyatspi.Registry.generateKeyboardEvent(TAB, None, pyatspi.KEY_SYM)

        def stigao():
            novi = [f for f in self.fokusi[pocetak:] if f[0] != "table cell"]
            return novi[-1] if novi else None
        fokus = cekaj(stigao, "focus after Tab from " + pre)
        # A later focus event of the same Tab would be the one read last.
        kraj = time.monotonic() + 0.3
        while time.monotonic() < kraj:
            procesuj()
            time.sleep(0.02)
        return [f for f in self.fokusi[pocetak:] if f[0] != "table cell"][-1] if fokus else fokus


def proveri(uslov, poruka):
    if not uslov:
        raise Neuspeh(poruka)


def citaj(citac):
    citac.pokreni()
    a = citac.nadji("text", "Broj A")
    citac.nadji("text", "Broj B")
    citac.nadji("push button", "Izračunaj: množenje")
    print("named: text 'Broj A', text 'Broj B', push button 'Izračunaj: množenje'")

    # The window takes the keyboard; the focus is in A, as at every start.
    def u_a():
        fokusiraj_prozor(NASLOV)
        return a.getState().contains(pyatspi.STATE_FOCUSED)
    cekaj(u_a, "focus in A")
    red = [("text", "Broj A")]
    for _ in range(2):
        red.append(citac.sledeci_fokus(red[-1][1]))
    print("focus order of the input row:", ", ".join("%s '%s'" % f for f in red))
    proveri(red == [("text", "Broj A"), ("push button", "Izračunaj: množenje"),
                    ("text", "Broj B")], "the input row's focus order is " + repr(red))

    # The exercise on 0 x 0 at 8 bits: every register of every row is 0.
    citac.pritisni("menu item", "Vežba")
    citac.pritisni("push button", "Izračunaj: množenje")
    komentar = citac.nadji("combo box", "Red 1, komentar")
    polja = cekaj(lambda: svi(citac.app, lambda o: uloga(o) == "text"
                             and o.name.startswith("Red 1, ")), "fields of row 1 in the tree")
    imena = [p.name for p in polja]
    print("fields of row 1 in the tree:", ", ".join(imena), "and combo box 'Red 1, komentar'")
    for ime in ("Red 1, A, 7 bitova", "Red 1, P, 7 bitova"):
        proveri(ime in imena, "no field named '%s' in the tree" % ime)

    # The step counter and the operands panel read as text, as a screen
    # reader goes through them.
    for pocetak_teksta in ("Korak 1 od ", "A = 0 binarno "):
        natpis = cekaj(lambda: svi(citac.app, lambda o: uloga(o) == "label"
                                   and o.name.startswith(pocetak_teksta)),
                       "label '%s...'" % pocetak_teksta)[0]
        tekst = natpis.queryText().getText(0, -1)
        print("read as text: %r" % tekst)
        proveri(tekst == natpis.name, "the label reads otherwise as text: %r" % tekst)

    cekaj(lambda: polja[0].getState().contains(pyatspi.STATE_FOCUSED), "focus in the first field")
    red = [("text", imena[0])]
    for _ in range(len(imena) + 1):
        red.append(citac.sledeci_fokus(red[-1][1]))
    print("focus order of the exercise:", ", ".join("%s '%s'" % f for f in red))
    ocekivano = [("text", ime) for ime in imena] + [("combo box", komentar.name),
                                                    ("push button", "Proveri")]
    proveri(red == ocekivano, "the exercise's focus order is " + repr(red))

    # Every field right but A, whose bits 2 and 0 are wrong.
    for polje in polja:
        sirina = int(re.search(r", (\d+) bit", polje.name).group(1))
        tekst = "0000101" if polje.name == "Red 1, A, 7 bitova" else "0" * sirina
        polje.queryEditableText().setTextContents(tekst)
    pocetak = len(citac.obavestenja)
    citac.pritisni("push button", "Proveri")
    ocekivano = "Pogrešan je A (bitovi 2 i 0)."

    def objavljeno():
        return [o for o in citac.obavestenja[pocetak:] if ocekivano in o[2]]
    objava = cekaj(objavljeno, "announcement of the wrong check")[0]
    print("announced after the wrong check: %s from %s: '%s'" % objava)

    # The row shown comes into the table without words; it is said.
    pocetak = len(citac.obavestenja)
    citac.pritisni("push button", "Pokaži red")
    objava = cekaj(lambda: [o for o in citac.obavestenja[pocetak:] if o[2].startswith("Red 1: ")],
                   "announcement of the row shown")[0]
    print("announced after 'Pokaži red': %s from %s: '%s'" % objava)

    # A run's error: a box that takes the focus, its text a label in it.
    citac.nadji("text", "Broj A").queryEditableText().setTextContents("x")
    pocetak = len(citac.fokusi)
    citac.pritisni("push button", "Izračunaj: množenje")
    poruka = citac.nadji("label", "A nije pravilno unet!!!")
    okvir = poruka.parent
    while okvir is not None and uloga(okvir) not in ("dialog", "alert", "frame"):
        okvir = okvir.parent
    ok = cekaj(lambda: [f for f in citac.fokusi[pocetak:] if f[0] == "push button"],
               "focus in the error box")[-1]
    print("error box: %s with label '%s', focus on %s '%s'" % (
        opis(okvir) if okvir else "?", poruka.name, ok[0], ok[1]))
    proveri(okvir is not None and uloga(okvir) in ("dialog", "alert"),
            "the error's label is in no box")
    citac.pritisni("push button", ok[1])

    # The notice at the last step: a box too, with the focus in it.
    citac.pritisni("menu item", "Korak po korak")
    citac.nadji("text", "Broj A").queryEditableText().setTextContents("0")
    citac.pritisni("push button", "Izračunaj: množenje")
    sledeca = citac.nadji("push button", "Sledeca")
    brojac = cekaj(lambda: svi(citac.app, lambda o: uloga(o) == "label"
                               and o.name.startswith("Korak ")), "step counter")[0]
    pocetak = len(citac.fokusi)

    def korak():
        return brojac.queryText().getText(0, -1)

    def poslednji():
        obavestenje = jedan(citac.app, "label", "Poslednji korak je ispisan.")
        if obavestenje is None and sledeca.getState().contains(pyatspi.STATE_ENABLED):
            # A button's press action is an animated click: the click comes
            # 100 ms later, and another press before it starts the 100 ms
            # anew, so presses quicker than that never step. One press, then
            # its step, before the next.
            pre = korak()
            sledeca.queryAction().doAction(0)
            cekaj(lambda: korak() != pre, "step after 'Sledeca' from '%s'" % pre)
        return obavestenje
    obavestenje = cekaj(poslednji, "notice of the last step")
    ok = cekaj(lambda: [f for f in citac.fokusi[pocetak:] if f[0] == "push button"
                        and f[1] != "Sledeca"], "focus in the notice's box")[-1]
    print("notice at the last step: %s with label '%s', focus on %s '%s'" % (
        opis(obavestenje.parent), obavestenje.name, ok[0], ok[1]))
    citac.pritisni("push button", ok[1])

    # A register's cell: its bits as the name, its value as the description.
    celija = cekaj(lambda: svi(citac.app, lambda o: uloga(o) == "table cell"
                               and o.name == "0000000"), "register cell '0000000'")[0]
    print("table cell: '%s', description '%s'" % (celija.name, celija.description))
    proveri(celija.description == "0000000 = 0 = 0x00",
            "the cell's description is %r" % celija.description)


def main():
    citac = Citac(sys.argv[1])
    try:
        citaj(citac)
    except Neuspeh as greska:
        print("FAILED:", greska)
        return 1
    finally:
        citac.zavrsi()
    print("The window reads as it should.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
