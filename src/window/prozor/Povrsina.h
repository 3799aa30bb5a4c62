#pragma once

#include <QWidget>

// The window's surface, on which every control lies. To assistive
// technology it lists, after each item view among its controls, the
// widgets that view holds in its cells (the exercise's fields in the
// procedure table): Qt's item views list only their cells, so that a
// screen reader walking the window would never find those widgets, though
// Tab reaches them.
class Povrsina : public QWidget {
    Q_OBJECT

public:
    explicit Povrsina(QWidget* roditelj = nullptr);
};
