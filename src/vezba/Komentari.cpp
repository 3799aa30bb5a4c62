#include "vezba/Komentari.h"

#include <algorithm>
#include <cctype>

#include "vezba/Razmaci.h"
#include "vezba/Redovi.h"

namespace vezba {

namespace {

// Lower case (ASCII letters only: every comment of the procedure is ASCII,
// so nothing else could ever match), with the misspelling mended.
std::string Uporedivo(std::string_view tekst) {
    std::string malim(BezRazmakaNaKrajevima(tekst));
    std::transform(malim.begin(), malim.end(), malim.begin(), [](unsigned char znak) {
        return znak < 0x80U ? static_cast<char>(std::tolower(znak)) : static_cast<char>(znak);
    });
    constexpr std::string_view Pogresno = "oduziomanje";
    constexpr std::string_view Ispravno = "oduzimanje";
    for (std::size_t mesto = malim.find(Pogresno); mesto != std::string::npos;
         mesto = malim.find(Pogresno, mesto)) {
        malim.replace(mesto, Pogresno.size(), Ispravno);
    }
    return malim;
}

}  // namespace

std::vector<std::string> Komentari(proracun::Zapis zapis, proracun::Operacija operacija) {
    using namespace komentari;
    if (operacija == proracun::Operacija::Mnozenje) {
        if (zapis == proracun::Zapis::PotpuniKomplement) {
            return {};
        }
        return {std::string(Sabiranje), std::string(PomeranjeUdesno), std::string(BezAkcije)};
    }
    if (zapis == proracun::Zapis::ZnakIAp) {
        return {std::string(PomeranjeUlevo), std::string(Uspesno), std::string(Neuspesno)};
    }
    return {std::string(PomeranjeUlevo), std::string(OduzimanjePK),   std::string(SabiranjePK),
            std::string(UspehPK),        std::string(RestauracijaPK), std::string(ZnakPK)};
}

bool IstiKomentar(std::string_view upisan, std::string_view tacan) {
    return Uporedivo(upisan) == Uporedivo(tacan);
}

}  // namespace vezba
