"""The program's workbooks through LibreOffice and back.

usage: libreoffice.py ARITMETIKA [options and operands of the task]

Writes the task's key and blank workbook, opens them in LibreOffice (one
headless soffice with a profile of its own, driven through UNO), and has
it save the key as xlsx, ods and CSV (commas and semicolons) and the blank,
with the key's bits typed into its cells, as xlsx, ods, CSV and PDF. Then
checks that every typed cell kept its text (0010 stays 0010), that the PDF
has the whole header on every page (one page wide, the header repeated),
and that --proveri grades every saved file right. Fails, naming the
package, where soffice is not installed.
"""

import csv
import os
import shutil
import subprocess
import sys
import tempfile
import time

def pokreni(program, *argumenti):
    return subprocess.run([program, *argumenti], capture_output=True, text=True, check=False)


class Kancelarija:
    """One soffice for all conversions: it is slow to start."""

    def __init__(self, folder):
        import uno  # pylint: disable=import-outside-toplevel

        self.uno = uno
        profil = os.path.join(folder, "profil")
        cev = "aritmetika%d" % os.getpid()
        okruzenje = dict(os.environ, HOME=folder)
        self.proces = subprocess.Popen(
            ["soffice", "-env:UserInstallation=" + uno.systemPathToFileUrl(profil),
             "--headless", "--invisible", "--norestore", "--nologo", "--nodefault",
             "--accept=pipe,name=%s;urp;" % cev],
            env=okruzenje, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        lokalni = uno.getComponentContext()
        razresivac = lokalni.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", lokalni)
        rok = time.monotonic() + 120
        while True:
            try:
                kontekst = razresivac.resolve(
                    "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % cev)
                break
            except Exception:  # pylint: disable=broad-except
                if time.monotonic() > rok or self.proces.poll() is not None:
                    raise
                time.sleep(0.3)
        self.radnaPovrsina = kontekst.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", kontekst)
        self.dispecer = kontekst.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.DispatchHelper", kontekst)

    def osobine(self, **vrednosti):
        from com.sun.star.beans import PropertyValue  # pylint: disable=import-outside-toplevel

        lista = []
        for ime, vrednost in vrednosti.items():
            osobina = PropertyValue()
            osobina.Name = ime
            osobina.Value = vrednost
            lista.append(osobina)
        return tuple(lista)

    def otvori(self, putanja):
        return self.radnaPovrsina.loadComponentFromURL(
            self.uno.systemPathToFileUrl(putanja), "_blank", 0, self.osobine(Hidden=True))

    def upisi(self, dokument, celija, tekst):
        """Types the text into the cell as a student does, through the
        input line: the cell's format decides what it becomes."""
        kontroler = dokument.getCurrentController()
        kontroler.select(celija)
        self.dispecer.executeDispatch(kontroler.getFrame(), ".uno:EnterString", "", 0,
                                      self.osobine(StringName=tekst))

    def sacuvaj(self, dokument, putanja, filter, opcije=None):
        dodatno = {"FilterOptions": opcije} if opcije else {}
        dokument.storeToURL(self.uno.systemPathToFileUrl(putanja),
                            self.osobine(FilterName=filter, Overwrite=True, **dodatno))

    def zatvori(self):
        try:
            self.radnaPovrsina.terminate()
        except Exception:  # pylint: disable=broad-except
            pass
        try:
            self.proces.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.proces.kill()


XLSX = "Calc MS Excel 2007 XML"
ODS = "calc8"
CSV = "Text - txt - csv (StarCalc)"
PDF = "calc_pdf_Export"


def main():
    program, zadatak = sys.argv[1], sys.argv[2:]
    if shutil.which("soffice") is None:
        print("FAILED: soffice is missing (scripts/setup.sh installs libreoffice-calc)")
        return 1
    greske = []
    with tempfile.TemporaryDirectory() as folder:
        kljuc = os.path.join(folder, "kljuc.xlsx")
        prazan = os.path.join(folder, "prazan.xlsx")
        for argumenti in (["-f", "xlsx", "-o", kljuc], ["--prazan", "-f", "xlsx", "-o", prazan]):
            ishod = pokreni(program, *argumenti, *zadatak)
            if ishod.returncode != 0:
                print(ishod.stderr)
                return 1
        redovi = list(csv.reader(pokreni(program, "-f", "csv", *zadatak).stdout.splitlines()))
        sacuvani = []
        kancelarija = Kancelarija(folder)
        try:
            dokument = kancelarija.otvori(kljuc)
            for ime, filter, opcije in (("kljuc.xlsx", XLSX, None), ("kljuc.ods", ODS, None),
                                        ("kljuc.csv", CSV, "44,34,76"),
                                        ("kljuc-tacka-zarez.csv", CSV, "59,34,76")):
                putanja = os.path.join(folder, "lo-" + ime)
                kancelarija.sacuvaj(dokument, putanja, filter, opcije)
                sacuvani.append(putanja)
            dokument.close(True)

            # The blank's empty cells typed in as a student types them.
            dokument = kancelarija.otvori(prazan)
            list_ = dokument.Sheets.getByIndex(0)
            zaglavlje = next(r for r in range(20)
                             if list_.getCellByPosition(0, r).getString() == redovi[0][0])
            for r, red in enumerate(redovi[1:], start=zaglavlje + 1):
                for k, tekst in enumerate(red):
                    celija = list_.getCellByPosition(k, r)
                    if celija.getString() == "" and tekst != "":
                        kancelarija.upisi(dokument, celija, tekst)
                        if celija.getString() != tekst:
                            greske.append("typed %r, the cell shows %r" % (tekst, celija.getString()))
            for ime, filter, opcije in (("popunjen.xlsx", XLSX, None), ("popunjen.ods", ODS, None),
                                        ("popunjen.csv", CSV, "44,34,76"),
                                        ("popunjen.pdf", PDF, None)):
                putanja = os.path.join(folder, "lo-" + ime)
                kancelarija.sacuvaj(dokument, putanja, filter, opcije)
                sacuvani.append(putanja)
            dokument.close(True)
        finally:
            kancelarija.zatvori()

        pdf = sacuvani.pop()
        if shutil.which("pdftotext"):
            stranice = pokreni("pdftotext", "-layout", pdf, "-").stdout.split("\f")
            stranice = [s for s in stranice if s.strip()]
            for broj, stranica in enumerate(stranice, start=1):
                for naslov in redovi[0]:
                    if naslov not in stranica:
                        greske.append("page %d of the PDF lacks the header %r" % (broj, naslov))
        sacuvaj = os.environ.get("SACUVAJ_PDF")
        if sacuvaj:
            shutil.copy(pdf, sacuvaj)

        redova = len(redovi) - 1
        for putanja in sacuvani:
            ishod = pokreni(program, "--proveri", putanja, *zadatak)
            if ishod.returncode != 0 or "Tačno: %d od %d" % (redova, redova) not in ishod.stdout:
                greske.append("%s: %s%s" % (os.path.basename(putanja), ishod.stdout, ishod.stderr))
    for greska in greske:
        print(greska)
    return 1 if greske else 0


if __name__ == "__main__":
    sys.exit(main())
