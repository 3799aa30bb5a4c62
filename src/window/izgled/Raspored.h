#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

#include "opcije/KoraciUvecanja.h"

// The window's layout at 100 %, and the same layout at a zoom step.
//
// Each control is recorded once, while the window is at 100 %, with its
// rectangle and its font as they are then. Primeni scales the application's
// font, so that what is made later (a message box, a context menu, a dialog,
// a tooltip) takes the step's font; it gives every recorded control its
// 100 % font scaled at once (the application's font reaches existing widgets
// only through the event queue, too late for their sizes) and puts it at its
// 100 % position scaled by the step; its size is, by its Mera, the scaled
// 100 % size, the size its scaled font needs for its present text, or the
// larger of the two. A step is one of Koraci; scaling rounds every
// coordinate and length to the nearest whole pixel, halves away from zero,
// so that at 100 % nothing moves. The application's font is shared, so one
// Raspored at a time applies steps; it puts the starting font back when it
// is destroyed, so that a zoom lives no longer than its window.
class Raspored {
public:
    static constexpr auto Koraci = KoraciUvecanja;

    enum class Mera {
        Stalna,     // the scaled 100 % rectangle
        PoTekstu,   // what its scaled font needs for its present text
        BarStalna,  // that, but never smaller than the scaled 100 % size
    };

    [[nodiscard]] static int Skaliraj(int vrednost, int procenat) noexcept;
    [[nodiscard]] static QRect Skaliraj(const QRect& pravougaonik, int procenat) noexcept;
    [[nodiscard]] static QSize Skaliraj(const QSize& velicina, int procenat) noexcept;
    [[nodiscard]] static QFont Skaliraj(const QFont& font, int procenat);

    Raspored();
    ~Raspored();
    Raspored(const Raspored&) = delete;
    Raspored& operator=(const Raspored&) = delete;
    Raspored(Raspored&&) = delete;
    Raspored& operator=(Raspored&&) = delete;

    // Records a control at its present rectangle and font.
    void Dodaj(QWidget* kontrola, Mera mera);

    // Records a control whose place is someone else's to give (a menu, the
    // window itself): only its font is scaled.
    void DodajFont(QWidget* kontrola);

    void Primeni(int procenat);

    // The application's font at 100 %, as it was when the layout was made.
    [[nodiscard]] const QFont& FontPri100() const noexcept { return fontAplikacije; }

private:
    struct Mesto {
        QPointer<QWidget> kontrola;
        QRect pri100;
        QFont font;
        bool samoFont;
        Mera mera;
    };
    std::vector<Mesto> mesta;
    QFont fontAplikacije;
    int primenjen = 100;
};
