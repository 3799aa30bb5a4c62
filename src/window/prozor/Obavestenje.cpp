#include "window/prozor/Obavestenje.h"

#include <QAccessible>
#include <QLatin1StringView>
#include <QtGlobal>

#include "window/prozor/PristupNatpisu.h"

namespace {

// The label to assistive technology: an alert that reads as what it
// announced last. Before Qt 6.8 there are no announcements, and Orca reads
// an object that comes into view only when it is a notification: the label
// is one there.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr QAccessible::Role UlogaObavestenja = QAccessible::AlertMessage;
#else
constexpr QAccessible::Role UlogaObavestenja = QAccessible::Notification;
#endif

class PristupObavestenju : public PristupNatpisu {
public:
    explicit PristupObavestenju(QWidget* obavestenje)
        : PristupNatpisu(obavestenje, UlogaObavestenja) {}

protected:
    [[nodiscard]] QString Tekst() const override {
        const auto* obavestenje = qobject_cast<const Obavestenje*>(widget());
        return obavestenje != nullptr ? obavestenje->Ime() : QString();
    }
};

QAccessibleInterface* Pristup(const QString& klasa, QObject* objekat) {
    auto* vidzet = qobject_cast<QWidget*>(objekat);
    // Qt offers the factory other classes too; a null result leaves them to the other factories.
    if (vidzet != nullptr &&
        klasa == QLatin1StringView(Obavestenje::staticMetaObject.className())) {
        return new PristupObavestenju(vidzet);
    }
    return nullptr;
}

}  // namespace

Obavestenje::Obavestenje(QWidget* roditelj) : CitljivNatpis(roditelj) {
    // The static's initializer runs once per process, so further labels do not install the factory
    // again.
    static const bool postavljen = [] {
        QAccessible::installFactory(&Pristup);
        return true;
    }();
    (void)postavljen;
}

void Obavestenje::Objavi(const QString& tekst) {
    // Cleared before the text changes, so that whoever asks for the name during setText or the
    // announcement gets the new text, not the old spoken words.
    izgovor.clear();
    setText(tekst);
    Najavi(tekst);
}

void Obavestenje::Izgovori(const QString& izgovor) {
    this->izgovor = izgovor;
    // The label's text stays as it is here, so the change of name has to be reported by hand. With
    // an empty string the name falls back to the text and nothing is announced.
    QAccessibleEvent ime(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ime);
    Najavi(izgovor);
}

void Obavestenje::Najavi(const QString& tekst) {
    if (tekst.isEmpty()) {
        return;
    }
    QAccessibleEvent uzbuna(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&uzbuna);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent objava(this, tekst);
    QAccessible::updateAccessibility(&objava);
#else
    // The AT-SPI bridge passes no Alert on; a notification that comes into
    // view is read, even when the label was in view already.
    if (isVisible()) {
        QAccessibleEvent prikazano(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&prikazano);
    }
#endif
    emit Najavljeno(tekst);
}
