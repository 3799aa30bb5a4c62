/*
 * Turns the form's texts into a task and runs it in stages: the settings are matched against fixed
 * words, then the operands are parsed into a copy of that task. Pokreni takes settings already
 * read by Podesavanja and uses only a and b from the texts. No state is kept between calls.
 */
#include "web/Unos.h"

#include "proracun/ProcitajBroj.h"

namespace web {

std::optional<proracun::Zadatak> Podesavanja(const Unos& unos) {
    proracun::Zadatak zadatak;
    if (unos.zapis == "zn") {
        zadatak.zapis = proracun::Zapis::ZnakIAp;
    } else if (unos.zapis == "pk") {
        zadatak.zapis = proracun::Zapis::PotpuniKomplement;
    } else {
        return std::nullopt;
    }
    // Matching whole texts first means std::stoi sees only these four and cannot throw; "08" or
    // "12" ends in nullopt.
    if (unos.bita == "4" || unos.bita == "8" || unos.bita == "16" || unos.bita == "32") {
        zadatak.velicina = std::stoi(unos.bita);
    } else {
        return std::nullopt;
    }
    // An empty op is refused too, so a caller with no operation in mind must still pass one.
    if (unos.op == "x") {
        zadatak.operacija = proracun::Operacija::Mnozenje;
    } else if (unos.op == "/") {
        zadatak.operacija = proracun::Operacija::Deljenje;
    } else if (unos.op == "mod") {
        zadatak.operacija = proracun::Operacija::Moduo;
    } else {
        return std::nullopt;
    }
    // A check is kept in either representation; the task runs it only where
    // it belongs, as the window's menu does.
    for (const auto& [tekst, izbor] :
         {std::pair{&unos.but, &zadatak.algoritam.but},
          std::pair{&unos.bezRestauracije, &zadatak.algoritam.bezRestauracije}}) {
        // "ne" refuses the whole task instead of counting as unchecked.
        if (*tekst != "da" && !tekst->empty()) {
            return std::nullopt;
        }
        *izbor = *tekst == "da";
    }
    return zadatak;
}

std::variant<LosOperand, proracun::Zadatak> Procitaj(proracun::Zadatak zadatak, const Unos& unos) {
    // With both operands unreadable, only A is reported, as B is not yet parsed.
    const std::optional<std::int32_t> a = proracun::ProcitajBroj(unos.a);
    if (!a) {
        return LosOperand{proracun::Poruka::LosUnos("A"), "A"};
    }
    const std::optional<std::int32_t> b = proracun::ProcitajBroj(unos.b);
    if (!b) {
        return LosOperand{proracun::Poruka::LosUnos("B"), "B"};
    }
    zadatak.a = *a;
    zadatak.b = *b;
    return zadatak;
}

std::variant<LosOperand, proracun::Ishod> Pokreni(const proracun::Zadatak& podesavanja,
                                                  const Unos& unos) {
    const auto procitano = Procitaj(podesavanja, unos);
    if (const auto* los = std::get_if<LosOperand>(&procitano)) {
        return *los;
    }
    // A message from the run itself travels inside Ishod, without a field name.
    return proracun::Izracunaj(std::get<proracun::Zadatak>(procitano));
}

}  // namespace web
