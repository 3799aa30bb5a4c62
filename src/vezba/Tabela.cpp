#include "vezba/Tabela.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "vezba/Razmaci.h"

namespace vezba {

namespace {

constexpr std::string_view OznakaRedosleda = "\xEF\xBB\xBF";

struct Znak {
    char32_t kod = 0;
    std::size_t duzina = 0;  // 0: not UTF-8
};

// One UTF-8 character at the start of tekst: shortest form only, no
// surrogates, nothing above U+10FFFF.
Znak ProcitajZnak(std::string_view tekst) {
    constexpr std::uint8_t Nastavak = 0x80U;
    constexpr std::uint8_t MaskaNastavka = 0xC0U;
    const auto bajt = [&](std::size_t i) { return static_cast<std::uint8_t>(tekst[i]); };
    const std::uint8_t prvi = bajt(0);
    if (prvi < Nastavak) {
        return {prvi, 1};
    }
    struct Oblik {
        std::uint8_t maska, vrednost;
        std::size_t duzina;
        char32_t najmanji;
    };
    constexpr std::array<Oblik, 3> Oblici{{
        {0xE0U, 0xC0U, 2, 0x80U},
        {0xF0U, 0xE0U, 3, 0x800U},
        {0xF8U, 0xF0U, 4, 0x10000U},
    }};
    for (const Oblik& oblik : Oblici) {
        if ((prvi & oblik.maska) != oblik.vrednost) {
            continue;
        }
        if (tekst.size() < oblik.duzina) {
            return {};
        }
        char32_t kod = prvi & static_cast<std::uint8_t>(~oblik.maska);
        for (std::size_t i = 1; i < oblik.duzina; ++i) {
            if ((bajt(i) & MaskaNastavka) != Nastavak) {
                return {};
            }
            constexpr unsigned BitaPoNastavku = 6;
            kod = (kod << BitaPoNastavku) | (bajt(i) & static_cast<std::uint8_t>(~MaskaNastavka));
        }
        constexpr char32_t PrviSurogat = 0xD800U;
        constexpr char32_t PoslednjiSurogat = 0xDFFFU;
        constexpr char32_t Najveci = 0x10FFFFU;
        if (kod < oblik.najmanji || (kod >= PrviSurogat && kod <= PoslednjiSurogat) ||
            kod > Najveci) {
            return {};
        }
        return {kod, oblik.duzina};
    }
    return {};
}

bool KontrolniZnak(char32_t kod) {
    constexpr char32_t Razmak = 0x20U;
    constexpr char32_t Brisanje = 0x7FU;
    constexpr char32_t PoslednjiC1 = 0x9FU;
    if (kod == '\t' || kod == '\r' || kod == '\n') {
        return false;
    }
    return kod < Razmak || (kod >= Brisanje && kod <= PoslednjiC1);
}

// Checks every character; sets the error and its line in tabela. Bytes
// that are not UTF-8 are the first thing to say of a file, wherever they
// are; otherwise the first control character.
bool Proveri(std::string_view tekst, Tabela& tabela) {
    std::size_t red = 1;
    while (!tekst.empty()) {
        const Znak znak = ProcitajZnak(tekst);
        if (znak.duzina == 0) {
            tabela.greska = GreskaTabele::NijeUtf8;
            tabela.redGreske = red;
            tabela.znak = 0;
            return false;
        }
        if (KontrolniZnak(znak.kod) && tabela.greska == GreskaTabele::Nema) {
            tabela.greska = GreskaTabele::KontrolniZnak;
            tabela.redGreske = red;
            tabela.znak = znak.kod;
        }
        if (znak.kod == '\n') {
            ++red;
        }
        tekst.remove_prefix(znak.duzina);
    }
    return tabela.greska == GreskaTabele::Nema;
}

bool Prazan(const std::vector<std::string>& red) {
    return std::all_of(red.begin(), red.end(), [](const std::string& celija) {
        return BezRazmakaNaKrajevima(celija).empty();
    });
}

// Cuts the text into rows of cells. The separator is ',' (with quotes) or
// '\t' (without).
std::vector<std::vector<std::string>> Redovi(std::string_view tekst, char razdvajac) {
    const bool navodnici = razdvajac == ',';
    std::vector<std::vector<std::string>> redovi;
    std::vector<std::string> red;
    std::string celija;
    bool uNavodnicima = false;
    bool imaRed = false;
    const auto zavrsiRed = [&] {
        red.push_back(std::move(celija));
        celija.clear();
        if (!Prazan(red)) {
            redovi.push_back(std::move(red));
        }
        red.clear();
        imaRed = false;
    };
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char znak = tekst[i];
        if (uNavodnicima) {
            if (znak != '"') {
                celija += znak;
            } else if (i + 1 < tekst.size() && tekst[i + 1] == '"') {
                celija += '"';
                ++i;
            } else {
                uNavodnicima = false;
            }
            continue;
        }
        if (navodnici && znak == '"') {
            uNavodnicima = true;
            imaRed = true;
        } else if (znak == razdvajac) {
            red.push_back(std::move(celija));
            celija.clear();
            imaRed = true;
        } else if (znak == '\r' || znak == '\n') {
            if (znak == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') {
                ++i;
            }
            zavrsiRed();
        } else {
            celija += znak;
            imaRed = true;
        }
    }
    if (imaRed || !celija.empty()) {
        zavrsiRed();
    }
    return redovi;
}

// The header in any language: "Br." (or its translation) first, then the
// register names, the first of them "M", which no row of bits can hold.
bool JeZaglavlje(const std::vector<std::string>& red) {
    const auto jednako = [](std::string_view celija, std::string_view tekst) {
        celija = BezRazmakaNaKrajevima(celija);
        return std::equal(celija.begin(), celija.end(), tekst.begin(), tekst.end(),
                          [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    };
    return jednako(red.front(), "Br.") || (red.size() > 1 && jednako(red[1], "M"));
}

// "U+001B": the code in hexadecimal, at least four digits.
std::string KodZnaka(char32_t kod) {
    constexpr std::string_view Cifre = "0123456789ABCDEF";
    constexpr unsigned BitaPoCifri = 4;
    constexpr unsigned NajmanjeCifara = 4;
    std::string cifre;
    for (unsigned i = 0; i < NajmanjeCifara || (kod >> (BitaPoCifri * i)) != 0; ++i) {
        cifre.insert(cifre.begin(), Cifre[(kod >> (BitaPoCifri * i)) & (Cifre.size() - 1)]);
    }
    return "U+" + cifre;
}

}  // namespace

Tabela ProcitajTabelu(std::string_view bajtovi, VrstaTabele vrsta) {
    Tabela tabela;
    if (bajtovi.starts_with(OznakaRedosleda)) {
        bajtovi.remove_prefix(OznakaRedosleda.size());
    }
    if (!Proveri(bajtovi, tabela)) {
        return tabela;
    }
    if (vrsta == VrstaTabele::PoPrvomRedu) {
        std::string_view prviRed =
            bajtovi.substr(std::min(bajtovi.size(), bajtovi.find_first_not_of("\r\n")));
        prviRed = prviRed.substr(0, prviRed.find_first_of("\r\n"));
        vrsta = prviRed.find('\t') != std::string_view::npos ? VrstaTabele::Tsv : VrstaTabele::Csv;
    }
    tabela.redovi = Redovi(bajtovi, vrsta == VrstaTabele::Tsv ? '\t' : ',');
    if (tabela.redovi.empty()) {
        tabela.greska = GreskaTabele::BezRedova;
    } else if (JeZaglavlje(tabela.redovi.front())) {
        tabela.redovi.erase(tabela.redovi.begin());
    }
    return tabela;
}

std::string OpisGreske(const Tabela& tabela, const Prevodilac& prevedi) {
    const std::string red = std::to_string(tabela.redGreske);
    switch (tabela.greska) {
        case GreskaTabele::Nema:
            return {};
        case GreskaTabele::NijeUtf8:
            return Popuni(prevedi(tekstovi::NijeUtf8), {red});
        case GreskaTabele::KontrolniZnak:
            return Popuni(prevedi(tekstovi::KontrolniZnak), {KodZnaka(tabela.znak), red});
        case GreskaTabele::BezRedova:
            return prevedi(tekstovi::BezRedova);
    }
    return {};
}

}  // namespace vezba
