/*
 * Turns each step the table reports into spoken words, at once or, between Zadrzi and Rezultat,
 * held back so that the result is heard first. Both paths end in Izgovori, which also brings the
 * label into view.
 */
#include "window/prozor/NajavaPostupka.h"

#include <QWidget>

#include "window/prozor/Obavestenje.h"
#include "window/tabela/TabelaPostupka.h"

NajavaPostupka::NajavaPostupka(TabelaPostupka* tabela, QWidget* povrsina)
    : QObject(povrsina), tabela(tabela), glas(new Obavestenje(povrsina)) {
    glas->setObjectName(QStringLiteral("NajavaPostupka"));
    glas->setGeometry(0, 0, 1, 1);
    // Shown with its first words: shown with the window, empty, Orca would
    // say "notification" alone.
    glas->setVisible(false);
    connect(tabela, &TabelaPostupka::KorakPrikazan, this, &NajavaPostupka::Korak);
}

void NajavaPostupka::Korak() {
    if (vezba) {
        return;
    }
    const QString tekst = tabela->TekstBrojaca() + QStringLiteral(". ") +
                          tabela->OpisReda(tabela->topLevelItemCount() - 1);
    if (zadrzano) {
        // A further step while holding overwrites this one, so Rezultat says only the latest.
        zadrzanKorak = tekst;
        return;
    }
    Izgovori(tekst);
}

void NajavaPostupka::Izgovori(const QString& tekst) {
    glas->Izgovori(tekst);
    // The label already has its words here; under a hidden parent it stays hidden until a later
    // call.
    if (!glas->isVisible() && glas->parentWidget()->isVisible()) {
        glas->setVisible(true);
    }
}

void NajavaPostupka::Zadrzi() {
    zadrzano = true;
    zadrzanKorak.clear();
}

void NajavaPostupka::Rezultat(const QStringList& linije) {
    zadrzano = false;
    QStringList delovi;
    for (const QString& linija : linije) {
        if (!linija.trimmed().isEmpty()) {
            delovi << linija.trimmed();
        }
    }
    // Lines " 6 " and "" with a held step S give "6. S".
    if (!zadrzanKorak.isEmpty()) {
        delovi << zadrzanKorak;
        zadrzanKorak.clear();
    }
    Izgovori(delovi.join(QStringLiteral(". ")));
}
