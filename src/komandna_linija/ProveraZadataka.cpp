/*
 * Grades a sheet holding several tasks by cutting its rows at the title lines and grading each
 * part against a fresh calculation of its own task. OceniZadatkeFajla reads the file and passes it
 * to OceniZadatke, which calls Oceni part by part; each call adds its lines, counts and verdict to
 * one shared OcenaZadataka. The total's line is made after the last part, once the sums are
 * complete.
 */
#include "komandna_linija/ProveraZadataka.h"

#include <QCoreApplication>
#include <variant>

#include "komandna_linija/FajlTabele.h"
#include "komandna_linija/Provera.h"
#include "prevodi/TekstoviJezgra.h"
#include "proracun/Izracunaj.h"
#include "vezba/Tabela.h"
#include "vezba/Vezba.h"
#include "zadaci/DeoFajla.h"

namespace komandna_linija {

namespace {

std::string SaZadatkom(std::int32_t broj, const std::string& linija) {
    // The number goes in first and the line last, so a "%1" inside the line's own text stays as it
    // is.
    return QCoreApplication::translate("komandna_linija", "Zadatak %1: %2")
        .arg(broj)
        .arg(QString::fromStdString(linija))
        .toStdString();
}

// brojeviBitova: the file's workbook held the bits as numbers.
void Oceni(const zadaci::DeoFajla& deo, bool brojeviBitova, bool objasni, OcenaZadataka& zbir) {
    const std::int32_t broj = deo.naslov.broj;
    proracun::Ishod ishod = proracun::Izracunaj(deo.naslov.zadatak);
    // A refused task gets a 0 of 0 entry and adds nothing to the total, so only sveTacno shows it:
    // a sheet can total 8 of 8 and still not be all right.
    if (const auto* poruka = std::get_if<proracun::Poruka>(&ishod)) {
        zbir.linije.push_back(SaZadatkom(broj, prevodi::Prevedi(*poruka).tekst));
        zbir.zadaci.push_back({broj, 0, 0, deo.naslov.zadatak});
        zbir.sveTacno = false;
        return;
    }
    const vezba::Vezba vezba(deo.naslov.zadatak.zapis, deo.naslov.zadatak.operacija,
                             std::move(std::get<proracun::Izvestaj>(ishod)),
                             deo.naslov.zadatak.algoritam);
    vezba::Tabela tabela = vezba::NadjiTabelu(deo.redovi);
    // Rows left from a failed search are dropped, so the part is graded as empty instead of
    // against a partial table.
    if (tabela.greska != vezba::GreskaTabele::Nema) {
        tabela.redovi.clear();
    }
    const vezba::Ocena ocena = OceniRedove(vezba, tabela.redovi, {tabela.bezBroja, brojeviBitova});
    for (const std::string& linija : LinijeOcene(ocena, vezba, objasni)) {
        zbir.linije.push_back(SaZadatkom(broj, linija));
    }
    zbir.zadaci.push_back({broj, ocena.tacnih, ocena.redova, deo.naslov.zadatak});
    // Tasks with 5 of 8 and 8 of 10 rows right total 13 of 18.
    zbir.ukupno.tacnih += ocena.tacnih;
    zbir.ukupno.redova += ocena.redova;
    zbir.ukupno.procitanih += ocena.procitanih;
    zbir.sveTacno = zbir.sveTacno && ocena.SveTacno();
}

}  // namespace

std::optional<OcenaZadataka> OceniZadatkeFajla(const QString& ime, bool objasni, QString* greska) {
    return OceniZadatke(ProcitajFajlTabele(ime, true), objasni, greska);
}

std::optional<OcenaZadataka> OceniZadatke(const FajlTabele& fajl, bool objasni, QString* greska) {
    // greska is set only here; a file without title lines also gives nullopt but leaves greska
    // untouched, which lets a caller tell the two apart.
    if (!fajl.greska.isEmpty()) {
        if (greska != nullptr) {
            *greska = fajl.greska;
        }
        return std::nullopt;
    }
    const std::vector<zadaci::DeoFajla> delovi = zadaci::DeoFajla::Podeli(fajl.redovi);
    if (delovi.empty()) {
        return std::nullopt;
    }
    OcenaZadataka zbir;
    for (const std::vector<std::string>& red : zadaci::DeoFajla::Uvod(fajl.redovi)) {
        for (const std::string& celija : red) {
            // The blank keeps neighbouring cells apart: "Ana" and "2023/0123" become "Ana
            // 2023/0123 ".
            zbir.uvod += celija + ' ';
        }
    }
    for (const zadaci::DeoFajla& deo : delovi) {
        Oceni(deo, fajl.brojeviBitova, objasni, zbir);
    }
    // The total's line alone: no row of it is wrong, none missing, so no
    // register is named and any procedure words it.
    const vezba::Vezba bilo(
        proracun::Zapis::ZnakIAp, proracun::Operacija::Deljenje,
        std::get<proracun::Izvestaj>(proracun::Izracunaj(
            {proracun::Zapis::ZnakIAp, 4, proracun::Operacija::Deljenje, 7, 2})));
    for (const std::string& linija : LinijeOcene(zbir.ukupno, bilo)) {
        zbir.linije.push_back(linija);
    }
    return zbir;
}

QString NemaZadataka(const QString& ime) {
    return QCoreApplication::translate(
               "komandna_linija", "Fajl \"%1\" nema redova \"Zadatak k (...)\": navedite A OP B.")
        .arg(ime);
}

}  // namespace komandna_linija
