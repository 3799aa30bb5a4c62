/*
 * Matches each file to a student of the class list, or to one common seed, and words the warning
 * when its tasks are not that seed's draw. With a list, Pripadnosti sends every file through
 * PoSpisku, whose match supplies the index used as the seed; without one, the given seed is
 * checked directly. Lookups and seed checks take the raw text, and only what is shown passes
 * through Vidljivo, so escaping never changes a comparison.
 */
#include "komandna_linija/ProveraSpiska.h"

#include <QCoreApplication>
#include <string>

#include "komandna_linija/Ispit.h"
#include "upis/VidljivoIme.h"
#include "zadaci/Zreb.h"

namespace komandna_linija {

namespace {

// A seed (or a name) as a printed line shows it: control characters escaped.
QString Vidljivo(const QString& tekst) {
    return QString::fromStdString(upis::VidljivoIme(Ispit::BajtoviSemena(tekst)));
}

// The flag of a sheet whose tasks are not the draw of the seed.
QString NijeIzSemena(const OcenaZadataka& ocena, const QString& seme) {
    std::vector<proracun::Zadatak> zadaci;
    for (const OcenaZadataka::Zadatak& zadatak : ocena.zadaci) {
        zadaci.push_back(zadatak.zadatak);
    }
    if (zadaci::IzSemena(zadaci, Ispit::BajtoviSemena(seme))) {
        return {};
    }
    return QCoreApplication::translate("komandna_linija", "Zadaci nisu iz semena %1.")
        .arg(Vidljivo(seme));
}

Pripadnost PoSpisku(const Spisak& spisak, const QString& ime,
                    const std::optional<OcenaZadataka>& ocena) {
    // An ungraded file has no cells to search, so the lookup gets an empty string beside its path.
    const std::optional<std::size_t> red = spisak.Nadji(ime, ocena ? ocena->uvod : std::string());
    if (!red) {
        Pripadnost nicija;
        if (ocena) {
            nicija.upozorenje = QCoreApplication::translate(
                "komandna_linija", "Rad ne pripada nijednom studentu sa spiska.");
        }
        return nicija;
    }
    Pripadnost pripadnost = Studenta(spisak, *red);
    if (ocena) {
        pripadnost.upozorenje = NijeIzSemena(*ocena, spisak.studenti().at(*red).indeks);
    }
    return pripadnost;
}

}  // namespace

Pripadnost Studenta(const Spisak& spisak, std::size_t i) {
    const Spisak::Student& student = spisak.studenti().at(i);
    const QString indeks = Vidljivo(student.indeks);
    // The index fills both indeks and seme, because with a list the student's index is the seed.
    return {i, Vidljivo(student.ime), indeks, indeks, {}};
}

std::vector<Pripadnost> Pripadnosti(const Spisak* spisak, const std::optional<QString>& seme,
                                    const std::vector<QString>& imena,
                                    const std::vector<std::optional<OcenaZadataka>>& ocene) {
    std::vector<Pripadnost> pripadnosti;
    for (std::size_t i = 0; i < imena.size(); ++i) {
        // ocene runs parallel to imena; a shorter ocene makes at() throw.
        const std::optional<OcenaZadataka>& ocena = ocene.at(i);
        // The list takes precedence: when both are given, seme is ignored.
        if (spisak != nullptr) {
            pripadnosti.push_back(PoSpisku(*spisak, imena[i], ocena));
            continue;
        }
        Pripadnost pripadnost;
        if (seme) {
            pripadnost.seme = Vidljivo(*seme);
            if (ocena) {
                pripadnost.upozorenje = NijeIzSemena(*ocena, *seme);
            }
        }
        pripadnosti.push_back(std::move(pripadnost));
    }
    return pripadnosti;
}

QString NemaRada(const Spisak::Student& student) {
    // Both texts go in by one arg call, so a name that itself contains "%2" is not filled with the
    // index.
    return QCoreApplication::translate("komandna_linija", "Nema rada: %1 (%2).")
        .arg(Vidljivo(student.ime), Vidljivo(student.indeks));
}

}  // namespace komandna_linija
