/*
 * Runs a task on numbers the caller owns: the operands get their width and values, the operator
 * runs, and the report is read back from the same objects. The result object carries the trace of
 * its own computation, so the table can be built only after the assignment to rezultat. A Greska
 * thrown at any point of this becomes a message instead of a report.
 */
#include "proracun/Izracunaj.h"

#include <cstdint>
#include <string>
#include <type_traits>

#include "registers/Greska.h"
#include "registers/Postupak.h"

namespace proracun {

namespace {

template <typename Broj>
RedPanela Red(const char* ime, const Broj& broj) {
    return {ime, std::to_string(broj.VratiTacnuVrednost()), static_cast<std::string>(broj)};
}

// The header must have brojPolja + 2 texts to match the cut rows: six for multiplication, five for
// division. Booth's case is tested first because it is a multiplication too.
std::vector<std::string> Zaglavlja(const Zadatak& zadatak) {
    if (JeButovo(zadatak)) {
        return {"Br.", "M", "A", "P", "P-1", "Komentar"};
    }
    if (zadatak.operacija == Operacija::Mnozenje) {
        return {"Br.", "M", "C", "A", "P", "Komentar"};
    }
    return {"Br.", "M", "A", "P", "Komentar"};
}

template <typename Broj>
Izvestaj Izvrsi(const Zadatak& zadatak, Broj& a, Broj& b, Broj& rezultat) {
    // The width is set before the values are stored, so that they are stored at the task's width
    // and not at the one left by an earlier run.
    if (a.VratiVelicinu() != zadatak.velicina) {
        a.PromeniVelicinu(zadatak.velicina);
    }
    if (b.VratiVelicinu() != zadatak.velicina) {
        b.PromeniVelicinu(zadatak.velicina);
    }
    // A is stored before B, so if B's value is refused, A already holds its new one.
    a.PostaviVrednost(zadatak.a);
    b.PostaviVrednost(zadatak.b);
    if (zadatak.operacija == Operacija::Mnozenje) {
        rezultat = a * b;
    } else if constexpr (std::is_same_v<Broj, ZnakIAp>) {
        // The non-restoring methods are named only in this branch, which is discarded when Broj is
        // PotpuniKomplement, so that type need not have them.
        if (JeBezRestauracije(zadatak)) {
            rezultat = zadatak.operacija == Operacija::Deljenje ? a.KolicnikBezRestauracije(b)
                                                                : a.OstatakBezRestauracije(b);
        } else {
            rezultat = zadatak.operacija == Operacija::Deljenje ? a / b : a % b;
        }
    } else {
        rezultat = zadatak.operacija == Operacija::Deljenje ? a / b : a % b;
    }

    const bool mnozenje = zadatak.operacija == Operacija::Mnozenje;
    Izvestaj izvestaj;
    // Read after the operation, so the panel shows the operands as the arithmetic left them.
    izvestaj.panel = {Red("A", a), Red("B", b), Red("Rezultat", rezultat)};
    izvestaj.zaglavlja = Zaglavlja(zadatak);
    izvestaj.brojPolja = mnozenje ? postupak::PoljaMnozenja : postupak::PoljaDeljenja;
    // A trace of two rows gives entries numbered 0 and 1 and an empty "2 ". Even an empty trace
    // gives one entry, so pop_back always has something to remove.
    std::vector<std::string> numerisani = postupak::Numerisi(rezultat.VratiPostupak());
    // The last entry is the empty remainder after the trace's final "\n".
    numerisani.pop_back();
    izvestaj.redovi.reserve(numerisani.size());
    for (const std::string& red : numerisani) {
        // With three registers "3 0101 0000 0110 text" becomes five cells; blanks inside the
        // comment do not split it.
        izvestaj.redovi.push_back(postupak::Iseci(red, izvestaj.brojPolja));
    }
    izvestaj.oznake = postupak::OznaciPromene(izvestaj.redovi, izvestaj.brojPolja);
    return izvestaj;
}

}  // namespace

Ishod Izracunaj(const Zadatak& zadatak, const Brojevi& brojevi) {
    try {
        if (zadatak.zapis == Zapis::ZnakIAp) {
            return Izvrsi(zadatak, brojevi.A_ZAp, brojevi.B_ZAp, brojevi.Rezultat_ZAp);
        }
        // Refused before Izvrsi runs, so the caller's numbers keep what they held.
        if (zadatak.operacija == Operacija::Mnozenje && !zadatak.algoritam.but) {
            return Poruka::MnozenjeUPotpunomKomplementu();
        }
        return Izvrsi(zadatak, brojevi.A_PK, brojevi.B_PK, brojevi.Rezultat_PK);
    } catch (const Greska& greska) {
        return Poruka::GreskaRacuna(greska.what());
    }
}

Ishod Izracunaj(const Zadatak& zadatak) {
    const std::int32_t n = zadatak.velicina;
    ZnakIAp aZAp(n);
    ZnakIAp bZAp(n);
    ZnakIAp rezultatZAp(n);
    PotpuniKomplement aPK(n);
    PotpuniKomplement bPK(n);
    PotpuniKomplement rezultatPK(n);
    // The references in Brojevi last only for this call; the outcome owns its strings, so it may
    // outlive the six locals.
    return Izracunaj(zadatak, {aZAp, bZAp, rezultatZAp, aPK, bPK, rezultatPK});
}

}  // namespace proracun
