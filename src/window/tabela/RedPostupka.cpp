/*
 * Builds one table row from a procedure's cells and answers the view's questions about it role by
 * role. The constructor sets the texts and keeps the marks beside them; data() works out a
 * register's value through OpisRegistra when a tooltip is asked for. The accessible description
 * starts from that same tooltip, so both agree on which cells have a value.
 */
#include "window/tabela/RedPostupka.h"

#include <QCoreApplication>
#include <QTreeWidget>
#include <cstddef>
#include <cstdint>

#include "prevodi/TekstoviJezgra.h"
#include "window/prozor/SpisakBitova.h"
#include "window/tabela/Konvertuj.h"

RedPostupka::RedPostupka(const postupak::Celije& celije, const postupak::Celije& oznake,
                         const QFont& font, bool potpuniKomplement)
    : font(font), potpuniKomplement(potpuniKomplement) {
    this->oznake.reserve(static_cast<qsizetype>(celije.size()));
    for (std::size_t i = 0; i < celije.size(); ++i) {
        setText(static_cast<int>(i), Konvertuj(celije[i]));
        // Missing marks become empty strings, so the list stays as long as the cells and Prevedi
        // can take its last index as the comment's column.
        this->oznake.append(i < oznake.size() ? Konvertuj(oznake[i]) : QString());
    }
    // The number and the registers are the same in every language.
    if (celije.size() > 2) {
        // The untranslated text is kept, since each later language change translates from it and
        // not from what the cell shows.
        komentar = celije.back();
        Prevedi();
    }
}

void RedPostupka::Prevedi() {
    if (!komentar.empty()) {
        setText(static_cast<int>(oznake.size()) - 1, prevodi::Prevedi(komentar));
    }
}

void RedPostupka::PromeniFont(const QFont& novi) {
    font = novi;
    // The font is a member served by data(), not set through setData, so the view has to be told
    // of the change here.
    emitDataChanged();
}

QVariant RedPostupka::data(int kolona, int uloga) const {
    switch (uloga) {
        case Qt::FontRole:
            return font;
        case Qt::TextAlignmentRole:
            if (const QTreeWidget* tabela = treeWidget()) {
                return tabela->headerItem()->data(kolona, Qt::TextAlignmentRole);
            }
            return {};
        case Qt::UserRole:
            return kolona >= 0 && kolona < oznake.size() ? oznake.at(kolona) : QString();
        case Qt::ToolTipRole:
            // Only register cells carry marks; "*" cells carry none.
            if (kolona >= 0 && kolona < oznake.size() && !oznake.at(kolona).isEmpty()) {
                const QString opis = OpisRegistra(text(kolona), potpuniKomplement);
                if (!opis.isEmpty()) {
                    return opis;
                }
            }
            return {};
        // A screen reader reads the cell's bits as its name and the value as
        // its description, with the bits the row changed, which the table
        // shows in bold.
        case Qt::AccessibleDescriptionRole: {
            // Empty for a cell without a register value, which then ends as an invalid QVariant.
            QString opis = data(kolona, Qt::ToolTipRole).toString();
            const QString promenjeni =
                kolona >= 0 && kolona < oznake.size() ? oznake.at(kolona) : QString();
            const qsizetype broj = spisak_bitova::Broj(promenjeni);
            if (!opis.isEmpty() && broj > 0) {
                const QString bitovi = spisak_bitova::Nabroj(promenjeni);
                opis +=
                    QLatin1Char('\n') +
                    (broj == 1 ? QCoreApplication::translate("RedPostupka", "promenjen bit %1")
                               : QCoreApplication::translate("RedPostupka", "promenjeni bitovi %1"))
                        .arg(bitovi);
            }
            return opis.isEmpty() ? QVariant() : QVariant(opis);
        }
        default:
            return QTreeWidgetItem::data(kolona, uloga);
    }
}

QString RedPostupka::OpisRegistra(const QString& bitovi, bool potpuniKomplement) {
    const qsizetype sirina = bitovi.size();
    // At most 32 bits keeps the sum and the signed shift below well inside 64 bits.
    if (sirina < 1 || sirina > 32) {
        return {};
    }
    std::uint64_t vrednost = 0;
    for (const QChar bit : bitovi) {
        if (bit != u'0' && bit != u'1') {
            return {};
        }
        // Highest bit first: "1011" runs through 1, 2, 5 and 11.
        vrednost = vrednost * 2 + (bit == u'1' ? 1 : 0);
    }
    // One hex digit per four bits, the last group rounded up.
    const QString heksa =
        QString::number(vrednost, 16).toUpper().rightJustified((sirina + 3) / 4, QLatin1Char('0'));
    // "00101" gives "00101 = 5 = 0x05": five bits round up to two hex digits.
    QString opis = QStringLiteral("%1 = %2 = 0x%3").arg(bitovi).arg(vrednost).arg(heksa);
    if (potpuniKomplement) {
        // A leading 1 takes off 2^sirina: "1011" is 11 - 16 = -5. The shifted 1 is 64-bit because
        // sirina may be 32.
        const auto sPredznakom = static_cast<std::int64_t>(vrednost) -
                                 (bitovi.front() == u'1' ? (std::int64_t{1} << sirina) : 0);
        opis += QLatin1Char('\n') +
                QCoreApplication::translate("RedPostupka", "U potpunom komplementu: %1")
                    .arg(sPredznakom);
    }
    return opis;
}
