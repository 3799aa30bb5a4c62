// Feeds the table reader arbitrary bytes, read as CSV (commas or
// semicolons), as TSV and by what the table reads best, and checks it
// against rules of its own: a refusal of the bytes exactly when they are
// not UTF-8 (as the Unicode standard's table of well-formed sequences has
// it) or hold a control character other than tab, CR and LF; no row of
// blanks only; no table exactly when no row is a header or row 0, and the
// rows before the table left out; a table the program writes back reads
// the same; and the grading of whatever was read, against two procedures,
// keeps its counts.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "izvoz/Csv.h"
#include "izvoz/Tsv.h"
#include "proracun/Izracunaj.h"
#include "vezba/Ocena.h"
#include "vezba/Tabela.h"

namespace {

[[noreturn]] void Pogresno(const char* sta) {
    std::fprintf(stderr, "ProcitajTabelu: %s\n", sta);
    std::abort();
}

// Table 3-7 of the Unicode standard: the first byte, and the range of the
// second; further bytes are 80..BF.
bool DobroOblikovan(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size()) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
        const unsigned c = b(i);
        std::size_t duzina = 0;
        unsigned od = 0x80;
        unsigned doo = 0xBF;
        if (c <= 0x7F) {
            duzina = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            duzina = 2;
        } else if (c == 0xE0) {
            duzina = 3, od = 0xA0;
        } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
            duzina = 3;
        } else if (c == 0xED) {
            duzina = 3, doo = 0x9F;
        } else if (c == 0xF0) {
            duzina = 4, od = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3) {
            duzina = 4;
        } else if (c == 0xF4) {
            duzina = 4, doo = 0x8F;
        } else {
            return false;
        }
        if (i + duzina > t.size()) {
            return false;
        }
        for (std::size_t k = 1; k < duzina; ++k) {
            const unsigned n = b(i + k);
            if (k == 1 ? (n < od || n > doo) : (n < 0x80 || n > 0xBF)) {
                return false;
            }
        }
        i += duzina;
    }
    return true;
}

// In well-formed text: C0 but tab, LF, CR; DEL; C1 (C2 80 to C2 9F).
bool ImaKontrolni(std::string_view t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) {
            return true;
        }
        if (c == 0xC2 && i + 1 < t.size() && static_cast<unsigned char>(t[i + 1]) <= 0x9F) {
            return true;
        }
    }
    return false;
}

bool SamoPraznine(const std::vector<std::string>& red) {
    for (const std::string& celija : red) {
        if (celija.find_first_not_of(" \t") != std::string::npos) {
            return false;
        }
    }
    return true;
}

std::string_view BezRazmaka(std::string_view celija) {
    const std::size_t prvi = celija.find_first_not_of(" \t");
    if (prvi == std::string_view::npos) {
        return {};
    }
    return celija.substr(prvi, celija.find_last_not_of(" \t") - prvi + 1);
}

// The rows as the program writes a table, its header first.
proracun::Izvestaj KaoIzvestaj(const vezba::Tabela& tabela) {
    proracun::Izvestaj izvestaj;
    izvestaj.zaglavlja = {"Br."};
    izvestaj.redovi = tabela.redovi;
    return izvestaj;
}

vezba::Vezba Postupak(proracun::Zapis zapis, proracun::Operacija operacija, std::int32_t a,
                      std::int32_t b) {
    const proracun::Ishod ishod = proracun::Izracunaj({zapis, 4, operacija, a, b});
    return {zapis, operacija, std::get<proracun::Izvestaj>(ishod)};
}

