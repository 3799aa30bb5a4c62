/*
 * Runs the row being filled below the procedure table's shown rows: it gathers the entries, hands
 * them to the session and carries the answer back to the fields, the focus and the message.
 * Zapocni gives the table the whole report, opens the session and builds the first row; a button's
 * press then ends in Prikazi or PrikaziRed. A finished row goes through ZavrsiRed, which swaps the
 * entry row for the table's stored one and builds the next. Session and table must stay on the
 * same row, so the session moves on first and the table follows.
 */
#include "window/vezba/VezbaProzora.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "prevodi/TekstoviJezgra.h"
#include "vezba/Sesija.h"
#include "vezba/Tekstovi.h"
#include "vezba/Vezba.h"
#include "window/izgled/DugmePrevoda.h"
#include "window/izgled/Raspored.h"
#include "window/prozor/KoraciPostupka.h"
#include "window/prozor/Obavestenje.h"
#include "window/tabela/TabelaPostupka.h"
#include "window/vezba/NatpisIzbora.h"
#include "window/vezba/PoljeRegistra.h"

namespace {

// The buttons follow one another on the step buttons' line, this far apart;
// the message fills the room under the operands panel, left of the
// information panel and above the buttons.
constexpr int RazmakDugmadi = 5;
constexpr QRect MestoPoruke(5, 140, 500, 76);

QString Tekst(const std::string& utf8) { return QString::fromStdString(utf8); }

// The exercise's texts in the language in force: the session's own, the
// comments and the reasons alike.
std::string PrevediTekst(const char* izvor) { return prevodi::Prevedi(izvor).toStdString(); }

// The session's texts whose words follow a count, in the form for n.
std::string PrevediTekstBroja(const char* izvor, std::size_t n) {
    // Qt picks the plural form from the count, which it takes as an int.
    return QCoreApplication::translate("vezba", izvor, nullptr, static_cast<int>(n)).toStdString();
}

}  // namespace

VezbaProzora::VezbaProzora(const QFont& fiksniFont, TabelaPostupka* tabela,
                           const KoraciPostupka& koraci, QWidget* povrsina)
    : QObject(povrsina),
      tabela(tabela),
      proveri(new DugmePrevoda(tr("Pro&veri"), povrsina)),
      savet(new DugmePrevoda(tr("&Savet"), povrsina)),
      pokazi(new DugmePrevoda(tr("Po&kaži red"), povrsina)),
      poruka(new Obavestenje(povrsina)),
      fiksniFont(fiksniFont) {
    int x = koraci.Sledeca()->x();
    const int y = koraci.Sledeca()->y();
    for (const auto& [dugme, ime] :
         {std::pair{proveri, "Proveri"}, std::pair{savet, "Savet"}, std::pair{pokazi, "Pokazi"}}) {
        dugme->setObjectName(QString::fromLatin1(ime));
        dugme->adjustSize();
        dugme->move(x, y);
        dugme->setEnabled(false);
        dugme->setVisible(false);
        // right() is the last pixel inside the button, hence the 1: a button at x 100 and 80 wide
        // has right() 179, and the next one starts at 185.
        x = dugme->geometry().right() + 1 + RazmakDugmadi;
    }
    connect(proveri, &QPushButton::clicked, this, &VezbaProzora::Proveri_Clicked);
    connect(savet, &QPushButton::clicked, this, &VezbaProzora::Savet_Clicked);
    connect(pokazi, &QPushButton::clicked, this, &VezbaProzora::Pokazi_Clicked);
    // A push button outside a dialog takes Space alone.
    for (QPushButton* dugme : {proveri, savet, pokazi}) {
        dugme->installEventFilter(this);
    }

    poruka->setObjectName(QStringLiteral("PorukaVezbe"));
    poruka->setGeometry(MestoPoruke);
    poruka->setWordWrap(true);
    poruka->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    poruka->setVisible(false);
}

