#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPoint>
#include <QRect>
#include <QString>

// A label as assistive technology sees it: named by its text (or its
// accessible name, where one is set) and readable as text, so that a
// screen reader can go through it line by line, word by word or bit by bit,
// as through the panels' binary numbers. The text is read only: there is
// no selection and the caret stays at 0. The widget must be a QLabel.
class PristupNatpisu : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PristupNatpisu(QWidget* natpis, QAccessible::Role uloga = QAccessible::StaticText);

    [[nodiscard]] void* interface_cast(QAccessible::InterfaceType vrsta) override;
    [[nodiscard]] QString text(QAccessible::Text vrsta) const override;

    void selection(int indeks, int* pocetak, int* kraj) const override;
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int /*pocetak*/, int /*kraj*/) override {}
    void removeSelection(int /*indeks*/) override {}
    void setSelection(int /*indeks*/, int /*pocetak*/, int /*kraj*/) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*polozaj*/) override {}
    [[nodiscard]] QString text(int pocetak, int kraj) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int /*polozaj*/) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint& /*tacka*/) const override { return -1; }
    void scrollToSubstring(int /*pocetak*/, int /*kraj*/) override {}
    [[nodiscard]] QString attributes(int polozaj, int* pocetak, int* kraj) const override;

protected:
    // What is read: the accessible name where one is set, else the text.
    [[nodiscard]] virtual QString Tekst() const;
};
