#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <memory>

class QPainter;

// The window's icon, the package's drawing (":/aritmetika.svg"), read and
// drawn by Qt's SVG icon engine only when a size of it is first asked for:
// the X11 title bar and task bar ask as the window is shown, a platform
// that takes the icon from the desktop entry (Wayland) or draws no window
// (offscreen) never does, and the window then starts without the engine's
// plug-in and the SVG library. Every size, mode and state is the SVG
// engine's own; copies share the one drawing.
class IkonaProzora : public QIconEngine {
public:
    // The icon for setWindowIcon.
    [[nodiscard]] static QIcon Ikona();

    void paint(QPainter* slikar, const QRect& mesto, QIcon::Mode nacin,
               QIcon::State stanje) override;
    QSize actualSize(const QSize& velicina, QIcon::Mode nacin, QIcon::State stanje) override;
    QPixmap pixmap(const QSize& velicina, QIcon::Mode nacin, QIcon::State stanje) override;
    QPixmap scaledPixmap(const QSize& velicina, QIcon::Mode nacin, QIcon::State stanje,
                         qreal razmera) override;
    QList<QSize> availableSizes(QIcon::Mode nacin, QIcon::State stanje) override;
    [[nodiscard]] QString key() const override;
    [[nodiscard]] QIconEngine* clone() const override;
    // The drawing is built in, so the icon is never empty.
    bool isNull() override { return false; }

private:
    // The drawing as the SVG engine reads it, the first time.
    const QIcon& Crtez();

    std::shared_ptr<QIcon> crtez = std::make_shared<QIcon>();
};
