/*
 * Builds the information panel's seven lines: five that both representations share, filled in by
 * Redovi, then two with the allowed operations, appended by Informacije.
 */
#include "proracun/Informacije.h"

#include "sign_magnitude/ZnakIAp.h"
#include "twos_complement/PotpuniKomplement.h"

namespace proracun {

namespace {

template <typename Broj>
std::vector<std::string> Redovi(const char* ime, std::int32_t velicina) {
    // This number is made only to be asked for its limits, so they come from the class itself.
    const Broj broj(velicina);
    return {"Nacin zapisivanja:", ime, "Velicina = " + std::to_string(velicina) + " BITA",
            "Min = " + std::to_string(static_cast<std::int64_t>(broj.Min())),
            "Max = " + std::to_string(static_cast<std::int64_t>(broj.Max()))};
}

}  // namespace

std::vector<std::string> Informacije(Zapis zapis, std::int32_t velicina) {
    if (zapis == Zapis::ZnakIAp) {
        std::vector<std::string> redovi = Redovi<ZnakIAp>("Znak a apsolutna vrednost", velicina);
        // Multiplication is named only here; Izracunaj answers it with a notice in two's
        // complement.
        redovi.emplace_back("Dozvoljene operacije: X(množenje),");
        redovi.emplace_back(" \\(Deljenje), M(moduo ili ostatak).");
        return redovi;
    }
    std::vector<std::string> redovi = Redovi<PotpuniKomplement>("Potpuni komplement", velicina);
    redovi.emplace_back("Dozvoljene operacije: \\(Deljenje),");
    redovi.emplace_back(" M(moduo ili ostatak).");
    return redovi;
}

}  // namespace proracun
