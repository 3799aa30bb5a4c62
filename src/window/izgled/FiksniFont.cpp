/*
 * Chooses the font anew on each call, from the families installed at that moment, setting 11
 * points before any generic name is resolved.
 */
#include "window/izgled/FiksniFont.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "window/izgled/ImenovaniFont.h"

QFont FiksniFont() {
    const QString lucida = QStringLiteral("Lucida Console");
    if (QFontDatabase::families().contains(lucida)) {
        return {lucida, 11};
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    return ImenovaniFont(font);
}
