#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "proracun/Izvestaj.h"
#include "proracun/Zadatak.h"

// Saving a run's whole procedure to a file, in the format its name's
// extension gives: the writers' formats (the xlsx workbook and the Moodle
// quiz among them), and
// PDF (the HTML document laid out on A4 landscape pages, about 9 pt, with
// page numbers).
// Every format is made whole in memory, then written whole or not at all
// (upis::UpisiCele), so a failed save leaves an existing file as it was and
// a path that is no regular file is never replaced.
namespace cuvanje {

// The save dialog's filters, one per format, CSV first.
[[nodiscard]] QStringList Filteri();

// The name the save dialog offers for the task's procedure, without an
// extension: the operation, the representation, the size and the operands,
// "deljenje_zn_8b_7_2" or "moduo_pk_32b_-7_2", in the language in force
// ("division_tc_8b_-7_2" in English). Characters a file name
// cannot hold on a common system are left out.
[[nodiscard]] QString PredlozenoIme(const proracun::Zadatak& zadatak);

// The name as typed when its extension names a format; otherwise the name
// with the extension of the chosen filter (its index in Filteri; CSV's when
// out of range) appended.
[[nodiscard]] QString ImeSaNastavkom(const QString& ime, qsizetype filter);

// Writes the task's procedure (translated) to the file ime, whose extension
// names a format; a Moodle quiz holds the task as its one question.
// Returns the reason when it cannot, nothing when it could.
[[nodiscard]] std::optional<QString> SacuvajPostupak(const QString& ime,
                                                     const proracun::Zadatak& zadatak,
                                                     const proracun::Izvestaj& izvestaj);

}  // namespace cuvanje
