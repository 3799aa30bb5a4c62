#include "window/prozor/Prozor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QResizeEvent>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "prevodi/TekstoviJezgra.h"
#include "proracun/Izracunaj.h"
#include "window/dijalozi/DijalogCuvanja.h"
#include "window/dijalozi/OkvirTeksta.h"
#include "window/dijalozi/SacuvajPostupak.h"
#include "window/dijalozi/Tekstovi.h"
#include "window/izgled/FiksniFont.h"
#include "window/izgled/IkonaProzora.h"
#include "window/izgled/UvecanjeProzora.h"
#include "window/izgled/VelikeSlike.h"
#include "window/prozor/DugmeOperacije.h"
#include "window/prozor/GlavniMeni.h"
#include "window/prozor/KoraciPostupka.h"
#include "window/prozor/LatinicniTasteri.h"
#include "window/prozor/NajavaPostupka.h"
#include "window/prozor/Natpis.h"
#include "window/prozor/Operandi.h"
#include "window/prozor/Paneli.h"
#include "window/prozor/Povrsina.h"
#include "window/prozor/TekstInformacija.h"
#include "window/tabela/TabelaPostupka.h"
#include "window/vezba/SlucajanZadatak.h"
#include "window/vezba/VezbaProzora.h"

namespace {

// The window's size at 100 %, and the top of the table.
constexpr QSize VelicinaProzora(900, 550);
constexpr int VrhTabele = 250;
constexpr QRect MestoTabele(5, VrhTabele, 875, 235);

}  // namespace

Prozor::Prozor(QWidget* parent) : QMainWindow(parent) { Init(); }

void Prozor::PrikaziPoruku(const QString& tekst, const QString& naslov) {
    // The steps do not play on behind a modal box.
    if (Prikaz != nullptr) {
        Prikaz->Zaustavi();
    }
    OkvirTeksta::Prikazi(tekst, naslov, this);
    // Not every window manager gives the activation back, and the window's
    // shortcuts work only while it is active.
    activateWindow();
}

void Prozor::Prikazi(const proracun::Poruka& poruka) {
    const proracun::Poruka prevod = prevodi::Prevedi(poruka);
    PrikaziPoruku(QString::fromStdString(prevod.tekst), QString::fromStdString(prevod.naslov));
}

void Prozor::PostaviJezik(prevodi::Jezik jezik) {
    meni->OznaciJezik(jezik);
    if (jezik == prevodilac.jezik()) {
        return;
    }
    Prikaz->Zaustavi();
    prevodilac.Postavi(jezik);
    // Qt posts the change to the windows; the texts change now, not after
    // the handler that asked for them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void Prozor::changeEvent(QEvent* dogadjaj) {
    if (dogadjaj->type() == QEvent::LanguageChange && meni != nullptr) {
        Prevedi();
    }
    QMainWindow::changeEvent(dogadjaj);
}

// Every text the window shows, in the language in force; the menus and the
// table set their own. The run's state stays: the panel shows the same run,
// the table the same rows and step, the exercise the same row and counts.
void Prozor::Prevedi() {
    setWindowTitle(tr("Mnozenje i deljenje celih brojeva"));
    operandi->Prevedi();
    PrikaziPanel(redovaPanela);
    OInfo();
    koraci->Prevedi();
    vezba->Prevedi();
    latinicniTasteri->Ukljuci(Jezik() == prevodi::Jezik::SrCyrl);
    // The new texts take the sizes they need at the zoom in force.
    uvecanje->Ponovi();
}

