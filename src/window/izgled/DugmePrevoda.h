#pragma once

#include <QPushButton>
#include <QSize>

// A push button whose text, in whatever language, keeps the style's button
// margin on each side: the style's own size leaves only half of it, so a
// longer translation ("Покажи ред") would run to the button's edges. Never
// narrower than the style's size, so a text that fits stays as it was.
class DugmePrevoda : public QPushButton {
public:
    using QPushButton::QPushButton;

    [[nodiscard]] QSize sizeHint() const override;
};
