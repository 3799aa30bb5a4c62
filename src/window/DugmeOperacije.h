#pragma once

#include <QPushButton>

class QPaintEvent;

// The small square operation button. Its text ("X", "\" or "mod") is drawn
// across the whole button, in a font made smaller only as far as the text
// needs to fit, so that "mod" is not cut off by the style's margins.
// text() is the text as set.
class DugmeOperacije : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* dogadjaj) override;
};
