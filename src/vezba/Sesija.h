#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "proracun/Izvestaj.h"
#include "proracun/Zadatak.h"
#include "vezba/ProveraReda.h"
#include "vezba/Tekstovi.h"
#include "vezba/Vezba.h"

namespace vezba {

// One exercise, as the window and the page show it: the student fills in
// each next row of the procedure, from row 1 on (row 0 is given).
//
// The rules are all here; a front end shows the row being filled (Red),
// a field for each register the row asks (Vezba::Trazi) and the choice of
// comment, passes on what the student typed and pressed, and shows what
// the session says:
//
// - Proveri: a field shorter than its register stops the check and is no
//   try; any other check is a try. A right row becomes an ordinary row and
//   the next one opens ("Tačno."); a wrong one gets its marks (Oznake), the
//   exercise's words (Presuda) and the field to mend first.
// - Savet: the first hint tells the step and why, the second the registers
//   it changes, the third shows the row, as Pokazi does.
// - A row is right at the first try only when its first check, with no
//   hint before it, was right; the summary after the last row counts the
//   steps, those, the tries, the hints and the rows shown, and names the
//   rows whose first check was wrong.
//
// Every message is kept as what it says, not as text, so that Poruka says
// it again in the language in force.
class Sesija {
public:
    // What the message under the exercise holds.
    enum class Vrsta {
        Nema,
        // A row's check that found it wrong or not filled in.
        Greska,
        Tacno,
        Savet,
        Gotova,
    };

    // What a press did, for the front end to follow.
    struct Odziv {
        // The row became an ordinary row of the table (right, shown or by
        // the third hint); the next one, if any, is Red() now.
        bool redZavrsen = false;
        // The row shown (Pokazi or the third hint), which a screen reader
        // reads out.
        bool pokazan = false;
        // After a wrong check, the field to mend first: a register, or
        // BrojRegistara() for the comment.
        std::optional<std::size_t> fokus;
    };

    // algoritam: the run's algorithms chosen, as Vezba takes them.
    Sesija(proracun::Zapis zapis, proracun::Operacija operacija, proracun::Izvestaj izvestaj,
           proracun::Algoritam algoritam = {});

    [[nodiscard]] const Vezba& vezba() const noexcept { return vezba_; }
    // Rows are still to be filled in.
    [[nodiscard]] bool Otvorena() const noexcept { return red_ < vezba_.BrojRedova(); }
    // The row being filled; BrojRedova() once the last is done.
    [[nodiscard]] std::size_t Red() const noexcept { return red_; }

    // Where Enter in the field of register registar goes: the next register
    // the row asks, or none (the comment) after the last.
    [[nodiscard]] std::optional<std::size_t> SledecePolje(std::size_t registar) const;

    // unos holds what the student typed, a register the row does not ask
    // (M) left empty or not: the session fills in its value.
    Odziv Proveri(const UnosReda& unos);
    Odziv Savet();
    Odziv Pokazi();

    // The marks of the row's fields from its last check: for each register
    // "1" at each wrong bit (Vezba::Proveri's masks); empty when unchecked.
    [[nodiscard]] const std::vector<std::string>& Oznake() const noexcept { return oznake_; }
    [[nodiscard]] Vrsta VrstaPoruke() const noexcept { return vrsta_; }
    // The message in the language of prevedi; empty for none.
    [[nodiscard]] std::string Poruka(const Prevodilac& prevedi,
                                     const PrevodilacBroja& prevediBroj) const;

    [[nodiscard]] std::size_t TacnihIzPrvog() const noexcept { return tacnihIzPrvog_; }
    [[nodiscard]] std::size_t Pokusaja() const noexcept { return pokusaja_; }
    [[nodiscard]] std::size_t Saveta() const noexcept { return saveta_; }
    [[nodiscard]] std::size_t Pokazanih() const noexcept { return pokazanih_; }
    [[nodiscard]] const std::vector<std::size_t>& PogresniIzPrvog() const noexcept {
        return pogresniIzPrvog_;
    }

private:
    // The row done: the next one opens, or the summary stands.
    void ZavrsiRed();

    Vezba vezba_;
    std::size_t red_ = 1;
    // On the row being filled: checked yet, the hints given, the marks.
    bool provereno_ = false;
    int nivoSaveta_ = 0;
    std::vector<std::string> oznake_;
    // The message: its kind, the row it speaks of, and the check it says.
    Vrsta vrsta_ = Vrsta::Nema;
    std::size_t redPoruke_ = 0;
    int savetPoruke_ = 0;
    ProveraReda provera_;
    // The summary's counts.
    std::size_t tacnihIzPrvog_ = 0;
    std::size_t pokusaja_ = 0;
    std::size_t saveta_ = 0;
    std::size_t pokazanih_ = 0;
    std::vector<std::size_t> pogresniIzPrvog_;
};

}  // namespace vezba