void Prozor::Init() {
    // Before the window's first image: every zoom step makes a new one.
    VelikeSlikeVanGomile();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(VelicinaProzora);
    setWindowTitle(tr("Mnozenje i deljenje celih brojeva"));
    setWindowIcon(IkonaProzora::Ikona());
    uvecanje = new UvecanjeProzora(this, VelicinaProzora);
    latinicniTasteri = new LatinicniTasteri(this);

    auto* povrsina = new Povrsina(this);
    povrsina->setObjectName(QStringLiteral("Povrsina"));
    setCentralWidget(povrsina);
    fiksniFont = FiksniFont();

    paneli = new Paneli(fiksniFont, VrhTabele, povrsina);
    OInfo();

    operandi = new Operandi(fiksniFont, povrsina);
    IzvrsiOperaciju = operandi->Dugme();
    connect(operandi, &Operandi::Izvrsi, this, &Prozor::IzvrsiOperaciju_Clicked);
    koraci = new KoraciPostupka(fiksniFont, povrsina);

    meni = new GlavniMeni(this);
    setMenuBar(meni);
    PoveziMeni();
    NapraviTabelu(povrsina);

    const std::vector<QWidget*> redosled{
        operandi->A(),   IzvrsiOperaciju,  operandi->B(),  koraci->Sledeca(), koraci->Prethodna(),
        koraci->Pusti(), vezba->Proveri(), vezba->Savet(), vezba->Pokazi(),   Prikaz};
    for (std::size_t i = 1; i < redosled.size(); ++i) {
        QWidget::setTabOrder(redosled[i - 1], redosled[i]);
    }
    // Typing at once replaces the "0".
    operandi->Ispravi(Operandi::Polje::A);

    ZabeleziRaspored();
    uvecanje->Osvezi();
}

// The one table of the layout at 100 %: every control is where Init put it.
void Prozor::ZabeleziRaspored() {
    Raspored& raspored = uvecanje->raspored();
    raspored.DodajFont(this);
    raspored.Dodaj(Prikaz, Raspored::Mera::Stalna);
    operandi->Zabelezi(raspored);
    paneli->Zabelezi(raspored);
    koraci->Zabelezi(raspored);
    vezba->Zabelezi(raspored);
    for (QMenu* meni : findChildren<QMenu*>()) {
        raspored.DodajFont(meni);
    }
}

void Prozor::UvecajDo(int procenat) { uvecanje->UvecajDo(procenat); }

int Prozor::Uvecanje() const noexcept { return uvecanje->Procenat(); }

void Prozor::resizeEvent(QResizeEvent* dogadjaj) {
    QMainWindow::resizeEvent(dogadjaj);
    RasporediTabelu();
}

// What the window has beyond its step's size goes to the table, to the
// right and down; at the step's size it is where the layout puts it.
void Prozor::RasporediTabelu() {
    if (Prikaz == nullptr) {
        return;
    }
    const QSize visak = (size() - uvecanje->VelicinaKoraka()).expandedTo(QSize(0, 0));
    Prikaz->setGeometry(
        Raspored::Skaliraj(MestoTabele, Uvecanje()).adjusted(0, 0, visak.width(), visak.height()));
}

void Prozor::showEvent(QShowEvent* dogadjaj) {
    QMainWindow::showEvent(dogadjaj);
    uvecanje->Prikazan();
}

void Prozor::PoveziMeni() {
    connect(meni, &GlavniMeni::NoviZadatakIzabran, this, &Prozor::NoviZadatak_Clicked);
    connect(meni, &GlavniMeni::SacuvajIzabrano, this, &Prozor::Sacuvaj_Clicked);
    connect(meni, &GlavniMeni::IzlazIzabran, this, &Prozor::Izlaz_Clicked);
    connect(meni, &GlavniMeni::ZapisIzabran, this, &Prozor::PromenaZapisa_Clicked);
    connect(meni, &GlavniMeni::VelicinaIzabrana, this, &Prozor::PromenaVelicine);
    connect(meni, &GlavniMeni::OperacijaIzabrana, this, &Prozor::OdabranaOperacija_Clicked);
    connect(meni, &GlavniMeni::IspisIzabran, this, &Prozor::PromenaIspisaHandler);
    connect(meni, &GlavniMeni::AlgoritamIzabran, this, &Prozor::PromenaAlgoritma);
    connect(meni, &GlavniMeni::PomocIzabrana, this, &Prozor::About_Clicked);
    connect(meni, &GlavniMeni::TamnaTemaPromenjena, this,
            [this](bool tamna) { tema.Postavi(tamna); });
    static_assert(GlavniMeni::SrednjePustanje == TabelaPostupka::PodrazumevaniInterval);
    connect(meni, &GlavniMeni::BrzinaIzabrana, this,
            [this](int milisekunde) { Prikaz->PostaviInterval(milisekunde); });
    connect(meni, &GlavniMeni::UvecajIzabrano, uvecanje, &UvecanjeProzora::Vece);
    connect(meni, &GlavniMeni::UmanjiIzabrano, uvecanje, &UvecanjeProzora::Manje);
    connect(meni, &GlavniMeni::PrirodnaVelicinaIzabrana, uvecanje, &UvecanjeProzora::Prirodna);
    connect(uvecanje, &UvecanjeProzora::Promenjeno, meni, &GlavniMeni::OmoguciUvecanje);
    connect(uvecanje, &UvecanjeProzora::NovaVelicina, this,
            [this](int procenat) { paneli->PostaviSirinu(width(), procenat); });
    connect(meni, &GlavniMeni::PromenljivaVelicinaPromenjena, uvecanje,
            &UvecanjeProzora::PostaviPromenljivu);
    connect(meni, &GlavniMeni::JezikIzabran, this, &Prozor::PostaviJezik);
    connect(uvecanje, &UvecanjeProzora::Primenjeno, this, [this](int procenat) {
        RasporediTabelu();
        Prikaz->PostaviUvecanje(procenat);
        vezba->PostaviUvecanje(procenat);
        koraci->Odmakni(vezba->Pokazi(), procenat);
        OInfo();
    });
}

