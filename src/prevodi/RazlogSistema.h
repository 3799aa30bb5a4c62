#pragma once

#include <QString>

// The reasons the system gives for a failed read or write, in the language
// in force (context "sistem"). Every error number a file of the program can
// meet (opening, reading, listing a folder, writing, renaming, a closed
// pipe) has the program's own words; any other is "nepoznata greška
// sistema (N)" with its number, never the system's own text, which is in
// the system's language and not the program's.
namespace prevodi {

// The reason for the error number (errno).
[[nodiscard]] QString RazlogSistema(int broj);

// The error number whose reason the text is: the system's text for it (in
// the system's language), Qt's English words for it, or the C library's
// "Unknown error N"; 0 for any other text.
[[nodiscard]] int BrojRazloga(const QString& razlog);

// A reason as Qt's files give it (QFileDevice::errorString): the system's
// text for an error number (in the system's language), or Qt's English
// words for one, as RazlogSistema words that number. A text that names no
// number is an unknown error of the system.
[[nodiscard]] QString PrevediRazlog(const QString& razlog);

}  // namespace prevodi
