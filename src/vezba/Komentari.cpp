#include "vezba/Komentari.h"

#include "vezba/Redovi.h"
#include "vezba/Znakovi.h"

namespace vezba {

namespace {

bool Razmak(char32_t kod) {
    constexpr char32_t Nedeljiv = 0xA0U;
    constexpr char32_t UzakNedeljiv = 0x202FU;
    return kod == ' ' || kod == '\t' || kod == '\r' || kod == '\n' || kod == Nedeljiv ||
           kod == UzakNedeljiv;
}

// A small letter of Serbian Latin without its diacritic.
char32_t BezKvacice(char32_t kod) {
    switch (kod) {
        case U'č':
        case U'ć':
            return 'c';
        case U'š':
            return 's';
        case U'ž':
            return 'z';
        case U'đ':
            return 'd';
        default:
            return kod;
    }
}

void Zameni(std::string& tekst, std::string_view sta, std::string_view cime) {
    for (std::size_t mesto = tekst.find(sta); mesto != std::string::npos;
         mesto = tekst.find(sta, mesto + cime.size())) {
        tekst.replace(mesto, sta.size(), cime);
    }
}

// What is left of a comment when what does not count is set aside: case
// (Cyrillic too), every blank, a final full stop, the diacritics of Serbian
// Latin (č and ć are c, š s, ž z, đ and dj d), and the procedure's own
// misspelling "Oduziomanje".
std::string Uporedivo(std::string_view tekst) {
    std::string sazet;
    while (!tekst.empty()) {
        const Znak znak = ProcitajZnak(tekst);
        const std::size_t duzina = znak.duzina == 0 ? 1 : znak.duzina;
        if (znak.duzina == 0) {
            sazet += tekst.front();
        } else if (!Razmak(znak.kod)) {
            DodajZnak(sazet, BezKvacice(MaloSlovo(znak.kod)));
        }
        tekst.remove_prefix(duzina);
    }
    Zameni(sazet, "dj", "d");
    if (sazet.ends_with('.')) {
        sazet.pop_back();
    }
    Zameni(sazet, "oduziomanje", "oduzimanje");
    return sazet;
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
