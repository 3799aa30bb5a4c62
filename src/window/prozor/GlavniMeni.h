#pragma once

#include <QMenuBar>
#include <cstdint>
#include <utility>
#include <vector>

#include "prevodi/Jezik.h"
#include "proracun/Zadatak.h"
#include "window/prozor/NacinIspisa.h"

class QAction;
class QMenu;

// The window's menu bar: "&Fajl", "Po&dešavanja", "&Izgled" and "Po&moc",
// their items (each with the objectName the tests and the user's keyboard
// know it by) and the settings' exclusive groups. Every text is set again,
// in the language in force, on each LanguageChange; the items of
// "&Izgled" > "&Jezik" are named in their own languages and stay so.
//
// A click on an item is told by a signal that says what was chosen; a
// settings item's group has already moved its mark when the signal arrives,
// so the receiver decides from its own state whether anything changed. At
// start Znak i Asolutna Vrednost, 8 bita, Množenje and Ceo postupak are
// checked (the two items of "&Algoritam" are not), "&Sačuvaj postupak..." is disabled and F1 opens
// the help of sign and magnitude; play's speed is S&rednje and the window's size is fixed. The
// menus belong to the bar, the bar to its window.
class GlavniMeni : public QMenuBar {
    Q_OBJECT

public:
    enum class Pomoc { Autor, ZnakIAp, PotpuniKomplement, Butovo, BezRestauracije };
    // The pauses of "&Brzina puštanja", in milliseconds; Srednje at start.
    static constexpr int SporoPustanje = 1200;
    static constexpr int SrednjePustanje = 600;
    static constexpr int BrzoPustanje = 250;

    explicit GlavniMeni(QWidget* roditelj);

    // Množenje can be chosen in sign and magnitude, and in two's complement
    // with Booth's algorithm checked; non-restoring division only in sign and
    // magnitude (its check stays for the switch back). F1 opens the help of
    // the representation in force.
    void PostaviZapis(proracun::Zapis zapis);
    // The algorithms checked in "&Algoritam".
    [[nodiscard]] proracun::Algoritam Algoritam() const;
    // Moves the language's mark without telling anyone.
    void OznaciJezik(prevodi::Jezik jezik);
    // Moves the operation's mark to Deljenje without telling anyone.
    void OznaciDeljenje();
    [[nodiscard]] bool MnozenjeOznaceno() const;

    void OmoguciCuvanje(bool moze);
    void OmoguciUvecanje(bool vece, bool manje);

signals:
    void NoviZadatakIzabran();
    void SacuvajIzabrano();
    void IzlazIzabran();
    void ZapisIzabran(proracun::Zapis zapis);
    void VelicinaIzabrana(std::int32_t bita);
    void OperacijaIzabrana(proracun::Operacija operacija);
    // An item of "&Algoritam" was checked or unchecked; Algoritam() tells
    // what is checked now.
    void AlgoritamIzabran();
    void IspisIzabran(NacinIspisa nacin);
    void UvecajIzabrano();
    void UmanjiIzabrano();
    void PrirodnaVelicinaIzabrana();
    void TamnaTemaPromenjena(bool tamna);
    // The pause between two played rows, in milliseconds.
    void BrzinaIzabrana(int milisekunde);
    void PromenljivaVelicinaPromenjena(bool promenljiva);
    void PomocIzabrana(GlavniMeni::Pomoc pomoc);
    void JezikIzabran(prevodi::Jezik jezik);

protected:
    void changeEvent(QEvent* dogadjaj) override;

private:
    // A source text, marked for lupdate where it is written; a type of its
    // own, so that it cannot be swapped with an objectName.
    struct Izvor {
        const char* tekst;
    };
    // An item or a menu with its source text; broj fills the text's %1 when
    // it is not negative.
    struct Tekst {
        QAction* stavka;
        const char* izvor;
        int broj;
    };

    void Prevedi();
    QAction* Zapamti(QAction* stavka, Izvor izvor, int broj = -1);
    void NapraviFajl();
    void NapraviPodesavanja();
    void NapraviIzgled();
    void NapraviPomoc();
    QMenu* Meni(const char* ime, Izvor izvor);
    QMenu* Podmeni(QMenu* roditelj, const char* ime, Izvor izvor);
    QAction* Stavka(QMenu* meni, const char* ime, Izvor izvor, int broj = -1);

    std::vector<Tekst> tekstovi;
    std::vector<std::pair<QAction*, prevodi::Jezik>> jezici;

    QAction* Sacuvaj = nullptr;
    QAction* Mnozenje = nullptr;
    QAction* Deljenje = nullptr;
    QAction* But = nullptr;
    QAction* BezRestauracije = nullptr;
    QAction* ZnAp = nullptr;
    QAction* PotK = nullptr;
    QAction* Uvecaj = nullptr;
    QAction* Umanji = nullptr;
};