// Defined here, where vezba::Sesija is complete; the header only declares it, and the unique_ptr
// cannot delete an incomplete type.
VezbaProzora::~VezbaProzora() = default;

void VezbaProzora::Zabelezi(Raspored& raspored) const {
    for (QPushButton* dugme : {proveri, savet, pokazi}) {
        raspored.Dodaj(dugme, Raspored::Mera::BarStalna);
    }
    raspored.Dodaj(poruka, Raspored::Mera::Stalna);
}

// The session object stays after the last row for its summary, so a pointer that is not null does
// not yet mean an open exercise.
bool VezbaProzora::Otvorena() const noexcept { return sesija != nullptr && sesija->Otvorena(); }

QString VezbaProzora::TekstPoruke() const {
    return sesija == nullptr ? QString() : Tekst(sesija->Poruka(PrevediTekst, PrevediTekstBroja));
}

void VezbaProzora::PostaviPoruku() { poruka->Objavi(TekstPoruke()); }

// Needs unos, polja and komentar all set. Column 0 holds the row's number, so register i lies in
// column i + 1 and the comment after the last register: with four registers, in column 5.
void VezbaProzora::ImenujUnos() {
    const QString broj = unos->text(0);
    for (std::size_t registar = 0; registar < polja.size(); ++registar) {
        if (polja[registar] == nullptr) {
            continue;
        }
        // The register's width is passed as the count, so that a translation can choose the plural
        // form by it.
        const QString ime =
            tr("Red %1, %2, %n bitova", nullptr, static_cast<int>(sesija->vezba().Sirina(registar)))
                .arg(broj, Tekst(sesija->vezba().ImeRegistra(registar)));
        polja[registar]->setAccessibleName(ime);
        unos->setData(static_cast<int>(registar) + 1, Qt::AccessibleTextRole, ime);
    }
    const QString ime = tr("Red %1, komentar").arg(broj);
    NatpisIzbora::Imenuj(komentar, ime);
    unos->setData(static_cast<int>(polja.size()) + 1, Qt::AccessibleTextRole, ime);
}

// Takes the row as an argument because the session has already moved past it when the row is read
// out. Registers whose bits the row does not show are left out, and the parts are joined by commas
// into one sentence.
QString VezbaProzora::OpisReda(std::size_t red) const {
    QStringList delovi;
    for (std::size_t registar = 0; registar < sesija->vezba().BrojRegistara(); ++registar) {
        if (sesija->vezba().PrikazujeBitove(red, registar)) {
            delovi << QStringLiteral("%1 %2").arg(Tekst(sesija->vezba().ImeRegistra(registar)),
                                                  Tekst(sesija->vezba().Celija(red, registar)));
        }
    }
    QString opis = prevodi::Prevedi(sesija->vezba().Komentar(red)).trimmed();
    // The sentence ends with its own full stop.
    if (opis.endsWith(QLatin1Char('.'))) {
        opis.chop(1);
    }
    delovi << opis;
    return tr("Red %1: %2.")
        .arg(Tekst(sesija->vezba().izvestaj().redovi[red][0]), delovi.join(QStringLiteral(", ")));
}

void VezbaProzora::Prevedi() {
    proveri->setText(tr("Pro&veri"));
    savet->setText(tr("&Savet"));
    pokazi->setText(tr("Po&kaži red"));
    // The same message in another language, so it is set as plain text and not through Objavi,
    // which is for new messages.
    poruka->setText(TekstPoruke());
    if (komentar != nullptr && unos != nullptr) {
        ImenujUnos();
        // Each item's data keeps the comment as the procedure writes it, so the shown text can be
        // translated afresh any number of times and the choice stays where it was.
        for (int i = 0; i < komentar->count(); ++i) {
            komentar->setItemText(i,
                                  prevodi::Prevedi(komentar->itemData(i).toString().toStdString()));
        }
    }
}

void VezbaProzora::PrikaziKontrole(bool vidljive) {
    for (QWidget* kontrola : std::initializer_list<QWidget*>{proveri, savet, pokazi, poruka}) {
        kontrola->setVisible(vidljive);
    }
}

