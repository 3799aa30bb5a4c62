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
#include "vezba/Tekstovi.h"
#include "vezba/Vezba.h"
#include "window/izgled/DugmePrevoda.h"
#include "window/izgled/Raspored.h"
#include "window/prozor/KoraciPostupka.h"
#include "window/prozor/Obavestenje.h"
#include "window/tabela/TabelaPostupka.h"
#include "window/vezba/PoljeRegistra.h"

namespace {

// The buttons follow one another on the step buttons' line, this far apart;
// the message fills the room under the operands panel, left of the
// information panel and above the buttons.
constexpr int RazmakDugmadi = 5;
constexpr QRect MestoPoruke(5, 140, 500, 76);

QString Tekst(const std::string& utf8) { return QString::fromStdString(utf8); }

// A register with the numbers of its wrong bits, the highest first.
struct PogresanRegistar {
    QString ime;
    std::vector<std::size_t> bitovi;
};

// The numbers of the bits marked "1" in a mask written most significant bit
// first: bit 0 is the last character.
std::vector<std::size_t> BitoviMaske(const std::string& maska) {
    std::vector<std::size_t> bitovi;
    for (std::size_t i = 0; i < maska.size(); ++i) {
        if (maska[i] == '1') {
            bitovi.push_back(maska.size() - 1 - i);
        }
    }
    return bitovi;
}

// A wrong register with its wrong bits: "A (bit 2)", "A (bitovi 2 i 0)",
// "A (bitovi 6, 5 i 0)".
QString PogresniBitovi(const QString& registar, const std::vector<std::size_t>& bitovi) {
    if (bitovi.empty()) {
        return registar;
    }
    if (bitovi.size() == 1) {
        return VezbaProzora::tr("%1 (bit %2)").arg(registar).arg(bitovi.front());
    }
    QStringList pre;
    for (std::size_t i = 0; i + 1 < bitovi.size(); ++i) {
        pre << QString::number(bitovi[i]);
    }
    const QString spisak = VezbaProzora::tr("%1 i %2", "the last two items of a list")
                               .arg(pre.join(QStringLiteral(", ")))
                               .arg(bitovi.back());
    return VezbaProzora::tr("%1 (bitovi %2)").arg(registar, spisak);
}

// "A (bitovi 2 i 0), P (bit 1)".
QString Nabroj(const std::vector<PogresanRegistar>& pogresni) {
    QStringList registri;
    for (const PogresanRegistar& registar : pogresni) {
        registri << PogresniBitovi(registar.ime, registar.bitovi);
    }
    return registri.join(QStringLiteral(", "));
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
        x = dugme->geometry().right() + 1 + RazmakDugmadi;
    }
    connect(proveri, &QPushButton::clicked, this, &VezbaProzora::Proveri_Clicked);
    // A push button outside a dialog takes Space alone.
    proveri->installEventFilter(this);
    connect(savet, &QPushButton::clicked, this, &VezbaProzora::Savet_Clicked);
    connect(pokazi, &QPushButton::clicked, this, &VezbaProzora::Pokazi_Clicked);

    poruka->setObjectName(QStringLiteral("PorukaVezbe"));
    poruka->setGeometry(MestoPoruke);
    poruka->setWordWrap(true);
    poruka->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    poruka->setVisible(false);
}

VezbaProzora::~VezbaProzora() = default;

void VezbaProzora::Zabelezi(Raspored& raspored) const {
    for (QPushButton* dugme : {proveri, savet, pokazi}) {
        raspored.Dodaj(dugme, Raspored::Mera::BarStalna);
    }
    raspored.Dodaj(poruka, Raspored::Mera::Stalna);
}

void VezbaProzora::PostaviPoruku(std::function<QString()> tekst) {
    tekstPoruke = std::move(tekst);
    poruka->Objavi(tekstPoruke ? tekstPoruke() : QString());
}

