#include "vezba/Ocena.h"

#include <algorithm>
#include <string_view>

#include "vezba/Komentari.h"

namespace vezba {

namespace {

std::string_view BezRazmaka(std::string_view tekst) {
    const auto razmak = [](char znak) { return znak == ' ' || znak == '\t'; };
    while (!tekst.empty() && razmak(tekst.front())) {
        tekst.remove_prefix(1);
    }
    while (!tekst.empty() && razmak(tekst.back())) {
        tekst.remove_suffix(1);
    }
    return tekst;
}

// The cell as the register's text: leading zeros back on a short text of
// bits.
std::string KaoRegistar(std::string_view celija, std::size_t sirina) {
    celija = BezRazmaka(celija);
    const bool bitovi = !celija.empty() && celija.find_first_not_of("01") == std::string_view::npos;
    std::string tekst;
    if (bitovi && celija.size() < sirina) {
        tekst.assign(sirina - celija.size(), '0');
    }
    tekst += celija;
    return tekst;
}

// "(bitovi 2, 0)": bit 0 the least significant, the highest first.
std::string PogresniBitovi(const std::string& maska) {
    std::string opis = "(bitovi ";
    bool prvi = true;
    for (std::size_t i = 0; i < maska.size(); ++i) {
        if (maska[i] != '1') {
            continue;
        }
        if (!prvi) {
            opis += ", ";
        }
        opis += std::to_string(maska.size() - 1 - i);
        prvi = false;
    }
    opis += ')';
    return opis;
}

// The line of a wrong row, or nothing for a right one.
std::string OceniRed(const Vezba& vezba, std::size_t red, const std::vector<std::string>& celije) {
    const std::size_t polja = vezba.BrojRegistara();
    std::vector<std::string> registri(polja);
    for (std::size_t r = 0; r < polja; ++r) {
        if (r + 1 < celije.size()) {
            registri[r] = KaoRegistar(celije[r + 1], vezba.Sirina(r));
        }
    }
    const std::vector<std::string> maske = vezba.PogresniBitovi(red, registri);
    std::string pogresni;
    for (std::size_t r = 0; r < polja; ++r) {
        if (maske[r].find('1') == std::string::npos) {
            continue;
        }
        pogresni += pogresni.empty() ? "pogrešni " : ", ";
        pogresni += vezba.ImeRegistra(r) + ' ' + PogresniBitovi(maske[r]);
    }
    const std::string_view komentar =
        polja + 1 < celije.size() ? BezRazmaka(celije[polja + 1]) : "";
    const bool losKomentar = !komentar.empty() && !IstiKomentar(komentar, vezba.Komentar(red));
    if (pogresni.empty() && !losKomentar) {
        return {};
    }
    std::string linija = "Red " + std::to_string(red) + ": ";
    if (!pogresni.empty()) {
        linija += pogresni;
        if (losKomentar) {
            linija += ", ";
        }
    }
    if (losKomentar) {
        linija += "pogrešan komentar";
    }
    return linija;
}

}  // namespace

std::string Ocena::Tekst() const {
    std::string tekst;
    for (const std::string& linija : linije) {
        tekst += linija;
        tekst += '\n';
    }
    return tekst;
}

Ocena Oceni(const Vezba& vezba, const std::vector<std::vector<std::string>>& redovi) {
    Ocena ocena;
    ocena.redova = vezba.BrojRedova();
    ocena.istiBrojRedova = redovi.size() == ocena.redova;
    const std::size_t uporedivih = std::min(redovi.size(), ocena.redova);
    for (std::size_t red = 0; red < uporedivih; ++red) {
        std::string linija = OceniRed(vezba, red, redovi[red]);
        if (linija.empty()) {
            ++ocena.tacnih;
        } else {
            ocena.linije.push_back(std::move(linija));
        }
    }
    if (redovi.size() < ocena.redova) {
        ocena.linije.push_back("Nedostaju redovi " + std::to_string(redovi.size()) + " do " +
                               std::to_string(ocena.redova - 1) + ".");
    } else if (redovi.size() > ocena.redova) {
        ocena.linije.push_back("Višak redova: " + std::to_string(ocena.redova) + " do " +
                               std::to_string(redovi.size() - 1) + ".");
    }
    ocena.linije.push_back("Tačno: " + std::to_string(ocena.tacnih) + " od " +
                           std::to_string(ocena.redova) + " redova.");
    return ocena;
}

}  // namespace vezba
