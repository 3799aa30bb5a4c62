/*
 * Builds a fixed-size window for integer multiplication, division and modulo, and turns its menu,
 * button and field signals into runs of the calculation. Settings handlers first stop step
 * playback, return early if nothing changes, then update the state fields and enable the operation
 * button again. A run parses both fields, packs them with the settings into a task, and gets back
 * either a message to show or a report, which is kept for saving and fed to the information label
 * and the table. The table reports back through signals, which set the step buttons and the save
 * item. Zooming rescales the whole layout recorded at the end of construction.
 */
#include "window/Prozor.h"

#include <QAction>
#include <QActionGroup>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "proracun/Izracunaj.h"
#include "unos/ProcitajBroj.h"
#include "window/DugmeOperacije.h"
#include "window/Natpis.h"
#include "window/SacuvajPostupak.h"
#include "window/TabelaPostupka.h"
#include "window/Tekstovi.h"

namespace {

// The window's size at 100 %; where the layout puts the information panel
// and the top of the table.
constexpr QSize VelicinaProzora(900, 550);
constexpr int InfoPanelX = 510;
constexpr int InfoPanelY = 140;
constexpr int VrhTabele = 250;

// The step controls: "&Sledeca" at its place, then "&Prethodna", "P&usti"
// and the step counter to its right on the same line, this far apart. The
// buttons take the toolkit's default size, as "&Sledeca" does.
constexpr int SledecaX = 5;
constexpr int RedKorakaY = 220;
constexpr int RazmakKoraka = 5;

// "Lucida Console" where it is installed, else the system's fixed-width font,
// so that the register columns line up either way.
QFont FiksniFont() {
    const QString lucida = QStringLiteral("Lucida Console");
    if (QFontDatabase::families().contains(lucida)) {
        return {lucida, 11};
    }
    // The fallback gets the same 11 points as the named font, so the layout starts from one text
    // size in both cases.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    return font;
}

}  // namespace

// Init runs in the body, when the member initialisers are done, so it can rely on ZAp being true,
// Vel being 8 and uvecanje being 100.
Prozor::Prozor(QWidget* parent) : QMainWindow(parent) { Init(); }

// Blocks in a nested event loop until the box is closed, so code after a call runs only once the
// user has answered. Callers therefore reset fields and set the focus after it, not before.
void Prozor::PrikaziPoruku(const QString& tekst, const QString& naslov) {
    // The steps do not play on behind a modal box.
    if (Prikaz != nullptr) {
        // Prikaz is null until NapraviTabelu has run, hence the test.
        Prikaz->Zaustavi();
    }
    QMessageBox poruka(QMessageBox::NoIcon, naslov, tekst, QMessageBox::Ok, this);
    poruka.exec();
    // Not every window manager gives the activation back, and the window's
    // shortcuts work only while it is active.
    activateWindow();
}

void Prozor::Prikazi(const proracun::Poruka& poruka) {
    PrikaziPoruku(QString::fromStdString(poruka.tekst), QString::fromStdString(poruka.naslov));
}

