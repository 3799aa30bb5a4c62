/*
 * Reads the mask as text, character by character, to name or count its marked bits.
 */
#include "window/prozor/SpisakBitova.h"

#include <QCoreApplication>
#include <QStringList>

namespace spisak_bitova {

QString Nabroj(const QString& maska) {
    QStringList bitovi;
    for (qsizetype i = 0; i < maska.size(); ++i) {
        if (maska.at(i) == u'1') {
            // The last character is bit 0: "01100001" has length 8, so index 1 gives 8 - 1 - 1 =
            // 6.
            bitovi << QString::number(maska.size() - 1 - i);
        }
    }
    if (bitovi.size() < 2) {
        return bitovi.join(QString());
    }
    const QString poslednji = bitovi.takeLast();
    return QCoreApplication::translate("SpisakBitova", "%1 i %2", "the last two items of a list")
        .arg(bitovi.join(QStringLiteral(", ")), poslednji);
}

qsizetype Broj(const QString& maska) { return maska.count(u'1'); }

}  // namespace spisak_bitova
