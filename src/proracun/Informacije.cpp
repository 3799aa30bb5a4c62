#include "proracun/Informacije.h"

#include "sign_magnitude/ZnakIAp.h"
#include "twos_complement/PotpuniKomplement.h"

namespace proracun {

namespace {

template <typename Broj>
std::vector<std::string> Redovi(const char* ime, std::int32_t velicina) {
    const Broj broj(velicina);
    return {"Nacin zapisivanja:", ime, "Velicina = " + std::to_string(velicina) + " BITA",
            "Min = " + std::to_string(static_cast<std::int64_t>(broj.Min())),
            "Max = " + std::to_string(static_cast<std::int64_t>(broj.Max()))};
}

}  // namespace

std::vector<std::string> Informacije(Zapis zapis, std::int32_t velicina, Algoritam algoritam) {
    std::vector<std::string> redovi =
        zapis == Zapis::ZnakIAp ? Redovi<ZnakIAp>("Znak a apsolutna vrednost", velicina)
                                : Redovi<PotpuniKomplement>("Potpuni komplement", velicina);
    if (zapis == Zapis::ZnakIAp || algoritam.but) {
        redovi.emplace_back("Dozvoljene operacije: X(množenje),");
        redovi.emplace_back(" \\(Deljenje), M(moduo ili ostatak).");
        return redovi;
    }
    redovi.emplace_back("Dozvoljene operacije: \\(Deljenje),");
    redovi.emplace_back(" M(moduo ili ostatak).");
    return redovi;
}

}  // namespace proracun
