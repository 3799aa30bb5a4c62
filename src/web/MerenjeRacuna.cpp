// Prints the native time of one whole run, measured by the code the page's
// WebAssembly measures itself with, as "<nanoseconds>\n":
//   merenje_racuna ZAPIS BITA A OP B PONAVLJANJA ZAGREVANJE
// with the page's names for the settings (web/Unos.h).

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "web/Merenje.h"
#include "web/Unos.h"

int main(int argc, char* argv[]) {
    const std::span<char*> reci(argv, static_cast<std::size_t>(argc));
    const std::vector<std::string> argumenti(reci.begin(), reci.end());
    enum Mesto : std::size_t { Zapis = 1, Bita, A, Op, B, Merenih, Zagrevanja, Broj };
    if (argumenti.size() != Broj) {
        std::fputs("merenje_racuna ZAPIS BITA A OP B PONAVLJANJA ZAGREVANJE\n", stderr);
        return 2;
    }
    const web::Unos unos{
        argumenti[Zapis], argumenti[Bita], argumenti[A], argumenti[Op], argumenti[B], {}, {}};
    const auto podesavanja = web::Podesavanja(unos);
    if (!podesavanja) {
        std::fputs("nepoznat zapis, broj bita ili operacija\n", stderr);
        return 2;
    }
    const auto zadatak = web::Procitaj(*podesavanja, unos);
    if (std::holds_alternative<web::LosOperand>(zadatak)) {
        std::fputs("operand nije broj\n", stderr);
        return 2;
    }
    const double ns =
        web::NanosekundiPoRacunu(std::get<proracun::Zadatak>(zadatak),
                                 {std::stoi(argumenti[Merenih]), std::stoi(argumenti[Zagrevanja])});
    std::cout << std::fixed << std::setprecision(3) << ns << '\n';
    return std::cout ? 0 : 1;
}