void VezbaProzora::ImenujUnos() {
    const QString broj = unos->text(0);
    for (std::size_t registar = 0; registar < polja.size(); ++registar) {
        if (polja[registar] == nullptr) {
            continue;
        }
        const QString ime =
            tr("Red %1, %2, %n bitova", nullptr, static_cast<int>(vezba->Sirina(registar)))
                .arg(broj, Tekst(vezba->ImeRegistra(registar)));
        polja[registar]->setAccessibleName(ime);
        unos->setData(static_cast<int>(registar) + 1, Qt::AccessibleTextRole, ime);
    }
    const QString ime = tr("Red %1, komentar").arg(broj);
    komentar->setAccessibleName(ime);
    unos->setData(static_cast<int>(polja.size()) + 1, Qt::AccessibleTextRole, ime);
}

QString VezbaProzora::OpisReda(std::size_t red) const {
    QStringList delovi;
    for (std::size_t registar = 0; registar < vezba->BrojRegistara(); ++registar) {
        if (vezba->PrikazujeBitove(red, registar)) {
            delovi << QStringLiteral("%1 %2").arg(Tekst(vezba->ImeRegistra(registar)),
                                                  Tekst(vezba->Celija(red, registar)));
        }
    }
    QString opis = prevodi::Prevedi(vezba->Komentar(red)).trimmed();
    // The sentence ends with its own full stop.
    if (opis.endsWith(QLatin1Char('.'))) {
        opis.chop(1);
    }
    delovi << opis;
    return tr("Red %1: %2.")
        .arg(Tekst(vezba->izvestaj().redovi[red][0]), delovi.join(QStringLiteral(", ")));
}

void VezbaProzora::Prevedi() {
    proveri->setText(tr("Pro&veri"));
    savet->setText(tr("&Savet"));
    pokazi->setText(tr("Po&kaži red"));
    poruka->setText(tekstPoruke ? tekstPoruke() : QString());
    if (komentar != nullptr && unos != nullptr) {
        ImenujUnos();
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
    Zavrsi();
    tabela->PrikaziPostupak(izvestaj.redovi, izvestaj.oznake,
                            zapis == proracun::Zapis::PotpuniKomplement, false);
    if (izvestaj.redovi.size() < 2) {
        return;
    }
    vezba = std::make_unique<vezba::Vezba>(zapis, operacija, izvestaj, algoritam);
    tabela->ZakljucajKopiranje(true);
    tacnihIzPrvog = pokusaja = saveta = pokazanih = 0;
    pogresniIzPrvog.clear();
    red = 1;
    NapraviUnos();
    OmoguciDugmad();
}

void VezbaProzora::Zavrsi() {
    PostaviPoruku({});
    if (!Otvorena()) {
        return;
    }
    UkloniUnos();
    vezba.reset();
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
    provereno = false;
    nivoSaveta = 0;
    const QFont font = Raspored::Skaliraj(fiksniFont, uvecanje);
    unos = new QTreeWidgetItem(tabela);
    unos->setText(0, Tekst(vezba->izvestaj().redovi[red][0]));
    unos->setFont(0, font);
    QList<QWidget*> redosled;
    polja.assign(vezba->BrojRegistara(), nullptr);
    for (std::size_t registar = 0; registar < vezba->BrojRegistara(); ++registar) {
        const int kolona = static_cast<int>(registar) + 1;
        unos->setFont(kolona, font);
        unos->setTextAlignment(kolona, Qt::Alignment(tabela->headerItem()->textAlignment(kolona)));
        if (!vezba->Trazi(registar)) {
            unos->setText(kolona, Tekst(vezba->Vrednost(red, registar)));
            continue;
        }
        auto* polje = new PoljeRegistra(static_cast<int>(vezba->Sirina(registar)), nullptr);
        polje->setObjectName(QStringLiteral("Unos") + Tekst(vezba->ImeRegistra(registar)));
        polje->setFont(font);
        connect(polje, &QLineEdit::returnPressed, this, [this, polje] { Dalje(polje); });
        tabela->setItemWidget(unos, kolona, polje);
        polja[registar] = polje;
        redosled.append(polje);
    }
    komentar = new QComboBox;
    komentar->setObjectName(QStringLiteral("UnosKomentar"));
    // Shown in the language in force, checked as the procedure writes them.
    for (const std::string& tekst : vezba->komentari()) {
        komentar->addItem(prevodi::Prevedi(tekst), Tekst(tekst));
    }
    komentar->setCurrentIndex(-1);
    komentar->installEventFilter(this);
    tabela->setItemWidget(unos, static_cast<int>(vezba->BrojRegistara()) + 1, komentar);
    ImenujUnos();
    redosled.append(komentar);
    redosled.append(proveri);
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
            disconnect(polje, nullptr, this, nullptr);
        }
    }
    komentar->setObjectName(QString());
    komentar->removeEventFilter(this);
    delete tabela->takeTopLevelItem(tabela->indexOfTopLevelItem(unos));
    unos = nullptr;
    komentar = nullptr;
    polja.clear();
}

