/*
 * Builds the whole menu bar once, in the constructor, and from then on turns activated items into
 * signals that carry the chosen value; the work itself is left to whoever connects to them. Items
 * whose state changes later are kept in members, and the methods at the end enable, check or give
 * shortcuts to them. Those methods emit none of the choice signals, so a caller that changes the
 * menu through them has to update its own state as well.
 */
#include "window/GlavniMeni.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>
#include <array>
#include <initializer_list>

GlavniMeni::GlavniMeni(QWidget* roditelj) : QMenuBar(roditelj) {
    setObjectName(QStringLiteral("GlavniMeni"));
    NapraviFajl();
    NapraviPodesavanja();
    NapraviIzgled();
    NapraviPomoc();
    // Has to come last: it uses Mnozenje, ZnAp and PotK, which the calls above create. It brings
    // the help shortcut in line with the notation checked at the start.
    PostaviZapis(proracun::Zapis::ZnakIAp);
}

// The texts are QStrings and the names are not, so the two cannot be swapped.
QMenu* GlavniMeni::Meni(const char* ime, const QString& tekst) {
    // The bar owns this menu, and a menu owns the submenus and actions added to it, so none of
    // these pointers is deleted by hand.
    QMenu* meni = addMenu(tekst);
    meni->setObjectName(QString::fromUtf8(ime));
    return meni;
}

QMenu* GlavniMeni::Podmeni(QMenu* roditelj, const char* ime, const QString& tekst) {
    QMenu* meni = roditelj->addMenu(tekst);
    meni->setObjectName(QString::fromUtf8(ime));
    return meni;
}

QAction* GlavniMeni::Stavka(QMenu* meni, const char* ime, const QString& tekst) {
    QAction* stavka = meni->addAction(tekst);
    stavka->setObjectName(QString::fromUtf8(ime));
    // Without NoRole, Qt on macOS may move an item to the application menu because of its text, as
    // with "About".
    stavka->setMenuRole(QAction::NoRole);
    return stavka;
}

void GlavniMeni::NapraviFajl() {
    QMenu* fajl = Meni("Fajl", QStringLiteral("&Fajl"));
    QAction* noviZadatak = Stavka(fajl, "NoviZadatak", QStringLiteral("&Novi zadatak"));
    noviZadatak->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(noviZadatak, &QAction::triggered, this, &GlavniMeni::NoviZadatakIzabran);
    Sacuvaj = Stavka(fajl, "Sacuvaj", QString::fromUtf8("&Sačuvaj postupak..."));
    Sacuvaj->setShortcut(QKeySequence::Save);
    // Nothing can be saved at first; OmoguciCuvanje turns the item on.
    Sacuvaj->setEnabled(false);
    connect(Sacuvaj, &QAction::triggered, this, &GlavniMeni::SacuvajIzabrano);
    QAction* izlaz = Stavka(fajl, "Izlaz", QStringLiteral("&Izlaz"));
    // QKeySequence::Quit is empty on some platforms, so the keys are named.
    izlaz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(izlaz, &QAction::triggered, this, &GlavniMeni::IzlazIzabran);
}

