/*
 * Builds the four menus of the bar and turns a choice in them into a signal that carries its
 * value. Items are made with empty texts while Zapamti gathers each one with its source text;
 * Prevedi then walks that list, once at the end of construction and again at every language
 * change. What is chosen is kept nowhere but in the items' own marks, which Algoritam and
 * MnozenjeOznaceno read back. Choices hang on triggered, which setChecked does not send, so marks
 * can be moved from code silently; the dark theme and the resizable window hang on toggled
 * instead.
 */
#include "window/prozor/GlavniMeni.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>
#include <array>
#include <initializer_list>

// The order of the calls is the order of the menus in the bar. PostaviZapis has to follow
// NapraviPodesavanja and NapraviPomoc, because it uses the items they store in But, Mnozenje,
// BezRestauracije, ZnAp and PotK. Until Prevedi runs, the gathered items have no text.
GlavniMeni::GlavniMeni(QWidget* roditelj) : QMenuBar(roditelj) {
    setObjectName(QStringLiteral("GlavniMeni"));
    NapraviFajl();
    NapraviPodesavanja();
    NapraviIzgled();
    NapraviPomoc();
    PostaviZapis(proracun::Zapis::ZnakIAp);
    Prevedi();
}

void GlavniMeni::changeEvent(QEvent* dogadjaj) {
    if (dogadjaj->type() == QEvent::LanguageChange) {
        Prevedi();
    }
    QMenuBar::changeEvent(dogadjaj);
}

void GlavniMeni::Prevedi() {
    // A negative broj means the text has no %1 to fill, and calling arg on such a text would make
    // Qt print a warning. With broj 8, "%1 bita" becomes "8 bita", so one translation serves all
    // the word sizes.
    for (const Tekst& tekst : tekstovi) {
        const QString prevod = tr(tekst.izvor);
        tekst.stavka->setText(tekst.broj < 0 ? prevod : prevod.arg(tekst.broj));
    }
}

// A menu's title is the text of its menu action, so menus and items keep
// their source texts in one list. The names are not QStrings, so a name and
// a text cannot be swapped.
QAction* GlavniMeni::Zapamti(QAction* stavka, Izvor izvor, int broj) {
    // Only pointers are stored. The source text must outlive the bar, as a string literal does,
    // and an item must not be deleted while its entry stands, since Prevedi writes to every entry.
    tekstovi.push_back({stavka, izvor.tekst, broj});
    return stavka;
}

QMenu* GlavniMeni::Meni(const char* ime, Izvor izvor) {
    QMenu* meni = addMenu(QString());
    meni->setObjectName(QString::fromUtf8(ime));
    Zapamti(meni->menuAction(), izvor);
    return meni;
}

QMenu* GlavniMeni::Podmeni(QMenu* roditelj, const char* ime, Izvor izvor) {
    QMenu* meni = roditelj->addMenu(QString());
    meni->setObjectName(QString::fromUtf8(ime));
    Zapamti(meni->menuAction(), izvor);
    return meni;
}

QAction* GlavniMeni::Stavka(QMenu* meni, const char* ime, Izvor izvor, int broj) {
    QAction* stavka = meni->addAction(QString());
    stavka->setObjectName(QString::fromUtf8(ime));
    // By default Qt on macOS guesses from an item's text whether to move it to the application
    // menu, as it would with "About"; NoRole keeps each item in the menu where it was added.
    stavka->setMenuRole(QAction::NoRole);
    return Zapamti(stavka, izvor, broj);
}

void GlavniMeni::NapraviFajl() {
    QMenu* fajl = Meni("Fajl", {QT_TR_NOOP("&Fajl")});
    QAction* noviZadatak = Stavka(fajl, "NoviZadatak", {QT_TR_NOOP("&Novi zadatak")});
    noviZadatak->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(noviZadatak, &QAction::triggered, this, &GlavniMeni::NoviZadatakIzabran);
    Sacuvaj = Stavka(fajl, "Sacuvaj", {QT_TR_NOOP("&Sačuvaj postupak...")});
    Sacuvaj->setShortcut(QKeySequence::Save);
    // Stays disabled, its shortcut with it, until OmoguciCuvanje(true) is called.
    Sacuvaj->setEnabled(false);
    connect(Sacuvaj, &QAction::triggered, this, &GlavniMeni::SacuvajIzabrano);
    QAction* izlaz = Stavka(fajl, "Izlaz", {QT_TR_NOOP("&Izlaz")});
    // QKeySequence::Quit is empty on some platforms, so the keys are named.
    izlaz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(izlaz, &QAction::triggered, this, &GlavniMeni::IzlazIzabran);
}

