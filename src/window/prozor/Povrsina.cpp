#include "window/prozor/Povrsina.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1StringView>
#include <QList>

namespace {

class PristupPovrsini : public QAccessibleWidget {
public:
    explicit PristupPovrsini(QWidget* povrsina) : QAccessibleWidget(povrsina) {}

    [[nodiscard]] int childCount() const override { return static_cast<int>(Deca().size()); }

    [[nodiscard]] QAccessibleInterface* child(int indeks) const override {
        const QList<QAccessibleInterface*> deca = Deca();
        // An index out of range gives null, as it may come from a client whose count is out of
        // date.
        return indeks >= 0 && indeks < deca.size() ? deca.at(indeks) : nullptr;
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* dete) const override {
        return static_cast<int>(Deca().indexOf(dete));
    }

private:
    // Qt's own list of the surface's controls, each item view followed by
    // the widgets in its cells that are not hidden (a removed row's widgets
    // are hidden until the view deletes them).
    [[nodiscard]] QList<QAccessibleInterface*> Deca() const {
        // For a table with two cell widgets followed by a button the list is table, widget,
        // widget, button: four children, the button at index 3.
        QList<QAccessibleInterface*> deca;
        // The base class is named explicitly here and for child below; the plain calls would reach
        // the overrides, which call Deca again without end.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* dete = QAccessibleWidget::child(i);
            if (dete == nullptr) {
                continue;
            }
            deca.append(dete);
            const auto* pogled = qobject_cast<const QAbstractItemView*>(dete->object());
            if (pogled == nullptr) {
                continue;
            }
            for (QWidget* uCeliji :
                 pogled->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // isHidden rather than isVisible: a widget whose window is not shown yet still
                // belongs to the list.
                if (!uCeliji->isHidden()) {
                    if (QAccessibleInterface* pristup =
                            QAccessible::queryAccessibleInterface(uCeliji)) {
                        deca.append(pristup);
                    }
                }
            }
        }
        return deca;
    }
};

// The viewport of an item view on the surface, in whose cells the widgets
// lie: its parent is the surface, which holds those widgets among its
// children. Under the view itself it would be a child the view cannot
// place, and Qt would warn of it at every event of a widget in a cell.
class PristupOknuPogleda : public QAccessibleWidget {
public:
    explicit PristupOknuPogleda(QWidget* okno) : QAccessibleWidget(okno, QAccessible::Client) {}

    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(widget()->parentWidget()->parentWidget());
    }
};

QAccessibleInterface* Pristup(const QString& klasa, QObject* objekat) {
    auto* vidzet = qobject_cast<QWidget*>(objekat);
    if (vidzet == nullptr) {
        return nullptr;
    }
    if (klasa == QLatin1StringView(Povrsina::staticMetaObject.className())) {
        return new PristupPovrsini(vidzet);
    }
    const auto* pogled = qobject_cast<const QAbstractItemView*>(vidzet->parentWidget());
    if (pogled != nullptr && pogled->viewport() == vidzet &&
        qobject_cast<const Povrsina*>(pogled->parentWidget()) != nullptr) {
        return new PristupOknuPogleda(vidzet);
    }
    return nullptr;
}

}  // namespace

Povrsina::Povrsina(QWidget* roditelj) : QWidget(roditelj) {
    // A static initializer, so the factory is installed with the first surface and not again.
    static const bool postavljen = [] {
        QAccessible::installFactory(&Pristup);
        return true;
    }();
    (void)postavljen;
}