void VezbaProzora::ZavrsiRed() {
    UkloniUnos();
    tabela->Sledeci();
    if (red + 1 < vezba->BrojRedova()) {
        ++red;
        NapraviUnos();
        return;
    }
    PostaviPoruku([koraka = vezba->BrojRedova() - 1, tacnih = tacnihIzPrvog, pokusaja = pokusaja,
                   saveta = saveta, pokazanih = pokazanih, pogresni = pogresniIzPrvog] {
        QString tekst = tr("Vežba je gotova: %1 koraka, tačnih iz prvog pokušaja %2, pokušaja "
                           "%3, saveta %4, pokazanih redova %5.")
                            .arg(koraka)
                            .arg(tacnih)
                            .arg(pokusaja)
                            .arg(saveta)
                            .arg(pokazanih);
        if (pogresni.size() == 1) {
            tekst += QLatin1Char(' ') + tr("Pogrešno iz prvog pokušaja: red %1.").arg(pogresni[0]);
        } else if (!pogresni.empty()) {
            QStringList prvi;
            for (std::size_t i = 0; i + 1 < pogresni.size(); ++i) {
                prvi << QString::number(pogresni[i]);
            }
            tekst += QLatin1Char(' ') + tr("Pogrešno iz prvog pokušaja: redovi %1.")
                                            .arg(tr("%1 i %2", "the last two items of a list")
                                                     .arg(prvi.join(QStringLiteral(", ")))
                                                     .arg(pogresni.back()));
        }
        return tekst;
    });
    vezba.reset();
    tabela->ZakljucajKopiranje(false);
    OmoguciDugmad();
    tabela->setFocus(Qt::OtherFocusReason);
    emit Gotova();
}

void VezbaProzora::Proveri_Clicked() {
    if (!Otvorena()) {
        return;
    }
    vezba::UnosReda upisan;
    for (std::size_t registar = 0; registar < polja.size(); ++registar) {
        // M is given: it stands in the row as its value.
        upisan.registri.push_back(polja[registar] == nullptr
                                      ? vezba->Vrednost(red, registar)
                                      : polja[registar]->text().toStdString());
    }
    if (komentar->currentIndex() >= 0) {
        upisan.komentar = komentar->currentData().toString().toStdString();
    }
    const vezba::ProveraReda provera = vezba->Proveri(red, upisan);
    if (!provera.Potpun()) {
        // Each short field: its register, its width and the bits written.
        std::vector<std::tuple<std::string, std::size_t, std::size_t>> kratki;
        for (const std::size_t registar : provera.kratki) {
            polja[registar]->OznaciPogresne(QString());
            kratki.emplace_back(vezba->ImeRegistra(registar), vezba->Sirina(registar),
                                upisan.registri[registar].size());
        }
        PostaviPoruku([kratki] {
            QStringList delovi;
            for (const auto& [ime, sirina, upisano] : kratki) {
                delovi << Tekst(vezba::PorukaKratkog(
                    [](const char* izvor) { return prevodi::Prevedi(izvor).toStdString(); }, ime,
                    sirina, upisano));
            }
            return delovi.join(QLatin1Char(' '));
        });
        return;
    }
    ++pokusaja;
    // A row right after a hint, or at a later try, is not right at the first.
    const bool prvi = !provereno && nivoSaveta == 0;
    if (!provereno && !provera.Tacan()) {
        pogresniIzPrvog.push_back(red);
    }
    provereno = true;
    if (provera.Tacan()) {
        tacnihIzPrvog += prvi ? 1 : 0;
        ZavrsiRed();
        if (Otvorena()) {
            PostaviPoruku([] { return tr("Tačno."); });
        }
        return;
    }
    PrikaziGreske(provera);
}

