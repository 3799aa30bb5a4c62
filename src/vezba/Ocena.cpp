#include "vezba/Ocena.h"

#include <algorithm>
#include <string_view>

#include "vezba/Komentari.h"
#include "vezba/Razmaci.h"

namespace vezba {

namespace {

// The cell as the register's text: leading zeros back on a short text of
// bits.
std::string KaoRegistar(std::string_view celija, std::size_t sirina) {
    celija = BezRazmakaNaKrajevima(celija);
    const bool bitovi = !celija.empty() && celija.find_first_not_of("01") == std::string_view::npos;
    std::string tekst;
    if (bitovi && celija.size() < sirina) {
        tekst.assign(sirina - celija.size(), '0');
    }
    tekst += celija;
    return tekst;
}

Ocena::PogresanRed OceniRed(const Vezba& vezba, std::size_t red,
                            const std::vector<std::string>& celije,
                            const std::vector<std::string>& prevedeniKomentari) {
    const std::size_t polja = vezba.BrojRegistara();
    std::vector<std::string> registri(polja);
    for (std::size_t r = 0; r < polja; ++r) {
        if (r + 1 < celije.size()) {
            registri[r] = KaoRegistar(celije[r + 1], vezba.Sirina(r));
        }
    }
    Ocena::PogresanRed ocena{red, {}, false};
    const std::vector<std::string> maske = vezba.PogresniBitovi(red, registri);
    for (std::size_t r = 0; r < polja; ++r) {
        Ocena::PogresanRegistar registar{r, {}};
        for (std::size_t i = 0; i < maske[r].size(); ++i) {
            if (maske[r][i] == '1') {
                registar.bitovi.push_back(maske[r].size() - 1 - i);
            }
        }
        if (!registar.bitovi.empty()) {
            ocena.registri.push_back(std::move(registar));
        }
    }
    const std::string_view komentar =
        polja + 1 < celije.size() ? BezRazmakaNaKrajevima(celije[polja + 1]) : std::string_view();
    ocena.pogresanKomentar =
        !komentar.empty() && !IstiKomentar(komentar, vezba.Komentar(red)) &&
        (red >= prevedeniKomentari.size() || !IstiKomentar(komentar, prevedeniKomentari[red]));
    return ocena;
}

}  // namespace

std::vector<std::string> Ocena::Linije(const Vezba& vezba, const Prevodilac& prevedi) const {
    using namespace tekstovi;
    std::vector<std::string> linije;
    for (const PogresanRed& red : pogresni) {
        std::string registri;
        for (const PogresanRegistar& registar : red.registri) {
            std::string bitovi;
            for (const std::size_t bit : registar.bitovi) {
                bitovi += (bitovi.empty() ? "" : ", ") + std::to_string(bit);
            }
            registri += registri.empty() ? "" : ", ";
            registri += Popuni(prevedi(Bitovi), {vezba.ImeRegistra(registar.registar), bitovi});
        }
        const std::string broj = std::to_string(red.red);
        if (registri.empty()) {
            linije.push_back(Popuni(prevedi(RedKomentar), {broj}));
        } else {
            linije.push_back(
                Popuni(prevedi(red.pogresanKomentar ? RedPogresniIKomentar : RedPogresni),
                       {broj, registri}));
        }
    }
    if (procitanih < redova) {
        linije.push_back(
            Popuni(prevedi(Nedostaju), {std::to_string(procitanih), std::to_string(redova - 1)}));
    } else if (procitanih > redova) {
        linije.push_back(
            Popuni(prevedi(Visak), {std::to_string(redova), std::to_string(procitanih - 1)}));
    }
    linije.push_back(Popuni(prevedi(Tacno), {std::to_string(tacnih), std::to_string(redova)}));
    return linije;
}

std::string Ocena::Tekst(const Vezba& vezba, const Prevodilac& prevedi) const {
    std::string tekst;
    for (const std::string& linija : Linije(vezba, prevedi)) {
        tekst += linija;
        tekst += '\n';
    }
    return tekst;
}

Ocena Oceni(const Vezba& vezba, const std::vector<std::vector<std::string>>& redovi,
            const std::vector<std::string>& prevedeniKomentari) {
    Ocena ocena;
    ocena.redova = vezba.BrojRedova();
    ocena.procitanih = redovi.size();
    const std::size_t uporedivih = std::min(redovi.size(), ocena.redova);
    for (std::size_t red = 0; red < uporedivih; ++red) {
        Ocena::PogresanRed pogresan = OceniRed(vezba, red, redovi[red], prevedeniKomentari);
        if (pogresan.registri.empty() && !pogresan.pogresanKomentar) {
            ++ocena.tacnih;
        } else {
            ocena.pogresni.push_back(std::move(pogresan));
        }
    }
    return ocena;
}

}  // namespace vezba
