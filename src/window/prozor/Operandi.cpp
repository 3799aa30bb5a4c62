/*
 * Lays out the two operand fields with the button between them and turns their texts into a pair
 * of numbers or the field at fault. An edit enables the button, and both the button and Enter lead
 * to Izvrsi; the caller disables the button after a run, through Dugme.
 */
#include "window/prozor/Operandi.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <optional>
#include <utility>

#include "unos/ProcitajBroj.h"
#include "window/izgled/Raspored.h"
#include "window/prozor/DugmeOperacije.h"

// The widgets are children of povrsina, which deletes them; this object only points at them.
Operandi::Operandi(const QFont& fiksniFont, QWidget* povrsina)
    : QObject(povrsina),
      aIme(new QLabel(tr("Broj A"), povrsina)),
      bIme(new QLabel(tr("Broj B"), povrsina)),
      dugme(new DugmeOperacije(povrsina)),
      a(new QLineEdit(QStringLiteral("0"), povrsina)),
      b(new QLineEdit(QStringLiteral("0"), povrsina)) {
    aIme->setObjectName(QStringLiteral("AIme"));
    aIme->setFont(fiksniFont);
    aIme->move(340, 20);
    aIme->adjustSize();
    bIme->setObjectName(QStringLiteral("BIme"));
    bIme->setFont(fiksniFont);
    bIme->move(505, 20);
    bIme->adjustSize();

    dugme->setObjectName(QStringLiteral("IzvrsiOperaciju"));
    dugme->Postavi(proracun::Operacija::Mnozenje);
    // A ends at 430 and B starts at 470, which leaves 10 pixels on either side of the button.
    dugme->setGeometry(440, 50, 20, 20);
    connect(dugme, &QPushButton::clicked, this, &Operandi::Izvrsi);

    a->setObjectName(QStringLiteral("A"));
    a->setGeometry(310, 50, 120, 20);
    b->setObjectName(QStringLiteral("B"));
    b->setGeometry(470, 50, 120, 20);
    // The captions name the fields for a screen reader.
    aIme->setBuddy(a);
    bIme->setBuddy(b);
    for (QLineEdit* polje : {a, b}) {
        // A setText that alters the text counts as a change too, so Postavi and Ispravi can also
        // enable the button.
        connect(polje, &QLineEdit::textChanged, dugme, [this] { dugme->setEnabled(true); });
        // Enter in a field runs the operation, as the button would.
        connect(polje, &QLineEdit::returnPressed, this, [this] {
            // A disabled button blocks its own clicks, but Enter does not pass through it, so the
            // state is checked here.
            if (dugme->isEnabled()) {
                emit Izvrsi();
            }
        });
    }
}

std::variant<std::pair<std::int32_t, std::int32_t>, Operandi::Polje> Operandi::Procitaj() const {
    const std::optional<std::int32_t> vrednostA = ProcitajBroj(a->text());
    if (!vrednostA) {
        return Polje::A;
    }
    const std::optional<std::int32_t> vrednostB = ProcitajBroj(b->text());
    if (!vrednostB) {
        return Polje::B;
    }
    return std::pair{*vrednostA, *vrednostB};
}

// With "x" and "7", Polje::A gives "0" and "7"; with "7" and "x", Polje::B gives "0" and "0".
void Operandi::Ispravi(Polje polje) {
    a->setText(QStringLiteral("0"));
    QLineEdit* ispravka = a;
    if (polje == Polje::B) {
        b->setText(QStringLiteral("0"));
        ispravka = b;
    }
    ispravka->setFocus(Qt::OtherFocusReason);
    // Selecting comes after setText, which would clear the selection.
    ispravka->selectAll();
}

void Operandi::Ponisti() {
    // Ispravi(Polje::A) leaves B as it is, so B is reset here.
    b->setText(QStringLiteral("0"));
    Ispravi(Polje::A);
}

void Operandi::Zabelezi(Raspored& raspored) const {
    for (QWidget* kontrola : std::initializer_list<QWidget*>{a, dugme, b}) {
        raspored.Dodaj(kontrola, Raspored::Mera::Stalna);
    }
    raspored.Dodaj(aIme, Raspored::Mera::PoTekstu);
    raspored.Dodaj(bIme, Raspored::Mera::PoTekstu);
}

void Operandi::Postavi(std::int32_t vrednostA, std::int32_t vrednostB) {
    a->setText(QString::number(vrednostA));
    b->setText(QString::number(vrednostB));
}

// The labels are not resized here; the caller reapplies the layout afterwards.
void Operandi::Prevedi() {
    aIme->setText(tr("Broj A"));
    bIme->setText(tr("Broj B"));
    dugme->Prevedi();
}