// The order of construction matters. The font comes before the labels that use it, Sledeca before
// NapraviKorake, which places its buttons from Sledeca's geometry, and the menus before
// NapraviTabelu, which connects Sacuvaj and reads Mnozenje's check mark. The layout is recorded
// only when every control has its final place.
void Prozor::Init() {
    // CustomizeWindowHint drops the default decorations, so only the hints listed here apply.
    // Maximising is not among them, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(VelicinaProzora);
    setWindowTitle(QStringLiteral("Mnozenje i deljenje celih brojeva"));
    setWindowIcon(QIcon(QStringLiteral(":/aritmetika.svg")));

    // There is no layout manager: controls are placed by absolute coordinates relative to this
    // widget, so a new control needs its own position and an entry in ZabeleziRaspored to follow
    // the zoom.
    auto* povrsina = new QWidget(this);
    povrsina->setObjectName(QStringLiteral("Povrsina"));
    setCentralWidget(povrsina);
    fiksniFont = FiksniFont();

    Info = new Natpis(povrsina);
    Info->setObjectName(QStringLiteral("Info"));
    Info->setFont(fiksniFont);
    Info->move(5, 80);
    // Wider lines (a 32-bit product) are drawn condensed, not cut off.
    Info->setMaximumWidth(width() - 10);
    Info->adjustSize();

    OsnovnaInformacije = new Natpis(povrsina);
    OsnovnaInformacije->setObjectName(QStringLiteral("OsnovnaInformacije"));
    OsnovnaInformacije->setFont(fiksniFont);
    OInfo();

    AIme = new QLabel(QStringLiteral("Broj A"), povrsina);
    AIme->setObjectName(QStringLiteral("AIme"));
    AIme->setFont(fiksniFont);
    AIme->move(340, 20);
    AIme->adjustSize();

    BIme = new QLabel(QStringLiteral("Broj B"), povrsina);
    BIme->setObjectName(QStringLiteral("BIme"));
    BIme->setFont(fiksniFont);
    BIme->move(505, 20);
    BIme->adjustSize();

    Sledeca = new QPushButton(QStringLiteral("&Sledeca"), povrsina);
    Sledeca->setObjectName(QStringLiteral("Sledeca"));
    Sledeca->move(SledecaX, RedKorakaY);
    Sledeca->adjustSize();
    // Stays off until there is something to step through; a run in step mode, a switch to step
    // mode or a step back turns it on.
    Sledeca->setEnabled(false);
    connect(Sledeca, &QPushButton::clicked, this, &Prozor::Sledeca_Clicked);
    NapraviKorake(povrsina);

    IzvrsiOperaciju = new DugmeOperacije(QStringLiteral("X"), povrsina);
    IzvrsiOperaciju->setObjectName(QStringLiteral("IzvrsiOperaciju"));
    IzvrsiOperaciju->setGeometry(440, 50, 20, 20);
    connect(IzvrsiOperaciju, &QPushButton::clicked, this, &Prozor::IzvrsiOperaciju_Clicked);

    NapraviMeni();

    // The "0" is set in the constructor call, before textChanged is connected, so filling the
    // fields here does not reach TextChange.
    A = new QLineEdit(QStringLiteral("0"), povrsina);
    A->setObjectName(QStringLiteral("A"));
    A->setGeometry(310, 50, 120, 20);
    B = new QLineEdit(QStringLiteral("0"), povrsina);
    B->setObjectName(QStringLiteral("B"));
    B->setGeometry(470, 50, 120, 20);
    for (QLineEdit* polje : {A, B}) {
        connect(polje, &QLineEdit::textChanged, this, &Prozor::TextChange);
        // Enter in a field runs the operation, as the button would.
        connect(polje, &QLineEdit::returnPressed, this, [this] {
            // A successful run disables the button until an input or a setting changes, so Enter
            // pressed again on unchanged input does nothing.
            if (IzvrsiOperaciju->isEnabled()) {
                IzvrsiOperaciju_Clicked();
            }
        });
    }

    NapraviTabelu(povrsina);

    // Each call puts its second widget straight after its first, so the pairs must be given in
    // chain order. The result is A, operation button, B, then the three step buttons and the
    // table.
    QWidget::setTabOrder(A, IzvrsiOperaciju);
    QWidget::setTabOrder(IzvrsiOperaciju, B);
    QWidget::setTabOrder(B, Sledeca);
    QWidget::setTabOrder(Sledeca, Prethodna);
    QWidget::setTabOrder(Prethodna, Pusti);
    QWidget::setTabOrder(Pusti, Prikaz);
    // Typing at once replaces the "0".
    ZaIspravku(A);

    // Must come after all placing above and before any zoom, since the positions found now are
    // taken as the 100 % layout.
    ZabeleziRaspored();
    OsveziKorakeUvecanja();
}

// The one table of the layout at 100 %: every control is where Init put it.
void Prozor::ZabeleziRaspored() {
    raspored.DodajFont(this);
    for (QWidget* kontrola : std::initializer_list<QWidget*>{A, IzvrsiOperaciju, B, Prikaz}) {
        raspored.Dodaj(kontrola, Raspored::Mera::Stalna);
    }
    for (QWidget* kontrola : std::initializer_list<QWidget*>{Info, AIme, BIme}) {
        raspored.Dodaj(kontrola, Raspored::Mera::PoTekstu);
    }
    // The step buttons keep their row's proportions; the counter fits its text.
    for (QWidget* kontrola : std::initializer_list<QWidget*>{Sledeca, Prethodna, Pusti}) {
        raspored.Dodaj(kontrola, Raspored::Mera::BarStalna);
    }
    raspored.Dodaj(BrojacKoraka, Raspored::Mera::PoTekstu);
    // The information panel's place depends on its height; OInfo gives it.
    raspored.DodajFont(OsnovnaInformacije);
    // The search is recursive and so finds submenus too, but only those that exist now; a menu
    // added after Init would be left out of the zoom.
    for (QMenu* meni : findChildren<QMenu*>()) {
        raspored.DodajFont(meni);
    }
}

// Walks the steps in ascending order and keeps the last one that is both allowed and fits, which
// makes it the largest. The first step is the starting value, so there is a result even when
// nothing else fits. This can also lower the zoom in force.
void Prozor::UvecajDo(int procenat) {
    int najveci = Raspored::Koraci.front();
    for (const int korak : Raspored::Koraci) {
        if (korak <= procenat && Staje(korak)) {
            najveci = korak;
        }
    }
    if (najveci != uvecanje) {
        PostaviUvecanje(najveci);
    }
}