void VezbaProzora::Zapocni(proracun::Zapis zapis, proracun::Operacija operacija,
                           const proracun::Izvestaj& izvestaj, proracun::Algoritam algoritam) {
    // An exercise still open is closed first, while its entry row and its lock on copying can
    // still be undone.
    Zavrsi();
    tabela->PrikaziPostupak(izvestaj.redovi, izvestaj.oznake,
                            zapis == proracun::Zapis::PotpuniKomplement, false);
    // With fewer than two rows there is no next row to ask for: the table shows the report, but no
    // session opens and copying is not locked.
    if (izvestaj.redovi.size() < 2) {
        return;
    }
    sesija = std::make_unique<vezba::Sesija>(zapis, operacija, izvestaj, algoritam);
    tabela->ZakljucajKopiranje(true);
    NapraviUnos();
    OmoguciDugmad();
}

void VezbaProzora::Zavrsi() {
    // Read before the reset, after which Otvorena() is false and the entry row would be left in
    // the table.
    const bool otvorena = Otvorena();
    sesija.reset();
    // Without a session the text is empty, so this also clears the summary of an exercise that
    // ended by itself; ZavrsiRed has already done the rest of the closing for that one.
    PostaviPoruku();
    if (!otvorena) {
        return;
    }
    UkloniUnos();
    // The rows not filled in stay unseen: no other mode may step on into them.
    tabela->IspustiPostupak();
    tabela->ZakljucajKopiranje(false);
    OmoguciDugmad();
}

void VezbaProzora::OmoguciDugmad() {
    for (QPushButton* dugme : {proveri, savet, pokazi}) {
        dugme->setEnabled(Otvorena());
    }
}

void VezbaProzora::NapraviUnos() {
    const std::size_t red = sesija->Red();
    const QFont font = Raspored::Skaliraj(fiksniFont, uvecanje);
    // Made with the tree as its parent, the item is appended as the last top-level row, under the
    // rows already done.
    unos = new QTreeWidgetItem(tabela);
    unos->setText(0, Tekst(sesija->vezba().izvestaj().redovi[red][0]));
    unos->setFont(0, font);
    QList<QWidget*> redosled;
    // One place for each register, so that an index in polja is the register's number everywhere;
    // a register that is not asked for keeps its null.
    polja.assign(sesija->vezba().BrojRegistara(), nullptr);
    for (std::size_t registar = 0; registar < sesija->vezba().BrojRegistara(); ++registar) {
        const int kolona = static_cast<int>(registar) + 1;
        unos->setFont(kolona, font);
        unos->setTextAlignment(kolona, Qt::Alignment(tabela->headerItem()->textAlignment(kolona)));
        if (!sesija->vezba().Trazi(registar)) {
            unos->setText(kolona, Tekst(sesija->vezba().Vrednost(red, registar)));
            continue;
        }
        auto* polje =
            new PoljeRegistra(static_cast<int>(sesija->vezba().Sirina(registar)), nullptr);
        polje->setObjectName(QStringLiteral("Unos") + Tekst(sesija->vezba().ImeRegistra(registar)));
        polje->setFont(font);
        connect(polje, &QLineEdit::returnPressed, this, [this, polje] { Dalje(polje); });
        // The table puts the field into its viewport, and at that change of parent PoljeRegistra
        // takes over the palette.
        tabela->setItemWidget(unos, kolona, polje);
        polja[registar] = polje;
        redosled.append(polje);
    }
    komentar = new QComboBox;
    komentar->setObjectName(QStringLiteral("UnosKomentar"));
    // Shown in the language in force, checked as the procedure writes them.
    for (const std::string& tekst : sesija->vezba().komentari()) {
        komentar->addItem(prevodi::Prevedi(tekst), Tekst(tekst));
    }
    // Adding to an empty box makes the first item current; left so, it would be checked as the
    // student's own choice.
    komentar->setCurrentIndex(-1);
    komentar->installEventFilter(this);
    tabela->setItemWidget(unos, static_cast<int>(sesija->vezba().BrojRegistara()) + 1, komentar);
    // Only now, since NatpisIzbora::Imenuj needs the box to have its parent, which setItemWidget
    // has just given it.
    ImenujUnos();
    redosled.append(komentar);
    redosled.append(proveri);
    // Chains neighbours in pairs: the fields in register order, the comment, then the three
    // buttons. The widgets must already be in the same window for Qt to link them.
    for (qsizetype i = 1; i < redosled.size(); ++i) {
        QWidget::setTabOrder(redosled[i - 1], redosled[i]);
    }
    QWidget::setTabOrder(proveri, savet);
    QWidget::setTabOrder(savet, pokazi);
    tabela->scrollToItem(unos);
    redosled.front()->setFocus(Qt::OtherFocusReason);
}