void Prozor::NapraviTabelu(QWidget* povrsina) {
    Prikaz = new TabelaPostupka(fiksniFont, povrsina);
    Prikaz->setGeometry(MestoTabele);
    koraci->Prati(Prikaz);
    // The exercise's last row ends with its summary instead.
    connect(Prikaz, &TabelaPostupka::PoslednjiKorakIspisan, this, [this] {
        if (nacin != NacinIspisa::Vezba) {
            Prikazi(proracun::Poruka::PoslednjiKorak());
        }
    });
    // Saving is offered exactly while the table shows a row.
    connect(Prikaz, &TabelaPostupka::ImaRedova, meni, &GlavniMeni::OmoguciCuvanje);
    DodajKolone();
    vezba = new VezbaProzora(fiksniFont, Prikaz, *koraci, povrsina);
    najava = new NajavaPostupka(Prikaz, povrsina);
    connect(vezba, &VezbaProzora::Gotova, this,
            [this] { PrikaziPanel(PoslednjiPostupak.panel.size()); });
}

QString Prozor::IzaberiFajl(const QString& predlog, const QStringList& filteri,
                            QString& izabraniFilter) {
    return cuvanje::IzaberiFajl(this, Jezik(), Uvecanje(), uvecanje->raspored().FontPri100(),
                                predlog, filteri, izabraniFilter);
}

void Prozor::Sacuvaj_Clicked() {
    Prikaz->Zaustavi();
    const QStringList filteri = cuvanje::Filteri();
    QString filter = filteri.front();
    const QString ime = IzaberiFajl(cuvanje::PredlozenoIme(PoslednjiZadatak), filteri, filter);
    if (ime.isEmpty()) {
        return;
    }
    if (const std::optional<QString> razlog =
            cuvanje::SacuvajPostupak(cuvanje::ImeSaNastavkom(ime, filteri.indexOf(filter)),
                                     PoslednjiZadatak, prevodi::Prevedi(PoslednjiPostupak))) {
        PrikaziPoruku(tr("Postupak nije sačuvan: %1").arg(*razlog), tr("Greska pri cuvanju"));
    }
}

void Prozor::Izlaz_Clicked() { close(); }

void Prozor::OInfo() {
    paneli->PrikaziInformacije(TekstInformacija(Zapis(), brojevi.Velicina(Zapis()), algoritam),
                               Uvecanje());
}

proracun::Zadatak Prozor::ZadatakPodesavanja(std::int32_t a, std::int32_t b) const {
    return {Zapis(), Vel, IzvrsiOperaciju->Operacija(), a, b, algoritam};
}

void Prozor::DodajKolone() {
    // The columns go by the menu's checks, which have moved before the
    // handlers set the operation button.
    const bool mnozenje = meni->MnozenjeOznaceno();
    proracun::Zadatak zadatak = ZadatakPodesavanja(0, 0);
    zadatak.operacija = mnozenje ? proracun::Operacija::Mnozenje : proracun::Operacija::Deljenje;
    const TabelaPostupka::VrstaKolona vrsta =
        proracun::JeButovo(zadatak)            ? TabelaPostupka::VrstaKolona::Butove
        : proracun::JeBezRestauracije(zadatak) ? TabelaPostupka::VrstaKolona::BezRestauracije
                                               : TabelaPostupka::VrstaKolona::Obicne;
    Prikaz->DodajKolone(Vel, mnozenje, vrsta);
}

