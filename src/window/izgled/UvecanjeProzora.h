#pragma once

#include <QObject>
#include <QSize>

#include "window/izgled/Raspored.h"

class QWidget;

// The window's zoom: the step in force (one of Raspored::Koraci, 100 at
// start), the window's fixed size at that step (its 100 % size scaled) and
// the layout of its controls, recorded at 100 % in raspored() and applied at
// every step. A step fits when the window at that size, with its frame,
// fits its screen's available area; 100 % always fits. A step first sets
// the window's size and emits NovaVelicina (for limits the layout's sizes
// must keep), then applies the layout and emits Primenjeno (for what the
// layout cannot place: sizes and places that depend on a text); Promenjeno
// follows every change of the step or the screen, with whether a step up
// and a step down can be taken.
//
// With a variable size (off at start) the window can be resized by its
// border and maximised, never smaller than the step's size; a step sets it
// to the step's size, from which the user can enlarge it again. Without, it
// has the step's size, fixed.
class UvecanjeProzora : public QObject {
    Q_OBJECT

public:
    UvecanjeProzora(QWidget* prozor, QSize pri100);

    [[nodiscard]] Raspored& raspored() noexcept { return mesta; }
    [[nodiscard]] int Procenat() const noexcept { return procenat; }

    // Zooms to the step, or to the largest step below it that fits (100 % at
    // least). korak must be one of Raspored::Koraci.
    void UvecajDo(int korak);
    void Vece();
    void Manje();
    void Prirodna();
    [[nodiscard]] bool Staje(int korak) const;

    void PostaviPromenljivu(bool promenljiva);
    [[nodiscard]] bool Promenljiva() const noexcept { return promenljiva; }
    // The window's size at the step in force, the least it can have.
    [[nodiscard]] QSize VelicinaKoraka() const;

    // The window is shown: which steps fit depends on its screen from now on.
    void Prikazan();
    // Applies the step in force again, for texts that changed their sizes.
    void Ponovi() { Postavi(procenat); }
    // Tells Promenjeno again, for the screen the window is on now.
    void Osvezi();

signals:
    void NovaVelicina(int procenat);
    void Primenjeno(int procenat);
    void Promenjeno(bool vece, bool manje);

private:
    void Postavi(int korak);
    void PostaviVelicinu();

    QWidget* prozor;
    QSize pri100;
    Raspored mesta;
    int procenat = 100;
    bool pratiEkran = false;
    bool promenljiva = false;
};