void GlavniMeni::NapraviPodesavanja() {
    // An exclusive group draws radio marks and keeps one item checked: the
    // checked item stays checked when it is clicked again.
    const auto grupa = [this](std::initializer_list<QAction*> stavke, QAction* oznacena) {
        auto* grupa = new QActionGroup(this);
        for (QAction* stavka : stavke) {
            stavka->setCheckable(true);
            grupa->addAction(stavka);
        }
        // setChecked emits toggled but not triggered, so marking the starting choice sends no
        // choice signal to the listeners.
        oznacena->setChecked(true);
    };
    // Each item tells its own value; the group's signal would need a lookup.
    const auto izbor = [this](QAction* stavka, auto signal, auto vrednost) {
        connect(stavka, &QAction::triggered, this,
                [this, signal, vrednost] { emit(this->*signal)(vrednost); });
    };

    QMenu* podesavanja = Meni("Podesavanja", QString::fromUtf8("Po&dešavanja"));
    QMenu* brojevi = Podmeni(podesavanja, "Brojevi", QStringLiteral("Brojevi"));
    QMenu* zapis = Podmeni(brojevi, "Zapis", QStringLiteral("&Zapis"));
    QAction* zn = Stavka(zapis, "Zn", QStringLiteral("Znak i Asolutna Vrednost"));
    QAction* potKom = Stavka(zapis, "PotKom", QStringLiteral("Potpuni Komplement"));
    izbor(zn, &GlavniMeni::ZapisIzabran, proracun::Zapis::ZnakIAp);
    izbor(potKom, &GlavniMeni::ZapisIzabran, proracun::Zapis::PotpuniKomplement);

    QMenu* velicina = Podmeni(brojevi, "Velicina", QStringLiteral("&Velicina"));
    QList<QAction*> velicine;
    for (const std::int32_t bita : {4, 8, 16, 32}) {
        // For 8 the name is "_8Bita" and the text "8 bita". The array is a named variable because
        // constData() points into it and must stay valid during the call.
        const QByteArray ime = "_" + QByteArray::number(bita) + "Bita";
        QAction* stavka = Stavka(velicina, ime.constData(), QStringLiteral("%1 bita").arg(bita));
        izbor(stavka, &GlavniMeni::VelicinaIzabrana, bita);
        velicine.append(stavka);
    }

    QMenu* operacija = Podmeni(podesavanja, "Operacija", QStringLiteral("Operacija"));
    Mnozenje = Stavka(operacija, "Mnozenje", QString::fromUtf8("Množenje"));
    Deljenje = Stavka(operacija, "Deljenje", QStringLiteral("&Deljenje"));
    QAction* moduo = Stavka(operacija, "Moduo", QStringLiteral("&Moduo"));
    izbor(Mnozenje, &GlavniMeni::OperacijaIzabrana, proracun::Operacija::Mnozenje);
    izbor(Deljenje, &GlavniMeni::OperacijaIzabrana, proracun::Operacija::Deljenje);
    izbor(moduo, &GlavniMeni::OperacijaIzabrana, proracun::Operacija::Moduo);

    QMenu* nacinIspisa = Podmeni(podesavanja, "NacinIspisa", QString::fromUtf8("Način ispisa"));
    QAction* koraci = Stavka(nacinIspisa, "Koraci", QStringLiteral("Korak po korak"));
    QAction* sve = Stavka(nacinIspisa, "Sve", QStringLiteral("Ceo postupak"));
    QAction* vezba = Stavka(nacinIspisa, "Vezba", QString::fromUtf8("&Vežba"));
    izbor(koraci, &GlavniMeni::IspisIzabran, NacinIspisa::Koraci);
    izbor(sve, &GlavniMeni::IspisIzabran, NacinIspisa::Ceo);
    izbor(vezba, &GlavniMeni::IspisIzabran, NacinIspisa::Vezba);

    grupa({zn, potKom}, zn);
    // The sizes were appended as 4, 8, 16, 32, so at(1) checks 8 bits at the start.
    grupa({velicine.at(0), velicine.at(1), velicine.at(2), velicine.at(3)}, velicine.at(1));
    grupa({Mnozenje, Deljenje, moduo}, Mnozenje);
    grupa({koraci, sve, vezba}, sve);
}