// The view deletes a removed row's widgets only later; until then they keep
// no name, so that nothing finds them in place of the next row's.
void VezbaProzora::UkloniUnos() {
    if (unos == nullptr) {
        return;
    }
    for (PoljeRegistra* polje : polja) {
        if (polje != nullptr) {
            polje->setObjectName(QString());
            // A field waiting for its deletion must not call Dalje for the row that follows.
            disconnect(polje, nullptr, this, nullptr);
        }
    }
    komentar->setObjectName(QString());
    komentar->removeEventFilter(this);
    // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
    delete tabela->takeTopLevelItem(tabela->indexOfTopLevelItem(unos));
    // PostaviUvecanje, Prevedi and a second call of this method tell by the null that no row is
    // being filled.
    unos = nullptr;
    komentar = nullptr;
    polja.clear();
}

// The session must have moved past the row before this call, for Otvorena() here decides whether
// another row is built. The entry row goes first, so that the stored row shown by Sledeci takes
// its place.
void VezbaProzora::ZavrsiRed() {
    UkloniUnos();
    tabela->Sledeci();
    if (sesija->Otvorena()) {
        NapraviUnos();
        return;
    }
    tabela->ZakljucajKopiranje(false);
    OmoguciDugmad();
    tabela->setFocus(Qt::OtherFocusReason);
    // Sent before the callers put the summary into the message, so a slot connected directly still
    // finds the earlier text there. A slot may also call Zavrsi: the callers cope with a session
    // that is gone.
    emit Gotova();
}

// After a finished row polja already belongs to the next one, so marks and focus are set only when
// the row stays.
void VezbaProzora::Prikazi(bool redZavrsen, std::optional<std::size_t> fokus) {
    if (redZavrsen) {
        ZavrsiRed();
    } else {
        const std::vector<std::string>& oznake = sesija->Oznake();
        for (std::size_t registar = 0; registar < polja.size(); ++registar) {
            if (polja[registar] != nullptr) {
                // Every field is set, also with an empty mask, so that marks from an earlier check
                // do not linger.
                polja[registar]->OznaciPogresne(registar < oznake.size() ? Tekst(oznake[registar])
                                                                         : QString());
            }
        }
        if (fokus) {
            // An index past the registers, or of one without a field, means the comment: with four
            // registers, 4 lands there.
            QWidget* polje = *fokus < polja.size() && polja[*fokus] != nullptr
                                 ? static_cast<QWidget*>(polja[*fokus])
                                 : static_cast<QWidget*>(komentar);
            polje->setFocus(Qt::OtherFocusReason);
        }
    }
    PostaviPoruku();
}

void VezbaProzora::Proveri_Clicked() {
    if (!Otvorena()) {
        return;
    }
    vezba::UnosReda upisan;
    // One entry per register, empty ones included, so that positions match the session's
    // registers.
    for (const PoljeRegistra* polje : polja) {
        // M is given: the session knows its value.
        upisan.registri.push_back(polje == nullptr ? std::string() : polje->text().toStdString());
    }
    if (komentar->currentIndex() >= 0) {
        // The item's data, not its shown text: the check does not depend on the language.
        upisan.komentar = komentar->currentData().toString().toStdString();
    }
    const vezba::Sesija::Odziv odziv = sesija->Proveri(upisan);
    Prikazi(odziv.redZavrsen, odziv.fokus);
}

