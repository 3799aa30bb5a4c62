#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "proracun/Izvestaj.h"
#include "proracun/Zadatak.h"
#include "vezba/Tekstovi.h"

namespace izvoz {

// One question of a Moodle quiz: its name ("Zadatak 1 (pk 8 -100 / 7)"),
// the task, and the task's procedure as the quiz shows it (translated into
// the quiz's language; bits and rows as the run gave them).
struct PitanjeMoodla {
    std::string naslov;
    proracun::Zadatak zadatak;
    proracun::Izvestaj izvestaj;
};

// How much of the table a question asks.
enum class VrstaKviza {
    // Every register the exercise asks, in every row after row 0, and every
    // comment.
    Pun,
    // A quiz a student finishes in a lesson: each row after row 0 that is
    // not a shift asks only its comment, and the last row also asks A and P
    // (where it shows them as bits); every other cell is given.
    Kratak,
};

// The catch-all feedback of a register's blank, translated by the
// Prevodilac: %1 the register, %2 the row.
inline constexpr const char* PogresanRegistar = "Pogrešan %1 u redu %2.";

// A Moodle XML question file (UTF-8): a category question naming
// "$course$/Aritmetika/<kategorija>" (a "/" in kategorija doubled, as
// Moodle writes a slash inside a category's name), then one Cloze question
// per task, named by its naslov. Its text holds the panel's A and B lines
// and the table as HTML (<th scope="col"> headers, <th scope="row"> row
// numbers). Row 0 is given. In every later row each register the exercise
// asks (vezba::Vezba::Trazi: all but M) that the row shows as bits is a
// SHORTANSWER blank (VrstaKviza::Kratak: only A and P of the last row): the
// bits at full marks, each wrong text the exercise names a slip for at 0 %
// with the slip's message, then "*" (Moodle's wildcard) with
// PogresanRegistar; the comment is a MULTICHOICE blank over the
// representation's comments in the exercise's fixed order (Kratak: not in
// a shift's row). A slip of the row before or after this one is offered
// only where that row shows the register: the student copies only what the
// table shows. A "*" cell is text, never an answer, and so is every cell
// that is not asked. Moodle's
// reserved characters (} # ~ / " \) in an answer or feedback are escaped
// with a backslash, the HTML and the XML escaped in turn. Messages go
// through prevedi; a task that does not run is left out.
[[nodiscard]] std::string Moodle(const std::vector<PitanjeMoodla>& pitanja,
                                 std::string_view kategorija,
                                 const vezba::Prevodilac& prevedi = vezba::BezPrevoda,
                                 VrstaKviza vrsta = VrstaKviza::Pun);

}  // namespace izvoz