void VezbaProzora::PrikaziGreske(const vezba::ProveraReda& provera) {
    for (std::size_t registar = 0; registar < polja.size(); ++registar) {
        if (polja[registar] != nullptr) {
            polja[registar]->OznaciPogresne(Tekst(provera.pogresniBitovi[registar]));
        }
    }
    // Each wrong register with the numbers of its wrong bits, bit 0 the
    // least significant, as the marks show them.
    std::vector<PogresanRegistar> pogresni;
    for (const std::size_t registar : provera.PogresniRegistri()) {
        pogresni.push_back(
            {Tekst(vezba->ImeRegistra(registar)), BitoviMaske(provera.pogresniBitovi[registar])});
    }
    PostaviPoruku([pogresni, komentarTacan = provera.komentarTacan, slip = provera.poruka] {
        QStringList delovi{tr("Netačno.")};
        if (!pogresni.empty()) {
            delovi << tr("Pogrešni su: %1.").arg(Nabroj(pogresni));
        }
        if (!komentarTacan) {
            delovi << tr("Komentar nije tačan.");
        }
        if (!slip.empty()) {
            delovi << prevodi::Prevedi(slip);
        }
        return delovi.join(QLatin1Char(' '));
    });
}

void VezbaProzora::Savet_Clicked() {
    if (!Otvorena()) {
        return;
    }
    ++saveta;
    ++nivoSaveta;
    if (nivoSaveta == 1) {
        PostaviPoruku([korak = vezba->Komentar(red), razlog = std::string(vezba->Razlog(red))] {
            return tr("Ovaj korak: %1, %2")
                .arg(prevodi::Prevedi(korak).trimmed(), prevodi::Prevedi(razlog));
        });
        return;
    }
    if (nivoSaveta == 2) {
        QStringList menjaju;
        for (const std::size_t registar : vezba->Menjaju(red)) {
            menjaju << Tekst(vezba->ImeRegistra(registar));
        }
        PostaviPoruku([menjaju] {
            return menjaju.isEmpty()
                       ? tr("Ne menja se nijedan registar.")
                       : tr("Menjaju se: %1.").arg(menjaju.join(QStringLiteral(", ")));
        });
        return;
    }
    Pokazi_Clicked();
}

void VezbaProzora::Pokazi_Clicked() {
    if (!Otvorena()) {
        return;
    }
    ++pokazanih;
    PostaviPoruku({});
    // The row comes into the table without a word on the screen; a screen
    // reader says it.
    poruka->Izgovori(OpisReda(red));
    ZavrsiRed();
}

void VezbaProzora::PostaviUvecanje(int procenat) {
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
    if (mesto == polja.end()) {
        return;
    }
    const auto sledece = std::find_if(std::next(mesto), polja.end(), [](const PoljeRegistra* p) {
        return p != nullptr && !p->Pun();
    });
    if (sledece != polja.end()) {
        (*sledece)->setFocus(Qt::TabFocusReason);
        return;
    }
    Proveri_Clicked();
}

bool VezbaProzora::eventFilter(QObject* objekat, QEvent* dogadjaj) {
    if ((objekat == komentar || objekat == proveri) && dogadjaj->type() == QEvent::KeyPress) {
        const auto* taster = dynamic_cast<const QKeyEvent*>(dogadjaj);
        if (taster != nullptr &&
            (taster->key() == Qt::Key_Return || taster->key() == Qt::Key_Enter)) {
            if (objekat == proveri) {
                proveri->click();
            } else {
                Proveri_Clicked();
            }
            return true;
        }
    }
    return QObject::eventFilter(objekat, dogadjaj);
}