// The one place that applies a zoom step to the whole window.
void Prozor::PostaviUvecanje(int procenat) {
    // Stored first because OInfo and OsveziKorakeUvecanja below read the field, not the parameter.
    uvecanje = procenat;
    setFixedSize(Raspored::Skaliraj(VelicinaProzora, uvecanje));
    // Uses the width just set, with Init's margin of 10 scaled alike: at 150 % that is 1350 - 15 =
    // 1335.
    Info->setMaximumWidth(width() - Raspored::Skaliraj(10, uvecanje));
    raspored.Primeni(uvecanje);
    Prikaz->PostaviUvecanje(uvecanje);
    // Comes after the fonts have been rescaled, because the panel's place is computed from the
    // height of its text.
    OInfo();
    OsveziKorakeUvecanja();
    // A larger window is kept on its screen.
    if (isVisible() && screen() != nullptr) {
        const QRect ekran = screen()->availableGeometry();
        QRect okvir = frameGeometry();
        // Right and bottom are pulled in first, left and top last, so if the frame is larger than
        // the screen the top left corner with the title bar wins. Example: with a screen ending at
        // x = 1919, a frame 1350 wide at x = 1000 ends at 2349, is moved to end at 1919 and so
        // starts at 570.
        okvir.moveRight(std::min(okvir.right(), ekran.right()));
        okvir.moveBottom(std::min(okvir.bottom(), ekran.bottom()));
        okvir.moveLeft(std::max(okvir.left(), ekran.left()));
        okvir.moveTop(std::max(okvir.top(), ekran.top()));
        move(okvir.topLeft());
    }
}

// Tells whether the window, with its frame, fits the available area of its screen at the given
// zoom. The first step is accepted without a check, even with no screen, so there is a zoom to
// fall back on.
bool Prozor::Staje(int procenat) const {
    if (procenat == Raspored::Koraci.front()) {
        return true;
    }
    const QScreen* ekran = screen();
    if (ekran == nullptr) {
        return false;
    }
    // What the window manager adds around the content. It is zero while the window has no frame
    // yet, one reason why showEvent refreshes the zoom items.
    const QSize okvir = frameGeometry().size() - size();
    // At 150 %, for example, the content alone needs 1350 x 825, and the frame comes on top.
    const QSize potrebno = Raspored::Skaliraj(VelicinaProzora, procenat) + okvir;
    const QSize dostupno = ekran->availableGeometry().size();
    return potrebno.width() <= dostupno.width() && potrebno.height() <= dostupno.height();
}

void Prozor::OsveziKorakeUvecanja() {
    // Finds the first step above the one in force, which relies on Koraci being sorted in
    // ascending order. At the largest step the result is end(), so that test must stay ahead of
    // the dereference.
    const auto* const sledeci =
        std::upper_bound(Raspored::Koraci.begin(), Raspored::Koraci.end(), uvecanje);
    Uvecaj->setEnabled(sledeci != Raspored::Koraci.end() && Staje(*sledeci));
    Umanji->setEnabled(uvecanje > Raspored::Koraci.front());
}

void Prozor::showEvent(QShowEvent* dogadjaj) {
    QMainWindow::showEvent(dogadjaj);
    // Which steps fit depends on the screen the window is on.
    if (!pratiEkran && windowHandle() != nullptr) {
        pratiEkran = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &Prozor::OsveziKorakeUvecanja);
    }
    OsveziKorakeUvecanja();
}

void Prozor::ZaIspravku(QLineEdit* polje) {
    polje->setFocus(Qt::OtherFocusReason);
    polje->selectAll();
}

// Lays out the rest of the step row from left to right, each control placed from the geometry of
// the one before, so each must have its final size before the next is moved.
void Prozor::NapraviKorake(QWidget* povrsina) {
    Prethodna = new QPushButton(QStringLiteral("&Prethodna"), povrsina);
    Prethodna->setObjectName(QStringLiteral("Prethodna"));
    Prethodna->adjustSize();
    // QRect::right() is the last pixel inside the button, hence the + 1. A Sledeca 80 wide at x =
    // 5 has right() = 84, so Prethodna starts at 90, leaving 5 free pixels.
    Prethodna->move(Sledeca->geometry().right() + 1 + RazmakKoraka, RedKorakaY);
    Prethodna->setEnabled(false);
    connect(Prethodna, &QPushButton::clicked, this, &Prozor::Prethodna_Clicked);

    // Wide enough for both of its texts, so that it keeps its size when playing.
    Pusti = new QPushButton(QStringLiteral("&Zaustavi"), povrsina);
    Pusti->setObjectName(QStringLiteral("Pusti"));
    Pusti->adjustSize();
    const int sirinaZaustavi = Pusti->width();
    Pusti->setText(QStringLiteral("P&usti"));
    Pusti->adjustSize();
    Pusti->resize(std::max(Pusti->width(), sirinaZaustavi), Pusti->height());
    Pusti->move(Prethodna->geometry().right() + 1 + RazmakKoraka, RedKorakaY);
    Pusti->setEnabled(false);
    connect(Pusti, &QPushButton::clicked, this, &Prozor::Pusti_Clicked);

    BrojacKoraka = new QLabel(povrsina);
    BrojacKoraka->setObjectName(QStringLiteral("BrojacKoraka"));
    BrojacKoraka->setFont(fiksniFont);
    // Room for the longest count, "Korak 98 od 98", centred on the buttons' line.
    BrojacKoraka->setText(QStringLiteral("Korak 00 od 00"));
    BrojacKoraka->adjustSize();
    // Clearing the text leaves the size alone, so the height used below is still that of the
    // placeholder. With a button 24 high and a label 16 high, the label starts 4 pixels lower, at
    // 224.
    BrojacKoraka->setText(QString());
    BrojacKoraka->move(Pusti->geometry().right() + 1 + RazmakKoraka,
                       RedKorakaY + (Pusti->height() - BrojacKoraka->height()) / 2);
    BrojacKoraka->setVisible(false);
}

