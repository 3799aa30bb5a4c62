#pragma once

#include <QString>
#include <string_view>

// The arithmetic's 8-bit text as window text: each character keeps its code.
[[nodiscard]] inline QString Konvertuj(std::string_view tekst) {
    return QString::fromLatin1(tekst.data(), static_cast<qsizetype>(tekst.size()));
}
