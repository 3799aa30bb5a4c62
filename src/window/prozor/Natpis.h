#pragma once

#include <QSize>

#include "window/prozor/CitljivNatpis.h"

class QPaintEvent;

// A multi-line label whose lines follow one another at the pitch of the
// font's em (about 15 px for 11 pt at 96 dpi), whatever leading the font
// adds. The panels are laid out for "Lucida Console", whose lines are that
// tall; a fixed-width font with taller lines would otherwise push the
// information panel into the table and the two panels into each other.
// A line wider than the label's maximum width is drawn condensed to fit
// rather than cut off. The label is tall enough for the last line's
// descenders. text() is the plain text as set, which a screen reader reads
// as text (CitljivNatpis).
class Natpis : public CitljivNatpis {
    Q_OBJECT

public:
    using CitljivNatpis::CitljivNatpis;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    // The distance from one line's top to the next one's, in pixels.
    [[nodiscard]] int KorakReda() const;

protected:
    void paintEvent(QPaintEvent* dogadjaj) override;

private:
    // The baseline's distance from the top of its line's band.
    [[nodiscard]] int Osnova() const;
};
