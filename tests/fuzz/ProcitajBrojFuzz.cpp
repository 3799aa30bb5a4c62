// Feeds the operand reader arbitrary text and checks it against a reader of
// its own, written from the rule rather than from the code: white space,
// one optional sign, ASCII digits, white space, and a value in the signed
// 32-bit range; and that an accepted value printed back reads the same.

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "unos/ProcitajBroj.h"

namespace {

// Unicode's White_Space characters (all of them fit one UTF-16 code unit),
// listed here by hand so that the check shares nothing with Qt.
constexpr std::array<char16_t, 25> Razmaci = {
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680,
    0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
    0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

bool Razmak(char16_t c) { return std::find(Razmaci.begin(), Razmaci.end(), c) != Razmaci.end(); }

std::optional<std::int32_t> Ocekivano(const char16_t* tekst, std::size_t duzina) {
    std::size_t i = 0;
    while (i < duzina && Razmak(tekst[i])) {
        ++i;
    }
    bool negativan = false;
    if (i < duzina && (tekst[i] == u'+' || tekst[i] == u'-')) {
        negativan = tekst[i] == u'-';
        ++i;
    }
    const std::size_t prvaCifra = i;
    // Counted past the range only as far as needed to know it is past.
    std::int64_t vrednost = 0;
    while (i < duzina && tekst[i] >= u'0' && tekst[i] <= u'9') {
        vrednost = vrednost * 10 + (tekst[i] - u'0');
        if (vrednost > 10'000'000'000LL) {
            vrednost = 10'000'000'000LL;
        }
        ++i;
    }
    const bool imaCifara = i > prvaCifra;
    while (i < duzina && Razmak(tekst[i])) {
        ++i;
    }
    if (!imaCifara || i != duzina) {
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
    // Two bytes per UTF-16 code unit, low byte first. The text is built one
    // code unit at a time: QString's UTF-16 readers would take a leading
    // U+FEFF or U+FFFE for a byte-order mark and drop it.
    const std::size_t duzina = velicina / 2;
    std::u16string jedinice(duzina, u'\0');
    QString tekst;
    tekst.reserve(static_cast<qsizetype>(duzina));
    for (std::size_t k = 0; k < duzina; ++k) {
        jedinice[k] = static_cast<char16_t>(podaci[2 * k] | (podaci[2 * k + 1] << 8));
        tekst.append(QChar(jedinice[k]));
    }
    if (static_cast<std::size_t>(tekst.size()) != duzina) {
        Pogresno("the text lost code units on the way in");
    }

    const std::optional<std::int32_t> procitano = ProcitajBroj(tekst);
    const std::optional<std::int32_t> ocekivano = Ocekivano(jedinice.data(), duzina);
    if (procitano.has_value() != ocekivano.has_value()) {
        Pogresno(procitano ? "accepted a text that is no number" : "refused a number");
    }
    if (procitano && *procitano != *ocekivano) {
        Pogresno("read a wrong value");
    }
    if (procitano && ProcitajBroj(QString::number(*procitano)) != procitano) {
        Pogresno("a value printed back reads differently");
    }
    return 0;
}
