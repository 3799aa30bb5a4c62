#include "window/prozor/KoraciPostupka.h"

#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "window/izgled/DugmePrevoda.h"
#include "window/izgled/Raspored.h"
#include "window/prozor/CitljivNatpis.h"
#include "window/tabela/TabelaPostupka.h"

namespace {

// "&Sledeca" at its place, then "&Prethodna", "P&usti" and the step counter
// to its right on the same line, this far apart. The buttons take the
// toolkit's default size, as "&Sledeca" does.
constexpr int SledecaX = 5;
constexpr int RedKorakaY = 220;
constexpr int RazmakKoraka = 5;

}  // namespace

KoraciPostupka::KoraciPostupka(const QFont& fiksniFont, QWidget* povrsina)
    : QObject(povrsina),
      sledeca(new DugmePrevoda(tr("&Sledeca"), povrsina)),
      prethodna(new DugmePrevoda(tr("&Prethodna"), povrsina)),
      pusti(new DugmePrevoda(tr("&Zaustavi"), povrsina)),
      brojac(new CitljivNatpis(povrsina)) {
    sledeca->setObjectName(QStringLiteral("Sledeca"));
    sledeca->move(SledecaX, RedKorakaY);
    sledeca->adjustSize();
    sledeca->setEnabled(false);

    prethodna->setObjectName(QStringLiteral("Prethodna"));
    prethodna->adjustSize();
    prethodna->move(sledeca->geometry().right() + 1 + RazmakKoraka, RedKorakaY);
    prethodna->setEnabled(false);

    // Wide enough for both of its texts, so that it keeps its size when playing.
    pusti->setObjectName(QStringLiteral("Pusti"));
    pusti->adjustSize();
    const int sirinaZaustavi = pusti->width();
    pusti->setText(tr("P&usti"));
    pusti->adjustSize();
    pusti->resize(std::max(pusti->width(), sirinaZaustavi), pusti->height());
    pusti->move(prethodna->geometry().right() + 1 + RazmakKoraka, RedKorakaY);
    pusti->setEnabled(false);

    brojac->setObjectName(QStringLiteral("BrojacKoraka"));
    brojac->setFont(fiksniFont);
    // Room for the longest count, "Korak 98 od 98", centred on the buttons' line.
    brojac->setText(
        TabelaPostupka::tr("Korak %1 od %2").arg(QStringLiteral("00"), QStringLiteral("00")));
    brojac->adjustSize();
    brojac->setText(QString());
    brojac->move(pusti->geometry().right() + 1 + RazmakKoraka,
                 RedKorakaY + (pusti->height() - brojac->height()) / 2);
    brojac->setVisible(false);

    // Escape stops playing, as "&Zaustavi" does; only then is it taken.
    zaustavi = new QShortcut(QKeySequence(Qt::Key_Escape), povrsina);
    zaustavi->setObjectName(QStringLiteral("ZaustaviPustanje"));
    zaustavi->setContext(Qt::WindowShortcut);
    zaustavi->setEnabled(false);
}

void KoraciPostupka::Odmakni(const QWidget* sused, int procenat) {
    // The line's spacing, less the pixel that scaling may round away, so
    // that a layout that was clear stays exactly as it is.
    const int razmak = Raspored::Skaliraj(RazmakKoraka, procenat);
    const int x = std::max(pusti->geometry().right(), sused->geometry().right()) + razmak;
    if (brojac->x() < x) {
        brojac->move(x, brojac->y());
    }
}

void KoraciPostupka::Prevedi() {
    sledeca->setText(tr("&Sledeca"));
    prethodna->setText(tr("&Prethodna"));
    // As at the start: wide enough for both of its texts.
    const QString zaustavi = tr("&Zaustavi");
    const QString pustiTekst = tr("P&usti");
    pusti->setText(zaustavi);
    const int sirinaZaustavi = pusti->sizeHint().width();
    pusti->setText(pustiTekst);
    pusti->resize(std::max(pusti->sizeHint().width(), sirinaZaustavi), pusti->height());
    if (tabela != nullptr) {
        Postavi();
    }
}

void KoraciPostupka::Prati(TabelaPostupka* tabela) {
    this->tabela = tabela;
    connect(sledeca, &QPushButton::clicked, tabela, &TabelaPostupka::Sledeci);
    connect(prethodna, &QPushButton::clicked, this, [this] {
        this->tabela->Prethodni();
        sledeca->setEnabled(true);
    });
    connect(pusti, &QPushButton::clicked, this, [this] {
        if (this->tabela->Pusta()) {
            this->tabela->Zaustavi();
        } else {
            this->tabela->Pusti();
        }
    });
    connect(tabela, &TabelaPostupka::PoslednjiKorakIspisan, this, [this] {
        // At the end the focus rests on the table, on its last row: on any
        // step button the next Space would walk back or play.
        const QWidget* fokus = sledeca->window()->focusWidget();
        if (fokus == prethodna || fokus == pusti) {
            this->tabela->setFocus(Qt::OtherFocusReason);
        }
        Omoguci(sledeca, false);
    });
    connect(tabela, &TabelaPostupka::StanjePromenjeno, this, &KoraciPostupka::Postavi);
    connect(zaustavi, &QShortcut::activated, tabela, &TabelaPostupka::Zaustavi);
}

void KoraciPostupka::Omoguci(QPushButton* dugme, bool moze) {
    // Qt hands the focus of a button it disables to the next one in the Tab
    // order, where Space goes on doing something else.
    if (!moze && dugme->window()->focusWidget() == dugme) {
        tabela->setFocus(Qt::OtherFocusReason);
    }
    dugme->setEnabled(moze);
}

void KoraciPostupka::Zabelezi(Raspored& raspored) const {
    for (QPushButton* dugme : {sledeca, prethodna, pusti}) {
        raspored.Dodaj(dugme, Raspored::Mera::BarStalna);
    }
    raspored.Dodaj(brojac, Raspored::Mera::PoTekstu);
}

void KoraciPostupka::PostaviNacin(NacinIspisa nacin) {
    this->nacin = nacin;
    const bool vezba = nacin == NacinIspisa::Vezba;
    for (QPushButton* dugme : {sledeca, prethodna, pusti}) {
        dugme->setVisible(!vezba);
    }
    Omoguci(sledeca, nacin == NacinIspisa::Koraci);
    Postavi();
}

void KoraciPostupka::Postavi() {
    const bool koraci = nacin == NacinIspisa::Koraci;
    const bool pusta = tabela->Pusta();
    Omoguci(prethodna, koraci && tabela->PrikazanoRedova() > 1);
    pusti->setText(pusta ? tr("&Zaustavi") : tr("P&usti"));
    Omoguci(pusti, koraci && (pusta || tabela->PreostaloRedova() > 0));
    zaustavi->setEnabled(pusta);
    QString tekst = tabela->TekstBrojaca();
    if (nacin == NacinIspisa::Vezba && tabela->PreostaloRedova() > 0) {
        const std::int32_t poslednji = tabela->PrikazanoRedova() + tabela->PreostaloRedova() - 1;
        tekst = TabelaPostupka::tr("Korak %1 od %2").arg(tabela->PrikazanoRedova()).arg(poslednji);
    }
    brojac->setText(tekst);
    brojac->adjustSize();
    brojac->setVisible(nacin != NacinIspisa::Ceo);
}
