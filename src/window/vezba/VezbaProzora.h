#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "proracun/Izvestaj.h"
#include "proracun/Zadatak.h"

class KoraciPostupka;
class Obavestenje;
class PoljeRegistra;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class QWidget;
class Raspored;
class TabelaPostupka;

namespace vezba {
class Sesija;
}  // namespace vezba

// The exercise: the student fills in each next row of the procedure and the
// window checks it.
//
// The controls: "Pro&veri", "&Savet" and "Po&kaži red" on the step buttons'
// line (where "&Sledeca", "&Prethodna" and "P&usti" stand in the other
// modes) and the message PorukaVezbe under the operands panel; they are
// shown only in "&Vežba", and the buttons are enabled only while an
// exercise is open.
//
// An open exercise keeps the rows done as ordinary rows of the table (the
// table's stored procedure, shown up to the row being filled) and below
// them the row being filled: the row's number, M's bits as text (M never
// changes), a PoljeRegistra (UnosC, UnosA, UnosP) in each other register's
// own column whatever the row shows, so that the layout tells nothing of
// the step, and the choice of comment (UnosKomentar, no choice at first) in
// the comment's column, the focus in the first field. A register the row
// shows as "*" is right left empty, as "*" or with its value. The table
// gives nothing away meanwhile: it can be neither copied nor saved.
//
// The session (vezba::Sesija) decides everything: the window shows the row
// it asks, passes on what was typed and pressed, and shows its message in
// the language in force. Enter in a register's field moves to the next
// field (the comment after the last register), never checks; Enter in the
// choice of comment checks; Enter or Space on any of the three buttons
// presses it. After a wrong check the focus goes to the first wrong field.
// A right row, a row shown and the third hint make the row an ordinary one
// and open the next. After the last row the summary stands in PorukaVezbe,
// the exercise is closed and Gotova is emitted. Zavrsi closes it at any
// time, leaving the rows done, and clears the message.
//
// For a screen reader: each field is named by its row, register and width
// ("Red 3, A, 7 bitova"), the choice of comment by its row ("Red 3,
// komentar"), and so is the cell each lies in; every new message is
// announced (Obavestenje), the wrong bits named in words, and a row shown
// (or the third hint) is read out, register by register.
class VezbaProzora : public QObject {
    Q_OBJECT

public:
    VezbaProzora(const QFont& fiksniFont, TabelaPostupka* tabela, const KoraciPostupka& koraci,
                 QWidget* povrsina);
    ~VezbaProzora() override;
    Q_DISABLE_COPY_MOVE(VezbaProzora)

    // In "&Vežba" or not: shows or hides the buttons and the message.
    void PrikaziKontrole(bool vidljive);

    // Opens an exercise on a successful run's report, in a table whose
    // columns are those of the run; algoritam is the run's.
    void Zapocni(proracun::Zapis zapis, proracun::Operacija operacija,
                 const proracun::Izvestaj& izvestaj, proracun::Algoritam algoritam = {});
    // Closes the open exercise, if any, without a word.
    void Zavrsi();
    [[nodiscard]] bool Otvorena() const noexcept;

    void PostaviUvecanje(int procenat);
    // Records the controls in the window's 100 % layout: the buttons as the
    // step buttons they stand in for, the message in its rectangle.
    void Zabelezi(Raspored& raspored) const;

    [[nodiscard]] QPushButton* Proveri() const noexcept { return proveri; }
    [[nodiscard]] QPushButton* Savet() const noexcept { return savet; }
    [[nodiscard]] QPushButton* Pokazi() const noexcept { return pokazi; }
    [[nodiscard]] Obavestenje* Poruka() const noexcept { return poruka; }

    // Sets the buttons, the message and the choice of comments again in the
    // language in force; the exercise's row, entries and counts stay.
    void Prevedi();

signals:
    void Gotova();

protected:
    // Enter in the choice of comment checks the row; Enter on a button
    // presses it.
    bool eventFilter(QObject* objekat, QEvent* dogadjaj) override;

private:
    void NapraviUnos();
    void UkloniUnos();
    // The row being filled becomes an ordinary row; the next one opens.
    void ZavrsiRed();
    void Proveri_Clicked();
    // Enter in the field: on to the next field, or the comment.
    void Dalje(const PoljeRegistra* polje);
    // A row shown: read out, and made an ordinary row.
    void PrikaziRed(std::size_t red);
    // The session's message, marks and focus after a press.
    void Prikazi(bool redZavrsen, std::optional<std::size_t> fokus);
    void Savet_Clicked();
    void Pokazi_Clicked();
    void OmoguciDugmad();
    // The session's message in the language in force, announced; empty for
    // none.
    void PostaviPoruku();
    [[nodiscard]] QString TekstPoruke() const;
    // The accessible names of the row's fields and of their cells.
    void ImenujUnos();
    // The row as a screen reader says it: its registers and its comment.
    [[nodiscard]] QString OpisReda(std::size_t red) const;

    TabelaPostupka* tabela;
    QPushButton* proveri;
    QPushButton* savet;
    QPushButton* pokazi;
    Obavestenje* poruka;
    QFont fiksniFont;
    int uvecanje = 100;

    // Kept after the last row for its summary, until Zavrsi.
    std::unique_ptr<vezba::Sesija> sesija;
    // The controls of the row being filled, one field per register (null
    // for M).
    QTreeWidgetItem* unos = nullptr;
    std::vector<PoljeRegistra*> polja;
    QComboBox* komentar = nullptr;
};
