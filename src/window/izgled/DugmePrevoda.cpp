#include "window/izgled/DugmePrevoda.h"

#include <QFontMetrics>
#include <QStyle>
#include <algorithm>

QSize DugmePrevoda::sizeHint() const {
    QSize velicina = QPushButton::sizeHint();
    // The margin on both sides of the text, and the frame around it.
    const int okvir = 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) +
                           style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
    velicina.setWidth(std::max(velicina.width(),
                               fontMetrics().size(Qt::TextShowMnemonic, text()).width() + okvir));
    return velicina;
}
