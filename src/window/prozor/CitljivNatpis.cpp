#include "window/prozor/CitljivNatpis.h"

#include <QAccessible>
#include <QLatin1StringView>

#include "window/prozor/PristupNatpisu.h"

namespace {

QAccessibleInterface* Pristup(const QString& klasa, QObject* objekat) {
    if (klasa == QLatin1StringView(CitljivNatpis::staticMetaObject.className()) &&
        objekat->isWidgetType()) {
        return new PristupNatpisu(static_cast<QWidget*>(objekat));
    }
    return nullptr;
}

}  // namespace

CitljivNatpis::CitljivNatpis(QWidget* roditelj) : QLabel(roditelj) { PostaviPristup(); }

CitljivNatpis::CitljivNatpis(const QString& tekst, QWidget* roditelj) : QLabel(tekst, roditelj) {
    PostaviPristup();
}

void CitljivNatpis::PostaviPristup() {
    static const bool postavljen = [] {
        QAccessible::installFactory(&Pristup);
        return true;
    }();
    (void)postavljen;
}
