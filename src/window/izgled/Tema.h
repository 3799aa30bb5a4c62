#pragma once

#include <QPalette>
#include <QString>

// The application's look: the style and palette it started with, or Qt's
// Fusion style with a dark palette. Style and palette belong to the whole
// application, so one Tema at a time switches them; it remembers the
// starting look when it is made and puts it back when it is destroyed
// while dark, so that the dark look lives no longer than its window. A
// switch empties the application's pixmap cache, where the style keeps its
// drawings of the old look.
class Tema {
public:
    Tema();
    ~Tema();
    Tema(const Tema&) = delete;
    Tema& operator=(const Tema&) = delete;
    Tema(Tema&&) = delete;
    Tema& operator=(Tema&&) = delete;

    // Switches to the dark look (true) or back to the starting one (false);
    // asking for the look in force changes nothing.
    void Postavi(bool tamna);

    [[nodiscard]] bool Tamna() const noexcept { return tamna; }

    // The dark palette: light text on dark grey, a light blue for links (the
    // procedure's changed bits) and the selection, grey for disabled text.
    [[nodiscard]] static QPalette TamnaPaleta();

private:
    QString pocetniStil;
    QPalette pocetnaPaleta;
    bool tamna = false;
};
