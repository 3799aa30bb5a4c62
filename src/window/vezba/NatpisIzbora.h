#pragma once

#include <QLabel>
#include <QString>

class QComboBox;

// The name a screen reader gives a choice in a table's cell. On Linux Qt
// names a combo box by its current text, so a name set on it ("Red 1,
// komentar") gives way to the comment chosen; a label that is the box's
// buddy names it, and the screen reader reads the label: the name, then
// the choice ("Red 1, komentar, Bez akcije"), which Orca finds nowhere else
// on Qt's box.
// The label is hidden (the column's header says it on screen), lies beside
// the box, where Qt looks for it, and goes with the box.
class NatpisIzbora : public QLabel {
    Q_OBJECT

public:
    // Names the box by its label, made on the first call (the box must
    // have its parent, the view's viewport, by then).
    static void Imenuj(QComboBox* izbor, const QString& ime);

private:
    explicit NatpisIzbora(QComboBox* izbor);
    void Postavi();

    QString ime;
};
