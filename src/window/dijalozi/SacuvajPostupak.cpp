/*
 * Turns a finished calculation into a file of the format its name's extension selects, and
 * supplies the save dialog's filters and suggested name. Filteri and ImeSaNastavkom share the
 * order of one table, so a filter's position leads to its extension. SacuvajPostupak checks the
 * extension and the writer's module first, then builds the whole content in memory, and only then
 * hands it to the writing function. PDF is made here through Qt from the HTML export; the other
 * formats come from izvoz. Failures it handles come back as translated text, and an empty optional
 * means the file was written.
 */
#include "window/dijalozi/SacuvajPostupak.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <array>
#include <cstddef>
#include <string>

#include "izvoz/Format.h"
#include "izvoz/Html.h"
#include "prevodi/RazlogModula.h"
#include "prevodi/RazlogUpisa.h"
#include "prevodi/TekstoviJezgra.h"
#include "registers/Greska.h"
#include "upis/CeoUpis.h"

namespace cuvanje {

namespace {

// opis carries its pattern in parentheses, as Qt's file dialog expects; nastavak has no dot, since
// ImeSaNastavkom adds it.
struct Filter {
    const char* opis;
    const char* nastavak;
};

// The first entry is the fallback of ImeSaNastavkom. The size in the type must follow the number
// of entries: a larger one would leave null pointers at the end.
constexpr std::array<Filter, 9> Opisi{{
    {QT_TRANSLATE_NOOP("cuvanje", "CSV (*.csv)"), "csv"},
    {QT_TRANSLATE_NOOP("cuvanje", "TSV, vrednosti odvojene tabulatorom (*.tsv)"), "tsv"},
    {QT_TRANSLATE_NOOP("cuvanje", "Tekst (*.txt)"), "txt"},
    {QT_TRANSLATE_NOOP("cuvanje", "Markdown (*.md)"), "md"},
    {QT_TRANSLATE_NOOP("cuvanje", "HTML (*.html)"), "html"},
    {QT_TRANSLATE_NOOP("cuvanje", "LaTeX (*.tex)"), "tex"},
    {QT_TRANSLATE_NOOP("cuvanje", "Excel (*.xlsx)"), "xlsx"},
    {QT_TRANSLATE_NOOP("cuvanje", "Moodle XML (*.xml)"), "xml"},
    {QT_TRANSLATE_NOOP("cuvanje", "PDF (*.pdf)"), "pdf"},
}};

bool JePdf(const QString& nastavak) { return nastavak.compare(u"pdf", Qt::CaseInsensitive) == 0; }

// SacuvajPostupak relies on this test: a suffix that passes and is not PDF has a format, so the
// optional can be dereferenced there.
bool JePoznat(const QString& nastavak) {
    return JePdf(nastavak) || izvoz::FormatPoNastavku(nastavak.toStdString()).has_value();
}

// The HTML document on A4 landscape pages, the table across the page so that
// the comments wrap as little as they can. QTextDocument::print gives the
// pages its own 2 cm margins and numbers them at their foot when the
// document has no page size of its own.
QByteArray Pdf(const proracun::Izvestaj& izvestaj) {
    QByteArray pdf;
    QBuffer bafer(&pdf);
    bafer.open(QIODevice::WriteOnly);
    QPdfWriter pisac(&bafer);
    pisac.setTitle(QCoreApplication::translate("cuvanje", "Postupak izračunavanja"));
    pisac.setCreator(QStringLiteral("aritmetika"));
    // Zero margins here, because print() adds its own and the two would otherwise add up.
    pisac.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QTextDocument dokument;
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(9);
    dokument.setDefaultFont(font);
    QString html = QString::fromStdString(izvoz::HtmlDokument(izvestaj));
    // This finds the tag only when a space follows its name, so it depends on HtmlDokument giving
    // the table attributes; otherwise the table keeps its natural width.
    html.replace(QStringLiteral("<table "), QStringLiteral("<table width=\"100%\" "));
    dokument.setHtml(html);
    // print() ends its painter before it returns, which completes the PDF in the buffer, so pdf
    // can be returned while the writer still exists.
    dokument.print(&pisac);
    return pdf;
}

}  // namespace

// Joins the parts without an extension: multiplication in sign and magnitude, 8 bits, A = 5 and B
// = -3 give "mnozenje_zn_8b_5_-3" in the source language.
QString PredlozenoIme(const proracun::Zadatak& zadatak) {
    // The words in the language in force, as the rows are shown.
    QString operacija = QCoreApplication::translate("cuvanje", "mnozenje", "the offered file name");
    if (zadatak.operacija == proracun::Operacija::Deljenje) {
        operacija = QCoreApplication::translate("cuvanje", "deljenje", "the offered file name");
    } else if (zadatak.operacija == proracun::Operacija::Moduo) {
        operacija = QCoreApplication::translate("cuvanje", "moduo", "the offered file name");
    }
    const QString zapis =
        zadatak.zapis == proracun::Zapis::ZnakIAp
            ? QCoreApplication::translate("cuvanje", "zn", "the offered file name")
            : QCoreApplication::translate("cuvanje", "pk", "the offered file name");
    // The first arg() fills %1 and %2 together; each later one fills the lowest marker left, so
    // the order velicina, a, b has to match %3, %4, %5.
    QString ime = QCoreApplication::translate("cuvanje", "%1_%2_%3b_%4_%5",
                                              "the offered file name: the operation, the "
                                              "representation, the bits, A and B")
                      .arg(operacija, zapis)
                      .arg(zadatak.velicina)
                      .arg(zadatak.a)
                      .arg(zadatak.b);
    // The parts are words and numbers today; whatever joins them later must
    // still make a name that every file system takes.
    ime.removeIf([](QChar znak) {
        // Drops control characters and the characters Windows forbids in file names, among them
        // both path separators, so the result stays a single name.
        return znak.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(znak);
    });
    return ime;
}

// Keeps the order of Opisi, so an index into this list is what ImeSaNastavkom takes as filter.
QStringList Filteri() {
    QStringList filteri;
    for (const Filter& filter : Opisi) {
        filteri << QCoreApplication::translate("cuvanje", filter.opis);
    }
    return filteri;
}

// A known extension typed by the user wins over the filter: "a.PDF" stays as it is. With filter 3,
// "rad.v2" becomes "rad.v2.md", because "v2" is not a known extension.
QString ImeSaNastavkom(const QString& ime, qsizetype filter) {
    if (JePoznat(QFileInfo(ime).suffix())) {
        return ime;
    }
    // An index out of range, such as the -1 of a failed search, selects the first entry, CSV; the
    // test comes before the cast to an unsigned type.
    const bool postoji = filter >= 0 && filter < static_cast<qsizetype>(Opisi.size());
    const Filter& izabran = postoji ? Opisi.at(static_cast<std::size_t>(filter)) : Opisi.front();
    return ime + u'.' + QString::fromLatin1(izabran.nastavak);
}

std::optional<QString> SacuvajPostupak(const QString& ime, const proracun::Zadatak& zadatak,
                                       const proracun::Izvestaj& izvestaj) {
    const QString nastavak = QFileInfo(ime).suffix();
    if (!JePoznat(nastavak)) {
        return QCoreApplication::translate("cuvanje", "Nepoznat nastavak \"%1\"").arg(nastavak);
    }
    // Without its writer's module no workbook is written: said before the
    // file is touched, naming the module.
    if (const std::optional<izvoz::Format> format =
            izvoz::FormatPoNastavku(nastavak.toStdString())) {
        if (std::optional<QString> neucitan = prevodi::PisacNeucitan(*format)) {
            return neucitan;
        }
    }
    std::string sadrzaj;
    if (JePdf(nastavak)) {
        // The string serves as a byte container here: the conversion keeps the length, so zero
        // bytes inside the PDF survive.
        sadrzaj = Pdf(izvestaj).toStdString();
    } else {
        try {
            // The callback lets the export code get its texts translated without handling Qt
            // strings itself.
            sadrzaj = izvoz::Zapisi(
                *izvoz::FormatPoNastavku(nastavak.toStdString()), zadatak, izvestaj,
                [](const char* izvor) { return prevodi::Prevedi(izvor).toStdString(); });
        } catch (const Greska& greska) {
            // Only Greska becomes a message; another exception leaves the function. The file has
            // not been touched at this point.
            return prevodi::Prevedi(greska.what());
        }
    }
    // encodeName converts the name to the encoding the file system functions expect, which need
    // not be that of toStdString.
    const std::array fajl{upis::Fajl{QFile::encodeName(ime).toStdString(), sadrzaj}};
    if (const std::optional<upis::Neuspeh> neuspeh = upis::UpisiCele(fajl)) {
        return prevodi::RazlogUpisa(*neuspeh);
    }
    return std::nullopt;
}

}  // namespace cuvanje
