/*
 * Reads and writes UTF-8 one character at a time and makes lowercase and shortened copies of text
 * on top of that. ProcitajZnak reports failure by a length of 0, so its callers look at duzina
 * before they move on. MalimSlovima and Skraceno then step over a single byte, which gets them
 * through malformed text to its end.
 */
#include "vezba/Znakovi.h"

#include <array>
#include <cstdint>

namespace vezba {

Znak ProcitajZnak(std::string_view tekst) noexcept {
    if (tekst.empty()) {
        return {};
    }
    constexpr std::uint8_t Nastavak = 0x80U;
    constexpr std::uint8_t MaskaNastavka = 0xC0U;
    const auto bajt = [&](std::size_t i) { return static_cast<std::uint8_t>(tekst[i]); };
    const std::uint8_t prvi = bajt(0);
    if (prvi < Nastavak) {
        // A zero byte is a character too, with code 0 and length 1, so the code alone does not
        // tell failure.
        return {prvi, 1};
    }
    struct Oblik {
        std::uint8_t maska, vrednost;
        std::size_t duzina;
        char32_t najmanji;
    };
    // For each form: the bits of the first byte to test, the value they must have, the length in
    // bytes and the smallest code that needs that length.
    constexpr std::array<Oblik, 3> Oblici{{
        {0xE0U, 0xC0U, 2, 0x80U},
        {0xF0U, 0xE0U, 3, 0x800U},
        {0xF8U, 0xF0U, 4, 0x10000U},
    }};
    for (const Oblik& oblik : Oblici) {
        if ((prvi & oblik.maska) != oblik.vrednost) {
            continue;
        }
        // Has to come before the loop, which would read past the end of a text cut off inside a
        // character.
        if (tekst.size() < oblik.duzina) {
            return {};
        }
        // The bits outside the mask begin the code and each further byte adds six. For the bytes
        // C4 8C the first leaves 4 and the second 0x0C, so the code is 4 * 64 + 12 = 268, which is
        // 0x10C, Č.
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
        // Refuses codes written longer than they need (C0 80 would give 0), surrogates, and codes
        // past the last one (F4 90 80 80 would give 0x110000).
        if (kod < oblik.najmanji || (kod >= PrviSurogat && kod <= PoslednjiSurogat) ||
            kod > Najveci) {
            return {};
        }
        return {kod, oblik.duzina};
    }
    // A continuation byte on its own and a first byte from F8 up match none of the forms.
    return {};
}

// The reverse of ProcitajZnak, but the code is not checked, so a valid one is the caller's part.
// 0x410 becomes D0 90: 0x410 >> 6 is 0x10, and the low six bits are 0x10 again.
void DodajZnak(std::string& tekst, char32_t kod) {
    constexpr char32_t Jedan = 0x80U;
    constexpr char32_t Dva = 0x800U;
    constexpr char32_t Tri = 0x10000U;
    constexpr unsigned Sest = 6;
    constexpr char32_t Nastavak = 0x80U;
    constexpr char32_t SestBita = 0x3FU;
    // The first byte's marks of two, three and four bytes.
    constexpr char32_t Dvobajtni = 0xC0U;
    constexpr char32_t Trobajtni = 0xE0U;
    constexpr char32_t Cetvorobajtni = 0xF0U;
    const auto nastavak = [&](unsigned pomak) {
        tekst += static_cast<char>(Nastavak | ((kod >> pomak) & SestBita));
    };
    if (kod < Jedan) {
        tekst += static_cast<char>(kod);
    } else if (kod < Dva) {
        tekst += static_cast<char>(Dvobajtni | (kod >> Sest));
        nastavak(0);
    } else if (kod < Tri) {
        tekst += static_cast<char>(Trobajtni | (kod >> (2 * Sest)));
        nastavak(Sest);
        nastavak(0);
    } else {
        tekst += static_cast<char>(Cetvorobajtni | (kod >> (3 * Sest)));
        nastavak(2 * Sest);
        nastavak(Sest);
        nastavak(0);
    }
}

char32_t MaloSlovo(char32_t kod) noexcept {
    constexpr char32_t MaloA = 0x20U;
    if (kod >= 'A' && kod <= 'Z') {
        return kod + MaloA;
    }
    // Č Ć Đ Š Ž are each the even code of a pair whose odd one is the small.
    constexpr std::array<char32_t, 5> Latinica{0x010CU, 0x0106U, 0x0110U, 0x0160U, 0x017DU};
    for (const char32_t veliko : Latinica) {
        if (kod == veliko) {
            return kod + 1;
        }
    }
    // Ѐ to Џ (Serbian's Ђ, Ј, Љ, Њ, Ћ, Џ among them), then А to Я.
    constexpr char32_t PrvoCirilicno = 0x0400U;
    constexpr char32_t PoslednjeIzvan = 0x040FU;
    constexpr char32_t PoslednjeVeliko = 0x042FU;
    constexpr char32_t DoMalihIzvan = 0x50U;
    // The two ranges lie at different distances from their small letters: Ђ, 0x402, goes to 0x452,
    // but А, 0x410, goes to 0x430.
    if (kod >= PrvoCirilicno && kod <= PoslednjeIzvan) {
        return kod + DoMalihIzvan;
    }
    if (kod > PoslednjeIzvan && kod <= PoslednjeVeliko) {
        return kod + MaloA;
    }
    return kod;
}

std::string MalimSlovima(std::string_view tekst) {
    std::string malim;
    // The result has exactly this many bytes: MaloSlovo keeps a code within the same UTF-8 length,
    // and a malformed byte is copied as it is.
    malim.reserve(tekst.size());
    while (!tekst.empty()) {
        const Znak znak = ProcitajZnak(tekst);
        if (znak.duzina == 0) {
            malim += tekst.front();
            tekst.remove_prefix(1);
            continue;
        }
        DodajZnak(malim, MaloSlovo(znak.kod));
        tekst.remove_prefix(znak.duzina);
    }
    return malim;
}

std::string Skraceno(std::string_view tekst) {
    constexpr std::size_t NajviseZnakova = 40;
    std::size_t kraj = 0;
    for (std::size_t znakova = 0; kraj < tekst.size(); ++znakova) {
        // Reached only while text is left, so 40 characters come back whole and 41 are cut to 40
        // and the ellipsis. kraj stands between characters, so none is split.
        if (znakova == NajviseZnakova) {
            return std::string(tekst.substr(0, kraj)) + "…";
        }
        const std::size_t duzina = ProcitajZnak(tekst.substr(kraj)).duzina;
        // A malformed byte counts as one character, which also keeps the loop moving.
        kraj += duzina == 0 ? 1 : duzina;
    }
    return std::string(tekst);
}

}  // namespace vezba
