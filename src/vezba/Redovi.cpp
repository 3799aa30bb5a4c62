/*
 * Sorts a row's comment into the kind of step it stands for, and names the reason why a division
 * step succeeded or failed. Both work on text alone, the second on A's bits as strings, and keep
 * no state.
 */
#include "vezba/Redovi.h"

#include <array>
#include <utility>

namespace vezba {

VrstaReda Vrsta(std::string_view komentar) {
    using namespace komentari;
    // The size must equal the number of entries: a missing one would leave an empty text paired
    // with the first kind.
    constexpr std::array<std::pair<std::string_view, VrstaReda>, 16> Vrste{{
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
        {OduzimanjeAM, VrstaReda::Oduzimanje},
        {AritmetickoUdesno, VrstaReda::AritmetickoUdesno},
        {NeuspehBezRestauracije, VrstaReda::Neuspeh},
        {Korekcija, VrstaReda::Korekcija},
    }};
    for (const auto& [tekst, vrsta] : Vrste) {
        if (tekst == komentar) {
            return vrsta;
        }
    }
    return VrstaReda::Nepoznata;
}

// From "1110" to "0000" the answer is NulaIzNegativnog on success and NulaIzNegativnogSaJedinicama
// on failure. An empty string counts as zero and not negative.
IshodKoraka Ishod(std::string_view pre, std::string_view posle, bool uspeh) {
    const bool preNula = pre.find('1') == std::string_view::npos;
    const bool posleNula = posle.find('1') == std::string_view::npos;
    const bool preNegativan = !pre.empty() && pre.front() == '1';
    if (uspeh) {
        return preNegativan && posleNula ? IshodKoraka::NulaIzNegativnog
                                         : IshodKoraka::IstiZnakIliNula;
    }
    if (preNula) {
        return IshodKoraka::OdNule;
    }
    return posleNula ? IshodKoraka::NulaIzNegativnogSaJedinicama : IshodKoraka::DrugiZnak;
}

}  // namespace vezba
