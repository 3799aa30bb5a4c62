#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

class Natpis;
class QFont;
class QWidget;
class Raspored;

// The two panels of the window's upper half, in the fixed-width font: the
// operands-and-result panel ("Info", under the fields, left) with the lines
// of the last run, each ended by a line break, and the information panel
// ("OsnovnaInformacije", right, above the table) with the representation
// and the word size in force. A line wider than its panel may be is drawn
// condensed, not cut off; the information panel's seven lines end above the
// table (whose top at 100 % is given) at any zoom step.
class Paneli : public QObject {
    Q_OBJECT

public:
    Paneli(const QFont& fiksniFont, int vrhTabele, QWidget* povrsina);

    // The first redova lines (all of them when there are fewer), in the
    // language in force.
    void PrikaziRezultat(const std::vector<std::string>& linije, std::size_t redova);
    // The information panel's lines (TekstInformacija), placed for the
    // zoom step.
    void PrikaziInformacije(const QString& tekst, int procenat);
    // The operands-and-result panel may be as wide as the window, less a
    // margin at the zoom step.
    void PostaviSirinu(int sirinaProzora, int procenat);
    // Records the panels in the window's 100 % layout: the operands panel
    // fits its text; the information panel only takes the step's font, as
    // PrikaziInformacije places it.
    void Zabelezi(Raspored& raspored) const;

    [[nodiscard]] Natpis* Rezultat() const noexcept { return rezultat; }
    [[nodiscard]] Natpis* Informacije() const noexcept { return informacije; }

private:
    Natpis* rezultat;
    Natpis* informacije;
    int vrhTabele;
};
