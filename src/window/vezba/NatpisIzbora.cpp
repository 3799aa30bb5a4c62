/*
 * Gives a combo box a hidden label beside it whose text is the name, or name and choice, rewritten
 * at each change of the current text.
 */
#include "window/vezba/NatpisIzbora.h"

#include <QComboBox>
#include <QWidget>

NatpisIzbora::NatpisIzbora(QComboBox* izbor) : QLabel(izbor->parentWidget()) {
    setBuddy(izbor);
    setVisible(false);
    // The label is a child of the box's parent, so without this it would outlive the box.
    connect(izbor, &QObject::destroyed, this, &QObject::deleteLater);
    connect(izbor, &QComboBox::currentTextChanged, this, [this] { Postavi(); });
}

void NatpisIzbora::Postavi() {
    const auto* izbor = qobject_cast<const QComboBox*>(buddy());
    const QString izabrano = izbor != nullptr ? izbor->currentText() : QString();
    setText(izabrano.isEmpty() ? ime : ime + QStringLiteral(", ") + izabrano);
}

void NatpisIzbora::Imenuj(QComboBox* izbor, const QString& ime) {
    izbor->setAccessibleName(ime);
    QWidget* roditelj = izbor->parentWidget();
    if (roditelj == nullptr) {
        return;
    }
    NatpisIzbora* natpis = nullptr;
    // A second call finds the label by its buddy and renames it instead of adding another.
    for (NatpisIzbora* postojeci :
         roditelj->findChildren<NatpisIzbora*>(Qt::FindDirectChildrenOnly)) {
        if (postojeci->buddy() == izbor) {
            natpis = postojeci;
        }
    }
    if (natpis == nullptr) {
        natpis = new NatpisIzbora(izbor);
    }
    natpis->ime = ime;
    natpis->Postavi();
}
