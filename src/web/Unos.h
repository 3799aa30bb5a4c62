#pragma once

#include <optional>
#include <string>
#include <variant>

#include "proracun/Izracunaj.h"
#include "proracun/Zadatak.h"

namespace web {

// A task as the page's form and its address give it, every value a text:
// zapis "zn" or "pk", bita "4", "8", "16" or "32", op "x", "/" or "mod",
// and the operands as typed; but and bezRestauracije "da" where the
// algorithm is checked, empty where it is not.
struct Unos {
    std::string zapis;
    std::string bita;
    std::string a;
    std::string op;
    std::string b;
    std::string but;
    std::string bezRestauracije;
};

// An operand that is no number: the window's message, and the field it
// belongs beside ("A" or "B").
struct LosOperand {
    proracun::Poruka poruka;
    std::string polje;
};

// The settings read, or nothing for a value the form never offers (the page
// checks the address against its own choices before it asks).
[[nodiscard]] std::optional<proracun::Zadatak> Podesavanja(const Unos& unos);

// The operands read by the window's rules into the task, A first, or the
// message for the first that is no number.
[[nodiscard]] std::variant<LosOperand, proracun::Zadatak> Procitaj(proracun::Zadatak zadatak,
                                                                   const Unos& unos);

// The whole run as the window's operation button does it: the operands
// read, then the task run.
[[nodiscard]] std::variant<LosOperand, proracun::Ishod> Pokreni(
    const proracun::Zadatak& podesavanja, const Unos& unos);

}  // namespace web
