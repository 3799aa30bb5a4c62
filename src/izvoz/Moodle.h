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
// SHORTANSWER blank: the bits at
// full marks, each wrong text the exercise names a slip for at 0 % with the
// slip's message, then "*" (Moodle's wildcard) with PogresanRegistar; the
// comment is a MULTICHOICE blank over the representation's comments in the
// exercise's fixed order. A "*" cell is text, never an answer. Moodle's
// reserved characters (} # ~ / " \) in an answer or feedback are escaped
// with a backslash, the HTML and the XML escaped in turn. Messages go
// through prevedi; a task that does not run is left out.
[[nodiscard]] std::string Moodle(const std::vector<PitanjeMoodla>& pitanja,
                                 std::string_view kategorija,
                                 const vezba::Prevodilac& prevedi = vezba::BezPrevoda);

}  // namespace izvoz
