#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace prevodi {

// The languages the program speaks. Serbian in Latin script is the source
// language: its texts are the ones written in the code.
enum class Jezik { SrLatn, SrCyrl, En };

// The command line's names, in any case: "sr-Latn" (and "sr"), "sr-Cyrl",
// "en".
[[nodiscard]] std::optional<Jezik> JezikPoImenu(QStringView ime);

// "sr-Latn", "sr-Cyrl" or "en".
[[nodiscard]] QString ImeJezika(Jezik jezik);

}  // namespace prevodi
