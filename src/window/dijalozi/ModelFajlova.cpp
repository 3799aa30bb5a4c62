/*
 * Rewrites the size, type and date that the save dialog's file list displays, and widens those
 * columns to fit. data() catches the display role, looks the file up in the source file system
 * model and hands its values to the text functions; the rest passes through unchanged.
 * NajduziTekstovi feeds sample values to the same functions, so ProsiriKolone measures texts built
 * as data() builds them. Numbers and dates follow the locale fixed in the constructor, but words
 * come from the translator in force, so the two have to be of one language. The view needs this
 * model, with its source, before its columns are widened.
 */
#include "window/dijalozi/ModelFajlova.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <cmath>

namespace cuvanje {

namespace {

using namespace Qt::Literals::StringLiterals;

// nastavak is in lower case without a dot, because TekstVrste compares it with a lowercased
// suffix; naziv is the source text, translated at each use.
struct Format {
    const char* nastavak;
    const char* naziv;
};

// The formats the program writes, named as the dialog's filters name them.
constexpr auto Vrste = std::to_array<Format>({
    {"csv", QT_TRANSLATE_NOOP("cuvanje", "CSV dokument")},
    {"tsv", QT_TRANSLATE_NOOP("cuvanje", "TSV dokument")},
    {"txt", QT_TRANSLATE_NOOP("cuvanje", "Tekstualni dokument")},
    {"md", QT_TRANSLATE_NOOP("cuvanje", "Markdown dokument")},
    {"html", QT_TRANSLATE_NOOP("cuvanje", "HTML dokument")},
    {"htm", QT_TRANSLATE_NOOP("cuvanje", "HTML dokument")},
    {"tex", QT_TRANSLATE_NOOP("cuvanje", "LaTeX dokument")},
    {"xlsx", QT_TRANSLATE_NOOP("cuvanje", "Excel radna sveska")},
    {"xml", QT_TRANSLATE_NOOP("cuvanje", "XML dokument")},
    {"pdf", QT_TRANSLATE_NOOP("cuvanje", "PDF dokument")},
});

// A size below a KiB; "1 bajt", "2 bajta", "5 bajtova" by the number.
constexpr const char* Bajtova = QT_TRANSLATE_N_NOOP("cuvanje", "%n bajtova");

// The binary multiples of a byte, as a file manager writes them.
constexpr auto Jedinice = std::to_array<const char*>({"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"});

// English leaves the switch by break, so the last return also covers a value outside the
// enumeration.
QLocale MestoJezika(prevodi::Jezik jezik) {
    switch (jezik) {
        case prevodi::Jezik::SrLatn:
            return {QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia};
        case prevodi::Jezik::SrCyrl:
            return {QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia};
        case prevodi::Jezik::En:
            break;
    }
    return {QLocale::English, QLocale::UnitedStates};
}

}  // namespace

ModelFajlova::ModelFajlova(prevodi::Jezik jezik, QObject* roditelj)
    : QIdentityProxyModel(roditelj), mesto(MestoJezika(jezik)) {}

// Divides by 1024 until the value is below 1024 and counts the steps as the index of the unit:
// 5000 bytes give 4.8828 after one division, so index 0 and "4,88 KiB" in Serbian.
QString ModelFajlova::TekstVelicine(qint64 bajtova) const {
    if (bajtova < 1024) {
        // The number chooses the plural form and replaces %n; below 1024 the cast to int loses
        // nothing.
        return QCoreApplication::translate("cuvanje", Bajtova, nullptr, static_cast<int>(bajtova));
    }
    std::size_t stepen = 0;
    auto vrednost = static_cast<double>(bajtova) / 1024.0;
    // The second condition keeps stepen a valid index of Jedinice, so a value past the last unit
    // stays in EiB.
    while (vrednost >= 1024.0 && stepen + 1 < Jedinice.size()) {
        vrednost /= 1024.0;
        ++stepen;
    }
    return mesto.toString(vrednost, 'f', 2) + u' ' + QLatin1StringView(Jedinice.at(stepen));
}

QString ModelFajlova::TekstDatuma(const QDateTime& vreme) const {
    // Serbian writes the day and the month as numbers; English names the
    // month, which no reader can take for the day.
    return mesto.toString(vreme, QCoreApplication::translate("cuvanje", "d. M. yyyy. HH:mm",
                                                             "a file's time of change in the "
                                                             "save dialog, as QDateTime formats"));
}

// Known suffixes match in either case, so "CSV" gives "CSV dokument"; an unknown "jpeg" becomes
// "JPEG fajl", and a name without a suffix is plain "Fajl".
QString ModelFajlova::TekstVrste(const QString& nastavak) {
    const QString malim = nastavak.toLower();
    for (const Format& vrsta : Vrste) {
        if (malim == QLatin1StringView(vrsta.nastavak)) {
            return QCoreApplication::translate("cuvanje", vrsta.naziv);
        }
    }
    if (nastavak.isEmpty()) {
        return QCoreApplication::translate("cuvanje", "Fajl", "a file's type");
    }
    return QCoreApplication::translate("cuvanje", "%1 fajl", "a file's type by its extension")
        .arg(nastavak.toUpper());
}

QVariant ModelFajlova::data(const QModelIndex& indeks, int uloga) const {
    const auto* fajlovi = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Roles such as the icon must reach the view untouched. The cast gives null while no file
    // system model is the source, and then there is no file to ask about.
    if (uloga != Qt::DisplayRole || fajlovi == nullptr || indeks.column() == Ime) {
        return QIdentityProxyModel::data(indeks, uloga);
    }
    // fileInfo, size and lastModified take indexes of the source model, not of this proxy.
    const QModelIndex izvor = mapToSource(indeks);
    const QFileInfo fajl = fajlovi->fileInfo(izvor);
    switch (indeks.column()) {
        case Velicina:
            return fajl.isDir() ? QString() : TekstVelicine(fajlovi->size(izvor));
        case Vrsta:
            // A folder's and a drive's type are Qt's texts, translated.
            return fajl.isDir() ? QIdentityProxyModel::data(indeks, uloga)
                                : QVariant(TekstVrste(fajl.suffix()));
        case Izmenjen:
            return TekstDatuma(fajlovi->lastModified(izvor));
        default:
            return QIdentityProxyModel::data(indeks, uloga);
    }
}

QStringList ModelFajlova::NajduziTekstovi(int kolona) const {
    QStringList tekstovi;
    if (kolona == Velicina) {
        // The widest byte count and the widest multiples.
        for (const int bajtova : {1000, 1008, 1018, 1023}) {
            // Four digits are the most a byte count reaches here. 1023 takes the Serbian form
            // "bajta", the other three "bajtova", so both endings are measured.
            tekstovi << TekstVelicine(bajtova);
        }
        // The first is 1023 + 1000/1024 KiB, shown as "1023,98 KiB"; the second is 1023 GiB, which
        // needs the 64-bit literal because the shift would overflow an int.
        tekstovi << TekstVelicine(1023 * 1024 + 1000) << TekstVelicine(qint64{1023} << 30U);
    } else if (kolona == Vrsta) {
        for (const Format& vrsta : Vrste) {
            tekstovi << QCoreApplication::translate("cuvanje", vrsta.naziv);
        }
        // A sample for suffixes outside the table, and Qt's own word for a folder, looked up in
        // Qt's context because data() leaves that text to Qt.
        tekstovi << TekstVrste(u"jpeg"_s)
                 << QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                                "All other platforms");
    } else if (kolona == Izmenjen) {
        // Two-digit days, months and hours, the longest month's name.
        for (int mesec = 1; mesec <= 12; ++mesec) {
            // Which month name is widest depends on the language and the font, so all twelve are
            // offered; day 28 exists in each of them.
            tekstovi << TekstDatuma(QDateTime(QDate(2028, mesec, 28), QTime(22, 58)));
        }
    }
    return tekstovi;
}

void ModelFajlova::ProsiriKolone(QTreeView& lista) const {
    QHeaderView* zaglavlje = lista.header();
    QStyleOptionViewItem opcija;
    opcija.initFrom(&lista);
    opcija.font = lista.font();
    opcija.fontMetrics = lista.fontMetrics();
    // Without this flag the style leaves the text out of the size it computes.
    opcija.features = QStyleOptionViewItem::HasDisplay;
    for (const int kolona : {Velicina, Vrsta, Izmenjen}) {
        // A header without this column, as when no model is set yet, has nothing to resize.
        if (kolona >= zaglavlje->count()) {
            continue;
        }
        // Starting from the header's own hint keeps the column's title whole even when its texts
        // are narrower.
        int sirina = zaglavlje->sectionSizeHint(kolona);
        for (const QString& tekst : NajduziTekstovi(kolona)) {
            opcija.text = tekst;
            sirina = std::max(
                sirina, lista.style()
                            ->sizeFromContents(QStyle::CT_ItemViewItem, &opcija, QSize(), &lista)
                            .width());
        }
        if (zaglavlje->sectionSize(kolona) < sirina) {
            zaglavlje->resizeSection(kolona, sirina);
        }
    }
}

}  // namespace cuvanje
