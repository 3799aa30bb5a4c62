#pragma once

#include <QObject>

#include "window/prozor/NacinIspisa.h"

class QFont;
class QLabel;
class QPushButton;
class QShortcut;
class QWidget;
class Raspored;
class TabelaPostupka;

// The step controls on one line under the operands: "&Sledeca", "&Prethodna",
// "P&usti" (which reads "&Zaustavi" while the steps play) and the step
// counter (read as text by a screen reader: CitljivNatpis), made on the
// window's surface and driving the procedure table.
//
// In step mode "&Prethodna" is enabled exactly when more than one row is
// shown, "P&usti" exactly when stored rows remain or the steps play, and the
// counter shows where the steps are; in whole mode both buttons are disabled
// and the counter hidden. "&Sledeca" is enabled in step mode until the last
// row is shown; a step back or a new run enables it again. A button that is
// disabled while it has the window's focus, and any step button when the
// last row is shown, leave the focus on the table, whose last row is then
// current. In the exercise the three buttons are hidden (the exercise's own
// stand in their place) and the counter names the row being filled in, the
// first row not shown. While the steps play, Escape in the window stops them.
class KoraciPostupka : public QObject {
    Q_OBJECT

public:
    KoraciPostupka(const QFont& fiksniFont, QWidget* povrsina);

    // The table the buttons step through; its changes set the buttons.
    void Prati(TabelaPostupka* tabela);
    // After a change of mode or a run: sets every button and the counter.
    void PostaviNacin(NacinIspisa nacin);
    // Sets "&Prethodna", "P&usti" and the counter from the table.
    void Postavi();
    // Records the controls in the window's 100 % layout: the buttons keep
    // their line's proportions, the counter fits its text.
    void Zabelezi(Raspored& raspored) const;
    // Sets every text again in the language in force; the window lays the
    // buttons out again after it.
    void Prevedi();
    // A translated text may make a button on the counter's line wider than
    // the 100 % layout gave it: after each layout the counter keeps clear of
    // "P&usti" and of sused (the exercise's last button), moving right only.
    void Odmakni(const QWidget* sused, int procenat);

    [[nodiscard]] QPushButton* Sledeca() const noexcept { return sledeca; }
    [[nodiscard]] QPushButton* Prethodna() const noexcept { return prethodna; }
    [[nodiscard]] QPushButton* Pusti() const noexcept { return pusti; }
    [[nodiscard]] QLabel* Brojac() const noexcept { return brojac; }

private:
    void Omoguci(QPushButton* dugme, bool moze);

    QPushButton* sledeca;
    QPushButton* prethodna;
    QPushButton* pusti;
    QLabel* brojac;
    QShortcut* zaustavi = nullptr;
    TabelaPostupka* tabela = nullptr;
    NacinIspisa nacin = NacinIspisa::Ceo;
};
