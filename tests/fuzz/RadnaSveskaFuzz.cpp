// Feeds the workbook reader arbitrary bytes, as a student's .xlsx or .ods
// could hold (a zip of XML parts), its first sheet and all of them, and
// checks what it gives against rules of its own: no row of blanks only,
// no row wider than the reader takes, every sheet's rows also among all
// sheets', and the table found in them.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "komandna_linija/CitacRadneSveske.h"
#include "vezba/Tabela.h"

namespace {

[[noreturn]] void Pogresno(const char* sta) {
    std::fprintf(stderr, "CitacRadneSveske: %s\n", sta);
    std::abort();
}

// The widest row the reader keeps.
constexpr std::size_t NajviseKolona = 1024;

bool SamoPraznine(const std::vector<std::string>& red) {
    for (const std::string& celija : red) {
        if (celija.find_first_not_of(" \t\r\n") != std::string::npos) {
            return false;
        }
    }
    return true;
}

void ProveriRedove(const vezba::Redovi& redovi) {
    for (const auto& red : redovi) {
        if (red.empty() || SamoPraznine(red)) {
            Pogresno("a row of blanks only");
        }
        if (red.size() > NajviseKolona) {
            Pogresno("a row wider than the reader takes");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the bytes as they are.
    const std::string_view bajtovi(reinterpret_cast<const char*>(podaci), velicina);
    using Greska = komandna_linija::ProcitanaSveska::Greska;
    const komandna_linija::ProcitanaSveska prvaSveska =
        komandna_linija::CitacRadneSveske(bajtovi, false);
    const komandna_linija::ProcitanaSveska sveSveske =
        komandna_linija::CitacRadneSveske(bajtovi, true);
    for (const auto* sveska : {&prvaSveska, &sveSveske}) {
        if (sveska->greska != Greska::Nema && !sveska->redovi.empty()) {
            Pogresno("rows given with a reason for none");
        }
        if ((sveska->greska == Greska::Prevelika) != (sveska->granica > 0)) {
            Pogresno("a bound named where none was passed, or none where one was");
        }
    }
    // A later sheet may be damaged, missing or past the bounds where the
    // first is read; never the other way.
    const bool prviProcitan = prvaSveska.greska == Greska::Nema;
    const bool sviProcitani = sveSveske.greska == Greska::Nema;
    if (sviProcitani && !prviProcitan) {
        Pogresno("all sheets read where the first was not");
    }
    if (!prviProcitan || !sviProcitani) {
        return 0;
    }
    const std::optional<vezba::Redovi> prvi = prvaSveska.redovi;
    const std::optional<vezba::Redovi> svi = sveSveske.redovi;
    ProveriRedove(*prvi);
    ProveriRedove(*svi);
    if (prvi->size() > svi->size()) {
        Pogresno("the first sheet has more rows than all sheets together");
    }
    const vezba::Tabela tabela = vezba::NadjiTabelu(*prvi);
    if (tabela.greska == vezba::GreskaTabele::Nema && tabela.redovi.size() > prvi->size()) {
        Pogresno("the table has more rows than its sheet");
    }
    return 0;
}
