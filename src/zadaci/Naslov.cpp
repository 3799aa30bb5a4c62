/*
 * Writes a task as a one-line title and reads such a line back. Tekst wraps what Oznaka builds;
 * Procitaj goes the other way, trimming the line, cutting it into words, checking their places and
 * then filling a Naslov field by field. ZnakOperacije and the two algorithm words serve both
 * directions, so a change to them alters what is written and what is accepted together.
 */
#include "zadaci/Naslov.h"

#include <charconv>
#include <vector>

namespace zadaci {

namespace {

using proracun::Operacija;
using proracun::Zapis;

constexpr std::string_view Razmaci = " \t\r\n";
constexpr std::string_view RecButa = "but";
constexpr std::string_view RecBezRestauracije = "bez-restauracije";

std::optional<std::int32_t> Broj(std::string_view tekst) {
    std::int32_t broj = 0;
    const char* const kraj = tekst.data() + tekst.size();
    const auto [procitano, greska] = std::from_chars(tekst.data(), kraj, broj);
    // from_chars stops at the first character that is no digit, so procitano has to reach kraj:
    // "12a" fails there, and 99999999999 fails through greska as too large.
    if (greska != std::errc() || procitano != kraj || tekst.empty() || tekst.front() == '+') {
        return std::nullopt;
    }
    return broj;
}

// Cuts at every single space, so two in a row leave an empty word between them, which no place in
// Procitaj accepts. The words are views into tekst and last only as long as its characters.
std::vector<std::string_view> Reci(std::string_view tekst) {
    std::vector<std::string_view> reci;
    while (!tekst.empty()) {
        const std::size_t kraj = tekst.find(' ');
        reci.push_back(tekst.substr(0, kraj));
        tekst = kraj == std::string_view::npos ? std::string_view() : tekst.substr(kraj + 1);
    }
    return reci;
}

std::string_view ZnakOperacije(Operacija operacija) {
    switch (operacija) {
        case Operacija::Mnozenje:
            return "x";
        case Operacija::Deljenje:
            return "/";
        case Operacija::Moduo:
            return "mod";
    }
    return {};
}

}  // namespace

std::string Naslov::Oznaka(const proracun::Zadatak& zadatak) {
    std::string oznaka = zadatak.zapis == Zapis::PotpuniKomplement ? "pk " : "zn ";
    oznaka += std::to_string(zadatak.velicina) + ' ' + std::to_string(zadatak.a) + ' ';
    oznaka += ZnakOperacije(zadatak.operacija);
    oznaka += ' ' + std::to_string(zadatak.b);
    if (proracun::JeButovo(zadatak)) {
        oznaka += ' ';
        oznaka += RecButa;
    } else if (proracun::JeBezRestauracije(zadatak)) {
        oznaka += ' ';
        oznaka += RecBezRestauracije;
    }
    return oznaka;
}

std::string Naslov::Tekst(std::string_view rec) const {
    return std::string(rec) + ' ' + std::to_string(broj) + " (" + Oznaka(zadatak) + ')';
}

std::optional<Naslov> Naslov::Procitaj(std::string_view linija) {
    const std::size_t pocetak = linija.find_first_not_of(Razmaci);
    if (pocetak == std::string_view::npos) {
        return std::nullopt;
    }
    linija = linija.substr(pocetak, linija.find_last_not_of(Razmaci) - pocetak + 1);
    // The words of a title, in order.
    enum Mesto : std::size_t { Rec, Redni, Zapis_, Velicina, A, Znak, B, BrojReci };
    std::vector<std::string_view> reci = Reci(linija);
    // An algorithm's word closes the parentheses in place of B.
    proracun::Algoritam algoritam;
    // BrojReci is 7, so an eighth word has to be an algorithm's; it is taken off to leave the same
    // seven places either way.
    if (reci.size() == BrojReci + 1) {
        const std::string_view rec = reci.back();
        algoritam.but = rec.substr(0, rec.size() - 1) == RecButa;
        algoritam.bezRestauracije = rec.substr(0, rec.size() - 1) == RecBezRestauracije;
        if ((!algoritam.but && !algoritam.bezRestauracije) || rec.back() != ')') {
            return std::nullopt;
        }
        reci.pop_back();
    }
    const bool imaRec = algoritam.but || algoritam.bezRestauracije;
    // The size is tested first because the indexing relies on it. B ends in a parenthesis exactly
    // when no algorithm word follows: "7)" passes alone, while "7) but)" is refused.
    if (reci.size() != BrojReci || reci[Rec].empty() || reci[Zapis_].size() < 2 ||
        reci[Zapis_].front() != '(' || reci[B].empty() || (reci[B].back() == ')') == imaRec) {
        return std::nullopt;
    }
    Naslov naslov;
    const std::optional<std::int32_t> broj = Broj(reci[Redni]);
    const std::string_view zapis = reci[Zapis_].substr(1);
    const std::optional<std::int32_t> velicina = Broj(reci[Velicina]);
    const std::optional<std::int32_t> a = Broj(reci[A]);
    const std::optional<std::int32_t> b =
        Broj(imaRec ? reci[B] : reci[B].substr(0, reci[B].size() - 1));
    if (!broj || *broj < 1 || !velicina || !a || !b || (zapis != "zn" && zapis != "pk")) {
        return std::nullopt;
    }
    // Only the size is limited here; A and B may be any 32-bit numbers, so 100 is read even with
    // size 4.
    if (*velicina != 4 && *velicina != 8 && *velicina != 16 && *velicina != 32) {
        return std::nullopt;
    }
    naslov.broj = *broj;
    naslov.zadatak.zapis = zapis == "pk" ? Zapis::PotpuniKomplement : Zapis::ZnakIAp;
    naslov.zadatak.velicina = *velicina;
    naslov.zadatak.a = *a;
    naslov.zadatak.b = *b;
    bool poznata = false;
    for (const Operacija operacija : {Operacija::Mnozenje, Operacija::Deljenje, Operacija::Moduo}) {
        if (reci[Znak] == ZnakOperacije(operacija)) {
            naslov.zadatak.operacija = operacija;
            poznata = true;
        }
    }
    if (!poznata) {
        return std::nullopt;
    }
    // The word only where its algorithm runs, as Oznaka writes it.
    naslov.zadatak.algoritam = algoritam;
    // Asked last, as both tests take the whole task, with its representation, operation and
    // algorithm already set.
    if ((algoritam.but && !proracun::JeButovo(naslov.zadatak)) ||
        (algoritam.bezRestauracije && !proracun::JeBezRestauracije(naslov.zadatak))) {
        return std::nullopt;
    }
    return naslov;
}

}  // namespace zadaci
