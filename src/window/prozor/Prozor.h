#pragma once

#include <QFont>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include "zadaci/SplitMix64.h"

#include "prevodi/Jezik.h"
#include "prevodi/Prevodilac.h"
#include "proracun/Izvestaj.h"
#include "proracun/Poruka.h"
#include "proracun/Zadatak.h"
#include "window/izgled/Tema.h"
#include "window/prozor/BrojeviProzora.h"
#include "window/prozor/GlavniMeni.h"

class DugmeOperacije;
class KoraciPostupka;
class NajavaPostupka;
class LatinicniTasteri;
class Operandi;
class Paneli;
class QPushButton;
class TabelaPostupka;
class UvecanjeProzora;
class VezbaProzora;

// The program's one window: two input fields, the operation button, the
// operands-and-result panel, the information panel, the procedure table and
// the menus (GlavniMeni) through which the representation, the word size, the
// operation and the output mode are chosen; the zoom is UvecanjeProzora's.
//
// Invariants kept by the handlers: in each settings group exactly one menu
// item is checked; ZAp is true exactly when Zn is checked, and Mnozenje is
// enabled exactly then or with Booth's algorithm checked in "&Algoritam";
// Vel is the checked size and the width of all four
// operands; the operation button shows "X", "\" or "mod" for the
// checked operation; CelokupanIspis is true exactly when Sve is checked.
// Each settings group is an exclusive QActionGroup: its mark has already moved
// when a handler runs, so the handlers decide from the state fields above.
// F1 is the shortcut of the help item of the representation in force.
// At start the focus is in A with its text selected; after a failed run it is
// in the field the message is about, and the window is active again after
// every message box.
// The step controls are KoraciPostupka's.
// Zoom: Uvecanje is the step in force (Raspored::Koraci); the window, every
// control, font and column is the 100 % layout scaled by it, and the steps
// whose window would not fit the screen's available area are disabled. With
// "Promenljiva &veličina prozora" the window can be made larger than its
// step, and the table takes what it gains, to the right and down.
// The six numbers (BrojeviProzora) are values owned by the window; the
// controls belong to it through Qt's parent chain. Every message box goes
// through PrikaziPoruku.
// Texts: Serbian Latin at start; the window owns the translator in force
// ("&Izgled" > "&Jezik", PostaviJezik) and sets every text again on each
// LanguageChange, keeping the rows, the step, the zoom and the theme.
class Prozor : public QMainWindow {
    Q_OBJECT

public:
    explicit Prozor(QWidget* parent = nullptr);

    // Zooms to the step, or to the largest step below it whose window fits
    // the screen (100 % at least). procenat must be one of Raspored::Koraci.
    void UvecajDo(int procenat);
    [[nodiscard]] int Uvecanje() const noexcept;

    // Puts the program in the language and marks it in "&Jezik"; every text
    // the window shows follows at once, the run's state stays.
    void PostaviJezik(prevodi::Jezik jezik);
    [[nodiscard]] prevodi::Jezik Jezik() const noexcept { return prevodilac.jezik(); }

protected:
    // Shows a modal message box with the text, the caption and an OK button,
    // and returns when the user has closed it. A text of several lines (the
    // help, About) goes into an OkvirTeksta, which keeps its line breaks and
    // fits the screen.
    virtual void PrikaziPoruku(const QString& tekst, const QString& naslov);
    // Asks for the name of the file to save the procedure in, offering
    // predlog, with a filter per format; returns it and the filter chosen, or
    // an empty name when the user cancels.
    virtual QString IzaberiFajl(const QString& predlog, const QStringList& filteri,
                                QString& izabraniFilter);

    void showEvent(QShowEvent* dogadjaj) override;
    void resizeEvent(QResizeEvent* dogadjaj) override;
    void changeEvent(QEvent* dogadjaj) override;

private:
    void Prikazi(const proracun::Poruka& poruka);
    void Prevedi();
    void Init();
    void PoveziMeni();
    void ZabeleziRaspored();
    void RasporediTabelu();
    void NapraviTabelu(QWidget* povrsina);
    void OInfo();
    void DodajKolone();

    void Sacuvaj_Clicked();
    void Izlaz_Clicked();
    void OdabranaOperacija_Clicked(proracun::Operacija operacija);
    void PromenaZapisa_Clicked(proracun::Zapis zapis);
    void PromenaVelicine(std::int32_t nova);
    void PromenaIspisaHandler(NacinIspisa novi);
    void PromenaAlgoritma();
    void About_Clicked(GlavniMeni::Pomoc pomoc);
    void IzvrsiOperaciju_Clicked();
    // The first redova lines of the last run's operands-and-result panel.
    void PrikaziPanel(std::size_t redova);
    void NoviZadatak_Clicked();
    [[nodiscard]] proracun::Zapis Zapis() const {
        return ZAp ? proracun::Zapis::ZnakIAp : proracun::Zapis::PotpuniKomplement;
    }
    // The task the settings in force would run, with operands a and b.
    [[nodiscard]] proracun::Zadatak ZadatakPodesavanja(std::int32_t a, std::int32_t b) const;

    BrojeviProzora brojevi;

    Paneli* paneli = nullptr;
    KoraciPostupka* koraci = nullptr;
    VezbaProzora* vezba = nullptr;
    NajavaPostupka* najava = nullptr;
    DugmeOperacije* IzvrsiOperaciju = nullptr;

    GlavniMeni* meni = nullptr;
    UvecanjeProzora* uvecanje = nullptr;
    LatinicniTasteri* latinicniTasteri = nullptr;

    Operandi* operandi = nullptr;
    TabelaPostupka* Prikaz = nullptr;

    bool ZAp = true;
    bool CelokupanIspis = true;
    // The checks of "&Algoritam"; the defaults' procedures at start.
    proracun::Algoritam algoritam;
    NacinIspisa nacin = NacinIspisa::Ceo;
    std::int32_t Vel = 8;
    // The fixed-width font of the panels and the table's rows, chosen once.
    QFont fiksniFont;
    Tema tema;
    // The last successful run's whole procedure, for saving it.
    proracun::Izvestaj PoslednjiPostupak;
    // Its task, for the name the save dialog offers.
    proracun::Zadatak PoslednjiZadatak;
    // Draws the operands of "&Novi zadatak".
    zadaci::SplitMix64 generator = zadaci::SplitMix64::Svez();
    // How many of the last run's panel lines the panel shows.
    std::size_t redovaPanela = 0;
    // Before any text is set, and after every control is gone.
    Prevodilac prevodilac;
};