void GlavniMeni::NapraviPodesavanja() {
    // An exclusive group draws radio marks and keeps one item checked: the
    // checked item stays checked when it is clicked again.
    const auto grupa = [this](std::initializer_list<QAction*> stavke, QAction* oznacena) {
        // The bar owns the group, so it outlives this function although no member points to it.
        auto* grupa = new QActionGroup(this);
        for (QAction* stavka : stavke) {
            stavka->setCheckable(true);
            grupa->addAction(stavka);
        }
        // Sends toggled but not triggered, so the starting choice emits none of the bar's signals.
        oznacena->setChecked(true);
    };
    // Each item tells its own value; the group's signal would need a lookup.
    const auto izbor = [this](QAction* stavka, auto signal, auto vrednost) {
        // On toggled, the item losing its mark would report its value as well, and so would a mark
        // moved by OznaciDeljenje. The price of triggered is that a click on the item already
        // checked is told again, with the same value.
        connect(stavka, &QAction::triggered, this,
                [this, signal, vrednost] { emit(this->*signal)(vrednost); });
    };

    QMenu* podesavanja = Meni("Podesavanja", {QT_TR_NOOP("Po&dešavanja")});
    QMenu* brojevi = Podmeni(podesavanja, "Brojevi", {QT_TR_NOOP("Brojevi")});
    QMenu* zapis = Podmeni(brojevi, "Zapis", {QT_TR_NOOP("&Zapis")});
    QAction* zn = Stavka(zapis, "Zn", {QT_TR_NOOP("Znak i Asolutna Vrednost")});
    QAction* potKom = Stavka(zapis, "PotKom", {QT_TR_NOOP("Potpuni Komplement")});
    izbor(zn, &GlavniMeni::ZapisIzabran, proracun::Zapis::ZnakIAp);
    izbor(potKom, &GlavniMeni::ZapisIzabran, proracun::Zapis::PotpuniKomplement);

    QMenu* velicina = Podmeni(brojevi, "Velicina", {QT_TR_NOOP("&Velicina")});
    QList<QAction*> velicine;
    for (const std::int32_t bita : {4, 8, 16, 32}) {
        // Held in a local because constData() points into it; Stavka copies the name into a
        // QString. For 8 it is "_8Bita".
        const QByteArray ime = "_" + QByteArray::number(bita) + "Bita";
        QAction* stavka = Stavka(velicina, ime.constData(), {QT_TR_NOOP("%1 bita")}, bita);
        izbor(stavka, &GlavniMeni::VelicinaIzabrana, bita);
        velicine.append(stavka);
    }

    QMenu* operacija = Podmeni(podesavanja, "Operacija", {QT_TR_NOOP("Operacija")});
    Mnozenje = Stavka(operacija, "Mnozenje", {QT_TR_NOOP("Množenje")});
    Deljenje = Stavka(operacija, "Deljenje", {QT_TR_NOOP("&Deljenje")});
    QAction* moduo = Stavka(operacija, "Moduo", {QT_TR_NOOP("&Moduo")});
    izbor(Mnozenje, &GlavniMeni::OperacijaIzabrana, proracun::Operacija::Mnozenje);
    izbor(Deljenje, &GlavniMeni::OperacijaIzabrana, proracun::Operacija::Deljenje);
    izbor(moduo, &GlavniMeni::OperacijaIzabrana, proracun::Operacija::Moduo);

    QMenu* nacinIspisa = Podmeni(podesavanja, "NacinIspisa", {QT_TR_NOOP("Način ispisa")});
    QAction* koraci = Stavka(nacinIspisa, "Koraci", {QT_TR_NOOP("Korak po korak")});
    QAction* sve = Stavka(nacinIspisa, "Sve", {QT_TR_NOOP("Ceo postupak")});
    QAction* vezba = Stavka(nacinIspisa, "Vezba", {QT_TR_NOOP("&Vežba")});
    izbor(koraci, &GlavniMeni::IspisIzabran, NacinIspisa::Koraci);
    izbor(sve, &GlavniMeni::IspisIzabran, NacinIspisa::Ceo);
    izbor(vezba, &GlavniMeni::IspisIzabran, NacinIspisa::Vezba);

    // Two checks of their own, each the choice of one representation, both
    // unchecked at start.
    QMenu* algoritam = Podmeni(podesavanja, "Algoritam", {QT_TR_NOOP("&Algoritam")});
    But = Stavka(algoritam, "ButovoMnozenje",
                 {QT_TR_NOOP("&Butovo množenje u potpunom komplementu")});
    BezRestauracije =
        Stavka(algoritam, "DeljenjeBezRestauracije", {QT_TR_NOOP("Deljenje bez &restauracije")});
    for (QAction* stavka : {But, BezRestauracije}) {
        stavka->setCheckable(true);
        connect(stavka, &QAction::triggered, this, &GlavniMeni::AlgoritamIzabran);
    }

    grupa({zn, potKom}, zn);
    // The positions follow the loop above: 0 is 4 bits, 1 is 8 bits, the one checked at start. A
    // size added to that loop must be added here too, or its item stays uncheckable and outside
    // the group.
    grupa({velicine.at(0), velicine.at(1), velicine.at(2), velicine.at(3)}, velicine.at(1));
    grupa({Mnozenje, Deljenje, moduo}, Mnozenje);
    grupa({koraci, sve, vezba}, sve);
}

