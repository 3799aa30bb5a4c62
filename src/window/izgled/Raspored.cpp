/*
 * Scales the recorded controls from their stored 100 % geometry and fonts, never from their
 * present ones, so repeated steps don't pile up rounding errors. Dodaj and DodajFont fill mesta,
 * Primeni walks it, and the destructor uses primenjen to tell whether the application's font has
 * to be put back.
 */
#include "window/izgled/Raspored.h"

#include <QApplication>
#include <cmath>

int Raspored::Skaliraj(int vrednost, int procenat) noexcept {
    return static_cast<int>(std::lround(vrednost * (procenat / 100.0)));
}

// Position and size round separately: x 5 and width 5 at 150 % become 8 and 8, so the far edge
// lands on 16, not 15.
QRect Raspored::Skaliraj(const QRect& pravougaonik, int procenat) noexcept {
    return {Skaliraj(pravougaonik.x(), procenat), Skaliraj(pravougaonik.y(), procenat),
            Skaliraj(pravougaonik.width(), procenat), Skaliraj(pravougaonik.height(), procenat)};
}

QSize Raspored::Skaliraj(const QSize& velicina, int procenat) noexcept {
    return {Skaliraj(velicina.width(), procenat), Skaliraj(velicina.height(), procenat)};
}

QFont Raspored::Skaliraj(const QFont& font, int procenat) {
    if (procenat == 100) {
        return font;
    }
    QFont skaliran = font;
    // A font set in pixels reports a point size of -1 and is scaled in pixels instead.
    if (font.pointSizeF() > 0) {
        skaliran.setPointSizeF(font.pointSizeF() * procenat / 100.0);
    } else {
        skaliran.setPixelSize(Skaliraj(font.pixelSize(), procenat));
    }
    return skaliran;
}

Raspored::Raspored() : fontAplikacije(QApplication::font()) {}

Raspored::~Raspored() {
    if (primenjen != 100) {
        QApplication::setFont(fontAplikacije);
    }
}

void Raspored::Dodaj(QWidget* kontrola, Mera mera) {
    mesta.push_back({kontrola, kontrola->geometry(), kontrola->font(), false, mera});
}

void Raspored::DodajFont(QWidget* kontrola) {
    mesta.push_back({kontrola, QRect(), kontrola->font(), true, Mera::Stalna});
}

void Raspored::Primeni(int procenat) {
    primenjen = procenat;
    QApplication::setFont(Skaliraj(fontAplikacije, procenat));
    for (const Mesto& mesto : mesta) {
        QWidget* kontrola = mesto.kontrola;
        // The QPointer turns null once its control is deleted.
        if (kontrola == nullptr) {
            continue;
        }
        kontrola->setFont(Skaliraj(mesto.font, procenat));
        if (mesto.samoFont) {
            continue;
        }
        const QRect skaliran = Skaliraj(mesto.pri100, procenat);
        if (mesto.mera == Mera::Stalna) {
            kontrola->setGeometry(skaliran);
            continue;
        }
        // Needs the scaled font already set, as the size is measured with it.
        kontrola->adjustSize();
        if (mesto.mera == Mera::BarStalna) {
            kontrola->resize(kontrola->size().expandedTo(skaliran.size()));
        }
        kontrola->move(skaliran.topLeft());
    }
}
