#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>

// The information panel's seven lines for the representation and the word
// size in force, with the least and the greatest value that fits, joined by
// line breaks with none at the end, in the language in force. With Booth's
// algorithm (but) two's complement lists the operations of sign and
// magnitude, multiplication among them.
[[nodiscard]] QString TekstInformacija(bool znakIAp, std::int32_t velicina, qint64 min, qint64 max,
                                       bool but = false);