void VezbaProzora::Savet_Clicked() {
    if (!Otvorena()) {
        return;
    }
    // Remembered before the call, which may finish the row and move Red() on to the next.
    const std::size_t red = sesija->Red();
    const vezba::Sesija::Odziv odziv = sesija->Savet();
    if (odziv.pokazan) {
        PrikaziRed(red);
        return;
    }
    Prikazi(odziv.redZavrsen, odziv.fokus);
}

void VezbaProzora::Pokazi_Clicked() {
    if (!Otvorena()) {
        return;
    }
    // Taken first, as in Savet_Clicked: Pokazi moves the session past this row.
    const std::size_t red = sesija->Red();
    (void)sesija->Pokazi();
    PrikaziRed(red);
}

void VezbaProzora::PrikaziRed(std::size_t red) {
    // The row comes into the table without a word on the screen; a screen
    // reader says it.
    poruka->Objavi(QString());
    // Before ZavrsiRed, because OpisReda reads the session and a slot on Gotova may close it.
    poruka->Izgovori(OpisReda(red));
    ZavrsiRed();
    // Only the last row brings a message, the summary; between rows the message stays empty.
    if (!Otvorena()) {
        PostaviPoruku();
    }
}

void VezbaProzora::PostaviUvecanje(int procenat) {
    // Kept even with no row open, since NapraviUnos scales the next row's font by it.
    uvecanje = procenat;
    if (unos == nullptr) {
        return;
    }
    const QFont font = Raspored::Skaliraj(fiksniFont, uvecanje);
    for (PoljeRegistra* polje : polja) {
        if (polje != nullptr) {
            polje->setFont(font);
        }
    }
    // The application's font is the step's already.
    komentar->setFont(QApplication::font());
    // A new font for the row's texts makes the table measure the row again,
    // with its fields' new heights.
    for (int kolona = 0; kolona < tabela->columnCount(); ++kolona) {
        unos->setFont(kolona, font);
    }
}

void VezbaProzora::Dalje(const PoljeRegistra* polje) {
    const auto mesto = std::find(polja.begin(), polja.end(), polje);
    // The field's place in polja is its register's number; a field no longer there belongs to a
    // removed row and is ignored.
    if (mesto == polja.end() || !Otvorena()) {
        return;
    }
    const std::optional<std::size_t> sledece =
        sesija->SledecePolje(static_cast<std::size_t>(mesto - polja.begin()));
    if (sledece && polja[*sledece] != nullptr) {
        // With the Tab reason a line edit selects its whole text, so typing replaces what was
        // there.
        polja[*sledece]->setFocus(Qt::TabFocusReason);
    } else {
        komentar->setFocus(Qt::TabFocusReason);
    }
}

bool VezbaProzora::eventFilter(QObject* objekat, QEvent* dogadjaj) {
    const bool dugme = objekat == proveri || objekat == savet || objekat == pokazi;
    if ((objekat == komentar || dugme) && dogadjaj->type() == QEvent::KeyPress) {
        const auto* taster = dynamic_cast<const QKeyEvent*>(dogadjaj);
        if (taster != nullptr &&
            (taster->key() == Qt::Key_Return || taster->key() == Qt::Key_Enter)) {
            if (dugme) {
                // click() does nothing on a disabled button, so Enter obeys the same rule as the
                // mouse.
                qobject_cast<QPushButton*>(objekat)->click();
            } else {
                Proveri_Clicked();
            }
            // The key stops here: the check may have removed this very box from its row, and it
            // must not handle Enter as well.
            return true;
        }
    }
    return QObject::eventFilter(objekat, dogadjaj);
}
