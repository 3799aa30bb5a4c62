/*
 * Turns the result of a row check into what the exercise needs: a Serbian sentence for the slip
 * found, and answers about which registers are wrong. The sentence depends on the slip alone, so
 * the choice between slips that share a cause is made earlier, when Kandidati builds the
 * candidates. The register queries all read stanja, whose index is the register's column number,
 * so it has to be filled before they are called.
 */
#include "vezba/ProveraReda.h"

namespace vezba {

// The views point at string literals, which live as long as the program, so callers may keep them.
// With no default in the switch, a compiler that warns about unhandled enumerators can point out a
// slip added without a message.
std::string_view PorukaOmaske(Omaska omaska) {
    switch (omaska) {
        case Omaska::Nema:
            return {};
        case Omaska::NijeVracen:
            return "A nije vraćen na vrednost pre oduzimanja.";
        case Omaska::OduzetoUmestoSabiranja:
            return "Umesto A+M je računato A-M.";
        // Also given in two's complement division when A or M is 0: the rule about equal signs
        // does not explain that row, so the text names only the operation.
        case Omaska::SabranoUmestoOduzimanja:
            return "Umesto A-M je računato A+M.";
        case Omaska::PogresanSmer:
            return "Pomeranje je u pogrešnom smeru.";
        // Names no registers because right shifts, left shifts and Booth's shift share it, and the
        // bit lost differs among them.
        case Omaska::BitNijePrenet:
            return "Bit koji prelazi iz jednog registra u drugi nije prenet.";
        case Omaska::PPomerenPrerano:
            return "U ovom redu P se još ne pomera; pomera se u sledećem redu.";
        case Omaska::SabranoBezPotrebe:
            return "P0 je 0, pa se u ovom koraku ne sabira.";
        case Omaska::NijeSabrano:
            return "P0 je 1, pa se u ovom koraku sabira: A = A+M.";
        case Omaska::PrenosUC:
            return "Prenos zbira A+M upisuje se u C.";
        case Omaska::CNijeObrisan:
            return "Posle pomeranja C je 0.";
        // States both A and P0 because the slip covers two rows: with A = 0010 and M = 0011,
        // either the difference 1111 or the old 0010 in A, with P0 set to 1.
        case Omaska::NeuspehKaoUspeh:
            return "A je manji od M, pa oduzimanje nije uspelo: A ostaje nepromenjen i P0 <- 0.";
        case Omaska::UspehKaoNeuspeh:
            return "A nije manji od M, pa je oduzimanje uspelo: A = A-M i P0 <- 1.";
        case Omaska::P0NijePostavljen:
            return "Posle uspešnog oduzimanja P0 <- 1.";
        case Omaska::KorakJeUspeo:
            return "Korak je uspeo: A posle operacije ima znak kao pre nje ili je 0, pa P0 <- 1 i "
                   "A se ne vraća.";
        case Omaska::KorakJeUspeoIzNegativnog:
            return "Korak je uspeo: A je iz negativnog postao 0, a bitovi deljenika koji još "
                   "ulaze u A su svi 0, pa P0 <- 1 i A se ne vraća.";
        case Omaska::KorakNijeUspeoIzNegativnog:
            return "Korak nije uspeo: A je iz negativnog postao 0, a u A ulaze još jedinice "
                   "deljenika, pa se A vraća i P0 <- 0.";
        case Omaska::KorakNijeUspeo:
            return "Korak nije uspeo: A posle operacije ima drugi znak, pa se A vraća i P0 <- 0.";
        case Omaska::KorakNijeUspeoOdNule:
            return "Korak nije uspeo: A je pre operacije bio 0, pa se A vraća i P0 <- 0.";
        case Omaska::RazlicitZnakSabira:
            return "A i M su različitog znaka, pa se sabira: A = A+M.";
        case Omaska::IstiZnakOduzima:
            return "A i M su istog znaka, pa se oduzima: A = A-M.";
        case Omaska::KomplementBezJedinice:
            return "-P je komplement plus 1: posle komplementa dodaje se 1.";
        case Omaska::PromenjenZnakovniBit:
            return "U potpunom komplementu -P se ne dobija promenom znakovnog bita, nego "
                   "komplementom plus 1.";
        case Omaska::NijeNegiran:
            return "Znak deljenika i delioca nije isti, pa se P negira: P = -P.";
        // The Booth texts give the rule for the pair, not the student's operation, since one slip
        // covers both the opposite operation and A left alone.
        case Omaska::ButOduzima:
            return "P0 P-1 = 10, pa se oduzima: A = A-M.";
        case Omaska::ButSabira:
            return "P0 P-1 = 01, pa se sabira: A = A+M.";
        case Omaska::ButBezAkcije:
            return "P0 P-1 = 00 ili 11, pa A ostaje kakav je.";
        case Omaska::NajvisiBitNijeSacuvan:
            return "Aritmetičko pomeranje čuva najviši bit A.";
        case Omaska::PMinus1NijeStariP0:
            return "P-1 dobija stari bit P0.";
        case Omaska::NenegativanOduzima:
            return "A nije bio negativan, pa se oduzima: A = A-M.";
        case Omaska::NegativanSabira:
            return "A je bio negativan, pa se sabira: A = A+M.";
        case Omaska::NenegativanP0Jedan:
            return "A nije negativan, pa P0 <- 1.";
        case Omaska::NegativanP0Nula:
            return "A je negativan, pa P0 <- 0.";
        case Omaska::BezRestauracijeNeVraca:
            return "Bez restauracije A se ne vraća: negativan A sledeći korak sabira sa M.";
        case Omaska::OstatakNijeKorigovan:
            return "Na kraju je A negativan, pa se ostatak koriguje.";
        case Omaska::PrethodniRed:
            return "Upisan je prethodni red; ovaj korak menja registre.";
        case Omaska::SledeciRed:
            return "Ovo je red posle ovog; preskočen je jedan korak.";
    }
    // Reached only by a value that matches no enumerator.
    return {};
}

std::vector<std::size_t> ProveraReda::Registri(StanjeRegistra stanje) const {
    std::vector<std::size_t> registri;
    for (std::size_t r = 0; r < stanja.size(); ++r) {
        if (stanja[r] == stanje) {
            registri.push_back(r);
        }
    }
    return registri;
}

// Every state but Tacan counts, so empty, short and long texts are found too, unlike in
// PogresniRegistri. Column 0 is a valid answer: test has_value(), not the number.
std::optional<std::size_t> ProveraReda::PrviPogresan() const {
    for (std::size_t r = 0; r < stanja.size(); ++r) {
        if (stanja[r] != StanjeRegistra::Tacan) {
            return r;
        }
    }
    return std::nullopt;
}

// True also for an empty stanja, as no register is then found wrong.
bool ProveraReda::RegistriTacni() const { return !PrviPogresan().has_value(); }

}  // namespace vezba
