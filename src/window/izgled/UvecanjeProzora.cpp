/*
 * Moves the window between zoom steps. Vece, Manje, Prirodna and UvecajDo only choose a step;
 * Postavi applies it, sizing the window, scaling the controls through mesta and ending with
 * Osvezi, which reports whether further steps are possible. Finding a neighbouring step relies on
 * Koraci being in ascending order.
 */
#include "window/izgled/UvecanjeProzora.h"

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <iterator>

UvecanjeProzora::UvecanjeProzora(QWidget* prozor, QSize pri100)
    : QObject(prozor), prozor(prozor), pri100(pri100) {}

void UvecanjeProzora::UvecajDo(int korak) {
    int najveci = Raspored::Koraci.front();
    for (const int moguci : Raspored::Koraci) {
        // Each fitting step replaces the one before, so the last kept is the largest; if none
        // passes, the first step stands.
        if (moguci <= korak && Staje(moguci)) {
            najveci = moguci;
        }
    }
    if (najveci != procenat) {
        Postavi(najveci);
    }
}

void UvecanjeProzora::Vece() {
    const auto* const sledeci =
        std::upper_bound(Raspored::Koraci.begin(), Raspored::Koraci.end(), procenat);
    if (sledeci != Raspored::Koraci.end() && Staje(*sledeci)) {
        Postavi(*sledeci);
    }
}

void UvecanjeProzora::Manje() {
    const auto* const tekuci =
        std::lower_bound(Raspored::Koraci.begin(), Raspored::Koraci.end(), procenat);
    // Staje isn't asked here, since a smaller step needs less room than the present one.
    if (tekuci != Raspored::Koraci.begin()) {
        Postavi(*std::prev(tekuci));
    }
}

void UvecanjeProzora::Prirodna() { Postavi(Raspored::Koraci.front()); }

// The one place that applies a zoom step to the whole window.
void UvecanjeProzora::Postavi(int korak) {
    // Set first, because VelicinaKoraka and Osvezi read it, and so does a slot that calls
    // Procenat.
    procenat = korak;
    PostaviVelicinu();
    emit NovaVelicina(procenat);
    mesta.Primeni(procenat);
    emit Primenjeno(procenat);
    Osvezi();
    // A larger window is kept on its screen.
    if (prozor->isVisible() && prozor->screen() != nullptr) {
        const QRect ekran = prozor->screen()->availableGeometry();
        QRect okvir = prozor->frameGeometry();
        // Right and bottom are pulled in before left and top, so a window larger than the screen
        // keeps its top left corner in view. On a screen spanning 0 to 1919, a frame 2000 wide at
        // 100 first moves to -80, then to 0.
        okvir.moveRight(std::min(okvir.right(), ekran.right()));
        okvir.moveBottom(std::min(okvir.bottom(), ekran.bottom()));
        okvir.moveLeft(std::max(okvir.left(), ekran.left()));
        okvir.moveTop(std::max(okvir.top(), ekran.top()));
        prozor->move(okvir.topLeft());
    }
}

QSize UvecanjeProzora::VelicinaKoraka() const { return Raspored::Skaliraj(pri100, procenat); }

void UvecanjeProzora::PostaviVelicinu() {
    const QSize velicina = VelicinaKoraka();
    if (!promenljiva) {
        prozor->setFixedSize(velicina);
        return;
    }
    // A step sets the step's size, maximised or not.
    if (prozor->isMaximized()) {
        prozor->showNormal();
    }
    prozor->setMinimumSize(velicina);
    // An earlier setFixedSize also capped the maximum, which has to be lifted before the window
    // can grow.
    prozor->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    prozor->resize(velicina);
}

void UvecanjeProzora::PostaviPromenljivu(bool promenljiva) {
    if (promenljiva == this->promenljiva) {
        return;
    }
    this->promenljiva = promenljiva;
    // Read before the flag change, which would make it false.
    const bool vidljiv = prozor->isVisible();
    if (!promenljiva && prozor->isMaximized()) {
        prozor->showNormal();
    }
    // Changing the flags hides the window; it comes back where it was.
    const QPoint mesto = prozor->pos();
    prozor->setWindowFlag(Qt::WindowMaximizeButtonHint, promenljiva);
    if (promenljiva) {
        prozor->setMinimumSize(VelicinaKoraka());
        prozor->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        prozor->setFixedSize(VelicinaKoraka());
    }
    if (vidljiv) {
        prozor->move(mesto);
        prozor->show();
    }
}

bool UvecanjeProzora::Staje(int korak) const {
    if (korak == Raspored::Koraci.front()) {
        return true;
    }
    const QScreen* ekran = prozor->screen();
    if (ekran == nullptr) {
        return false;
    }
    // The frame is added unscaled: 800 by 600 at 150 % with a frame taking 2 by 30 needs 1202 by
    // 930.
    const QSize okvir = prozor->frameGeometry().size() - prozor->size();
    const QSize potrebno = Raspored::Skaliraj(pri100, korak) + okvir;
    const QSize dostupno = ekran->availableGeometry().size();
    return potrebno.width() <= dostupno.width() && potrebno.height() <= dostupno.height();
}

void UvecanjeProzora::Osvezi() {
    const auto* const sledeci =
        std::upper_bound(Raspored::Koraci.begin(), Raspored::Koraci.end(), procenat);
    emit Promenjeno(sledeci != Raspored::Koraci.end() && Staje(*sledeci),
                    procenat > Raspored::Koraci.front());
}

void UvecanjeProzora::Prikazan() {
    // The handle is null until the native window exists; pratiEkran keeps later calls from
    // connecting the signal twice.
    if (!pratiEkran && prozor->windowHandle() != nullptr) {
        pratiEkran = true;
        connect(prozor->windowHandle(), &QWindow::screenChanged, this, &UvecanjeProzora::Osvezi);
    }
    Osvezi();
}
