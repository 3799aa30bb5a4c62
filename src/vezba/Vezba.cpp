/*
 * Turns the report of a finished procedure into an exercise whose rows can be checked and
 * explained. The constructor expands the report into stanja_, the value of every register after
 * every row, and the other methods only read it and the report. Proveri compares an entry with
 * those values and, where bits are wrong, tries the slips that Kandidati derives from the
 * neighbouring rows gathered by OkolinaReda. OmaskeCelija goes the other way: it writes the row a
 * slip would produce and keeps it if Proveri names that slip. Razlog and Menjaju explain a row
 * from the rows before it.
 */
#include "vezba/Vezba.h"

#include <algorithm>
#include <utility>

#include "registers/Postupak.h"

#include "vezba/Bitovi.h"
#include "vezba/Komentari.h"
#include "vezba/Omaske.h"
#include "vezba/Redovi.h"
#include "vezba/Tekstovi.h"

namespace vezba {

namespace {

constexpr std::string_view Zvezdica = "*";

// "1" at each bit of tacno that upisano does not give, from the most
// significant; a text longer than the register is wrong at every bit.
std::string Maska(std::string_view upisano, std::string_view tacno) {
    // Every bit starts as wrong, so those a short text does not reach stay marked: "010" against
    // "0110" gives "0011".
    std::string maska(tacno.size(), '1');
    if (upisano.size() > tacno.size()) {
        return maska;
    }
    for (std::size_t i = 0; i < upisano.size(); ++i) {
        if (upisano[i] == tacno[i]) {
            maska[i] = '0';
        }
    }
    return maska;
}

}  // namespace

Vezba::Vezba(proracun::Zapis zapis, proracun::Operacija operacija, proracun::Izvestaj izvestaj,
             proracun::Algoritam algoritam)
    : zapis_(zapis),
      butovo_(proracun::JeButovo({zapis, 0, operacija, 0, 0, algoritam})),
      bezRestauracije_(proracun::JeBezRestauracije({zapis, 0, operacija, 0, 0, algoritam})),
      izvestaj_(std::move(izvestaj)),
      komentari_(Komentari(zapis, operacija, algoritam)) {
    // Indeks and BrojRegistara read izvestaj_, which is set by now; the parameter izvestaj has
    // been moved from and must not be read here.
    const auto polja = static_cast<std::size_t>(izvestaj_.brojPolja);
    const std::size_t p = Indeks("P");
    // The non-restoring division shows every register in every row.
    const bool deljenjeZnakIAp = zapis == proracun::Zapis::ZnakIAp &&
                                 operacija != proracun::Operacija::Mnozenje && !bezRestauracije_;
    stanja_.reserve(izvestaj_.redovi.size());
    for (std::size_t red = 0; red < izvestaj_.redovi.size(); ++red) {
        // Starting from the row before is what lets a register shown as "*" keep its value. Row 0
        // has nothing to start from, so it must show every register: Sirina takes the widths from
        // it.
        std::vector<std::string> stanje =
            red == 0 ? std::vector<std::string>(polja) : stanja_.back();
        for (std::size_t r = 0; r < polja; ++r) {
            if (PrikazujeBitove(red, r)) {
                stanje[r] = Celija(red, r);
            }
        }
        // The success row shows A alone; P takes its shift, with P0 <- 1.
        if (deljenjeZnakIAp && red > 0 && Vrsta(Komentar(red)) == VrstaReda::Oduzimanje) {
            // The new row is not yet in stanja_, so back() is still the row before, whose P is the
            // one to shift.
            stanje[p] = bitovi::Ulevo(stanja_.back()[p], '1');
        }
        stanja_.push_back(std::move(stanje));
    }
}

const std::string& Vezba::ImeRegistra(std::size_t registar) const {
    return izvestaj_.zaglavlja[registar + 1];
}

std::size_t Vezba::Sirina(std::size_t registar) const { return stanja_.front()[registar].size(); }

bool Vezba::PrikazujeBitove(std::size_t red, std::size_t registar) const {
    return Celija(red, registar) != Zvezdica;
}

const std::string& Vezba::Celija(std::size_t red, std::size_t registar) const {
    return izvestaj_.redovi[red][registar + 1];
}

// The comment is the last cell of a report row, after the registers.
const std::string& Vezba::Komentar(std::size_t red) const { return izvestaj_.redovi[red].back(); }

const std::string& Vezba::Vrednost(std::size_t red, std::size_t registar) const {
    return stanja_[red][registar];
}

std::size_t Vezba::Indeks(std::string_view ime) const {
    for (std::size_t r = 0; r < BrojRegistara(); ++r) {
        if (ImeRegistra(r) == ime) {
            return r;
        }
    }
    // An unknown name gives 0, the same as the first register. A caller for whom the register may
    // be absent needs another sign of it, as OkolinaReda sets imaC beside c.
    return 0;
}

namespace {

// Why a row of Booth's multiplication (butovo) or of the non-restoring
// division is the one it is: each step's kind has one reason.
std::string_view RazlogAlgoritma(VrstaReda vrsta, bool butovo) {
    using namespace tekstovi;
    switch (vrsta) {
        case VrstaReda::Oduzimanje:
            return butovo ? RazlogButOduzima : RazlogNenegativanOduzima;
        case VrstaReda::Sabiranje:
            return butovo ? RazlogButSabira : RazlogNegativanSabira;
        case VrstaReda::BezAkcije:
            return RazlogButBezAkcije;
        case VrstaReda::AritmetickoUdesno:
            return RazlogAritmetickoUdesno;
        case VrstaReda::PomeranjeUlevo:
            return RazlogUlevo;
        case VrstaReda::Uspeh:
            return RazlogNenegativan;
        case VrstaReda::Neuspeh:
            return RazlogNegativan;
        case VrstaReda::Korekcija:
            return RazlogKorekcija;
        default:
            return {};
    }
}

}  // namespace

std::string_view Vezba::Razlog(std::size_t red) const {
    using namespace tekstovi;
    // Row 0 has to leave before the lookups below: red - 1 would wrap around to a huge index.
    if (red == 0) {
        return {};
    }
    const std::size_t a = Indeks("A");
    const std::string& m = Vrednost(0, Indeks("M"));
    const std::string& pre = Vrednost(red - 1, a);
    // These two algorithms share kinds of row with the default ones but not the reasons, so they
    // must be sorted out before the switch.
    if (butovo_ || bezRestauracije_) {
        return RazlogAlgoritma(Vrsta(Komentar(red)), butovo_);
    }
    switch (Vrsta(Komentar(red))) {
        case VrstaReda::Sabiranje:
            if (zapis_ == proracun::Zapis::ZnakIAp) {
                return RazlogSabiranja;
            }
            return RazlogRazlicitZnak;
        case VrstaReda::BezAkcije:
            return RazlogBezAkcije;
        case VrstaReda::PomeranjeUdesno:
            return RazlogUdesno;
        case VrstaReda::PomeranjeUlevo:
            return zapis_ == proracun::Zapis::ZnakIAp ? RazlogUlevoZnakIAp : RazlogUlevo;
        case VrstaReda::Oduzimanje:
            if (zapis_ == proracun::Zapis::ZnakIAp) {
                return RazlogUspesno;
            }
            // The signs are the same, or one of the two is 0.
            return bitovi::Nula(pre) || bitovi::Nula(m) ? RazlogNula : RazlogIstiZnak;
        case VrstaReda::Vracanje:
            if (zapis_ == proracun::Zapis::ZnakIAp) {
                return RazlogNeuspesno;
            }
            // The operation is the row before this one, so red - 2 holds A before it and pre holds
            // A after it. A restoring or success row therefore needs two rows ahead of it. The
            // last argument is false for a restoring row and true for a success row.
            switch (Ishod(Vrednost(red - 2, a), pre, false)) {
                case IshodKoraka::OdNule:
                    return RazlogNeuspehOdNule;
                case IshodKoraka::NulaIzNegativnogSaJedinicama:
                    return RazlogNeuspehIzNegativnog;
                default:
                    return RazlogNeuspeh;
            }
        case VrstaReda::Uspeh:
            return Ishod(Vrednost(red - 2, a), pre, true) == IshodKoraka::NulaIzNegativnog
                       ? RazlogUspehIzNegativnog
                       : RazlogUspeh;
        case VrstaReda::Znak:
            return RazlogZnak;
        case VrstaReda::AritmetickoUdesno:
        case VrstaReda::Neuspeh:
        case VrstaReda::Korekcija:
        case VrstaReda::Pocetno:
        case VrstaReda::Nepoznata:
            break;
    }
    return {};
}

std::vector<std::size_t> Vezba::Menjaju(std::size_t red) const {
    std::vector<std::size_t> menjaju;
    if (red == 0) {
        return menjaju;
    }
    for (std::size_t r = 0; r < BrojRegistara(); ++r) {
        // A change the row does not show is left out, such as P's shift in the success row of
        // sign-and-magnitude division.
        if (PrikazujeBitove(red, r) && stanja_[red][r] != stanja_[red - 1][r]) {
            menjaju.push_back(r);
        }
    }
    return menjaju;
}

std::vector<std::string> Vezba::PogresniBitovi(std::size_t red,
                                               const std::vector<std::string>& registri) const {
    std::vector<std::string> maske(BrojRegistara());
    for (std::size_t r = 0; r < maske.size(); ++r) {
        if (PrikazujeBitove(red, r)) {
            // A register missing from registri counts as empty, all its bits wrong. Unlike in
            // Proveri, the mask of a short text is kept; a register shown as "*" has an empty
            // mask.
            maske[r] =
                Maska(r < registri.size() ? registri[r] : std::string_view(), Celija(red, r));
        }
    }
    return maske;
}

Okolina Vezba::OkolinaReda(std::size_t red) const {
    const std::size_t polja = BrojRegistara();
    Okolina okolina;
    okolina.zapis = zapis_;
    okolina.vrsta = Vrsta(Komentar(red));
    // Okolina points into stanja_ and holds no copies, so it may not outlive this object. Row 1
    // has no row two before it, and the last row leaves sledeci unset.
    okolina.prethodni = &stanja_[red - 1];
    okolina.dvaRanije = red >= 2 ? &stanja_[red - 2] : nullptr;
    okolina.tacan = &stanja_[red];
    if (red + 1 < BrojRedova()) {
        okolina.sledeci = &stanja_[red + 1];
        for (std::size_t r = 0; r < polja; ++r) {
            okolina.sledeciPrikazuje.push_back(PrikazujeBitove(red + 1, r));
        }
    }
    okolina.m = Indeks("M");
    okolina.c = Indeks("C");
    okolina.a = Indeks("A");
    okolina.p = Indeks("P");
    // Booth's procedure is ruled out by name, as the number of columns alone does not tell whether
    // C is among them.
    okolina.imaC = polja == static_cast<std::size_t>(postupak::PoljaMnozenja) && !butovo_;
    okolina.butovo = butovo_;
    okolina.bezRestauracije = bezRestauracije_;
    okolina.p1 = butovo_ ? Indeks("P-1") : 0;
    return okolina;
}

ProveraReda Vezba::Proveri(std::size_t red, const UnosReda& unos) const {
    const std::size_t polja = BrojRegistara();
    std::vector<bool> prikazuje(polja);
    for (std::size_t r = 0; r < polja; ++r) {
        prikazuje[r] = PrikazujeBitove(red, r);
    }
    ProveraReda provera;
    provera.komentarUpisan = !unos.komentar.empty();
    provera.komentarTacan = unos.komentar == Komentar(red);
    for (std::size_t r = 0; r < polja; ++r) {
        const std::string_view tekst =
            r < unos.registri.size() ? std::string_view(unos.registri[r]) : std::string_view();
        const bool zvezdica = !prikazuje[r] && (tekst.empty() || tekst == Zvezdica);
        StanjeRegistra stanje = StanjeRegistra::Tacan;
        if (zvezdica) {
            // A "*" cell left as it is is right; written, it is read as bits.
            provera.pogresniBitovi.emplace_back();
        } else {
            // Compared with the value and not with the cell, so bits written where the row shows
            // "*" are checked too.
            provera.pogresniBitovi.push_back(Maska(tekst, Vrednost(red, r)));
            // Empty is tested before short, as length 0 would pass for both. With "0110" right,
            // "010" is Kratak, "01100" is Dug, and "0111" is PogresniBitovi with the mask "0001".
            if (tekst.empty()) {
                stanje = StanjeRegistra::Prazan;
            } else if (tekst.size() < Sirina(r)) {
                stanje = StanjeRegistra::Kratak;
                provera.kratki.push_back(r);
            } else if (tekst.size() > Sirina(r)) {
                stanje = StanjeRegistra::Dug;
            } else if (provera.pogresniBitovi.back().find('1') != std::string::npos) {
                stanje = StanjeRegistra::PogresniBitovi;
            }
        }
        provera.stanja.push_back(stanje);
        provera.duzine.push_back(tekst.size());
    }
    if (!provera.kratki.empty()) {
        // A short text is not compared; the other registers are, for the
        // grading to name them (the exercise stops at the short ones).
        for (const std::size_t r : provera.kratki) {
            std::fill(provera.pogresniBitovi[r].begin(), provera.pogresniBitovi[r].end(), '0');
        }
        return provera;
    }
    // A slip is named only for texts of their registers' lengths: it says
    // nothing of a register left empty or written too long.
    const std::vector<std::size_t> pogresni = provera.PogresniRegistri();
    // Row 0 must stop here, because OkolinaReda reads the row before.
    if (red == 0 || pogresni.empty() || !provera.Registri(StanjeRegistra::Prazan).empty() ||
        !provera.Registri(StanjeRegistra::Dug).empty()) {
        return provera;
    }

    const Okolina okolina = OkolinaReda(red);

    // A slip is named only where it gives each wrong register's text: a
    // slip that leaves a register open, or whose row is the right one there,
    // says nothing about a mistake in it.
    for (const Kandidat& kandidat : Kandidati(okolina)) {
        // If A and P are wrong and the slip gives texts for A alone, it does not explain the entry
        // and the next one is tried.
        const bool objasnjava = std::all_of(pogresni.begin(), pogresni.end(), [&](std::size_t r) {
            return !kandidat.dozvoljeno[r].empty();
        });
        if (objasnjava && kandidat.Dozvoljava(unos.registri, prikazuje)) {
            provera.omaska = kandidat.omaska;
            provera.poruka = PorukaOmaske(kandidat.omaska);
            // The first slip that fits wins, so the order in which Kandidati lists them decides
            // between slips that give the same row.
            break;
        }
    }
    return provera;
}

std::vector<std::vector<OmaskaUCeliji>> Vezba::OmaskeCelija(std::size_t red) const {
    const std::size_t polja = BrojRegistara();
    std::vector<std::vector<OmaskaUCeliji>> omaske(polja);
    for (const Kandidat& kandidat : Kandidati(OkolinaReda(red))) {
        // The row a student who made only this slip would write: what the
        // slip gives where it says, the right value elsewhere.
        UnosReda unos;
        for (std::size_t r = 0; r < polja; ++r) {
            const auto& dozvoljeno = kandidat.dozvoljeno[r];
            // Proveri accepts an empty text for a register shown as "*". Where a slip allows
            // several texts, the first stands for them in this trial row.
            unos.registri.push_back(!PrikazujeBitove(red, r) ? std::string()
                                    : dozvoljeno.empty()     ? Vrednost(red, r)
                                                             : dozvoljeno.front());
        }
        unos.komentar = Komentar(red);
        // An earlier slip may give the same row, and Proveri would name that one. Skipping the
        // candidate keeps the texts here in agreement with what a check reports.
        if (Proveri(red, unos).omaska != kandidat.omaska) {
            continue;
        }
        for (std::size_t r = 0; r < polja; ++r) {
            if (!PrikazujeBitove(red, r)) {
                continue;
            }
            for (const std::string& tekst : kandidat.dozvoljeno[r]) {
                const bool poznat =
                    std::any_of(omaske[r].begin(), omaske[r].end(),
                                [&tekst](const OmaskaUCeliji& o) { return o.tekst == tekst; });
                // The right value is no slip, and Proveri names none for a text of another width.
                // A text already listed keeps the slip that came first.
                if (tekst != Vrednost(red, r) && tekst.size() == Sirina(r) && !poznat) {
                    omaske[r].push_back({tekst, kandidat.omaska});
                }
            }
        }
    }
    return omaske;
}

}  // namespace vezba
