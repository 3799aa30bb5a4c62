#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vezba/ProveraReda.h"
#include "vezba/Tekstovi.h"
#include "vezba/Vezba.h"

namespace vezba {

// The grading of a student's whole table against the procedure.
//
// A line that is not a row is left out wherever it stands (a name line,
// "Sledeći zadatak:" between two tasks): a row has a number in its first
// cell (digits alone) or bits in a register cell ("0" and "1", blanks let
// pass, "*", or a number as a spreadsheet writes one). Every row with a
// number is matched by it: a number written again, or past the procedure's
// last row, is a row too many, and a number no row has is a row missing.
// Rows without one (an empty or mistyped first cell) are placed by
// position after the numbered row before them (from row 0 when none is),
// so that one bad cell costs no other row. A table without a "Br." column
// (Citanje::bezBroja) has only such rows.
//
// Each row is checked as the exercise checks it (Vezba::Proveri), row 0
// too. A register cell is right when it equals the register, blanks
// anywhere in it let pass ("0000 0111"). A cell of only "0" and "1"
// shorter or longer than its register is wrong ("A ima 7 bitova, upisano
// je 4."), except where a spreadsheet dropped the leading zeros: when row
// 0's cells, which the blank gives whole, are short too, or the workbook
// held the bits as numbers (Citanje::brojeviBitova), every short cell gets
// its zeros back and one line says so. An empty or missing cell is
// wrong, and a cell of anything else is no string of bits at all. A cell the procedure shows as "*"
// is right empty, as "*" or with the value the exercise accepts there. A comment is right when
// IstiKomentar says so against the row's comment or one of its
// translations (prevedeniKomentari, a list per row, where given); an
// empty one is wrong.
struct Ocena {
    struct PogresanRegistar {
        std::size_t registar = 0;
        // Bit 0 the least significant, the highest first.
        std::vector<std::size_t> bitovi;
    };
    // A register cell that is no string of bits: the cell as written,
    // blanks at its ends left out.
    struct NisuBitovi {
        std::size_t registar = 0;
        std::string celija;
    };
    struct PogresanRed {
        std::size_t red = 0;
        // In column order; no two of them hold the same register.
        std::vector<PogresanRegistar> registri;
        std::vector<NisuBitovi> nisuBitovi;
        bool pogresanKomentar = false;
        // The slip the registers match, as the exercise names it; none in
        // row 0 and where a cell is no bits or too short.
        Omaska omaska = Omaska::Nema;
        // The check, a cell that is no bits taken as right.
        ProveraReda provera;
    };

    // By row number.
    std::vector<PogresanRed> pogresni;
    // The procedure's rows the table lacks, and the numbers of the table's
    // rows too many (each once), both ascending.
    std::vector<std::size_t> nedostaju;
    std::vector<std::size_t> visak;
    std::size_t tacnih = 0;
    // Every row of the procedure, row 0 included.
    std::size_t redova = 0;
    // The rows of the table.
    std::size_t procitanih = 0;
    // A cell that is no bits reads as a number a spreadsheet wrote
    // ("1.11111111111111E+031"): it took the register's bits for one.
    bool brojUmestoBitova = false;
    // The table has no "Br." column: its rows were matched by position.
    bool bezBroja = false;
    // A spreadsheet dropped the leading zeros (row 0 lost its own too, or
    // the workbook held the bits as numbers), and a short cell got them
    // back.
    bool vraceneNule = false;

    // Every row right, none missing or extra.
    [[nodiscard]] bool SveTacno() const {
        return nedostaju.empty() && visak.empty() && tacnih == redova;
    }

    // First, for a table without its numbers, "Tabela nema kolonu Br.;
    // redovi su upareni po redosledu."; one line per wrong row: "Red k: "
    // and the exercise's words for the row without the slip (LinijaOcene);
    // then "Red k: A nije niz bitova ("x")." for each such cell (cut at 40
    // characters); then "Nedostaje red i." or
    // "Nedostaju redovi i, j i k." and "Višak reda i." or "Višak redova: i
    // i j." (three or more in a row as "i do k"); then "Tačno: k od N redova.", its noun in the
    // form N asks for; last, "Vodeće nule su vraćene: kolone su bile otvorene kao brojevi." where
    // they were, and after a number in place of bits, "Kolone registara su verovatno otvorene kao
    // brojevi; otvorite ih kao tekst.". The register names come from the vezba graded. With
    // objasni, the slip's message follows a row's line where one matched, indented by two blanks.
    [[nodiscard]] std::vector<std::string> Linije(
        const Vezba& vezba, const Prevodilac& prevedi = BezPrevoda,
        const PrevodilacBroja& prevediBroj = BezPrevodaBroja, bool objasni = false) const;
    // The lines, each ended by "\n".
    [[nodiscard]] std::string Tekst(const Vezba& vezba, const Prevodilac& prevedi = BezPrevoda,
                                    const PrevodilacBroja& prevediBroj = BezPrevodaBroja,
                                    bool objasni = false) const;
};

// What reading the file told of its table.
struct Citanje {
    // The header has no "Br." column (Tabela::bezBroja).
    bool bezBroja = false;
    // The workbook holds the bits as numbers, their leading zeros dropped.
    bool brojeviBitova = false;
};

[[nodiscard]] Ocena Oceni(const Vezba& vezba, const std::vector<std::vector<std::string>>& redovi,
                          Citanje citanje = {},
                          const std::vector<std::vector<std::string>>& prevedeniKomentari = {});

}  // namespace vezba
