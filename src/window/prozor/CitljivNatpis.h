#pragma once

#include <QLabel>
#include <QString>

// A QLabel that a screen reader can read as text (PristupNatpisu): the
// panels and the step counter. It looks and lays out exactly as a QLabel;
// a QAccessible factory, installed with the first one, gives it its
// accessible interface, and the same to every class derived from it that
// has no factory of its own.
class CitljivNatpis : public QLabel {
    Q_OBJECT

public:
    explicit CitljivNatpis(QWidget* roditelj = nullptr);
    explicit CitljivNatpis(const QString& tekst, QWidget* roditelj = nullptr);

private:
    static void PostaviPristup();
};
