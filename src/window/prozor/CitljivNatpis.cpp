/*
 * Makes Qt use a PristupNatpisu as the accessible interface of these labels, through a factory
 * that the first constructor to run installs.
 */
#include "window/prozor/CitljivNatpis.h"

#include <QAccessible>
#include <QLatin1StringView>

#include "window/prozor/PristupNatpisu.h"

namespace {

QAccessibleInterface* Pristup(const QString& klasa, QObject* objekat) {
    auto* vidzet = qobject_cast<QWidget*>(objekat);
    // A null result for other classes leaves them to Qt's other factories.
    if (vidzet != nullptr &&
        klasa == QLatin1StringView(CitljivNatpis::staticMetaObject.className())) {
        return new PristupNatpisu(vidzet);
    }
    return nullptr;
}

}  // namespace

CitljivNatpis::CitljivNatpis(QWidget* roditelj) : QLabel(roditelj) { PostaviPristup(); }

CitljivNatpis::CitljivNatpis(const QString& tekst, QWidget* roditelj) : QLabel(tekst, roditelj) {
    PostaviPristup();
}

void CitljivNatpis::PostaviPristup() {
    // A function-local static is initialised once, so later labels install nothing.
    static const bool postavljen = [] {
        QAccessible::installFactory(&Pristup);
        return true;
    }();
    (void)postavljen;
}
