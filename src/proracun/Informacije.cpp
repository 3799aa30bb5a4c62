/*
 * Builds each line as a template with its number kept apart and puts the number in only in a later
 * step, so a translated template can stand in for the built-in one. The limits are asked of a
 * number object of the requested width instead of being computed here.
 */
#include "proracun/Informacije.h"

#include <cstddef>

#include "sign_magnitude/ZnakIAp.h"
#include "twos_complement/PotpuniKomplement.h"

namespace proracun {

namespace {

// Broj needs only a constructor from the width, Min() and Max(). The casts to 64 bits make
// std::to_string print plain integers whatever arithmetic type the two return.
template <typename Broj>
std::vector<RedInformacija> Redovi(const char* ime, std::int32_t velicina) {
    const Broj broj(velicina);
    return {{"Nacin zapisivanja:", ""},
            {ime, ""},
            {"Velicina = %1 BITA", std::to_string(velicina)},
            {"Min = %1", std::to_string(static_cast<std::int64_t>(broj.Min()))},
            {"Max = %1", std::to_string(static_cast<std::int64_t>(broj.Max()))}};
}

}  // namespace

std::vector<RedInformacija> Informacije(Zapis zapis, std::int32_t velicina, Algoritam algoritam) {
    std::vector<RedInformacija> redovi =
        zapis == Zapis::ZnakIAp ? Redovi<ZnakIAp>("Znak a apsolutna vrednost", velicina)
                                : Redovi<PotpuniKomplement>("Potpuni komplement", velicina);
    // Sign and magnitude enters here whatever algoritam.but holds. Both branches add two lines, so
    // the panel has seven lines in every case.
    if (zapis == Zapis::ZnakIAp || algoritam.but) {
        redovi.push_back({"Dozvoljene operacije: X(množenje),", ""});
        redovi.push_back({" \\(Deljenje), M(moduo ili ostatak).", ""});
        return redovi;
    }
    redovi.push_back({"Dozvoljene operacije: \\(Deljenje),", ""});
    redovi.push_back({" M(moduo ili ostatak).", ""});
    return redovi;
}

std::string TekstInformacije(const RedInformacija& red, std::string_view sablon) {
    std::string tekst(sablon);
    // A template without "%1" comes back unchanged; otherwise only the first "%1" is replaced.
    if (const std::size_t mesto = tekst.find("%1"); mesto != std::string::npos) {
        tekst.replace(mesto, 2, red.broj);
    }
    return tekst;
}

std::vector<std::string> TekstoviInformacija(const std::vector<RedInformacija>& redovi) {
    std::vector<std::string> tekstovi;
    tekstovi.reserve(redovi.size());
    for (const RedInformacija& red : redovi) {
        tekstovi.push_back(TekstInformacije(red, red.sablon));
    }
    return tekstovi;
}

}  // namespace proracun
