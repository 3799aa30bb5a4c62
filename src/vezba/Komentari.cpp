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

// A small Cyrillic letter that looks like a Latin one, as that letter: a
// comment typed on a Cyrillic keyboard has "А" and "Р" where the table has
// "A" and "P", and the student cannot see the difference. Its small form
// folds the same way, so that case still does not count.
char32_t KaoLatinicno(char32_t kod) {
    switch (kod) {
        case U'а':
            return 'a';
        case U'в':
            return 'b';
        case U'е':
            return 'e';
        case U'к':
            return 'k';
        case U'м':
            return 'm';
        case U'н':
            return 'h';
        case U'о':
            return 'o';
        case U'р':
            return 'p';
        case U'с':
            return 'c';
        case U'т':
            return 't';
        case U'х':
            return 'x';
        default:
            return kod;
    }
}

// Marks that do not count anywhere in a comment: "P0<-0 Restauracija" is
// "P0<-0. Restauracija".
bool Interpunkcija(char32_t kod) { return kod == '.' || kod == ','; }

void Zameni(std::string& tekst, std::string_view sta, std::string_view cime) {
    for (std::size_t mesto = tekst.find(sta); mesto != std::string::npos;
         mesto = tekst.find(sta, mesto + cime.size())) {
        tekst.replace(mesto, sta.size(), cime);
    }
}

// What is left of a comment when what does not count is set aside: case
// (Cyrillic too), every blank, full stop and comma, the diacritics of
// Serbian Latin (č and ć are c, š s, ž z, đ and dj d), the difference
// between a Latin letter and the Cyrillic one that looks like it, and the
// procedure's own misspelling "Oduziomanje". Both sides of a comparison
// fold the same way, so a comment wholly in Cyrillic still matches its
// Cyrillic form.
std::string Uporedivo(std::string_view tekst) {
    std::string sazet;
    while (!tekst.empty()) {
        const Znak znak = ProcitajZnak(tekst);
        const std::size_t duzina = znak.duzina == 0 ? 1 : znak.duzina;
        if (znak.duzina == 0) {
            sazet += tekst.front();
        } else if (!Razmak(znak.kod) && !Interpunkcija(znak.kod)) {
            DodajZnak(sazet, KaoLatinicno(BezKvacice(MaloSlovo(znak.kod))));
        }
        tekst.remove_prefix(duzina);
    }
    Zameni(sazet, "dj", "d");
    Zameni(sazet, "oduziomanje", "oduzimanje");
    return sazet;
}

}  // namespace

std::vector<std::string> Komentari(proracun::Zapis zapis, proracun::Operacija operacija,
                                   proracun::Algoritam algoritam) {
    using namespace komentari;
    const proracun::Zadatak zadatak{zapis, 0, operacija, 0, 0, algoritam};
    if (proracun::JeButovo(zadatak)) {
        return {std::string(OduzimanjeAM), std::string(Sabiranje), std::string(BezAkcije),
                std::string(AritmetickoUdesno)};
    }
    if (proracun::JeBezRestauracije(zadatak)) {
        return {std::string(PomeranjeUlevo),
                std::string(OduzimanjeAM),
                std::string(Sabiranje),
                std::string(UspehPK),
                std::string(NeuspehBezRestauracije),
                std::string(Korekcija)};
    }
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
