#pragma once

#include <QObject>
#include <cstdint>
#include <variant>

class DugmeOperacije;
class QFont;
class QLabel;
class QLineEdit;
class QWidget;
class Raspored;

// The operands' fields "A" and "B" under their labels "Broj A" and "Broj B",
// with the operation button between them, at their places on the window's
// surface. Both fields start at "0", the button at "X" and enabled. The
// labels are the fields' buddies, so that a screen reader names each field
// by its caption.
//
// Izvrsi is emitted by the button and by Enter in either field while the
// button is enabled; any change of a field's text enables the button, so
// that the same run cannot be asked for twice in a row.
class Operandi : public QObject {
    Q_OBJECT

public:
    enum class Polje { A, B };

    Operandi(const QFont& fiksniFont, QWidget* povrsina);

    // Both values as ProcitajBroj reads them, or the first field that does
    // not read (A before B).
    [[nodiscard]] std::variant<std::pair<std::int32_t, std::int32_t>, Polje> Procitaj() const;
    // After a message about the field: it and the fields before it read "0",
    // and the focus is in it with its text selected, ready to be typed over.
    void Ispravi(Polje polje);
    // After a run's error: both fields "0", the focus in A.
    void Ponisti();
    void Postavi(std::int32_t a, std::int32_t b);
    // Records the controls in the window's 100 % layout: the fields and the
    // button keep their rectangles, the labels fit their texts.
    void Zabelezi(Raspored& raspored) const;
    // The captions "Broj A" and "Broj B" and the button's name again, in
    // the language in force.
    void Prevedi();

    [[nodiscard]] QLineEdit* A() const noexcept { return a; }
    [[nodiscard]] QLineEdit* B() const noexcept { return b; }
    [[nodiscard]] DugmeOperacije* Dugme() const noexcept { return dugme; }
    [[nodiscard]] QLabel* AIme() const noexcept { return aIme; }
    [[nodiscard]] QLabel* BIme() const noexcept { return bIme; }

signals:
    void Izvrsi();

private:
    QLabel* aIme;
    QLabel* bIme;
    DugmeOperacije* dugme;
    QLineEdit* a;
    QLineEdit* b;
};