void Prozor::OdabranaOperacija_Clicked(proracun::Operacija operacija) {
    Prikaz->Zaustavi();
    // The button's text is the operation in force; the group has already
    // moved the check mark to the sender.
    if (operacija == IzvrsiOperaciju->Operacija()) {
        return;
    }
    vezba->Zavrsi();
    IzvrsiOperaciju->Postavi(operacija);
    IzvrsiOperaciju->setEnabled(true);
    DodajKolone();
    Prikaz->IspustiPostupak();
}

void Prozor::PromenaZapisa_Clicked(proracun::Zapis zapis) {
    Prikaz->Zaustavi();
    const bool znakIAp = zapis == proracun::Zapis::ZnakIAp;
    if (znakIAp == ZAp) {
        return;
    }
    vezba->Zavrsi();
    ZAp = znakIAp;
    // With Booth's algorithm two's complement multiplies, and nothing is
    // announced.
    if (!ZAp && meni->MnozenjeOznaceno() && !algoritam.but) {
        IzvrsiOperaciju->Postavi(proracun::Operacija::Deljenje);
        meni->OznaciDeljenje();
    }
    meni->PostaviZapis(zapis);
    OInfo();
    IzvrsiOperaciju->setEnabled(true);
    if (!ZAp && !algoritam.but) {
        Prikazi(proracun::Poruka::MnozenjeUPotpunomKomplementu());
    }
}

void Prozor::PromenaAlgoritma() {
    Prikaz->Zaustavi();
    const proracun::Algoritam novi = meni->Algoritam();
    if (novi == algoritam) {
        return;
    }
    const proracun::Zadatak pre = ZadatakPodesavanja(0, 0);
    algoritam = novi;
    const proracun::Zadatak posle = ZadatakPodesavanja(0, 0);
    meni->PostaviZapis(Zapis());
    IzvrsiOperaciju->setEnabled(true);
    if (!ZAp && pre.operacija == proracun::Operacija::Mnozenje && !algoritam.but) {
        // Booth's algorithm unchecked under its multiplication: as the
        // switch to two's complement does, division takes its place and the
        // notice says why; the table keeps its columns until it is rebuilt.
        vezba->Zavrsi();
        IzvrsiOperaciju->Postavi(proracun::Operacija::Deljenje);
        meni->OznaciDeljenje();
        OInfo();
        Prikazi(proracun::Poruka::MnozenjeUPotpunomKomplementu());
        return;
    }
    OInfo();
    // The procedure in force is another: its rows and columns are, as for a
    // change of operation.
    if (proracun::JeButovo(pre) != proracun::JeButovo(posle) ||
        proracun::JeBezRestauracije(pre) != proracun::JeBezRestauracije(posle)) {
        vezba->Zavrsi();
        DodajKolone();
        Prikaz->IspustiPostupak();
    }
}

void Prozor::PromenaVelicine(std::int32_t nova) {
    Prikaz->Zaustavi();
    if (nova == Vel) {
        return;
    }
    vezba->Zavrsi();
    Vel = nova;
    brojevi.PromeniVelicinu(Vel);
    IzvrsiOperaciju->setEnabled(true);
    DodajKolone();
    Prikaz->IspustiPostupak();
    OInfo();
}

void Prozor::PromenaIspisaHandler(NacinIspisa novi) {
    Prikaz->Zaustavi();
    if (novi == nacin) {
        return;
    }
    vezba->Zavrsi();
    // An exercise starts with a run: the rows of another mode's run are not
    // continued as one.
    if (novi == NacinIspisa::Vezba) {
        Prikaz->IspustiPostupak();
    }
    nacin = novi;
    CelokupanIspis = nacin == NacinIspisa::Ceo;
    IzvrsiOperaciju->setEnabled(true);
    koraci->PostaviNacin(nacin);
    vezba->PrikaziKontrole(nacin == NacinIspisa::Vezba);
    najava->PostaviVezbu(nacin == NacinIspisa::Vezba);
}

