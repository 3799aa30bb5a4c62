/*
 * Delays loading the drawing until something asks for it: painting and the size and pixmap
 * requests go through Crtez, which fills the shared icon when it is still null and otherwise
 * returns it as it is. key and clone don't call Crtez, so copying an unused icon loads nothing.
 */
#include "window/izgled/IkonaProzora.h"

#include <QString>
#include <Qt>

QIcon IkonaProzora::Ikona() { return QIcon(new IkonaProzora); }

const QIcon& IkonaProzora::Crtez() {
    if (crtez->isNull()) {
        *crtez = QIcon(QStringLiteral(":/aritmetika.svg"));
    }
    return *crtez;
}

void IkonaProzora::paint(QPainter* slikar, const QRect& mesto, QIcon::Mode nacin,
                         QIcon::State stanje) {
    Crtez().paint(slikar, mesto, Qt::AlignCenter, nacin, stanje);
}

QSize IkonaProzora::actualSize(const QSize& velicina, QIcon::Mode nacin, QIcon::State stanje) {
    return Crtez().actualSize(velicina, nacin, stanje);
}

// The ratio 1.0 makes velicina count as device pixels, with no further scaling.
QPixmap IkonaProzora::pixmap(const QSize& velicina, QIcon::Mode nacin, QIcon::State stanje) {
    return Crtez().pixmap(velicina, 1.0, nacin, stanje);
}

QPixmap IkonaProzora::scaledPixmap(const QSize& velicina, QIcon::Mode nacin, QIcon::State stanje,
                                   qreal razmera) {
    // Asked of the drawing as it was asked of the icon: the size in device
    // pixels is the icon's size times the scale.
    return Crtez().pixmap(velicina / razmera, razmera, nacin, stanje);
}

QList<QSize> IkonaProzora::availableSizes(QIcon::Mode nacin, QIcon::State stanje) {
    return Crtez().availableSizes(nacin, stanje);
}

QString IkonaProzora::key() const { return QStringLiteral("IkonaProzora"); }

// Copies the pointer, not the icon, so a drawing loaded by either serves both.
QIconEngine* IkonaProzora::clone() const { return new IkonaProzora(*this); }
