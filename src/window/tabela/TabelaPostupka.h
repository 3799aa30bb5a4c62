#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTimer>
#include <QTreeWidget>
#include <cstdint>
#include <vector>

#include "proracun/Izvestaj.h"
#include "registers/Promene.h"

class DelegatPromena;
class QAction;
class QEvent;
class QKeyEvent;

// The procedure table: its columns, the rows of the last procedure and how
// many of them are shown, stepping forward and back, playing the steps, and
// keeping the newest row in view.
//
// The window hands it a procedure as rows already numbered and cut into cells
// (cell 0 the number, then the register fields, then the comment), with the
// marks of postupak::OznaciPromene for the same rows. The rows keep their own
// cells whatever the window selects later. Invariant: the rows on screen are
// the first BrojacIspisa stored rows, except after IspustiPostupak, which the
// window calls only together with emptying the table. Rows are drawn in the
// fixed-width font given at construction, changed bits bold.
//
// After every change of the rows shown, the stored rows or playing,
// StanjePromenjeno is emitted, so that the window can set its step buttons
// and the counter. After each step forward or back, KorakPrikazan is
// emitted first, so that a screen reader can be told the new last row; when
// a step shows the last row, playing stops and PoslednjiKorakIspisan is
// emitted after it; the window tells the user.
//
// Several rows can be selected. Ctrl+C and the context menu's "&Kopiraj"
// copy the selected rows, or every row shown when none is, with the header
// line first, to the clipboard as tab-separated text and as an HTML table.
class TabelaPostupka : public QTreeWidget {
    Q_OBJECT

public:
    // The pause between two played rows, in milliseconds.
    static constexpr int PodrazumevaniInterval = 600;

    TabelaPostupka(const QFont& fiksniFont, QWidget* roditelj);
    ~TabelaPostupka() override;
    Q_DISABLE_COPY_MOVE(TabelaPostupka)

    // How a procedure's registers fill the columns: the default procedures';
    // Booth's (M and A one bit wider, P-1 after P, no C); the non-restoring
    // division's (M and A two bits wider than the magnitude).
    enum class VrstaKolona { Obicne, Butove, BezRestauracije };

    // Removes every row and column, then adds the columns "Br.", "M", "C"
    // (multiplication only), "A", "P" and "Komentar" for a word of vel bits,
    // or those of Booth's procedure, "P-1" in place of "C".
    void DodajKolone(std::int32_t vel, bool mnozenje, VrstaKolona vrsta = VrstaKolona::Obicne);

    // Stores the procedure's rows and their marks (one mark row per row) and
    // shows them all (celokupanIspis) or the first one. potpuniKomplement
    // says how a register's bits read as a signed value in its tooltip.
    void PrikaziPostupak(std::vector<postupak::Celije> redovi, std::vector<postupak::Celije> oznake,
                         bool potpuniKomplement, bool celokupanIspis);

    // One step forward: shows the next stored row, if one is left; stops playing.
    void Sledeci();
    // One step back: removes the last row shown, never row 0; stops playing.
    void Prethodni();

    // Shows the remaining rows one at a time, the first at once, then one
    // per interval; does nothing when no row is left.
    void Pusti();
    void Zaustavi();
    // The timer's step: the next row, as a press of "&Sledeca" would show it.
    void KorakPustanja();
    [[nodiscard]] bool Pusta() const { return tajmer.isActive(); }
    void PostaviInterval(int milisekunde) { tajmer.setInterval(milisekunde); }
    [[nodiscard]] int Interval() const { return tajmer.interval(); }

    // Forgets the stored rows; the rows on screen stay until the table is emptied.
    void IspustiPostupak();

    // The rows that copying takes, under the table's header: the selected
    // ones in the table's order, or every row shown when none is selected;
    // the header and the comments in the language in force.
    [[nodiscard]] proracun::Izvestaj ZaKopiranje() const;
    // Puts ZaKopiranje on the clipboard in both forms.
    void Kopiraj() const;
    // While locked (an exercise is open, whose rows the table would give
    // away), nothing can be copied and ImaRedova says false.
    void ZakljucajKopiranje(bool zakljucano);

    [[nodiscard]] std::int32_t PrikazanoRedova() const { return BrojacIspisa; }
    [[nodiscard]] std::int32_t PreostaloRedova() const;
    // "Korak k od N": k the number of the last row shown, N that of the
    // procedure's last row; empty while no rows are stored.
    [[nodiscard]] QString TekstBrojaca() const;
    // A row shown as a screen reader says it: "Red 2: M 0011, A 0000,
    // P 0010, Bez akcije." (its number, each register cell with its
    // column's name, then the comment); empty for no such row.
    [[nodiscard]] QString OpisReda(int vrsta) const;
    // Scales the columns' widths and the rows' font (hence their heights) from
    // their 100 % values to the zoom step, now and for the rows to come.
    void PostaviUvecanje(int procenat);

signals:
    void KorakPrikazan();
    void PoslednjiKorakIspisan();
    void StanjePromenjeno();
    // After every change of the rows on screen or of the lock: whether a
    // row is shown that may be copied or saved.
    void ImaRedova(bool ima);

protected:
    // The headers, the comments of the rows shown and the context menu
    // follow the language.
    void changeEvent(QEvent* dogadjaj) override;
    // Ctrl+C copies the rows, not the current cell alone.
    void keyPressEvent(QKeyEvent* dogadjaj) override;
    // Left and Right move from cell to cell of the row, so that a screen
    // reader reads each register with its column's name; the whole row
    // stays selected.
    QModelIndex moveCursor(CursorAction kretanje, Qt::KeyboardModifiers modifikatori) override;
    // A step moves the current row while the focus is elsewhere (in an
    // operand, on a step button): a screen reader is told of the table's
    // focus only while the table has it.
    void currentChanged(const QModelIndex& tekuci, const QModelIndex& prethodni) override;
    // Scrolls to the newest row once the view has laid out its rows, so that
    // stepping never forces a layout of its own.
    void updateGeometries() override;

private:
    void Prevedi();
    void IsprazniTabelu();
    void JaviRedove();
    void Pr(bool celokupanIspis);
    void PrikaziNajnoviji(bool korakPoKorak);

    std::vector<postupak::Celije> PostupakZaPrikaz;
    std::vector<postupak::Celije> OznakePostupka;
    std::int32_t BrojacIspisa = 0;
    bool potpuniKomplement = false;
    // Set by a run or a step, cleared when the user scrolls up from the end.
    bool pratiKraj = false;
    // A layout of the rows shown is queued for the next pass of the event loop.
    bool rasporedZakazan = false;
    QFont fiksniFont;
    QTimer tajmer;
    DelegatPromena* delegat = nullptr;
    QFont fontRedova;
    QList<int> sirinePri100;
    // The columns' headers as the procedure names them.
    QList<QString> naslovi;
    int uvecanje = 100;
    QAction* kopiraj = nullptr;
    bool zakljucano = false;
};
