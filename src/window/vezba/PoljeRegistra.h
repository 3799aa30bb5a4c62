#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

class QEvent;
class QPalette;

// A field for one register's bits in the exercise's row: only "0" and "1",
// at most as many as the register has, the most significant bit first, or
// a lone "*" (the register as a row shows it when the step does not show
// it). The places still empty show as "_" after the bits written, the bits
// left-aligned where the whole register would stand centred.
//
// After a check the field carries the mask of its wrong bits as the dynamic
// property "pogresniBitovi" ("1" at each wrong bit, as long as the register;
// empty before a check) and draws each wrong bit it holds underlined, bold
// and in BojaGreske of its palette, also after a change of palette. Editing
// the text clears both the mask and the marks. It takes its parent's
// palette with the field drawn in that palette's AlternateBase, so that it
// stands out from the table's rows on the light and the dark palette alike.
// Its accessible description names the wrong bits ("Pogrešni su bitovi 2 i
// 0.", "Pogrešan je bit 0."), in the language in force; empty with no mask.
class PoljeRegistra : public QLineEdit {
    Q_OBJECT

public:
    PoljeRegistra(int sirina, QWidget* roditelj);

    void OznaciPogresne(const QString& maska);
    [[nodiscard]] QString Pogresni() const;
    // Every place written, or "*".
    [[nodiscard]] bool Pun() const;

    // A red that reads on the palette's field colour: dark on a light
    // field, light on a dark one.
    [[nodiscard]] static QColor BojaGreske(const QPalette& paleta);

protected:
    bool event(QEvent* dogadjaj) override;
    void changeEvent(QEvent* dogadjaj) override;
    void paintEvent(QPaintEvent* dogadjaj) override;
    void resizeEvent(QResizeEvent* dogadjaj) override;

private:
    // The left margin that centres a text as wide as the register.
    void Poravnaj();
    void NacrtajOznake();
    void OpisiPogresne();
    void PostaviPozadinu();
};
