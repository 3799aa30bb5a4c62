#include "window/izgled/Tema.h"

#include <QApplication>
#include <QColor>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>

Tema::Tema() : pocetniStil(QApplication::style()->name()), pocetnaPaleta(QApplication::palette()) {}

Tema::~Tema() { Postavi(false); }

void Tema::Postavi(bool tamnaTema) {
    if (tamnaTema == tamna) {
        return;
    }
    tamna = tamnaTema;
    // The application owns its style and deletes the one it replaces, so the
    // starting style is made again by its name rather than kept.
    if (QStyle* stil = QStyleFactory::create(tamna ? QStringLiteral("Fusion") : pocetniStil)) {
        QApplication::setStyle(stil);
    }
    QApplication::setPalette(tamna ? TamnaPaleta() : pocetnaPaleta);
    // What the style cached for the old look (buttons, headers, frames) is
    // keyed by the old palette and never drawn again; kept, it would fill the
    // cache a little more with every switch, up to the cache's whole limit.
    QPixmapCache::clear();
}

QPalette Tema::TamnaPaleta() {
    const QColor prozor(53, 53, 53);
    const QColor polje(35, 35, 35);
    const QColor tekst(230, 230, 230);
    const QColor iskljuceno(150, 150, 150);
    const QColor plava(42, 130, 218);

    QPalette paleta(prozor);
    for (const QPalette::ColorGroup grupa : {QPalette::Active, QPalette::Inactive}) {
        paleta.setColor(grupa, QPalette::Window, prozor);
        paleta.setColor(grupa, QPalette::WindowText, tekst);
        paleta.setColor(grupa, QPalette::Base, polje);
        paleta.setColor(grupa, QPalette::AlternateBase, prozor);
        paleta.setColor(grupa, QPalette::ToolTipBase, polje);
        paleta.setColor(grupa, QPalette::ToolTipText, tekst);
        paleta.setColor(grupa, QPalette::PlaceholderText, iskljuceno);
        paleta.setColor(grupa, QPalette::Text, tekst);
        paleta.setColor(grupa, QPalette::Button, prozor);
        paleta.setColor(grupa, QPalette::ButtonText, tekst);
        paleta.setColor(grupa, QPalette::BrightText, QColor(255, 90, 90));
        paleta.setColor(grupa, QPalette::Link, QColor(110, 185, 255));
        paleta.setColor(grupa, QPalette::LinkVisited, QColor(190, 150, 255));
        paleta.setColor(grupa, QPalette::Highlight, plava);
        paleta.setColor(grupa, QPalette::HighlightedText, Qt::white);
    }
    paleta.setColor(QPalette::Disabled, QPalette::Window, prozor);
    paleta.setColor(QPalette::Disabled, QPalette::Base, prozor);
    paleta.setColor(QPalette::Disabled, QPalette::Button, prozor);
    paleta.setColor(QPalette::Disabled, QPalette::WindowText, iskljuceno);
    paleta.setColor(QPalette::Disabled, QPalette::Text, iskljuceno);
    paleta.setColor(QPalette::Disabled, QPalette::ButtonText, iskljuceno);
    paleta.setColor(QPalette::Disabled, QPalette::Link, iskljuceno);
    paleta.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    paleta.setColor(QPalette::Disabled, QPalette::HighlightedText, iskljuceno);
    return paleta;
}
