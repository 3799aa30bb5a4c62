// Feeds the operand reader arbitrary bytes as UTF-8 text and checks it
// against a reader of its own, written from the rule rather than from the
// code: a strict UTF-8 decoding, then white space, one optional sign, ASCII
// digits, white space, and a value in the signed 32-bit range. Then that an
// accepted value printed back reads the same, and that the window's reader
// of a QString decides as the reader of its UTF-8 does.

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "proracun/ProcitajBroj.h"
#include "unos/ProcitajBroj.h"

namespace {

// Unicode's White_Space characters, the ones QChar::isSpace takes, listed
// here by hand so that the check shares nothing with the reader or Qt.
constexpr std::array<char32_t, 25> Razmaci = {
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680,
    0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
    0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

bool Razmak(char32_t c) { return std::find(Razmaci.begin(), Razmaci.end(), c) != Razmaci.end(); }

// The code points of well-formed UTF-8 (no overlong forms, no surrogates,
// nothing past U+10FFFF), or nothing for any other bytes.
std::optional<std::vector<char32_t>> Dekodiraj(const std::uint8_t* podaci, std::size_t velicina) {
    std::vector<char32_t> tacke;
    std::size_t i = 0;
    while (i < velicina) {
        const std::uint8_t prvi = podaci[i];
        std::size_t nastavaka = 0;
        char32_t tacka = 0;
        char32_t najmanja = 0;
        if (prvi < 0x80) {
            tacka = prvi;
        } else if ((prvi & 0xE0U) == 0xC0) {
            nastavaka = 1;
            tacka = prvi & 0x1FU;
            najmanja = 0x80;
        } else if ((prvi & 0xF0U) == 0xE0) {
            nastavaka = 2;
            tacka = prvi & 0x0FU;
            najmanja = 0x800;
        } else if ((prvi & 0xF8U) == 0xF0) {
            nastavaka = 3;
            tacka = prvi & 0x07U;
            najmanja = 0x10000;
        } else {
            return std::nullopt;
        }
        if (velicina - i - 1 < nastavaka) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k <= nastavaka; ++k) {
            if ((podaci[i + k] & 0xC0U) != 0x80) {
                return std::nullopt;
            }
            tacka = (tacka << 6U) | (podaci[i + k] & 0x3FU);
        }
        if (tacka < najmanja || tacka > 0x10FFFF || (tacka >= 0xD800 && tacka <= 0xDFFF)) {
            return std::nullopt;
        }
        tacke.push_back(tacka);
        i += nastavaka + 1;
    }
    return tacke;
}

std::optional<std::int32_t> Ocekivano(const std::vector<char32_t>& tekst) {
    std::size_t i = 0;
    while (i < tekst.size() && Razmak(tekst[i])) {
        ++i;
    }
    bool negativan = false;
    if (i < tekst.size() && (tekst[i] == U'+' || tekst[i] == U'-')) {
        negativan = tekst[i] == U'-';
        ++i;
    }
    const std::size_t prvaCifra = i;
    // Counted past the range only as far as needed to know it is past.
    std::int64_t vrednost = 0;
    while (i < tekst.size() && tekst[i] >= U'0' && tekst[i] <= U'9') {
        vrednost = vrednost * 10 + (tekst[i] - U'0');
        if (vrednost > 10'000'000'000LL) {
            vrednost = 10'000'000'000LL;
        }
        ++i;
    }
    const bool imaCifara = i > prvaCifra;
    while (i < tekst.size() && Razmak(tekst[i])) {
        ++i;
    }
    if (!imaCifara || i != tekst.size()) {
        return std::nullopt;
    }
    const std::int64_t broj = negativan ? -vrednost : vrednost;
    if (broj < INT32_MIN || broj > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(broj);
}

[[noreturn]] void Pogresno(const char* sta) {
    std::fprintf(stderr, "ProcitajBroj: %s\n", sta);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
    const std::string_view tekst(reinterpret_cast<const char*>(podaci), velicina);
    const std::optional<std::int32_t> procitano = proracun::ProcitajBroj(tekst);

    const std::optional<std::vector<char32_t>> tacke = Dekodiraj(podaci, velicina);
    const std::optional<std::int32_t> ocekivano = tacke ? Ocekivano(*tacke) : std::nullopt;
    if (procitano.has_value() != ocekivano.has_value()) {
        Pogresno(procitano ? "accepted a text that is no number" : "refused a number");
    }
    if (procitano && *procitano != *ocekivano) {
        Pogresno("read a wrong value");
    }
    if (procitano && proracun::ProcitajBroj(std::to_string(*procitano)) != procitano) {
        Pogresno("a value printed back reads differently");
    }

    // Built one code point at a time: QString's UTF-8 and UCS-4 readers take
    // a leading U+FEFF for a byte-order mark and drop it.
    if (tacke) {
        QString qTekst;
        for (const char32_t tacka : *tacke) {
            qTekst.append(QChar::fromUcs4(tacka));
        }
        if (ProcitajBroj(qTekst) != procitano) {
            Pogresno("the QString reader decides differently");
        }
    }
    return 0;
}
