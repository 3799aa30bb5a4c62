#include "window/prozor/TekstInformacija.h"

#include <QChar>
#include <QCoreApplication>
#include <QStringList>

namespace {

QString Tr(const char* izvor) { return QCoreApplication::translate("TekstInformacija", izvor); }

}  // namespace

QString TekstInformacija(bool znakIAp, std::int32_t velicina, qint64 min, qint64 max, bool but) {
    QStringList redovi;
    redovi << Tr(QT_TRANSLATE_NOOP("TekstInformacija", "Nacin zapisivanja:"))
           << (znakIAp ? Tr(QT_TRANSLATE_NOOP("TekstInformacija", "Znak a apsolutna vrednost"))
                       : Tr(QT_TRANSLATE_NOOP("TekstInformacija", "Potpuni komplement")))
           << Tr(QT_TRANSLATE_NOOP("TekstInformacija", "Velicina = %1 BITA")).arg(velicina)
           << Tr(QT_TRANSLATE_NOOP("TekstInformacija", "Min = %1")).arg(min)
           << Tr(QT_TRANSLATE_NOOP("TekstInformacija", "Max = %1")).arg(max);
    // With Booth's algorithm two's complement allows what sign and magnitude does.
    if (znakIAp || but) {
        redovi << Tr(QT_TRANSLATE_NOOP("TekstInformacija", "Dozvoljene operacije: X(množenje),"))
               << Tr(QT_TRANSLATE_NOOP("TekstInformacija", " \\(Deljenje), M(moduo ili ostatak)."));
    } else {
        redovi << Tr(QT_TRANSLATE_NOOP("TekstInformacija", "Dozvoljene operacije: \\(Deljenje),"))
               << Tr(QT_TRANSLATE_NOOP("TekstInformacija", " M(moduo ili ostatak)."));
    }
    return redovi.join(QLatin1Char('\n'));
}