void Prozor::About_Clicked(GlavniMeni::Pomoc pomoc) {
    Prikaz->Zaustavi();
    switch (pomoc) {
        case GlavniMeni::Pomoc::Autor:
            PrikaziPoruku(tekstovi::TekstAutora(), tr("O Aoutoru"));
            break;
        case GlavniMeni::Pomoc::ZnakIAp:
            PrikaziPoruku(tekstovi::TekstZnakIAp(), tr("Znak i apsolutna vrednost"));
            break;
        case GlavniMeni::Pomoc::PotpuniKomplement:
            PrikaziPoruku(tekstovi::TekstPotpuniKomplement(), tr("Potpuni komplemnt"));
            break;
        case GlavniMeni::Pomoc::Butovo:
            PrikaziPoruku(tekstovi::TekstButovogMnozenja(), tr("Butovo množenje"));
            break;
        case GlavniMeni::Pomoc::BezRestauracije:
            PrikaziPoruku(tekstovi::TekstDeljenjaBezRestauracije(),
                          tr("Deljenje bez restauracije"));
            break;
    }
}

void Prozor::IzvrsiOperaciju_Clicked() {
    // The rows of the previous run go with its table: a run that fails leaves
    // nothing for the next-step button to show.
    vezba->Zavrsi();
    Prikaz->IspustiPostupak();
    DodajKolone();
    PrikaziPanel(0);

    const auto procitano = operandi->Procitaj();
    if (const auto* pogresno = std::get_if<Operandi::Polje>(&procitano)) {
        Prikazi(proracun::Poruka::LosUnos(*pogresno == Operandi::Polje::A ? "A" : "B"));
        operandi->Ispravi(*pogresno);
        return;
    }
    const auto [a, b] = std::get<std::pair<std::int32_t, std::int32_t>>(procitano);
    const proracun::Zadatak zadatak = ZadatakPodesavanja(a, b);
    proracun::Ishod ishod = brojevi.Izracunaj(zadatak);
    if (const auto* poruka = std::get_if<proracun::Poruka>(&ishod)) {
        Prikazi(*poruka);
        operandi->Ponisti();
        return;
    }
    auto& izvestaj = std::get<proracun::Izvestaj>(ishod);
    PoslednjiPostupak = izvestaj;
    PoslednjiZadatak = zadatak;
    // The exercise keeps the result unseen until its last row is done.
    const bool vezbaSe = nacin == NacinIspisa::Vezba;
    PrikaziPanel(vezbaSe ? 2 : izvestaj.panel.size());
    if (vezbaSe) {
        vezba->Zapocni(zadatak.zapis, zadatak.operacija, izvestaj, zadatak.algoritam);
    } else {
        najava->Zadrzi();
        // The rows read their registers in the run's own representation,
        // whatever "Zapis" says later.
        Prikaz->PrikaziPostupak(std::move(izvestaj.redovi), std::move(izvestaj.oznake),
                                zadatak.zapis == proracun::Zapis::PotpuniKomplement,
                                CelokupanIspis);
        // The result lines, under the operands' two.
        QStringList rezultat;
        const std::vector<std::string> panel = prevodi::Panel(PoslednjiPostupak);
        for (std::size_t i = 2; i < panel.size(); ++i) {
            rezultat << QString::fromStdString(panel[i]);
        }
        najava->Rezultat(rezultat);
    }
    IzvrsiOperaciju->setEnabled(false);
    if (!CelokupanIspis) {
        koraci->PostaviNacin(nacin);
    }
}

void Prozor::PrikaziPanel(std::size_t redova) {
    redovaPanela = redova;
    paneli->PrikaziRezultat(prevodi::Panel(PoslednjiPostupak), redova);
}

void Prozor::NoviZadatak_Clicked() {
    const SlucajanZadatak zadatak =
        SlucajanZadatak::Izvuci(Zapis(), Vel, IzvrsiOperaciju->Operacija(), generator, algoritam);
    operandi->Postavi(zadatak.a, zadatak.b);
    IzvrsiOperaciju->setEnabled(true);
}
