/*
 * Draws exam tasks from a seed and checks whether a given sheet is such a draw. IzvuciZadatke
 * makes one generator and hands it by reference to IzvuciZadatak for task after task, so each task
 * starts where the previous one's draws, rejected pairs included, left the state. IzSemena repeats
 * that draw from the sheet's own settings and compares. The number and order of calls to the
 * generator therefore decide the result, and changing either can give other tasks for the same
 * seed.
 */
#include "zadaci/Zreb.h"

#include <algorithm>

#include "zadaci/VredanZadatak.h"

namespace zadaci {

namespace {

// Pairs drawn with the same signs before the signs are drawn again; no
// operation and size the program has needs nearly as many.
constexpr int ParovaPoZnaku = 1000;

// With velicina 7, a negative value is -8 in two's complement and -7 in sign and magnitude; with 0
// it is -1 and 0. The result is worked out in 64 bits and fits 32 for magnitudes below 2^31.
std::int32_t Vrednost(proracun::Zapis zapis, bool negativan, std::uint64_t velicina) {
    const auto vrednost = static_cast<std::int64_t>(velicina);
    if (!negativan) {
        return static_cast<std::int32_t>(vrednost);
    }
    return static_cast<std::int32_t>(zapis == proracun::Zapis::PotpuniKomplement ? -1 - vrednost
                                                                                 : -vrednost);
}

}  // namespace

proracun::Zadatak IzvuciZadatak(proracun::Zapis zapis, std::int32_t velicina,
                                proracun::Operacija operacija, SplitMix64& generator,
                                proracun::Algoritam algoritam) {
    // For 4 bits this is 8, so the magnitudes drawn run from 0 to 7.
    const std::uint64_t polovina = std::uint64_t{1} << (velicina - 1);
    // Two's complement without Booth's algorithm has no multiplication to be
    // worth doing: such a task, which no caller should ask for, follows
    // division's rules.
    const bool bezPravila = zapis == proracun::Zapis::PotpuniKomplement &&
                            operacija == proracun::Operacija::Mnozenje && !algoritam.but;
    proracun::Zadatak zadatak{
        zapis, velicina, bezPravila ? proracun::Operacija::Deljenje : operacija, 0, 0, algoritam};
    while (true) {
        const bool negativanA = generator.Do(2) == 1;
        const bool negativanB = generator.Do(2) == 1;
        for (int par = 0; par < ParovaPoZnaku; ++par) {
            zadatak.a = Vrednost(zapis, negativanA, generator.Do(polovina));
            zadatak.b = Vrednost(zapis, negativanB, generator.Do(polovina));
            if (VredanZadatak(zadatak)) {
                // Puts back the operation asked for, since bezPravila had division judged in its
                // place.
                zadatak.operacija = operacija;
                return zadatak;
            }
        }
    }
}

std::vector<proracun::Zadatak> IzvuciZadatke(proracun::Zapis zapis, std::int32_t velicina,
                                             std::span<const proracun::Operacija> operacije,
                                             std::int32_t broj, std::string_view seme,
                                             proracun::Algoritam algoritam) {
    SplitMix64 generator = SplitMix64::IzTeksta(seme);
    std::vector<proracun::Zadatak> zadaci;
    for (std::int32_t k = 0; k < broj; ++k) {
        // With three operations, k = 0 to 4 take entries 0, 1, 2, 0, 1.
        const auto operacija = operacije[static_cast<std::size_t>(k) % operacije.size()];
        zadaci.push_back(IzvuciZadatak(zapis, velicina, operacija, generator, algoritam));
    }
    return zadaci;
}

bool IzSemena(std::span<const proracun::Zadatak> zadaci, std::string_view seme) {
    if (zadaci.empty()) {
        return false;
    }
    const proracun::Zadatak& prvi = zadaci.front();
    // A title names an algorithm only where it runs: the sheet's algorithms
    // are those any of its tasks runs.
    proracun::Algoritam algoritam;
    std::vector<proracun::Operacija> operacije;
    for (const proracun::Zadatak& zadatak : zadaci) {
        if (zadatak.zapis != prvi.zapis || zadatak.velicina != prvi.velicina) {
            return false;
        }
        algoritam.but = algoritam.but || proracun::JeButovo(zadatak);
        algoritam.bezRestauracije =
            algoritam.bezRestauracije || proracun::JeBezRestauracije(zadatak);
        operacije.push_back(zadatak.operacija);
    }
    // Refused before the redraw, because IzvuciZadatak would still return such a product, drawn by
    // division's rules, and it could match.
    const bool proizvodBezButa =
        prvi.zapis == proracun::Zapis::PotpuniKomplement && !algoritam.but &&
        std::find(operacije.begin(), operacije.end(), proracun::Operacija::Mnozenje) !=
            operacije.end();
    if (proizvodBezButa) {
        return false;
    }
    // operacije holds one entry per task, so the modulo in IzvuciZadatke never wraps and each task
    // is redrawn with its own operation.
    const std::vector<proracun::Zadatak> izvuceni =
        IzvuciZadatke(prvi.zapis, prvi.velicina, operacije,
                      static_cast<std::int32_t>(zadaci.size()), seme, algoritam);
    // The drawn tasks carry the whole sheet's algoritam, while a task read from a title carries
    // only its own, so what runs is compared and not the field. The loop above has already matched
    // zapis and velicina.
    return std::equal(
        zadaci.begin(), zadaci.end(), izvuceni.begin(), izvuceni.end(),
        [](const proracun::Zadatak& levo, const proracun::Zadatak& desno) {
            return levo.a == desno.a && levo.b == desno.b && levo.operacija == desno.operacija &&
                   proracun::JeButovo(levo) == proracun::JeButovo(desno) &&
                   proracun::JeBezRestauracije(levo) == proracun::JeBezRestauracije(desno);
        });
}

std::vector<proracun::Operacija> SveOperacije(proracun::Zapis zapis,
                                              proracun::Algoritam algoritam) {
    // Leaving the product out keeps the list within what IzvuciZadatke accepts.
    if (zapis == proracun::Zapis::PotpuniKomplement && !algoritam.but) {
        return {proracun::Operacija::Deljenje, proracun::Operacija::Moduo};
    }
    return {proracun::Operacija::Mnozenje, proracun::Operacija::Deljenje,
            proracun::Operacija::Moduo};
}

}  // namespace zadaci
