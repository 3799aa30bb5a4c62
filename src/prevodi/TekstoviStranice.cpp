// Made by web/alati/tekstoviStranice.mjs from the page's own sources
// (web/index.html and web/src), which are the one place of its texts;
// scripts/prevodi.sh makes it again. Do not edit.
#include "prevodi/TekstoviStranice.h"

#include <QtGlobal>
#include <array>

namespace prevodi {

namespace {

// In the page's order: the document, then its modules.
// clang-format off
constexpr std::array Stranice{
    QT_TRANSLATE_NOOP("stranica", "Množenje i deljenje celih brojeva na binarnim registrima: znak i apsolutna vrednost, potpuni komplement, postupak korak po korak."),
    QT_TRANSLATE_NOOP("stranica", "Mnozenje i deljenje celih brojeva"),
    QT_TRANSLATE_NOOP("stranica", "Jezik"),
    QT_TRANSLATE_NOOP("stranica", "Zapis"),
    QT_TRANSLATE_NOOP("stranica", "Znak i Asolutna Vrednost"),
    QT_TRANSLATE_NOOP("stranica", "Potpuni Komplement"),
    QT_TRANSLATE_NOOP("stranica", "Velicina"),
    QT_TRANSLATE_NOOP("stranica", "4 bita"),
    QT_TRANSLATE_NOOP("stranica", "8 bita"),
    QT_TRANSLATE_NOOP("stranica", "16 bita"),
    QT_TRANSLATE_NOOP("stranica", "32 bita"),
    QT_TRANSLATE_NOOP("stranica", "Operacija"),
    QT_TRANSLATE_NOOP("stranica", "Množenje"),
    QT_TRANSLATE_NOOP("stranica", "Deljenje"),
    QT_TRANSLATE_NOOP("stranica", "Moduo"),
    QT_TRANSLATE_NOOP("stranica", "Način ispisa"),
    QT_TRANSLATE_NOOP("stranica", "Ceo postupak"),
    QT_TRANSLATE_NOOP("stranica", "Korak po korak"),
    QT_TRANSLATE_NOOP("stranica", "Vežba"),
    QT_TRANSLATE_NOOP("stranica", "Algoritam"),
    QT_TRANSLATE_NOOP("stranica", "Butovo množenje u potpunom komplementu"),
    QT_TRANSLATE_NOOP("stranica", "Deljenje bez restauracije"),
    QT_TRANSLATE_NOOP("stranica", "Broj A"),
    QT_TRANSLATE_NOOP("stranica", "Broj B"),
    QT_TRANSLATE_NOOP("stranica", "Operandi i rezultat"),
    QT_TRANSLATE_NOOP("stranica", "&Sledeca"),
    QT_TRANSLATE_NOOP("stranica", "&Prethodna"),
    QT_TRANSLATE_NOOP("stranica", "Postupak izračunavanja."),
    QT_TRANSLATE_NOOP("stranica", "Pro&veri"),
    QT_TRANSLATE_NOOP("stranica", "&Savet"),
    QT_TRANSLATE_NOOP("stranica", "Po&kaži red"),
    QT_TRANSLATE_NOOP("stranica", "Kopiraj"),
    QT_TRANSLATE_NOOP("stranica", "Sačuvaj postupak"),
    QT_TRANSLATE_NOOP("stranica", "Sačuvaj postupak:"),
    QT_TRANSLATE_NOOP("stranica", "Tekst"),
    QT_TRANSLATE_NOOP("stranica", "Tekst (*.txt)"),
    QT_TRANSLATE_NOOP("stranica", "TSV, vrednosti odvojene tabulatorom (*.tsv)"),
    QT_TRANSLATE_NOOP("stranica", "Stranici je potreban JavaScript."),
    QT_TRANSLATE_NOOP("stranica", "Izračunaj: množenje"),
    QT_TRANSLATE_NOOP("stranica", "Izračunaj: deljenje"),
    QT_TRANSLATE_NOOP("stranica", "Izračunaj: ostatak"),
    QT_TRANSLATE_NOOP("stranica", "Nepoznat jezik \"%1\"; dozvoljeni su sr-Latn (i sr), sr-Cyrl i en."),
    QT_TRANSLATE_NOOP("stranica", "Nepoznat zapis \"%1\"; dozvoljeni su zn i pk."),
    QT_TRANSLATE_NOOP("stranica", "Nepoznata veličina \"%1\"; dozvoljene su 4, 8, 16 i 32 bita."),
    QT_TRANSLATE_NOOP("stranica", "Nepoznata operacija \"%1\"; dozvoljene su x, X, *, /, \\, mod i %."),
    QT_TRANSLATE_NOOP("stranica", "Nepoznat način ispisa \"%1\"; dozvoljeni su ceo, koraci i vezba."),
    QT_TRANSLATE_NOOP("stranica", "Nepoznata vrednost \"%1\" za %2; dozvoljena je samo da."),
    QT_TRANSLATE_NOOP("stranica", "Opcija --but ide uz -z pk: Butovo množenje je u potpunom komplementu."),
    QT_TRANSLATE_NOOP("stranica", "Opcija --bez-restauracije ne ide uz -z pk: deljenje bez restauracije je u znaku i apsolutnoj vrednosti."),
    QT_TRANSLATE_NOOP("stranica", "Program nije učitan: %1"),
    QT_TRANSLATE_NOOP("stranica", "ovaj pregledač ne izvršava WebAssembly."),
    QT_TRANSLATE_NOOP("stranica", "skripta aritmetika_jezgro.js nije učitana."),
    QT_TRANSLATE_NOOP("stranica", "bezbednosna pravila sajta (Content-Security-Policy) ne dozvoljavaju WebAssembly."),
    QT_TRANSLATE_NOOP("stranica", "Kopirano."),
    QT_TRANSLATE_NOOP("stranica", "Kopiranje nije uspelo."),
    QT_TRANSLATE_NOOP("stranica", "Korak %1 od %2"),
    QT_TRANSLATE_NOOP("stranica", "Red %1: %2."),
    QT_TRANSLATE_NOOP("stranica", "P&usti"),
    QT_TRANSLATE_NOOP("stranica", "&Zaustavi"),
    QT_TRANSLATE_NOOP("stranica", "Pogrešan je bit %1."),
    QT_TRANSLATE_NOOP("stranica", "Pogrešni su bitovi %1."),
    QT_TRANSLATE_NOOP("stranica", "%1 i %2"),
    QT_TRANSLATE_NOOP("stranica", "Red %1, komentar"),
    QT_TRANSLATE_N_NOOP("stranica", "Red %1, %2, %n bitova"),
    QT_TRANSLATE_NOOP("stranica", "mnozenje"),
    QT_TRANSLATE_NOOP("stranica", "deljenje"),
    QT_TRANSLATE_NOOP("stranica", "moduo"),
    QT_TRANSLATE_NOOP("stranica", "zn"),
    QT_TRANSLATE_NOOP("stranica", "pk"),
    QT_TRANSLATE_NOOP("stranica", "%1_%2_%3b_%4_%5"),
};
// clang-format on

}  // namespace

std::span<const char* const> TekstoviStranice() { return Stranice; }

}  // namespace prevodi
