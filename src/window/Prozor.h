#pragma once

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "proracun/Izvestaj.h"
#include "proracun/Poruka.h"
#include "sign_magnitude/ZnakIAp.h"
#include "twos_complement/PotpuniKomplement.h"
#include "window/Raspored.h"
#include "window/Tema.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TabelaPostupka;

// The program's one window: two input fields, the operation button, the
// operands-and-result panel, the information panel, the procedure table and
// the menus through which the representation, the word size, the operation
// and the output mode are chosen.
//
// Invariants kept by the handlers: in each settings group exactly one menu
// item is checked; ZAp is true exactly when Zn is checked, and Mnozenje is
// enabled exactly then; Vel is the checked size and the width of all four
// operands; the operation button shows "X", "\" or "mod" for the
// checked operation; CelokupanIspis is true exactly when Sve is checked.
// Each settings group is an exclusive QActionGroup: its mark has already moved
// when a handler runs, so the handlers decide from the state fields above.
// F1 is the shortcut of the help item of the representation in force.
// At start the focus is in A with its text selected; after a failed run it is
// in the field the message is about, and the window is active again after
// every message box.
// In step mode "&Prethodna" is enabled exactly when more than one row is
// shown, "P&usti" exactly when stored rows remain or the steps play, and the
// step counter shows where the steps are; in whole mode both buttons are
// disabled and the counter hidden.
// Zoom: Uvecanje is the step in force (Raspored::Koraci); the window, every
// control, font and column is the 100 % layout scaled by it, and the steps
// whose window would not fit the screen's available area are disabled.
// The six numbers are values owned by the window; the controls belong to it
// through Qt's parent chain. Every message box goes through PrikaziPoruku.
class Prozor : public QMainWindow {
    Q_OBJECT

public:
    explicit Prozor(QWidget* parent = nullptr);

    // Zooms to the step, or to the largest step below it whose window fits
    // the screen (100 % at least). procenat must be one of Raspored::Koraci.
    void UvecajDo(int procenat);
    [[nodiscard]] int Uvecanje() const noexcept { return uvecanje; }

protected:
    // Shows a modal message box with the text, the caption and an OK button,
    // and returns when the user has closed it.
    virtual void PrikaziPoruku(const QString& tekst, const QString& naslov);
    // Asks for the name of the file to save the procedure in, with a filter
    // per format; returns it and the filter chosen, or an empty name when the
    // user cancels.
    virtual QString IzaberiFajl(const QStringList& filteri, QString& izabraniFilter);

    void showEvent(QShowEvent* dogadjaj) override;

private:
    void Prikazi(const proracun::Poruka& poruka);
    void Init();
    void NapraviKorake(QWidget* povrsina);
    // Sets "&Prethodna", "P&usti" and the step counter from the table.
    void PostaviKorake();
    void NapraviMeni();
    void PomeriPrecicuPomoci();
    static void ZaIspravku(QLineEdit* polje);
    void ZabeleziRaspored();
    void PostaviUvecanje(int procenat);
    void OsveziKorakeUvecanja();
    [[nodiscard]] bool Staje(int procenat) const;
    void NapraviTabelu(QWidget* povrsina);
    void OInfo();
    void DodajKolone();

    void Sacuvaj_Clicked();
    void Izlaz_Clicked();
    void OdabranaOperacija_Clicked(QAction* posiljalac);
    void PromenaZapisa_Clicked(QAction* posiljalac);
    void PromenaVelicine(QAction* posiljalac);
    void PromenaIspisaHandler(QAction* posiljalac);
    void About_Clicked(QAction* posiljalac);
    void IzvrsiOperaciju_Clicked();
    void TextChange();

    void Sledeca_Clicked();
    void Prethodna_Clicked();
    void Pusti_Clicked();

    PotpuniKomplement A_PK{8};
    PotpuniKomplement B_PK{8};
    PotpuniKomplement Rezultat_PK{8};
    ZnakIAp A_ZAp{8};
    ZnakIAp B_ZAp{8};
    ZnakIAp Rezultat_ZAp{8};

    QLabel* Info = nullptr;
    QLabel* AIme = nullptr;
    QLabel* BIme = nullptr;
    QLabel* OsnovnaInformacije = nullptr;
    QPushButton* Sledeca = nullptr;
    QPushButton* Prethodna = nullptr;
    QPushButton* Pusti = nullptr;
    QLabel* BrojacKoraka = nullptr;
    QPushButton* IzvrsiOperaciju = nullptr;

    QMenu* Fajl = nullptr;
    QMenu* Podesavanja = nullptr;
    QMenu* Izgled = nullptr;
    QMenu* Pomoc = nullptr;
    QMenu* Brojevi = nullptr;
    QMenu* Operacija = nullptr;
    QMenu* Zapis = nullptr;
    QMenu* Velicina = nullptr;
    QMenu* NacinIspisa = nullptr;
    QAction* About = nullptr;
    QAction* Sacuvaj = nullptr;
    QAction* Izlaz = nullptr;
    QAction* ZnAp = nullptr;
    QAction* PotK = nullptr;
    QAction* Mnozenje = nullptr;
    QAction* Deljenje = nullptr;
    QAction* Moduo = nullptr;
    QAction* PotKom = nullptr;
    QAction* Zn = nullptr;
    QAction* _4Bita = nullptr;
    QAction* _8Bita = nullptr;
    QAction* _16Bita = nullptr;
    QAction* _32Bita = nullptr;
    QAction* Koraci = nullptr;
    QAction* Sve = nullptr;
    QAction* TamnaTema = nullptr;
    QAction* Uvecaj = nullptr;
    QAction* Umanji = nullptr;
    QAction* PrirodnaVelicina = nullptr;

    QLineEdit* A = nullptr;
    QLineEdit* B = nullptr;
    TabelaPostupka* Prikaz = nullptr;

    bool ZAp = true;
    bool CelokupanIspis = true;
    std::int32_t Vel = 8;
    // The fixed-width font of the panels and the table's rows, chosen once.
    QFont fiksniFont;
    Tema tema;
    Raspored raspored;
    int uvecanje = 100;
    bool pratiEkran = false;
    // The last successful run's whole procedure, for saving it.
    proracun::Izvestaj PoslednjiPostupak;
};
