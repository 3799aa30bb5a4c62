#pragma once

#include <QString>

#include "window/prozor/CitljivNatpis.h"

// A label whose new text a screen reader reads out at once: the exercise's
// message under the operands panel. It draws as a QLabel; to assistive
// technology it is named and read as text (PristupNatpisu) by what it
// announced last.
//
// Objavi sets the text and announces it: with Qt 6.8 or later as an
// announcement of an alert (QAccessible::AlertMessage); before that the
// label is a notification (QAccessible::Notification), shown anew with
// each text, which is what Orca of those days reads.
// An empty text is set without a word.
// A QAccessible factory, installed with the first Obavestenje, gives the
// label its accessible interface.
class Obavestenje : public CitljivNatpis {
    Q_OBJECT

public:
    explicit Obavestenje(QWidget* roditelj = nullptr);

    void Objavi(const QString& tekst);
    // Announces what the screen shows without words (a row coming into the
    // table), the label's text unchanged; the next Objavi names the label
    // by its text again.
    void Izgovori(const QString& izgovor);

    // What assistive technology reads as the label's name.
    [[nodiscard]] QString Ime() const { return izgovor.isEmpty() ? text() : izgovor; }

signals:
    // After each announcement, with the text announced.
    void Najavljeno(const QString& tekst);

private:
    void Najavi(const QString& tekst);

    QString izgovor;
};
