#pragma once

#include <QFont>
#include <QStringList>
#include <QTreeWidget>
#include <cstdint>
#include <string_view>

#include "registers/Postupak.h"

// The procedure table: its columns, the numbered rows of the last procedure
// and how many of them are shown.
//
// The window asks it for the columns of the operation and word size in
// force, to show a new procedure (whole or its first row), to show the next
// row, and to drop its rows. The stored rows are cut into cells by the
// operation that made them, whatever is checked when a row is shown. Rows are
// drawn in the fixed-width font given at construction. When step mode shows
// the last row, PoslednjiKorakIspisan is emitted; the window tells the user.
class TabelaPostupka : public QTreeWidget {
    Q_OBJECT

public:
    TabelaPostupka(const QFont& fiksniFont, QWidget* roditelj);

    // Removes every row and column, then adds the columns "Br.", "M", "C"
    // (multiplication only), "A", "P" and "Komentar" for a word of vel bits.
    void DodajKolone(std::int32_t vel, bool mnozenje);

    // Stores the numbered rows of trag, cut into brojPolja register fields,
    // and shows them all (celokupanIspis) or the first one.
    void PrikaziPostupak(std::string_view trag, std::int32_t brojPolja, bool celokupanIspis);

    // Shows the next stored row, if one is left.
    void Sledeci();

    // Forgets the stored rows; the rows on screen stay until the table is emptied.
    void IspustiPostupak();

signals:
    void PoslednjiKorakIspisan();

private:
    void IsprazniTabelu();
    void PripremiIspis(std::string_view trag);
    void Pr(bool celokupanIspis);

    QStringList PostupakZaPrikaz;
    std::int32_t BrojacIspisa = 0;
    std::int32_t BrojPoljaPostupka = postupak::PoljaMnozenja;
    QFont fiksniFont;
};