void GlavniMeni::NapraviIzgled() {
    QMenu* izgled = Meni("Izgled", QStringLiteral("&Izgled"));
    // Ctrl+= too: on many keyboards "+" needs Shift, "=" does not.
    QList<QKeySequence> vecePrecice = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    // The platform's own bindings may already hold this key; the test keeps it from being listed
    // twice.
    if (!vecePrecice.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal))) {
        vecePrecice.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    }
    Uvecaj = Stavka(izgled, "Uvecaj", QString::fromUtf8("&Uvećaj"));
    Uvecaj->setShortcuts(vecePrecice);
    Umanji = Stavka(izgled, "Umanji", QStringLiteral("U&manji"));
    Umanji->setShortcuts(QKeySequence::ZoomOut);
    QAction* prirodna = Stavka(izgled, "PrirodnaVelicina", QString::fromUtf8("&Prirodna veličina"));
    prirodna->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(Uvecaj, &QAction::triggered, this, &GlavniMeni::UvecajIzabrano);
    connect(Umanji, &QAction::triggered, this, &GlavniMeni::UmanjiIzabrano);
    connect(prirodna, &QAction::triggered, this, &GlavniMeni::PrirodnaVelicinaIzabrana);

    izgled->addSeparator();
    QAction* tamnaTema = Stavka(izgled, "TamnaTema", QStringLiteral("&Tamna tema"));
    tamnaTema->setCheckable(true);
    // toggled carries the new state and also fires when code changes the mark, unlike the
    // triggered signal used for the choices above.
    connect(tamnaTema, &QAction::toggled, this, &GlavniMeni::TamnaTemaPromenjena);

    izgled->addSeparator();
    QMenu* brzina = Podmeni(izgled, "BrzinaPustanja", QString::fromUtf8("&Brzina puštanja"));
    auto* brzine = new QActionGroup(this);
    struct Brzina {
        const char* ime;
        const char* tekst;
        int milisekunde;
    };
    const std::array<Brzina, 3> stavke{{{"BrzinaSporo", "&Sporo (1,2 s)", SporoPustanje},
                                        {"BrzinaSrednje", "S&rednje (0,6 s)", SrednjePustanje},
                                        {"BrzinaBrzo", "&Brzo (0,25 s)", BrzoPustanje}}};
    for (const auto& [ime, tekst, milisekunde] : stavke) {
        QAction* stavka = Stavka(brzina, ime, QString::fromUtf8(tekst));
        stavka->setCheckable(true);
        // Only the medium speed starts checked, and BrzinaIzabrana is not emitted for it, so a
        // listener's own starting interval has to agree with SrednjePustanje.
        stavka->setChecked(milisekunde == SrednjePustanje);
        brzine->addAction(stavka);
        // The interval is copied into the lambda, which outlives both the loop and the local
        // array.
        connect(stavka, &QAction::triggered, this,
                [this, ms = milisekunde] { emit BrzinaIzabrana(ms); });
    }

    QAction* promenljiva =
        Stavka(izgled, "PromenljivaVelicina", QString::fromUtf8("Promenljiva &veličina prozora"));
    promenljiva->setCheckable(true);
    connect(promenljiva, &QAction::toggled, this, &GlavniMeni::PromenljivaVelicinaPromenjena);
}

void GlavniMeni::NapraviPomoc() {
    QMenu* pomoc = Meni("Pomoc", QStringLiteral("Po&moc"));
    // Returns the new action so that the two notation items can be kept for PostaviZapis, which
    // moves the help shortcut between them.
    const auto stavka = [this, pomoc](const char* ime, const QString& tekst, Pomoc koja) {
        QAction* nova = Stavka(pomoc, ime, tekst);
        connect(nova, &QAction::triggered, this, [this, koja] { emit PomocIzabrana(koja); });
        return nova;
    };
    stavka("About", QStringLiteral("About"), Pomoc::Autor);
    ZnAp = stavka("ZnAp", QStringLiteral("Znak i A.P."), Pomoc::ZnakIAp);
    PotK = stavka("PotK", QStringLiteral("Potpuni Kom."), Pomoc::PotpuniKomplement);
}

// Multiplication is enabled only for ZnakIAp. The help shortcut is cleared on one item before the
// other gets it, since Qt activates neither of two enabled actions that share a key. No check mark
// moves here: Mnozenje can be checked and disabled at once, which MnozenjeOznaceno reveals and
// OznaciDeljenje resolves.
void GlavniMeni::PostaviZapis(proracun::Zapis zapis) {
    const bool znakIAp = zapis == proracun::Zapis::ZnakIAp;
    Mnozenje->setEnabled(znakIAp);
    (znakIAp ? PotK : ZnAp)->setShortcut(QKeySequence());
    (znakIAp ? ZnAp : PotK)->setShortcut(QKeySequence::HelpContents);
}

// The exclusive group unchecks the previous operation. OperacijaIzabrana is not emitted, so the
// caller has to switch its own operation to division.
void GlavniMeni::OznaciDeljenje() { Deljenje->setChecked(true); }

// Reads the mark alone; the answer can be true while the item is disabled.
bool GlavniMeni::MnozenjeOznaceno() const { return Mnozenje->isChecked(); }

// A disabled action ignores its shortcut too, so this also turns the save keys on or off.
void GlavniMeni::OmoguciCuvanje(bool moze) { Sacuvaj->setEnabled(moze); }

// The flags are independent: both are true between the size limits, and at a limit one is false,
// which also stops that direction's shortcuts.
void GlavniMeni::OmoguciUvecanje(bool vece, bool manje) {
    Uvecaj->setEnabled(vece);
    Umanji->setEnabled(manje);
}