// Runs on each StanjePromenjeno of the table and after a change of output mode. It does not touch
// Sledeca, whose state is set by the run, the mode change, the step back and the last-step signal.
void Prozor::PostaviKorake() {
    const bool koraci = !CelokupanIspis;
    const bool pusta = Prikaz->Pusta();
    Prethodna->setEnabled(koraci && Prikaz->PrikazanoRedova() > 1);
    Pusti->setText(pusta ? QStringLiteral("&Zaustavi") : QStringLiteral("P&usti"));
    // While the steps play the button must stay enabled even when no rows remain, as it is then
    // the way to stop them.
    Pusti->setEnabled(koraci && (pusta || Prikaz->PreostaloRedova() > 0));
    BrojacKoraka->setText(Prikaz->TekstBrojaca());
    BrojacKoraka->adjustSize();
    BrojacKoraka->setVisible(koraci);
}

// The helper lambdas take the member pointer by reference and fill it in, so each item is created,
// named and stored in one call. Marks and groups are added at the end, when all items exist.
void Prozor::NapraviMeni() {
    // The texts are QStrings and the names are not, so the two cannot be swapped.
    const auto naTraci = [this](QMenu*& polje, const char* ime, const QString& tekst) {
        polje = menuBar()->addMenu(tekst);
        polje->setObjectName(QString::fromUtf8(ime));
    };
    const auto podmeni = [](QMenu* roditelj, QMenu*& polje, const char* ime, const QString& tekst) {
        polje = roditelj->addMenu(tekst);
        polje->setObjectName(QString::fromUtf8(ime));
    };
    // Each group shares one handler; the connection tells it which item was clicked.
    const auto stavka = [this](QMenu* meni, QAction*& polje, const char* ime, const QString& tekst,
                               void (Prozor::*handler)(QAction*)) {
        polje = meni->addAction(tekst);
        polje->setObjectName(QString::fromUtf8(ime));
        // Without NoRole, Qt on macOS may move an item into the application menu because of its
        // text, for example one called "About".
        polje->setMenuRole(QAction::NoRole);
        // The lambda captures this pointer by value, so each connection keeps its own sender.
        QAction* posiljalac = polje;
        connect(posiljalac, &QAction::triggered, this,
                [this, posiljalac, handler] { (this->*handler)(posiljalac); });
    };

    menuBar()->setObjectName(QStringLiteral("GlavniMeni"));
    naTraci(Fajl, "Fajl", "&Fajl");
    Sacuvaj = Fajl->addAction(QString::fromUtf8("&Sačuvaj postupak..."));
    Sacuvaj->setObjectName(QStringLiteral("Sacuvaj"));
    Sacuvaj->setMenuRole(QAction::NoRole);
    Sacuvaj->setShortcut(QKeySequence::Save);
    Sacuvaj->setEnabled(false);
    connect(Sacuvaj, &QAction::triggered, this, &Prozor::Sacuvaj_Clicked);
    Izlaz = Fajl->addAction(QStringLiteral("&Izlaz"));
    Izlaz->setObjectName(QStringLiteral("Izlaz"));
    Izlaz->setMenuRole(QAction::NoRole);
    // QKeySequence::Quit is empty on some platforms, so the keys are named.
    Izlaz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(Izlaz, &QAction::triggered, this, &Prozor::Izlaz_Clicked);

    naTraci(Podesavanja, "Podesavanja", "Po&dešavanja");
    podmeni(Podesavanja, Brojevi, "Brojevi", "Brojevi");
    podmeni(Brojevi, Zapis, "Zapis", "&Zapis");
    stavka(Zapis, Zn, "Zn", "Znak i Asolutna Vrednost", &Prozor::PromenaZapisa_Clicked);
    stavka(Zapis, PotKom, "PotKom", "Potpuni Komplement", &Prozor::PromenaZapisa_Clicked);
    podmeni(Brojevi, Velicina, "Velicina", "&Velicina");
    stavka(Velicina, _4Bita, "_4Bita", "4 bita", &Prozor::PromenaVelicine);
    stavka(Velicina, _8Bita, "_8Bita", "8 bita", &Prozor::PromenaVelicine);
    stavka(Velicina, _16Bita, "_16Bita", "16 bita", &Prozor::PromenaVelicine);
    stavka(Velicina, _32Bita, "_32Bita", "32 bita", &Prozor::PromenaVelicine);
    podmeni(Podesavanja, Operacija, "Operacija", "Operacija");
    stavka(Operacija, Mnozenje, "Mnozenje", "Množenje", &Prozor::OdabranaOperacija_Clicked);
    stavka(Operacija, Deljenje, "Deljenje", "&Deljenje", &Prozor::OdabranaOperacija_Clicked);
    stavka(Operacija, Moduo, "Moduo", "&Moduo", &Prozor::OdabranaOperacija_Clicked);
    podmeni(Podesavanja, NacinIspisa, "NacinIspisa", "Način ispisa");
    stavka(NacinIspisa, Koraci, "Koraci", "Korak po korak", &Prozor::PromenaIspisaHandler);
    stavka(NacinIspisa, Sve, "Sve", "Ceo postupak", &Prozor::PromenaIspisaHandler);

    naTraci(Izgled, "Izgled", "&Izgled");
    const auto zum = [this](QAction*& polje, const char* ime, const QString& tekst,
                            const QList<QKeySequence>& precice) {
        polje = Izgled->addAction(tekst);
        polje->setObjectName(QString::fromUtf8(ime));
        polje->setMenuRole(QAction::NoRole);
        polje->setShortcuts(precice);
    };
    // Ctrl+= too: on many keyboards "+" needs Shift, "=" does not.
    QList<QKeySequence> vecePrecice = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    // The platform's own list may already hold this key, and it is not added twice.
    if (!vecePrecice.contains(QKeySequence(Qt::CTRL | Qt::Key_Equal))) {
        vecePrecice.append(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    }
    zum(Uvecaj, "Uvecaj", "&Uvećaj", vecePrecice);
    zum(Umanji, "Umanji", "U&manji", QKeySequence::keyBindings(QKeySequence::ZoomOut));
    zum(PrirodnaVelicina, "PrirodnaVelicina", "&Prirodna veličina",
        {QKeySequence(Qt::CTRL | Qt::Key_0)});
    // Repeats the test of OsveziKorakeUvecanja, because the screen's available area may have
    // changed since the item was last enabled.
    connect(Uvecaj, &QAction::triggered, this, [this] {
        const auto* const sledeci =
            std::upper_bound(Raspored::Koraci.begin(), Raspored::Koraci.end(), uvecanje);
        if (sledeci != Raspored::Koraci.end() && Staje(*sledeci)) {
            PostaviUvecanje(*sledeci);
        }
    });
    connect(Umanji, &QAction::triggered, this, [this] {
        // Gives the step in force itself, the first one not below uvecanje, so the one before it
        // is the next smaller. At the first step there is none, and std::prev must not be reached.
        const auto* const tekuci =
            std::lower_bound(Raspored::Koraci.begin(), Raspored::Koraci.end(), uvecanje);
        if (tekuci != Raspored::Koraci.begin()) {
            PostaviUvecanje(*std::prev(tekuci));
        }
    });
    connect(PrirodnaVelicina, &QAction::triggered, this,
            [this] { PostaviUvecanje(Raspored::Koraci.front()); });
    Izgled->addSeparator();
    TamnaTema = Izgled->addAction(QStringLiteral("&Tamna tema"));
    TamnaTema->setObjectName(QStringLiteral("TamnaTema"));
    TamnaTema->setMenuRole(QAction::NoRole);
    TamnaTema->setCheckable(true);
    // Connected to toggled, not triggered, so the theme also follows a mark set from code.
    connect(TamnaTema, &QAction::toggled, this, [this](bool tamna) { tema.Postavi(tamna); });

    naTraci(Pomoc, "Pomoc", "Po&moc");
    stavka(Pomoc, About, "About", "About", &Prozor::About_Clicked);
    stavka(Pomoc, ZnAp, "ZnAp", "Znak i A.P.", &Prozor::About_Clicked);
    stavka(Pomoc, PotK, "PotK", "Potpuni Kom.", &Prozor::About_Clicked);

    // An exclusive group draws radio marks and keeps one item checked: the
    // checked item stays checked when it is clicked again.
    const QList<QList<QAction*>> grupe = {{Zn, PotKom},
                                          {_4Bita, _8Bita, _16Bita, _32Bita},
                                          {Mnozenje, Deljenje, Moduo},
                                          {Koraci, Sve}};
    for (const QList<QAction*>& stavke : grupe) {
        // The group belongs to the window; it only links the actions, which stay children of their
        // menus.
        auto* grupa = new QActionGroup(this);
        for (QAction* stavka : stavke) {
            stavka->setCheckable(true);
            grupa->addAction(stavka);
        }
    }
    // These marks must agree with the starting values elsewhere: ZAp true, Vel 8, "X" on the
    // operation button and CelokupanIspis true. setChecked does not emit triggered, so no handler
    // runs to bring them into line.
    for (QAction* oznacena : {Zn, _8Bita, Mnozenje, Sve}) {
        oznacena->setChecked(true);
    }
    PomeriPrecicuPomoci();
}

// Takes the key from one item before giving it to the other. If both held it at once, Qt would
// treat the shortcut as ambiguous and trigger neither. ZAp must already have its new value.
void Prozor::PomeriPrecicuPomoci() {
    (ZAp ? PotK : ZnAp)->setShortcut(QKeySequence());
    (ZAp ? ZnAp : PotK)->setShortcut(QKeySequence::HelpContents);
}

// Needs the menus and the step buttons to exist: the connections use Sacuvaj and PostaviKorake,
// and the columns depend on Mnozenje's mark.
void Prozor::NapraviTabelu(QWidget* povrsina) {
    Prikaz = new TabelaPostupka(fiksniFont, povrsina);
    Prikaz->setGeometry(5, VrhTabele, 875, 235);
    connect(Prikaz, &TabelaPostupka::PoslednjiKorakIspisan, this, [this] {
        // Done before the message, which blocks, so the button is already off while the box is
        // open.
        Sledeca->setEnabled(false);
        Prikazi(proracun::Poruka::PoslednjiKorak());
    });
    connect(Prikaz, &TabelaPostupka::StanjePromenjeno, this, &Prozor::PostaviKorake);
    // Saving is offered exactly while the table shows a row.
    connect(Prikaz, &TabelaPostupka::ImaRedova, Sacuvaj, &QAction::setEnabled);
    DodajKolone();
}

// izabraniFilter works both ways: it preselects a filter in the dialog and receives the one the
// user picks. ";;" is the separator Qt expects between filters.
QString Prozor::IzaberiFajl(const QStringList& filteri, QString& izabraniFilter) {
    return QFileDialog::getSaveFileName(this, QString::fromUtf8("Sačuvaj postupak"),
                                        QStringLiteral("postupak"),
                                        filteri.join(QStringLiteral(";;")), &izabraniFilter);
}

// Saves PoslednjiPostupak, the whole procedure of the last successful run, even if only some of
// its steps are shown. An empty name means the user cancelled.
void Prozor::Sacuvaj_Clicked() {
    Prikaz->Zaustavi();
    const QStringList filteri = cuvanje::Filteri();
    // The starting filter is the first of the list, which must therefore not be empty. The index
    // passed on below is found by exact text, so the filter has to remain one of these strings.
    QString filter = filteri.front();
    const QString ime = IzaberiFajl(filteri, filter);
    if (ime.isEmpty()) {
        return;
    }
    // An engaged result is the reason for a failure; an empty optional means the file was saved
    // and nothing is shown.
    if (const std::optional<QString> razlog = cuvanje::SacuvajPostupak(
            cuvanje::ImeSaNastavkom(ime, filteri.indexOf(filter)), PoslednjiPostupak)) {
        PrikaziPoruku(QString::fromUtf8("Postupak nije sačuvan: ") + *razlog,
                      QStringLiteral("Greska pri cuvanju"));
    }
}

void Prozor::Izlaz_Clicked() { close(); }

// Rewrites the information panel from ZAp and the operands, so it must run after these have
// changed. Reading A alone is enough, because PromenaVelicine resizes all six numbers together.
void Prozor::OInfo() {
    OsnovnaInformacije->setText(QString());
    const std::int32_t velicina = ZAp ? A_ZAp.VratiVelicinu() : A_PK.VratiVelicinu();
    const double min = ZAp ? A_ZAp.Min() : A_PK.Min();
    const double max = ZAp ? A_ZAp.Max() : A_PK.Max();
    QStringList redovi;
    // The limits are doubles and are cast to integers for display; default formatting would turn a
    // value such as 2147483647 into exponent form.
    redovi << QStringLiteral("Nacin zapisivanja:")
           << (ZAp ? QStringLiteral("Znak a apsolutna vrednost")
                   : QStringLiteral("Potpuni komplement"))
           << QStringLiteral("Velicina = %1 BITA").arg(velicina)
           << QStringLiteral("Min = %1").arg(static_cast<qint64>(min))
           << QStringLiteral("Max = %1").arg(static_cast<qint64>(max));
    if (ZAp) {
        redovi << QString::fromUtf8("Dozvoljene operacije: X(množenje),")
               << QStringLiteral(" \\(Deljenje), M(moduo ili ostatak).");
    } else {
        redovi << QStringLiteral("Dozvoljene operacije: \\(Deljenje),")
               << QStringLiteral(" M(moduo ili ostatak).");
    }
    OsnovnaInformacije->setText(redovi.join(QLatin1Char('\n')));
    // The height has to be up to date before y is computed. At 100 % a panel 100 high gets
    // min(140, 250 - 100) = 140, while one 130 high gets min(140, 250 - 130) = 120 and so still
    // ends at the table's top.
    OsnovnaInformacije->adjustSize();
    // The seven lines end above the table at the panel's own position; should
    // they ever be taller, the panel moves up rather than under the table.
    const int y = std::min(Raspored::Skaliraj(InfoPanelY, uvecanje),
                           Raspored::Skaliraj(VrhTabele, uvecanje) - OsnovnaInformacije->height());
    OsnovnaInformacije->move(Raspored::Skaliraj(InfoPanelX, uvecanje), y);
}

// The columns depend on the word size and on whether multiplication is checked. A run calls this
// again, which also brings the columns up to date after PromenaZapisa_Clicked has switched the
// operation to division.
void Prozor::DodajKolone() { Prikaz->DodajKolone(Vel, Mnozenje->isChecked()); }

void Prozor::OdabranaOperacija_Clicked(QAction* posiljalac) {
    Prikaz->Zaustavi();
    // The button's text is the operation in force; the group has already
    // moved the check mark to the sender.
    QString tekst = QStringLiteral("mod");
    if (posiljalac == Mnozenje) {
        tekst = QStringLiteral("X");
    } else if (posiljalac == Deljenje) {
        tekst = QStringLiteral("\\");
    }
    // The same operation was clicked again: the table and its rows are kept.
    if (tekst == IzvrsiOperaciju->text()) {
        return;
    }
    IzvrsiOperaciju->setText(tekst);
    IzvrsiOperaciju->setEnabled(true);
    DodajKolone();
    Prikaz->IspustiPostupak();
}

// Switches the representation for the next run; the rows on show stay until then. In two's
// complement multiplication is not offered, so a checked Mnozenje gives way to Deljenje.
void Prozor::PromenaZapisa_Clicked(QAction* posiljalac) {
    Prikaz->Zaustavi();
    const bool znakIAp = posiljalac == Zn;
    if (znakIAp == ZAp) {
        return;
    }
    ZAp = znakIAp;
    Mnozenje->setEnabled(ZAp);
    if (!ZAp && Mnozenje->isChecked()) {
        // Set by hand, since setChecked on the next line does not trigger
        // OdabranaOperacija_Clicked. Checking Deljenje unchecks Mnozenje through their exclusive
        // group.
        IzvrsiOperaciju->setText(QStringLiteral("\\"));
        Deljenje->setChecked(true);
    }
    PomeriPrecicuPomoci();
    OInfo();
    IzvrsiOperaciju->setEnabled(true);
    if (!ZAp) {
        // Shown on each switch to two's complement, whichever operation was chosen. It comes last,
        // so the window is already consistent while the box is open.
        Prikazi(proracun::Poruka::MnozenjeUPotpunomKomplementu());
    }
}

void Prozor::PromenaVelicine(QAction* posiljalac) {
    Prikaz->Zaustavi();
    // Ties each size item to its number of bits. A new item in the size menu needs a pair here, or
    // clicking it leaves Vel as it was.
    const std::array<std::pair<QAction*, std::int32_t>, 4> velicine = {
        {{_4Bita, 4}, {_8Bita, 8}, {_16Bita, 16}, {_32Bita, 32}}};
    std::int32_t nova = Vel;
    for (const auto& [stavka, velicina] : velicine) {
        if (stavka == posiljalac) {
            nova = velicina;
        }
    }
    if (nova == Vel) {
        return;
    }
    Vel = nova;
    // All six numbers change width together, operands and results in both representations, so the
    // user can switch representation later without resizing anything.
    A_ZAp.PromeniVelicinu(Vel);
    B_ZAp.PromeniVelicinu(Vel);
    A_PK.PromeniVelicinu(Vel);
    B_PK.PromeniVelicinu(Vel);
    Rezultat_ZAp.PromeniVelicinu(Vel);
    Rezultat_PK.PromeniVelicinu(Vel);
    IzvrsiOperaciju->setEnabled(true);
    DodajKolone();
    Prikaz->IspustiPostupak();
    OInfo();
}

// Only sets the mode and the buttons. The table gets CelokupanIspis with the next PrikaziPostupak,
// so the operation button is enabled to let the same input run again in the new mode.
void Prozor::PromenaIspisaHandler(QAction* posiljalac) {
    Prikaz->Zaustavi();
    const bool ceo = posiljalac == Sve;
    if (ceo == CelokupanIspis) {
        return;
    }
    CelokupanIspis = ceo;
    Sledeca->setEnabled(!ceo);
    IzvrsiOperaciju->setEnabled(true);
    PostaviKorake();
}

void Prozor::About_Clicked(QAction* posiljalac) {
    Prikaz->Zaustavi();
    if (posiljalac == About) {
        PrikaziPoruku(tekstovi::TekstAutora(), QStringLiteral("O Aoutoru"));
    } else if (posiljalac == ZnAp) {
        PrikaziPoruku(tekstovi::TekstZnakIAp(), QStringLiteral("Znak i apsolutna vrednost"));
    } else if (posiljalac == PotK) {
        PrikaziPoruku(tekstovi::TekstPotpuniKomplement(), QStringLiteral("Potpuni komplemnt"));
    }
}

// Clears the old output, parses A then B, computes, and shows the result. Each failure shows its
// message first, then puts "0" in the fields it resets and selects one for correction, and returns
// with the table empty. PoslednjiPostupak changes only on success.
void Prozor::IzvrsiOperaciju_Clicked() {
    // The rows of the previous run go with its table: a run that fails leaves
    // nothing for the next-step button to show.
    Prikaz->IspustiPostupak();
    DodajKolone();
    Info->setText(QString());
    Info->adjustSize();

    const std::optional<std::int32_t> a = ProcitajBroj(A->text());
    if (!a) {
        Prikazi(proracun::Poruka::LosUnos("A"));
        // Only A is reset here, as B has not been read yet.
        A->setText(QStringLiteral("0"));
        ZaIspravku(A);
        return;
    }
    const std::optional<std::int32_t> b = ProcitajBroj(B->text());
    if (!b) {
        Prikazi(proracun::Poruka::LosUnos("B"));
        A->setText(QStringLiteral("0"));
        B->setText(QStringLiteral("0"));
        ZaIspravku(B);
        return;
    }

    // The first character of the button's text picks the operation: 'X' multiplies, the 'm' of
    // "mod" takes the remainder, and "\" falls through to the default, division. The text must
    // never be empty, and changing one of these texts means changing this test.
    const QChar znak = IzvrsiOperaciju->text().at(0);
    proracun::Operacija operacija = proracun::Operacija::Deljenje;
    if (znak == u'X') {
        operacija = proracun::Operacija::Mnozenje;
    } else if (znak == u'm') {
        operacija = proracun::Operacija::Moduo;
    }
    const proracun::Zadatak zadatak{
        ZAp ? proracun::Zapis::ZnakIAp : proracun::Zapis::PotpuniKomplement, Vel, operacija, *a,
        *b};
    proracun::Ishod ishod =
        proracun::Izracunaj(zadatak, {A_ZAp, B_ZAp, Rezultat_ZAp, A_PK, B_PK, Rezultat_PK});
    if (const auto* poruka = std::get_if<proracun::Poruka>(&ishod)) {
        Prikazi(*poruka);
        A->setText(QStringLiteral("0"));
        B->setText(QStringLiteral("0"));
        ZaIspravku(A);
        return;
    }
    auto& izvestaj = std::get<proracun::Izvestaj>(ishod);
    // Copied before the rows and labels are moved into the table below; after that move izvestaj
    // no longer holds them.
    PoslednjiPostupak = izvestaj;

    QString panel;
    for (const std::string& linija : izvestaj.panel) {
        panel += QString::fromStdString(linija) + QLatin1Char('\n');
    }
    Info->setText(panel);
    Info->adjustSize();

    Prikaz->PrikaziPostupak(std::move(izvestaj.redovi), std::move(izvestaj.oznake), !ZAp,
                            CelokupanIspis);
    // The same input would give the same result, so the button stays off until TextChange or a
    // settings handler enables it.
    IzvrsiOperaciju->setEnabled(false);
    if (!CelokupanIspis) {
        Sledeca->setEnabled(true);
    }
}

// Also runs when code resets a field with setText, not only when the user types.
void Prozor::TextChange() { IzvrsiOperaciju->setEnabled(true); }

// The end of the steps is not checked here: the table announces it through PoslednjiKorakIspisan,
// which disables the button.
void Prozor::Sledeca_Clicked() { Prikaz->Sledeci(); }

void Prozor::Prethodna_Clicked() {
    Prikaz->Prethodni();
    // After a step back there is a row ahead again, so the button that the last step had switched
    // off is needed once more.
    Sledeca->setEnabled(true);
}

// One button both starts and stops the playing. Its text is not changed here but in PostaviKorake,
// from the table's state.
void Prozor::Pusti_Clicked() {
    if (Prikaz->Pusta()) {
        Prikaz->Zaustavi();
    } else {
        Prikaz->Pusti();
    }
}
