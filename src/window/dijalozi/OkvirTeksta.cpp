#include "window/dijalozi/OkvirTeksta.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

// Text, then caption, as PrikaziPoruku has them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void OkvirTeksta::Prikazi(const QString& tekst, const QString& naslov, QWidget* roditelj) {
    if (tekst.contains(QLatin1Char('\n'))) {
        OkvirTeksta okvir(tekst, naslov, roditelj);
        okvir.exec();
    } else {
        QMessageBox poruka(QMessageBox::NoIcon, naslov, tekst, QMessageBox::Ok, roditelj);
        poruka.exec();
    }
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
OkvirTeksta::OkvirTeksta(const QString& tekst, const QString& naslov, QWidget* roditelj)
    : QDialog(roditelj), tekst(new QLabel(tekst)), klizanje(new QScrollArea(this)) {
    setObjectName(QStringLiteral("OkvirTeksta"));
    setWindowTitle(naslov);
    setModal(true);

    this->tekst->setObjectName(QStringLiteral("Tekst"));
    this->tekst->setTextFormat(Qt::PlainText);
    this->tekst->setWordWrap(false);
    this->tekst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    this->tekst->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The text lies on the box itself, as a message box's does.
    klizanje->setObjectName(QStringLiteral("Klizanje"));
    klizanje->setFrameShape(QFrame::NoFrame);
    klizanje->setWidgetResizable(true);
    klizanje->setWidget(this->tekst);
    klizanje->viewport()->setBackgroundRole(QPalette::Window);

    auto* dugmad = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ok = dugmad->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    connect(dugmad, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* raspored = new QVBoxLayout(this);
    raspored->addWidget(klizanje, 1);
    raspored->addWidget(dugmad);
    ok->setFocus(Qt::OtherFocusReason);
}

void OkvirTeksta::showEvent(QShowEvent* dogadjaj) {
    Prilagodi();
    QDialog::showEvent(dogadjaj);
}

const QScreen* OkvirTeksta::Ekran() const {
    const QWidget* roditelj = parentWidget();
    const QScreen* ekran = roditelj != nullptr ? roditelj->screen() : nullptr;
    return ekran != nullptr ? ekran : QGuiApplication::primaryScreen();
}

void OkvirTeksta::Prilagodi() {
    const QScreen* ekran = Ekran();
    if (ekran == nullptr) {
        return;
    }
    // The frame of a box not yet shown is not known; the parent's is as wide.
    const QWidget* roditelj = parentWidget();
    const QSize okvir = roditelj != nullptr && roditelj->isVisible()
                            ? roditelj->frameGeometry().size() - roditelj->size()
                            : QSize();
    const QRect dostupno = ekran->availableGeometry();
    const QSize najvise = dostupno.size() - okvir;
    const int traka = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, klizanje);

    // The box's size with room for the whole text, from its own layout.
    const auto zaTekst = [this](QSize velicina) {
        klizanje->setMinimumSize(velicina);
        layout()->activate();
        const QSize cela = sizeHint();
        // Activating the layout gave the box that minimum; it must be able
        // to shrink below it again.
        klizanje->setMinimumSize(0, 0);
        layout()->activate();
        return cela;
    };
    tekst->setWordWrap(false);
    QSize potrebno = tekst->sizeHint();
    QSize cela = zaTekst(potrebno);
    if (cela.width() > najvise.width()) {
        // Only a line wider than the screen breaks, at the screen's width.
        const int sirina = potrebno.width() - (cela.width() - najvise.width()) - traka;
        tekst->setWordWrap(true);
        potrebno = QSize(sirina, tekst->heightForWidth(sirina));
        cela = zaTekst(potrebno);
    }
    klizanje->setHorizontalScrollBarPolicy(tekst->wordWrap() ? Qt::ScrollBarAlwaysOff
                                                             : Qt::ScrollBarAsNeeded);
    if (cela.height() > najvise.height() && !tekst->wordWrap()) {
        // The scroll bar takes its room beside the text, not from it.
        cela = zaTekst(potrebno + QSize(traka, 0));
    }
    const QSize velicina = cela.boundedTo(najvise);
    resize(velicina);

    // Over the parent's middle, as a message box opens, but on the screen.
    QRect mesto(QPoint(), velicina + okvir);
    mesto.moveCenter(roditelj != nullptr && roditelj->isVisible()
                         ? roditelj->frameGeometry().center()
                         : dostupno.center());
    mesto.moveRight(std::min(mesto.right(), dostupno.right()));
    mesto.moveBottom(std::min(mesto.bottom(), dostupno.bottom()));
    mesto.moveLeft(std::max(mesto.left(), dostupno.left()));
    mesto.moveTop(std::max(mesto.top(), dostupno.top()));
    move(mesto.topLeft());
}
