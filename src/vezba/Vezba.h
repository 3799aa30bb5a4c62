#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "proracun/Izvestaj.h"
#include "proracun/Zadatak.h"
#include "vezba/Omaske.h"
#include "vezba/ProveraReda.h"

namespace vezba {

// A procedure to be worked row by row: the report of one successful run (as
// Izracunaj gives it, row 0 always there) with what checking its rows needs.
//
// Rows are numbered as in the report, row 0 (always given) included.
// Registers are numbered 0 to BrojRegistara() - 1 in column order (M, C, A,
// P in multiplication; M, A, P in division): register r is cell r + 1 of a
// report row. Row and register numbers out of range are the caller's fault.
//
// A register a row shows as "*" keeps the value it had in the row before,
// except where the step changes it unseen: the sign-and-magnitude
// division's success row sets P0 <- 1 with P shown as "*". The check
// follows what the procedure did, not what the cells show: such a
// register is right left empty, as "*" or with its value.
// A text a register may be given that names a slip.
struct OmaskaUCeliji {
    std::string tekst;
    Omaska omaska = Omaska::Nema;
};

class Vezba {
public:
    // algoritam: the algorithms chosen beside the default ones; the run's
    // own, of whose procedure izvestaj is.
    Vezba(proracun::Zapis zapis, proracun::Operacija operacija, proracun::Izvestaj izvestaj,
          proracun::Algoritam algoritam = {});

    [[nodiscard]] const proracun::Izvestaj& izvestaj() const noexcept { return izvestaj_; }
    // The comments a row may be given, as Komentari gives them.
    [[nodiscard]] const std::vector<std::string>& komentari() const noexcept { return komentari_; }

    [[nodiscard]] std::size_t BrojRedova() const noexcept { return izvestaj_.redovi.size(); }
    [[nodiscard]] std::size_t BrojRegistara() const noexcept {
        return static_cast<std::size_t>(izvestaj_.brojPolja);
    }
    // "M", "C", "A" or "P".
    [[nodiscard]] const std::string& ImeRegistra(std::size_t registar) const;
    // The register's width in bits: the length of its text in every row
    // that shows it.
    [[nodiscard]] std::size_t Sirina(std::size_t registar) const;

    // Whether the student works the register out: every register but M,
    // which the step never changes and which is given in every row.
    [[nodiscard]] bool Trazi(std::size_t registar) const { return ImeRegistra(registar) != "M"; }
    // Whether the row shows the register as bits; otherwise its cell is "*".
    [[nodiscard]] bool PrikazujeBitove(std::size_t red, std::size_t registar) const;
    // The row's cell for the register: its bits or "*".
    [[nodiscard]] const std::string& Celija(std::size_t red, std::size_t registar) const;
    [[nodiscard]] const std::string& Komentar(std::size_t red) const;
    // The register's value after the row's step, also where the row shows
    // "*".
    [[nodiscard]] const std::string& Vrednost(std::size_t red, std::size_t registar) const;
    // Why the row's step is the one it is, from the registers before it
    // ("jer je P0 = 1."), as a source text of Tekstovi(); empty for row 0.
    [[nodiscard]] std::string_view Razlog(std::size_t red) const;
    // The registers the row shows whose value differs from the one they
    // had before the row's step, in column order; none for row 0.
    [[nodiscard]] std::vector<std::size_t> Menjaju(std::size_t red) const;

    // For each register of row red (1 to BrojRedova() - 1), in column order,
    // the wrong texts Proveri names a slip for: what a student who made only
    // that slip writes in the register, the slip's texts where it gives one
    // and the right ones elsewhere, each text once with the first slip
    // tried. Only slips Proveri names for that whole row count; none for a
    // register the row shows as "*".
    [[nodiscard]] std::vector<std::vector<OmaskaUCeliji>> OmaskeCelija(std::size_t red) const;

    // Checks the student's entry for row red (0 to BrojRedova() - 1; row 0,
    // which the exercise gives, only as the grading of a table asks it,
    // and without a slip).
    [[nodiscard]] ProveraReda Proveri(std::size_t red, const UnosReda& unos) const;
    // Only the masks of ProveraReda, for any row (0 included); registri as
    // in UnosReda.
    [[nodiscard]] std::vector<std::string> PogresniBitovi(
        std::size_t red, const std::vector<std::string>& registri) const;

private:
    // What the slips of row red (from 1) are tried on.
    [[nodiscard]] Okolina OkolinaReda(std::size_t red) const;
    [[nodiscard]] std::size_t Indeks(std::string_view ime) const;

    proracun::Zapis zapis_;
    // The procedure is Booth's multiplication, or the non-restoring division.
    bool butovo_ = false;
    bool bezRestauracije_ = false;
    proracun::Izvestaj izvestaj_;
    std::vector<std::string> komentari_;
    // Every register's value in every row: its cell where the row shows
    // it, else what the procedure holds after the row's step.
    std::vector<std::vector<std::string>> stanja_;
};

}  // namespace vezba
