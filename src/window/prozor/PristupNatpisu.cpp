/*
 * Offers a label's words through Qt's accessible text interface as well as by name. Name, ranges,
 * length and attributes are all derived from the virtual Tekst, so a subclass that overrides it
 * changes what is read everywhere at once.
 */
#include "window/prozor/PristupNatpisu.h"

#include <QLabel>

PristupNatpisu::PristupNatpisu(QWidget* natpis, QAccessible::Role uloga)
    : QAccessibleWidget(natpis, uloga) {}

void* PristupNatpisu::interface_cast(QAccessible::InterfaceType vrsta) {
    if (vrsta == QAccessible::TextInterface) {
        // The cast is needed before the pointer becomes void*: the text interface is a second
        // base, and its address may differ from the object's.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(vrsta);
}

QString PristupNatpisu::Tekst() const {
    const QString ime = widget()->accessibleName();
    const auto* natpis = qobject_cast<const QLabel*>(widget());
    return ime.isEmpty() && natpis != nullptr ? natpis->text() : ime;
}

QString PristupNatpisu::text(QAccessible::Text vrsta) const {
    if (vrsta == QAccessible::Name) {
        return Tekst();
    }
    return QAccessibleWidget::text(vrsta);
}

// The order of Qt's interface.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void PristupNatpisu::selection(int /*indeks*/, int* pocetak, int* kraj) const {
    *pocetak = 0;
    *kraj = 0;
}

// An end that is negative or too large means the end of the text: for "10110", (1, -1) gives
// "0110". A start at or past the end gives an empty string.
QString PristupNatpisu::text(int pocetak, int kraj) const {
    const QString tekst = Tekst();
    if (kraj < 0 || kraj > tekst.size()) {
        kraj = static_cast<int>(tekst.size());
    }
    return pocetak < 0 || pocetak >= kraj ? QString() : tekst.mid(pocetak, kraj - pocetak);
}

int PristupNatpisu::characterCount() const { return static_cast<int>(Tekst().size()); }

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
QString PristupNatpisu::attributes(int /*polozaj*/, int* pocetak, int* kraj) const {
    *pocetak = 0;
    *kraj = characterCount();
    // No attributes, with the range set to the whole text: it reads as one uniform run.
    return {};
}
