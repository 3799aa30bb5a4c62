#include "window/prozor/Obavestenje.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>
#include <QtGlobal>

namespace {

// The label to assistive technology: an alert whose name is its text.
class PristupObavestenju : public QAccessibleWidget {
public:
    explicit PristupObavestenju(QWidget* obavestenje)
        : QAccessibleWidget(obavestenje, QAccessible::AlertMessage) {}

    [[nodiscard]] QString text(QAccessible::Text vrsta) const override {
        if (vrsta == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const Obavestenje*>(widget())->Ime();
        }
        return QAccessibleWidget::text(vrsta);
    }
};

QAccessibleInterface* Pristup(const QString& klasa, QObject* objekat) {
    if (klasa == QLatin1StringView(Obavestenje::staticMetaObject.className()) &&
        objekat->isWidgetType()) {
        return new PristupObavestenju(static_cast<QWidget*>(objekat));
    }
    return nullptr;
}

}  // namespace

Obavestenje::Obavestenje(QWidget* roditelj) : QLabel(roditelj) {
    static const bool postavljen = [] {
        QAccessible::installFactory(&Pristup);
        return true;
    }();
    (void)postavljen;
}

void Obavestenje::Objavi(const QString& tekst) {
    izgovor.clear();
    setText(tekst);
    Najavi(tekst);
}

void Obavestenje::Izgovori(const QString& izgovor) {
    this->izgovor = izgovor;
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
    // The AT-SPI bridge passes no Alert on; an alert that comes into view is
    // read, even when the label was in view already.
    if (isVisible()) {
        QAccessibleEvent prikazano(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&prikazano);
    }
#endif
    emit Najavljeno(tekst);
}
