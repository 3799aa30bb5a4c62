#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

#include "proracun/Zadatak.h"

class QPaintEvent;

// The small square operation button. Its text ("X", "\" or "mod") is drawn
// inside the style's contents rectangle of the button in the button's own
// font where it fits, else in the largest smaller pixel size that fits, but
// never below NajmanjaVelicina pixels: at that size a text still too wide is
// condensed sideways instead, so that "mod" stays readable in a 20 x 20
// button and grows with the button. text() is the text as set: the sign of
// the operation the button runs. Its accessible name says the operation in
// words ("Izračunaj: množenje"), as a screen reader should read a sign.
class DugmeOperacije : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    static constexpr int NajmanjaVelicina = 9;

    // "X", "\" or "mod".
    [[nodiscard]] static QString Znak(proracun::Operacija operacija);
    // The operation whose sign the button shows.
    [[nodiscard]] proracun::Operacija Operacija() const;
    // Shows the operation's sign and names the button after it.
    void Postavi(proracun::Operacija operacija);
    // The accessible name again, in the language in force.
    void Prevedi();

    // The font the text is drawn in at the button's present size and font.
    [[nodiscard]] QFont FontTeksta() const;

    // Where the text may go: the style's contents rectangle, a pixel clear of
    // the frame at the sides.
    [[nodiscard]] QRect ProstorTeksta() const;

protected:
    void paintEvent(QPaintEvent* dogadjaj) override;
};
