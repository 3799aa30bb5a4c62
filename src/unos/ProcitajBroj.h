#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Reads a typed operand, the same way for the window's input fields and the
// command line: optional white space (as QChar::isSpace knows it), one
// optional "+" or "-", one or more ASCII digits, optional white space, and a
// value inside the signed 32-bit range. Anything else is no number.
[[nodiscard]] std::optional<std::int32_t> ProcitajBroj(const QString& tekst);