void Oceni(const vezba::Vezba& vezba, const vezba::Tabela& tabela) {
    const vezba::Ocena ocena = vezba::Oceni(vezba, tabela.redovi);
    if (ocena.tacnih + ocena.pogresni.size() + ocena.nedostaju.size() != ocena.redova ||
        ocena.visak.size() > tabela.redovi.size() ||
        ocena.tacnih + ocena.pogresni.size() > tabela.redovi.size()) {
        Pogresno("the grading's counts do not add up");
    }
    std::size_t linija = 1 + (ocena.nedostaju.empty() ? 0 : 1) + (ocena.visak.empty() ? 0 : 1) +
                         (ocena.brojUmestoBitova ? 1 : 0) + (ocena.bezBroja ? 1 : 0) +
                         (ocena.vraceneNule ? 1 : 0);
    for (const auto& red : ocena.pogresni) {
        linija += red.nisuBitovi.size() + (red.provera.Tacan() ? 0 : 1);
    }
    if (ocena.Linije(vezba).size() != linija) {
        Pogresno("the grading gave a line too many or too few");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the bytes as text.
    const std::string_view bajtovi(reinterpret_cast<const char*>(podaci), velicina);
    std::string_view tekst = bajtovi;
    if (tekst.starts_with("\xEF\xBB\xBF")) {
        tekst.remove_prefix(3);
    }
    const bool utf8 = DobroOblikovan(tekst);
    const bool kontrolni = utf8 && ImaKontrolni(tekst);
    static const vezba::Vezba deljenje =
        Postupak(proracun::Zapis::PotpuniKomplement, proracun::Operacija::Deljenje, 7, 2);
    static const vezba::Vezba mnozenje =
        Postupak(proracun::Zapis::ZnakIAp, proracun::Operacija::Mnozenje, 5, -3);

    for (const vezba::VrstaTabele vrsta :
         {vezba::VrstaTabele::Csv, vezba::VrstaTabele::Tsv, vezba::VrstaTabele::PoPrvomRedu}) {
        const vezba::Tabela svi = vezba::ProcitajRedove(bajtovi, vrsta);
        const vezba::Tabela tabela = vezba::ProcitajTabelu(bajtovi, vrsta);
        if (svi.greska == vezba::GreskaTabele::Nema) {
            const auto pocetak =
                std::find_if(svi.redovi.begin(), svi.redovi.end(), [](const auto& red) {
                    return vezba::JeZaglavlje(red) || BezRazmaka(red.front()) == "0";
                });
            if ((pocetak == svi.redovi.end()) !=
                (tabela.greska == vezba::GreskaTabele::NemaTabele)) {
                Pogresno("a table without a header or row 0, or none with one");
            }
            const auto posle =
                pocetak == svi.redovi.end()
                    ? 0
                    : svi.redovi.end() - pocetak - (vezba::JeZaglavlje(*pocetak) ? 1 : 0);
            if (static_cast<std::size_t>(posle) != tabela.redovi.size()) {
                Pogresno("the table is not the rows from its start on");
            }
        }
        if (tabela.greska == vezba::GreskaTabele::NemaTabele) {
            continue;
        }
        if ((tabela.greska == vezba::GreskaTabele::NijeUtf8) != !utf8) {
            Pogresno(utf8 ? "refused UTF-8" : "took bytes that are not UTF-8");
        }
        if ((tabela.greska == vezba::GreskaTabele::KontrolniZnak) != kontrolni) {
            Pogresno(kontrolni ? "took a control character" : "refused a harmless character");
        }
        if ((tabela.greska == vezba::GreskaTabele::Nema) == !vezba::OpisGreske(tabela).empty()) {
            Pogresno("an error without its reason, or a reason without an error");
        }
        if (tabela.greska != vezba::GreskaTabele::Nema) {
            if (!tabela.redovi.empty()) {
                Pogresno("rows from bytes that are no table");
            }
            continue;
        }
        for (const auto& red : tabela.redovi) {
            if (red.empty() || SamoPraznine(red)) {
                Pogresno("a row of blanks only");
            }
        }
        if (!tabela.redovi.empty()) {
            const vezba::Tabela csv =
                vezba::ProcitajTabelu(izvoz::Csv(KaoIzvestaj(tabela)), vezba::VrstaTabele::Csv);
            if (csv.redovi != tabela.redovi) {
                Pogresno("the rows written as CSV read back differently");
            }
            bool tsvMoguc = true;
            for (const auto& red : tabela.redovi) {
                for (const std::string& celija : red) {
                    tsvMoguc = tsvMoguc && celija.find_first_of("\t\r\n") == std::string::npos;
                }
            }
            if (tsvMoguc &&
                vezba::ProcitajTabelu(izvoz::Tsv(KaoIzvestaj(tabela)), vezba::VrstaTabele::Tsv)
                        .redovi != tabela.redovi) {
                Pogresno("the rows written as TSV read back differently");
            }
        }
        Oceni(deljenje, tabela);
        Oceni(mnozenje, tabela);
    }
    return 0;
}