void GlavniMeni::NapraviIzgled() {
    QMenu* izgled = Meni("Izgled", {QT_TR_NOOP("&Izgled")});
    // Ctrl+= too: on many keyboards "+" needs Shift, "=" does not.
    QList<QKeySequence> vecePrecice = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    // The platform's own zoom-in keys may already hold Ctrl+=, so it is added only when absent.
    if (!vecePrecice.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal))) {
        vecePrecice.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    }
    Uvecaj = Stavka(izgled, "Uvecaj", {QT_TR_NOOP("&Uvećaj")});
    Uvecaj->setShortcuts(vecePrecice);
    Umanji = Stavka(izgled, "Umanji", {QT_TR_NOOP("U&manji")});
    Umanji->setShortcuts(QKeySequence::ZoomOut);
    QAction* prirodna = Stavka(izgled, "PrirodnaVelicina", {QT_TR_NOOP("&Prirodna veličina")});
    prirodna->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(Uvecaj, &QAction::triggered, this, &GlavniMeni::UvecajIzabrano);
    connect(Umanji, &QAction::triggered, this, &GlavniMeni::UmanjiIzabrano);
    connect(prirodna, &QAction::triggered, this, &GlavniMeni::PrirodnaVelicinaIzabrana);

    izgled->addSeparator();
    QAction* tamnaTema = Stavka(izgled, "TamnaTema", {QT_TR_NOOP("&Tamna tema")});
    tamnaTema->setCheckable(true);
    // With toggled the signal carries the new state and is also sent when code sets the check, not
    // just on a click.
    connect(tamnaTema, &QAction::toggled, this, &GlavniMeni::TamnaTemaPromenjena);

    izgled->addSeparator();
    QMenu* brzina = Podmeni(izgled, "BrzinaPustanja", {QT_TR_NOOP("&Brzina puštanja")});
    auto* brzine = new QActionGroup(this);
    struct Brzina {
        const char* ime;
        const char* tekst;
        int milisekunde;
    };
    const std::array<Brzina, 3> stavke{
        {{"BrzinaSporo", QT_TR_NOOP("&Sporo (1,2 s)"), SporoPustanje},
         {"BrzinaSrednje", QT_TR_NOOP("S&rednje (0,6 s)"), SrednjePustanje},
         {"BrzinaBrzo", QT_TR_NOOP("&Brzo (0,25 s)"), BrzoPustanje}}};
    for (const auto& [ime, tekst, milisekunde] : stavke) {
        QAction* stavka = Stavka(brzina, ime, {tekst});
        stavka->setCheckable(true);
        // The three pauses differ, so exactly one item is marked: the one with 600 ms. The group
        // takes an item that is already checked as its current one.
        stavka->setChecked(milisekunde == SrednjePustanje);
        brzine->addAction(stavka);
        connect(stavka, &QAction::triggered, this,
                [this, ms = milisekunde] { emit BrzinaIzabrana(ms); });
    }

    QAction* promenljiva =
        Stavka(izgled, "PromenljivaVelicina", {QT_TR_NOOP("Promenljiva &veličina prozora")});
    promenljiva->setCheckable(true);
    connect(promenljiva, &QAction::toggled, this, &GlavniMeni::PromenljivaVelicinaPromenjena);

    izgled->addSeparator();
    QMenu* jezik = Podmeni(izgled, "Jezik", {QT_TR_NOOP("&Jezik")});
    auto* grupa = new QActionGroup(this);
    // Each language is named in its own language, the same in every one.
    const auto jezikStavka = [&](const char* ime, const QString& naziv, prevodi::Jezik koji) {
        // Added directly and not through Stavka, which would enter the item in tekstovi and have
        // Prevedi translate its name.
        QAction* stavka = jezik->addAction(naziv);
        stavka->setObjectName(QString::fromUtf8(ime));
        stavka->setMenuRole(QAction::NoRole);
        stavka->setCheckable(true);
        grupa->addAction(stavka);
        connect(stavka, &QAction::triggered, this, [this, koji] { emit JezikIzabran(koji); });
        jezici.emplace_back(stavka, koji);
    };
    jezikStavka("JezikSrLatn", QStringLiteral("Srpski (latinica)"), prevodi::Jezik::SrLatn);
    jezikStavka("JezikSrCyrl", QString::fromUtf8("Српски (ћирилица)"), prevodi::Jezik::SrCyrl);
    jezikStavka("JezikEn", QStringLiteral("English"), prevodi::Jezik::En);
    OznaciJezik(prevodi::Jezik::SrLatn);
}

