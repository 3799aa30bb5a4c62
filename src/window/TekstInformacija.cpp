/*
 * Builds the summary of the number format in force, one fact per line, from values the caller has
 * already worked out; the limits are printed as given, not derived from the size.
 */
#include "window/TekstInformacija.h"

#include <QChar>
#include <QStringList>

QString TekstInformacija(bool znakIAp, std::int32_t velicina, qint64 min, qint64 max) {
    QStringList redovi;
    redovi << QStringLiteral("Nacin zapisivanja:")
           << (znakIAp ? QStringLiteral("Znak a apsolutna vrednost")
                       : QStringLiteral("Potpuni komplement"))
           << QStringLiteral("Velicina = %1 BITA").arg(velicina)
           << QStringLiteral("Min = %1").arg(min) << QStringLiteral("Max = %1").arg(max);
    // Multiplication is listed for sign and magnitude alone; two's complement offers division and
    // remainder.
    if (znakIAp) {
        redovi << QString::fromUtf8("Dozvoljene operacije: X(množenje),")
               << QStringLiteral(" \\(Deljenje), M(moduo ili ostatak).");
    } else {
        redovi << QStringLiteral("Dozvoljene operacije: \\(Deljenje),")
               << QStringLiteral(" M(moduo ili ostatak).");
    }
    return redovi.join(QLatin1Char('\n'));
}
