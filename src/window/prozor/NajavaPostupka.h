#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Obavestenje;
class QWidget;
class TabelaPostupka;

// What a screen reader is told of a run, which the screen shows without
// words: a successful run's result lines, and after each step forward or
// back "Korak k od N" with the new last row (TabelaPostupka::OpisReda), at
// the last step before the window's box opens. It speaks through an
// Obavestenje of its own that shows nothing (a point in the surface's
// corner). In the exercise the table's steps are the exercise's, which says
// its own words: there it is silent.
class NajavaPostupka : public QObject {
    Q_OBJECT

public:
    NajavaPostupka(TabelaPostupka* tabela, QWidget* povrsina);

    // Holds the steps' words until Rezultat, which says them after the
    // result: a run's first step comes while the run is being shown.
    void Zadrzi();
    void Rezultat(const QStringList& linije);
    void PostaviVezbu(bool vezba) { this->vezba = vezba; }

    [[nodiscard]] Obavestenje* Glas() const noexcept { return glas; }

private:
    void Korak();
    void Izgovori(const QString& tekst);

    TabelaPostupka* tabela;
    Obavestenje* glas;
    bool vezba = false;
    bool zadrzano = false;
    QString zadrzanKorak;
};