void GlavniMeni::NapraviPomoc() {
    QMenu* pomoc = Meni("Pomoc", {QT_TR_NOOP("Po&moc")});
    // Returns the item because PostaviZapis later moves the help shortcut between two of them; the
    // other items need no pointer.
    const auto stavka = [this, pomoc](const char* ime, Izvor izvor, Pomoc koja) {
        QAction* nova = Stavka(pomoc, ime, izvor);
        connect(nova, &QAction::triggered, this, [this, koja] { emit PomocIzabrana(koja); });
        return nova;
    };
    stavka("About", {QT_TR_NOOP("About")}, Pomoc::Autor);
    ZnAp = stavka("ZnAp", {QT_TR_NOOP("Znak i A.P.")}, Pomoc::ZnakIAp);
    PotK = stavka("PotK", {QT_TR_NOOP("Potpuni Kom.")}, Pomoc::PotpuniKomplement);
    stavka("ButPomoc", {QT_TR_NOOP("&Butovo množenje")}, Pomoc::Butovo);
    stavka("BezRestauracijePomoc", {QT_TR_NOOP("&Deljenje bez restauracije")},
           Pomoc::BezRestauracije);
}

// The help shortcut is taken from one item before the other gets it: Qt treats a key held by two
// enabled items as ambiguous and triggers neither. But is read only at the call, so a change of
// its check takes effect on Mnozenje at the next call. Disabling an item leaves its mark: in two's
// complement with But unchecked, Mnozenje can be disabled and still checked.
void GlavniMeni::PostaviZapis(proracun::Zapis zapis) {
    const bool znakIAp = zapis == proracun::Zapis::ZnakIAp;
    Mnozenje->setEnabled(znakIAp || But->isChecked());
    BezRestauracije->setEnabled(znakIAp);
    (znakIAp ? PotK : ZnAp)->setShortcut(QKeySequence());
    (znakIAp ? ZnAp : PotK)->setShortcut(QKeySequence::HelpContents);
}

void GlavniMeni::OznaciJezik(prevodi::Jezik jezik) {
    for (const auto& [stavka, koji] : jezici) {
        // Every item is set, so the result does not depend on the order of the list or on the
        // previous mark. The items report through triggered, so JezikIzabran is not emitted.
        stavka->setChecked(koji == jezik);
    }
}

// The exclusive group takes the mark off the operation checked before. OperacijaIzabrana is not
// emitted, so a caller that needs the change acts on it itself.
void GlavniMeni::OznaciDeljenje() { Deljenje->setChecked(true); }

proracun::Algoritam GlavniMeni::Algoritam() const {
    // These are the bare marks, whether or not the items are enabled: bezRestauracije can be true
    // in two's complement, where its item is disabled.
    return {.but = But->isChecked(), .bezRestauracije = BezRestauracije->isChecked()};
}

// Tells the mark, not whether multiplication can be chosen now; PostaviZapis may have disabled the
// item.
bool GlavniMeni::MnozenjeOznaceno() const { return Mnozenje->isChecked(); }

void GlavniMeni::OmoguciCuvanje(bool moze) { Sacuvaj->setEnabled(moze); }

// A disabled item's shortcuts stop working too, so the zoom keys obey the same limits as the menu.
void GlavniMeni::OmoguciUvecanje(bool vece, bool manje) {
    Uvecaj->setEnabled(vece);
    Umanji->setEnabled(manje);
}
