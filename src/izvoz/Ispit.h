#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "izvoz/Format.h"
#include "proracun/Izvestaj.h"
#include "proracun/Zadatak.h"
#include "vezba/Tekstovi.h"

namespace izvoz {

// One task of an exam sheet: its title line ("Zadatak 1 (pk 8 -100 / 7)",
// in the sheet's language but for the part in parentheses), the name of its
// sheet in a workbook ("Zadatak 1"), the task, and its procedure, whole for
// the key or blank (vezba::PrazanListic) for the sheet, already translated.
struct ZadatakIspita {
    std::string naslov;
    std::string imeLista;
    proracun::Zadatak zadatak;
    proracun::Izvestaj izvestaj;
};

// An exam sheet: the line for the student's name and index number
// ("Ime i prezime: ______  Indeks: ______"; empty for a key), then the
// tasks, at least one.
struct Ispit {
    std::string linijaImena;
    std::vector<ZadatakIspita> zadaci;
};

// The sheet in the format: the name line first (when there is one), then
// each task's title line, its panel lines and its table as the format writes
// one procedure. In tekst and md the name line and the tasks follow one
// another after an empty line; in csv and tsv each title stands alone in
// the first cell of the line above its table, an empty line between tasks;
// in html every task is a <section> under an <h2> title, in one document
// named after the first task's procedure; in tex every task is a
// \section* whose body is the LaTeX fragment of its procedure, the
// packages' comment lines gathered, once each, at the top; in xlsx every
// task is a sheet named imeLista, its title in A1 (the name line in A2) above
// the panel. The xlsx workbook may throw Greska (see Xlsx).
// A Moodle quiz holds every task as a question in no category, its
// messages untranslated: MoodleIspit names both.
[[nodiscard]] std::string ZapisiIspit(Format format, const Ispit& ispit);

// The sheet's tasks as a Moodle quiz (see Moodle), each task's procedure
// whole, in the category named by the seed; the name line is not in it.
[[nodiscard]] std::string MoodleIspit(const Ispit& ispit, std::string_view seme,
                                      const vezba::Prevodilac& prevedi,
                                      VrstaKviza vrsta = VrstaKviza::Pun);

}  // namespace izvoz
