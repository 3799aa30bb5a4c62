#include "vezba/Tabela.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "vezba/Razmaci.h"
#include "vezba/Znakovi.h"

namespace vezba {

namespace {

// The UTF-8 byte order mark. Left in place it would stick to the first cell, and a header "br."
// there would no longer match.
constexpr std::string_view OznakaRedosleda = "\xEF\xBB\xBF";

// The header's first cell in the program's languages, in small letters.
constexpr std::array<std::string_view, 3> Zaglavlja{"br.", "бр.", "no."};

bool KontrolniZnak(char32_t kod) {
    constexpr char32_t Razmak = 0x20U;
    constexpr char32_t Brisanje = 0x7FU;
    constexpr char32_t PoslednjiC1 = 0x9FU;
    // Tab, CR and LF are control characters as well, but Iseci needs them as separators and row
    // ends.
    if (kod == '\t' || kod == '\r' || kod == '\n') {
        return false;
    }
    return kod < Razmak || (kod >= Brisanje && kod <= PoslednjiC1);
}

// Checks every character; sets the error and its line in tabela. Bytes
// that are not UTF-8 are the first thing to say of a file, wherever they
// are; otherwise the first control character.
bool Proveri(std::string_view tekst, Tabela& tabela) {
    // Counts lines of the text by '\n', starting at 1. Blank lines and line breaks inside quotes
    // count too, so the number can differ from the index of a row in redovi.
    std::size_t red = 1;
    while (!tekst.empty()) {
        const Znak znak = ProcitajZnak(tekst);
        // Must return here: a length of 0 would never shorten the text and the loop would not end.
        // It also overwrites a control character noted earlier, hence znak back to 0.
        if (znak.duzina == 0) {
            tabela.greska = GreskaTabele::NijeUtf8;
            tabela.redGreske = red;
            tabela.znak = 0;
            return false;
        }
        // Only the first control character is kept, and the loop goes on because bytes that are
        // not UTF-8 may still follow.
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

// Cuts the text into rows of cells. The separator is ',' or ';' (with
// quotes) or '\t' (without).
Redovi Iseci(std::string_view tekst, char razdvajac) {
    const bool navodnici = razdvajac != '\t';
    Redovi redovi;
    std::vector<std::string> red;
    std::string celija;
    bool uNavodnicima = false;
    bool imaRed = false;
    const auto zavrsiRed = [&] {
        // The last cell is added even when empty, so "1," gives two cells and every row kept has
        // at least one; JeRedNula and JeZaglavlje call front() and rely on that.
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
        // Inside quotes separators and line ends are plain text, and a doubled quote stands for
        // one: "a""b;c" in a ';' table is the single cell a"b;c.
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
    // Closes a last row with no line end after it. imaRed covers the case where its final cell is
    // empty, as in "1,".
    if (imaRed || !celija.empty()) {
        zavrsiRed();
    }
    return redovi;
}

// "U+001B": the code in hexadecimal, at least four digits.
std::string KodZnaka(char32_t kod) {
    constexpr std::string_view Cifre = "0123456789ABCDEF";
    constexpr unsigned BitaPoCifri = 4;
    constexpr unsigned NajmanjeCifara = 4;
    std::string cifre;
    // Digits come lowest first, so each goes in at the front: 0x1B gives B, then 1, then two zeros
    // up to the minimum of four.
    for (unsigned i = 0; i < NajmanjeCifara || (kod >> (BitaPoCifri * i)) != 0; ++i) {
        cifre.insert(cifre.begin(), Cifre[(kod >> (BitaPoCifri * i)) & (Cifre.size() - 1)]);
    }
    return "U+" + cifre;
}

// Only celija is trimmed and put in small letters; tekst must already be in that form.
bool JednakoSlovima(std::string_view celija, std::string_view tekst) {
    return MalimSlovima(BezRazmakaNaKrajevima(celija)) == tekst;
}

bool JeRedNula(const std::vector<std::string>& red) {
    return BezRazmakaNaKrajevima(red.front()) == "0";
}

// The row where the table starts: its header, or row 0.
std::optional<std::size_t> PocetakTabele(const Redovi& redovi) {
    for (std::size_t i = 0; i < redovi.size(); ++i) {
        if (JeZaglavlje(redovi[i]) || JeRedNula(redovi[i])) {
            return i;
        }
    }
    return std::nullopt;
}

// The separator whose table starts with the most cells; the first of
// them when two tie. A file with no table (a class list) is cut by the
// one that gives its first row the most cells, the later one on a tie: a
// comma is what a name or a note holds.
char Razdvajac(std::string_view tekst, std::initializer_list<char> razdvajaci) {
    char najbolji = *razdvajaci.begin();
    std::size_t najvise = 0;
    char bezTabele = najbolji;
    std::size_t najviseBezTabele = 0;
    for (const char razdvajac : razdvajaci) {
        const Redovi redovi = Iseci(tekst, razdvajac);
        const std::optional<std::size_t> pocetak = PocetakTabele(redovi);
        if (pocetak && redovi[*pocetak].size() > najvise) {
            najvise = redovi[*pocetak].size();
            najbolji = razdvajac;
        }
        if (!redovi.empty() && redovi.front().size() >= najviseBezTabele) {
            najviseBezTabele = redovi.front().size();
            bezTabele = razdvajac;
        }
    }
    return najvise > 0 ? najbolji : bezTabele;
}

}  // namespace

// A header whose first cell is the first register: its table has no
// "Br." column ("М" typed on a Cyrillic keyboard too).
bool ZaglavljeBezBroja(const std::vector<std::string>& red) {
    return JednakoSlovima(red.front(), "m") || JednakoSlovima(red.front(), "м");
}

bool JeZaglavlje(const std::vector<std::string>& red) {
    return std::any_of(
               Zaglavlja.begin(), Zaglavlja.end(),
               [&](std::string_view naslov) { return JednakoSlovima(red.front(), naslov); }) ||
           (red.size() > 1 && JednakoSlovima(red[1], "m")) || ZaglavljeBezBroja(red);
}

Tabela ProcitajRedove(std::string_view bajtovi, VrstaTabele vrsta) {
    Tabela tabela;
    if (bajtovi.starts_with(OznakaRedosleda)) {
        bajtovi.remove_prefix(OznakaRedosleda.size());
    }
    // Checked before any cutting, so an error leaves redovi empty. An empty text passes here and
    // ends as BezRedova below.
    if (!Proveri(bajtovi, tabela)) {
        return tabela;
    }
    char razdvajac = '\t';
    if (vrsta == VrstaTabele::Csv) {
        razdvajac = Razdvajac(bajtovi, {',', ';'});
    } else if (vrsta == VrstaTabele::PoPrvomRedu) {
        razdvajac = Razdvajac(bajtovi, {',', ';', '\t'});
    }
    tabela.redovi = Iseci(bajtovi, razdvajac);
    if (tabela.redovi.empty()) {
        tabela.greska = GreskaTabele::BezRedova;
    }
    return tabela;
}

Tabela NadjiTabelu(Redovi redovi) {
    Tabela tabela;
    if (redovi.empty()) {
        tabela.greska = GreskaTabele::BezRedova;
        return tabela;
    }
    const std::optional<std::size_t> pocetak = PocetakTabele(redovi);
    if (!pocetak) {
        tabela.greska = GreskaTabele::NemaTabele;
        return tabela;
    }
    const std::vector<std::string>& zaglavlje = redovi[*pocetak];
    const std::size_t prvi = *pocetak + (JeZaglavlje(zaglavlje) ? 1 : 0);
    tabela.bezBroja = JeZaglavlje(zaglavlje) && ZaglavljeBezBroja(zaglavlje);
    tabela.redovi.assign(
        std::make_move_iterator(redovi.begin() + static_cast<std::ptrdiff_t>(prvi)),
        std::make_move_iterator(redovi.end()));
    if (tabela.bezBroja) {
        for (std::vector<std::string>& red : tabela.redovi) {
            red.insert(red.begin(), std::string());
        }
    }
    return tabela;
}

Tabela ProcitajTabelu(std::string_view bajtovi, VrstaTabele vrsta) {
    Tabela tabela = ProcitajRedove(bajtovi, vrsta);
    if (tabela.greska != GreskaTabele::Nema) {
        return tabela;
    }
    return NadjiTabelu(std::move(tabela.redovi));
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
        case GreskaTabele::NemaTabele:
            return {};
    }
    return {};
}

}  // namespace vezba
