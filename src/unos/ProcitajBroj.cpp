/*
 * Hands the text over as UTF-8 and leaves all parsing to proracun::ProcitajBroj.
 */
#include "unos/ProcitajBroj.h"

#include "proracun/ProcitajBroj.h"

std::optional<std::int32_t> ProcitajBroj(const QString& tekst) {
    return proracun::ProcitajBroj(tekst.toStdString());
}
