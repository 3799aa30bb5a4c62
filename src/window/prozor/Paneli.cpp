#include "window/prozor/Paneli.h"

#include <QChar>
#include <QFont>
#include <QString>
#include <QWidget>
#include <algorithm>

#include "window/izgled/Raspored.h"
#include "window/prozor/Natpis.h"

namespace {

// Where the layout puts the two panels at 100 %, and the margin the
// operands-and-result panel keeps from the window's right edge.
constexpr QPoint MestoRezultata(5, 80);
constexpr QPoint MestoInformacija(510, 140);
constexpr int Margina = 10;

}  // namespace

Paneli::Paneli(const QFont& fiksniFont, int vrhTabele, QWidget* povrsina)
    : QObject(povrsina),
      rezultat(new Natpis(povrsina)),
      informacije(new Natpis(povrsina)),
      vrhTabele(vrhTabele) {
    rezultat->setObjectName(QStringLiteral("Info"));
    rezultat->setFont(fiksniFont);
    rezultat->move(MestoRezultata);
    PostaviSirinu(povrsina->window()->width(), 100);
    rezultat->adjustSize();
    informacije->setObjectName(QStringLiteral("OsnovnaInformacije"));
    informacije->setFont(fiksniFont);
}

void Paneli::PrikaziRezultat(const std::vector<std::string>& linije, std::size_t redova) {
    QString tekst;
    for (std::size_t i = 0; i < std::min(redova, linije.size()); ++i) {
        tekst += QString::fromStdString(linije[i]) + QLatin1Char('\n');
    }
    rezultat->setText(tekst);
    rezultat->adjustSize();
}

void Paneli::PrikaziInformacije(const QString& tekst, int procenat) {
    informacije->setText(tekst);
    informacije->adjustSize();
    // Should the lines ever be taller, the panel moves up rather than under
    // the table.
    const int y = std::min(Raspored::Skaliraj(MestoInformacija.y(), procenat),
                           Raspored::Skaliraj(vrhTabele, procenat) - informacije->height());
    informacije->move(Raspored::Skaliraj(MestoInformacija.x(), procenat), y);
}

void Paneli::Zabelezi(Raspored& raspored) const {
    raspored.Dodaj(rezultat, Raspored::Mera::PoTekstu);
    raspored.DodajFont(informacije);
}

void Paneli::PostaviSirinu(int sirinaProzora, int procenat) {
    // Wider lines (a 32-bit product) are drawn condensed, not cut off.
    rezultat->setMaximumWidth(sirinaProzora - Raspored::Skaliraj(Margina, procenat));
}
