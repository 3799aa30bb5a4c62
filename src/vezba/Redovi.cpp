#include "vezba/Redovi.h"

#include <array>
#include <utility>

namespace vezba {

VrstaReda Vrsta(std::string_view komentar) {
    using namespace komentari;
    constexpr std::array<std::pair<std::string_view, VrstaReda>, 12> Vrste{{
        {Pocetno, VrstaReda::Pocetno},
        {Sabiranje, VrstaReda::Sabiranje},
        {PomeranjeUdesno, VrstaReda::PomeranjeUdesno},
        {BezAkcije, VrstaReda::BezAkcije},
        {PomeranjeUlevo, VrstaReda::PomeranjeUlevo},
        {Uspesno, VrstaReda::Oduzimanje},
        {Neuspesno, VrstaReda::Vracanje},
        {OduzimanjePK, VrstaReda::Oduzimanje},
        {SabiranjePK, VrstaReda::Sabiranje},
        {UspehPK, VrstaReda::Uspeh},
        {RestauracijaPK, VrstaReda::Vracanje},
        {ZnakPK, VrstaReda::Znak},
    }};
    for (const auto& [tekst, vrsta] : Vrste) {
        if (tekst == komentar) {
            return vrsta;
        }
    }
    return VrstaReda::Nepoznata;
}

}  // namespace vezba
