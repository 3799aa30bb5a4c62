/*
 * Builds the panel's text row by row: each template is translated first, and its number goes in
 * afterwards, so the lookup key is the bare template. The table holds those templates for lupdate
 * and for callers of TekstoviInformacija.
 */
#include "window/prozor/TekstInformacija.h"

#include <QChar>
#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <string>

#include "proracun/Informacije.h"

namespace {

// lupdate can't see the run-time key passed to translate below, so each literal is marked here;
// its text must equal the row's sablon exactly.
constexpr std::array<const char*, 10> Tekstovi{
    QT_TRANSLATE_NOOP("TekstInformacija", "Nacin zapisivanja:"),
    QT_TRANSLATE_NOOP("TekstInformacija", "Znak a apsolutna vrednost"),
    QT_TRANSLATE_NOOP("TekstInformacija", "Potpuni komplement"),
    QT_TRANSLATE_NOOP("TekstInformacija", "Velicina = %1 BITA"),
    QT_TRANSLATE_NOOP("TekstInformacija", "Min = %1"),
    QT_TRANSLATE_NOOP("TekstInformacija", "Max = %1"),
    QT_TRANSLATE_NOOP("TekstInformacija", "Dozvoljene operacije: X(množenje),"),
    QT_TRANSLATE_NOOP("TekstInformacija", " \\(Deljenje), M(moduo ili ostatak)."),
    QT_TRANSLATE_NOOP("TekstInformacija", "Dozvoljene operacije: \\(Deljenje),"),
    QT_TRANSLATE_NOOP("TekstInformacija", " M(moduo ili ostatak)."),
};

}  // namespace

QString TekstInformacija(proracun::Zapis zapis, std::int32_t velicina,
                         proracun::Algoritam algoritam) {
    QStringList redovi;
    for (const proracun::RedInformacija& red : proracun::Informacije(zapis, velicina, algoritam)) {
        // Without a matching translation, translate returns the source text.
        const std::string sablon =
            QCoreApplication::translate("TekstInformacija", red.sablon.c_str()).toStdString();
        redovi << QString::fromStdString(proracun::TekstInformacije(red, sablon));
    }
    return redovi.join(QLatin1Char('\n'));
}

// The span stays valid because the table has static storage.
std::span<const char* const> TekstoviInformacija() { return Tekstovi; }
