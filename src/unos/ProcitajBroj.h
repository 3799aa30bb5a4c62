#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Reads a typed operand from the window's input fields or the command line
// by the rules of proracun::ProcitajBroj, which reads the page's too.
[[nodiscard]] std::optional<std::int32_t> ProcitajBroj(const QString& tekst);
