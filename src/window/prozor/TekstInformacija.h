#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "proracun/Zadatak.h"

// The information panel's seven lines (proracun::Informacije) for the
// representation, the word size and the algorithms in force, joined by
// line breaks with none at the end, in the language in force: each line's
// words translated, its number put in after that.
[[nodiscard]] QString TekstInformacija(proracun::Zapis zapis, std::int32_t velicina,
                                       proracun::Algoritam algoritam = {});

// Every line's words the information panel may show; lupdate finds them
// here.
[[nodiscard]] std::span<const char* const> TekstoviInformacija();
