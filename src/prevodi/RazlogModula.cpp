/*
 * Puts the reason a module did not load into a sentence in the language in force. The overload for
 * a Modul tries the load through moduli::Ucitaj and hands a failure to the one for a
 * NeucitanModul, which words it; PisacNeucitan wraps that sentence for the xlsx writer.
 */
#include "prevodi/RazlogModula.h"

#include <QCoreApplication>
#include <variant>

#include "izvoz/Xlsx.h"

namespace prevodi {

std::optional<QString> RazlogModula(const moduli::Modul& modul) {
    // Asking really loads the module, and Ucitaj remembers its entry, so a later call for it finds
    // it at once.
    const std::variant<const void*, moduli::NeucitanModul> ucitan = moduli::Ucitaj(modul);
    if (const auto* neucitan = std::get_if<moduli::NeucitanModul>(&ucitan)) {
        return RazlogModula(*neucitan);
    }
    return std::nullopt;
}

std::optional<QString> PisacNeucitan(izvoz::Format format) {
    if (format != izvoz::Format::Xlsx) {
        return std::nullopt;
    }
    const std::optional<QString> razlog = RazlogModula(izvoz::ModulPisacaXlsx);
    if (!razlog) {
        return std::nullopt;
    }
    return QCoreApplication::translate("izvoz", "Xlsx nije napisan: %1").arg(*razlog);
}

QString RazlogModula(const moduli::NeucitanModul& neucitan) {
    const QString modul = QString::fromStdString(neucitan.modul);
    if (neucitan.nemaFajla) {
        return QCoreApplication::translate("moduli",
                                           "modul %1 nije mogao da se učita (nema fajla %2)")
            .arg(modul, modul + QStringLiteral(".so"));
    }
    if (!neucitan.biblioteka.empty()) {
        return QCoreApplication::translate(
                   "moduli",
                   "modul %1 nije mogao da se učita (nema biblioteke %2 koja mu je potrebna)")
            .arg(modul, QString::fromStdString(neucitan.biblioteka));
    }
    // Also reached when the file opens but lacks the entry: Ucitaj then sets neither nemaFajla nor
    // biblioteka.
    return QCoreApplication::translate("moduli", "modul %1 nije mogao da se učita (%2)")
        .arg(modul, QString::fromStdString(neucitan.razlog));
}

}  // namespace prevodi
