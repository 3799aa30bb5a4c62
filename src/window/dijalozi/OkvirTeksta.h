#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;
class QScreen;

// A modal box for a text of several lines (the help, About): its caption,
// the text and an OK button, like the program's message boxes, in the
// application's font (that of the zoom step).
//
// The text keeps its own line breaks: a line breaks only where the text
// does, unless it is wider than the screen's available area, and then the
// text wraps at that width. The box is as large as the text needs and never
// larger than the available area of the screen of its parent (of the
// primary screen without one): a text taller than that scrolls inside the
// box, under which the OK button stays on the screen.
class OkvirTeksta : public QDialog {
    Q_OBJECT

public:
    OkvirTeksta(const QString& tekst, const QString& naslov, QWidget* roditelj);

    // Shows a message modally and returns when it is closed: a text of
    // several lines in an OkvirTeksta, one line in a QMessageBox (which
    // breaks lines where it likes and may grow past the screen), with the
    // caption and an OK button.
    static void Prikazi(const QString& tekst, const QString& naslov, QWidget* roditelj);

    [[nodiscard]] QLabel* Tekst() const noexcept { return tekst; }
    [[nodiscard]] QScrollArea* Klizanje() const noexcept { return klizanje; }
    [[nodiscard]] QPushButton* Ok() const noexcept { return ok; }

protected:
    // The size is the one for the font in force when the box is shown.
    void showEvent(QShowEvent* dogadjaj) override;

private:
    void Prilagodi();
    [[nodiscard]] const QScreen* Ekran() const;

    QLabel* tekst;
    QScrollArea* klizanje;
    QPushButton* ok = nullptr;
};
