/*
 * Translates the finished texts of layers that know nothing of Qt, using the text itself as the
 * key. The tables at the top only mark those texts for lupdate; the look-up does not read them but
 * asks the translators in force, context by context. The overloads for a report and a message work
 * on a copy or a new value and send each text through that one look-up, so the caller's object
 * stays in Serbian Latin and can be translated again after a change of language.
 */
#include "prevodi/TekstoviJezgra.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <array>

#include "prevodi/RazlogSistema.h"
#include "proracun/Panel.h"

namespace prevodi {

namespace {

// lupdate reads the source and cannot follow a constant, so the tables repeat the context as a
// literal. The spelling here has to match those literals, or the look-up at run time misses.
constexpr const char* Jezgro = "jezgro";
constexpr const char* Proracun = "proracun";
constexpr const char* Vezba = "vezba";
constexpr const char* Izvoz = "izvoz";

// Each text exactly as the core writes it; a comment without the blank
// before it and the line end after it, as the table's cell holds it.
constexpr std::array<const char*, 25> Jezgra{
    QT_TRANSLATE_NOOP("jezgro", "Pocetno stanje"),
    QT_TRANSLATE_NOOP("jezgro", "A = A+M"),
    QT_TRANSLATE_NOOP("jezgro", "Bez akcije"),
    QT_TRANSLATE_NOOP("jezgro", "Pomeranje udesno"),
    QT_TRANSLATE_NOOP("jezgro", "Pomeranje ulevo"),
    QT_TRANSLATE_NOOP("jezgro", "P0<-1 Oduzimanje uspesno."),
    QT_TRANSLATE_NOOP("jezgro", "P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen."),
    QT_TRANSLATE_NOOP("jezgro", "Oduzimanje A = A-M"),
    QT_TRANSLATE_NOOP("jezgro", "Oduzimanje A = A+M"),
    QT_TRANSLATE_NOOP("jezgro", "P0<-1"),
    QT_TRANSLATE_NOOP("jezgro", "P0<-0. Restauracija sadrzaja A"),
    QT_TRANSLATE_NOOP("jezgro", "Znak deljenika i delioca nije isti P = -P"),
    QT_TRANSLATE_NOOP("jezgro", "A = A-M"),
    QT_TRANSLATE_NOOP("jezgro", "Aritmeticko pomeranje udesno"),
    QT_TRANSLATE_NOOP("jezgro", "P0<-0"),
    QT_TRANSLATE_NOOP("jezgro", "Korekcija ostatka: A = A+M"),
    QT_TRANSLATE_NOOP("jezgro",
                      "GRESKA 001: Prerkoracenje pri postavljanju vrednosti neoznacenog broja!!!"),
    QT_TRANSLATE_NOOP("jezgro", "GRESKA 002: Negativna vrednost neoznacenog broja nije moguca!!!"),
    QT_TRANSLATE_NOOP("jezgro",
                      "GRESKA 003:Prekoracenje pri sabiranju neoznacenih celih brojeva!!!"),
    QT_TRANSLATE_NOOP(
        "jezgro", "GRESKA 004:Umanjilac veci od umanjenika kod oduzimanja neoznacenih brojeva!!!"),
    QT_TRANSLATE_NOOP("jezgro",
                      "GRESKA 005: Velicina broja zapisanog u obliku Znak i Apsolutna vrednost "
                      "nemoze da bude manji od 1"),
    QT_TRANSLATE_NOOP("jezgro",
                      "GRESKA 006:Vrednost broja zapisanog u obliku Potpunog koplementa "
                      "neodgovarajuci(prevelik ili premali)!!!"),
    QT_TRANSLATE_NOOP("jezgro",
                      "GRESKA 007: Prekoracenje priu sabiranju brojeva u potpunom komplementu."),
    QT_TRANSLATE_NOOP("jezgro", "GRESKA 8: Deljenje nulom nije moguce!!!"),
    QT_TRANSLATE_NOOP("jezgro",
                      "GRESKA 009: Prekoracenje pri deljenju brojeva u potpunom komplementu!!!"),
};

// A text must match what the layer writes to the character, blanks included, as in "%1 = ". The
// count is fixed: a surplus text does not compile, while a missing one leaves a null pointer at
// the end.
constexpr std::array<const char*, 13> Proracuna{
    QT_TRANSLATE_NOOP("proracun", "%1 = %2 binarno %3"),
    QT_TRANSLATE_NOOP("proracun", "%1 = "),
    QT_TRANSLATE_NOOP("proracun", "Rezultat"),
    QT_TRANSLATE_NOOP("proracun", "Br."),
    QT_TRANSLATE_NOOP("proracun", "Komentar"),
    QT_TRANSLATE_NOOP("proracun", "A nije pravilno unet!!!"),
    QT_TRANSLATE_NOOP("proracun", "B nije pravilno unet!!!"),
    QT_TRANSLATE_NOOP("proracun", "Greska Pri unosu broja"),
    QT_TRANSLATE_NOOP("proracun", "Obaveštenje"),
    QT_TRANSLATE_NOOP("proracun",
                      "Mogućnost množenja dva broja zapisana u potpunom koplementu biće dodata u "
                      "kasnijim verzijama."),
    QT_TRANSLATE_NOOP("proracun", "Poslednji korak je ispisan."),
    QT_TRANSLATE_NOOP("proracun", "Postupak izračunavanja"),
    QT_TRANSLATE_NOOP("proracun", "Postupak"),
};

// The writers' own texts: the Moodle quiz's question title and feedback.
constexpr std::array<const char*, 2> Izvoza{
    QT_TRANSLATE_NOOP("izvoz", "Zadatak %1 (%2)"),
    QT_TRANSLATE_NOOP("izvoz", "Pogrešan %1 u redu %2."),
};

// The workbook writer's error: a fixed beginning and the reason the library
// gives, which stays as it is, or the system's, in the program's words.
constexpr std::string_view NijeNapisan = "Xlsx nije napisan: ";

}  // namespace

std::span<const char* const> TekstoviJezgra() { return Jezgra; }

std::span<const char* const> TekstoviProracuna() { return Proracuna; }

std::span<const char* const> TekstoviIzvoza() { return Izvoza; }

QString Prevedi(std::string_view tekst) {
    if (tekst.starts_with(NijeNapisan)) {
        // Cutting off the fixed beginning leaves the variable part, which is no key of any
        // catalogue and has to be worded separately.
        QString razlog = QString::fromUtf8(tekst.substr(NijeNapisan.size()));
        // "folder: reason" when a file of the writer failed.
        const qsizetype dvotacka = razlog.lastIndexOf(u": ");
        // The last ": " is taken, so one inside the folder's name does no harm. For "/tmp/x:
        // reason" it is at 6, the reason starts at 8 and the first 8 characters are kept as the
        // prefix. With no ": " the index is -1, the whole text is the reason and the prefix is
        // empty.
        const QString kraj = razlog.mid(dvotacka < 0 ? 0 : dvotacka + 2);
        // 0 means the text names no error number, as with the library's own reasons; it is then
        // left as it came.
        if (const int broj = BrojRazloga(kraj); broj != 0) {
            razlog = razlog.left(dvotacka < 0 ? 0 : dvotacka + 2) + RazlogSistema(broj);
        }
        return QCoreApplication::translate("izvoz", "Xlsx nije napisan: %1").arg(razlog);
    }
    // translate needs a null-terminated string, which a string_view does not promise.
    const std::string izvor(tekst);
    // The first context that changes the text wins, so the order decides for a text found in two
    // of them. "Bez akcije" is not in "proracun", comes back unchanged and is then found in
    // "jezgro".
    for (const char* kontekst : {Proracun, Jezgro, Vezba, Izvoz}) {
        QString prevod = QCoreApplication::translate(kontekst, izvor.c_str());
        // translate returns the source when it finds nothing, so equality counts as a miss. A
        // translation that equals its source also goes on to the next context and, if none changes
        // it, ends in the same text below.
        if (prevod != QString::fromUtf8(izvor)) {
            return prevod;
        }
    }
    return QString::fromUtf8(izvor);
}

namespace {

// Templates belong to the run's layer, so only its context is asked; their %1 to %3 must survive
// translation, as the panel is filled in afterwards.
std::string PrevediPanel(const char* sablon) {
    return QCoreApplication::translate(Proracun, sablon).toStdString();
}

void PrevediPanel(proracun::Izvestaj& izvestaj) {
    izvestaj.sablonPanela = PrevediPanel(izvestaj.sablonPanela.c_str());
    izvestaj.sablonPraznogPanela = PrevediPanel(izvestaj.sablonPraznogPanela.c_str());
    for (proracun::RedPanela& red : izvestaj.panel) {
        red.ime = Prevedi(red.ime).toStdString();
    }
}

}  // namespace

// Copies just the three parts a panel is made of, so the rows of a long report are neither copied
// nor translated for it.
std::vector<std::string> Panel(const proracun::Izvestaj& izvestaj) {
    proracun::Izvestaj panel;
    panel.panel = izvestaj.panel;
    panel.sablonPanela = izvestaj.sablonPanela;
    panel.sablonPraznogPanela = izvestaj.sablonPraznogPanela;
    PrevediPanel(panel);
    // The namespace is needed: a plain Panel would find this function as well.
    return proracun::Panel(panel);
}

// The copy keeps whatever is not replaced below. The language tag is looked up like a text, so
// with no translation it stays "sr-Latn".
proracun::Izvestaj Prevedi(const proracun::Izvestaj& izvestaj) {
    proracun::Izvestaj prevod = izvestaj;
    prevod.naslov = Prevedi(izvestaj.naslov).toStdString();
    prevod.imeLista = Prevedi(izvestaj.imeLista).toStdString();
    // The translators give the tag of their language.
    prevod.jezik =
        QCoreApplication::translate("proracun", "sr-Latn", "BCP 47 tag of the documents written")
            .toStdString();
    PrevediPanel(prevod);
    for (std::string& zaglavlje : prevod.zaglavlja) {
        zaglavlje = Prevedi(zaglavlje).toStdString();
    }
    for (postupak::Celije& red : prevod.redovi) {
        // A row ends in a comment only if it has more than brojPolja + 1 cells. With brojPolja =
        // 4, a row of 5 cells is left alone and in a row of 6 the last is translated. An empty row
        // fails the test too, so back() is not called on it.
        if (red.size() > static_cast<std::size_t>(prevod.brojPolja) + 1) {
            red.back() = Prevedi(red.back()).toStdString();
        }
    }
    return prevod;
}

proracun::Poruka Prevedi(const proracun::Poruka& poruka) {
    // The values go in by position, text first and caption second, so this line depends on the
    // order Poruka takes them in.
    return {Prevedi(poruka.tekst).toStdString(), Prevedi(poruka.naslov).toStdString()};
}

}  // namespace prevodi
