/*
 * Keeps the trace of one calculation as a list of numbered text rows and turns them into tree
 * items, either all at once or one per call. A counter of rows already shown is the only link
 * between calls: preparing a trace resets it, and each drawn row advances it. The columns have to
 * be set before any row is drawn, because a row takes its cell alignment from the header.
 */
#include "window/TabelaPostupka.h"

#include <QHeaderView>
#include <QList>
#include <QTreeWidgetItem>
#include <string>
#include <vector>

#include "window/Konvertuj.h"

TabelaPostupka::TabelaPostupka(const QFont& fiksniFont, QWidget* roditelj)
    : QTreeWidget(roditelj), fiksniFont(fiksniFont) {
    setObjectName(QStringLiteral("Prikaz"));
    setRootIsDecorated(false);
    setAccessibleName(QString::fromUtf8("Postupak izračunavanja."));
    header()->setStretchLastSection(false);
    // The C column is narrower than the style's smallest section.
    header()->setMinimumSectionSize(1);
}

void TabelaPostupka::IsprazniTabelu() {
    clear();
    // clear() removes the rows but leaves the header item, so the columns have to go separately.
    setColumnCount(0);
}

void TabelaPostupka::DodajKolone(std::int32_t vel, bool mnozenje) {
    struct Kolona {
        QString naslov;
        int sirina;
        Qt::Alignment poravnanje;
    };
    const Qt::Alignment levo = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment sredina = Qt::AlignHCenter | Qt::AlignVCenter;
    // Register columns grow with the word at 12 pixels per bit, so 8 bits give 96 and 16 bits give
    // 192.
    const int registar = 12 * vel;
    QList<Kolona> kolone{{QStringLiteral("Br."), 30, levo},
                         {QStringLiteral("M"), registar, sredina}};
    if (mnozenje) {
        kolone.append({QStringLiteral("C"), 22, sredina});
    }
    kolone.append({QStringLiteral("A"), registar, sredina});
    kolone.append({QStringLiteral("P"), registar, sredina});
    // A remainder shows the division's rows, whose comments need the room.
    kolone.append({QStringLiteral("Komentar"), mnozenje ? 200 : 500, levo});

    IsprazniTabelu();
    setColumnCount(static_cast<int>(kolone.size()));
    QTreeWidgetItem* zaglavlje = headerItem();
    for (int i = 0; i < kolone.size(); ++i) {
        zaglavlje->setText(i, kolone[i].naslov);
        zaglavlje->setTextAlignment(i, kolone[i].poravnanje);
        setColumnWidth(i, kolone[i].sirina);
    }
}

void TabelaPostupka::PrikaziPostupak(std::string_view trag, std::int32_t brojPolja,
                                     bool celokupanIspis) {
    PripremiIspis(trag);
    // Has to be set before Pr, which cuts the first row with it; later steps reuse the same value.
    BrojPoljaPostupka = brojPolja;
    Pr(celokupanIspis);
}

void TabelaPostupka::Sledeci() { Pr(false); }

void TabelaPostupka::IspustiPostupak() {
    PostupakZaPrikaz.clear();
    BrojacIspisa = 0;
}

void TabelaPostupka::PripremiIspis(std::string_view trag) {
    PostupakZaPrikaz.clear();
    BrojacIspisa = 0;
    for (const std::string& red : postupak::Numerisi(trag)) {
        PostupakZaPrikaz.append(Konvertuj(red));
    }
}

void TabelaPostupka::Pr(bool celokupanIspis) {
    // The last entry is the empty remainder after the trace's final "\n".
    const qsizetype zaPrikaz = PostupakZaPrikaz.size() - 1;
    // With nothing stored the bound is -1, so a step after IspustiPostupak returns here and emits
    // nothing.
    if (BrojacIspisa >= zaPrikaz) {
        return;
    }
    const QTreeWidgetItem* zaglavlje = headerItem();
    do {
        // The entries came from 8-bit text, so Latin-1 gives it back unchanged.
        const std::vector<std::string> celije = postupak::Iseci(
            PostupakZaPrikaz.at(BrojacIspisa).toLatin1().toStdString(), BrojPoljaPostupka);
        ++BrojacIspisa;
        auto* vrsta = new QTreeWidgetItem;
        for (int i = 0; i < static_cast<int>(celije.size()); ++i) {
            vrsta->setText(i, Konvertuj(celije[static_cast<std::size_t>(i)]));
            vrsta->setFont(i, fiksniFont);
            vrsta->setData(i, Qt::TextAlignmentRole, zaglavlje->data(i, Qt::TextAlignmentRole));
        }
        addTopLevelItem(vrsta);
    } while (celokupanIspis && BrojacIspisa < zaPrikaz);

    // With three rows the signal comes on the third step; a fourth step returns at the top, so it
    // is not repeated. A trace of one row signals already from PrikaziPostupak.
    if (!celokupanIspis && BrojacIspisa == zaPrikaz) {
        emit PoslednjiKorakIspisan();
    }
}
