// The exercise's words for a row, in each language, from the one table the
// page's tests read too (tests/vezba/reci.tsv): the check of a row, as the
// window and the page say it and, without "Netačno. " and the slip, as
// --proveri grades it; and the hints.
//
// Each line of the table, by tabs: what is asked (provera, savet1,
// savet2), the task (zapis, bits, A, OP, B), the row, for a check the
// registers the row asks (M left out) separated by commas and the comment
// ("=" for the row's own, empty for none), then the words in Serbian
// Latin, English and Serbian Cyrillic.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "prevodi/Prevodilac.h"
#include "prevodi/TekstoviJezgra.h"
#include "proracun/Izracunaj.h"
#include "vezba/Reci.h"
#include "vezba/Sesija.h"

namespace {

std::vector<std::string> Podeli(const std::string& tekst, char znak) {
    std::vector<std::string> delovi;
    std::string deo;
    std::istringstream ulaz(tekst);
    while (std::getline(ulaz, deo, znak)) {
        delovi.push_back(deo);
    }
    if (!tekst.empty() && tekst.back() == znak) {
        delovi.emplace_back();
    }
    return delovi;
}

struct Red {
    std::size_t linija = 0;
    std::vector<std::string> polja;
};

std::vector<Red> Tabela() {
    std::ifstream fajl(RECI_VEZBE);
    std::vector<Red> redovi;
    std::string linija;
    for (std::size_t broj = 1; std::getline(fajl, linija); ++broj) {
        if (broj > 1 && !linija.empty()) {
            redovi.push_back({broj, Podeli(linija, '\t')});
        }
    }
    return redovi;
}

proracun::Zadatak Zadatak(const std::string& tekst) {
    const std::vector<std::string> delovi = Podeli(tekst, ' ');
    const char op = delovi[3].front();
    return {delovi[0] == "pk" ? proracun::Zapis::PotpuniKomplement : proracun::Zapis::ZnakIAp,
            std::stoi(delovi[1]),
            op == 'x'   ? proracun::Operacija::Mnozenje
            : op == '/' ? proracun::Operacija::Deljenje
                        : proracun::Operacija::Moduo,
            std::stoi(delovi[2]), std::stoi(delovi[4])};
}

std::string Prevedi(const char* izvor) { return prevodi::Prevedi(izvor).toStdString(); }

std::string PrevediBroj(const char* izvor, std::size_t n) {
    return QCoreApplication::translate("vezba", izvor, nullptr, static_cast<int>(n)).toStdString();
}

// What the line asks, said in the language in force.
std::string Reci(const Red& red, bool ocena) {
    const proracun::Zadatak zadatak = Zadatak(red.polja[1]);
    vezba::Sesija sesija(zadatak.zapis, zadatak.operacija,
                         std::get<proracun::Izvestaj>(proracun::Izracunaj(zadatak)));
    const vezba::Vezba& v = sesija.vezba();
    const std::size_t broj = std::stoul(red.polja[2]);
    if (red.polja[0] != "provera") {
        return red.polja[0] == "savet1" ? vezba::PrviSavet(v, broj, Prevedi)
                                        : vezba::DrugiSavet(v, broj, Prevedi);
    }
    vezba::UnosReda unos;
    const std::vector<std::string> upisani = Podeli(red.polja[3], ',');
    std::size_t sledeci = 0;
    for (std::size_t r = 0; r < v.BrojRegistara(); ++r) {
        unos.registri.push_back(!v.Trazi(r) ? v.Vrednost(broj, r) : upisani.at(sledeci++));
    }
    unos.komentar = red.polja[4] == "=" ? v.Komentar(broj) : red.polja[4];
    const vezba::ProveraReda provera = v.Proveri(broj, unos);
    return ocena ? vezba::LinijaOcene(v, broj, provera, Prevedi, PrevediBroj)
                 : vezba::Presuda(v, provera, Prevedi, PrevediBroj);
}

TEST(ReciVezbe, EachRowsWordsInEachLanguage) {
    const std::vector<Red> redovi = Tabela();
    ASSERT_GT(redovi.size(), 20U) << RECI_VEZBE;
    const std::vector<prevodi::Jezik> jezici{prevodi::Jezik::SrLatn, prevodi::Jezik::En,
                                             prevodi::Jezik::SrCyrl};
    for (std::size_t j = 0; j < jezici.size(); ++j) {
        const Prevodilac prevodilac(jezici[j]);
        for (const Red& red : redovi) {
            const std::size_t kolona = 5 + j;
            ASSERT_LT(kolona, red.polja.size()) << "line " << red.linija;
            EXPECT_EQ(Reci(red, false), red.polja[kolona]) << "line " << red.linija;
        }
    }
}

// The grading's line is the exercise's words for the row without
// "Netačno. " and without the slip, which --objasni puts on the next line.
TEST(ReciVezbe, TheGradingLineIsTheExercisesWords) {
    const Prevodilac prevodilac(prevodi::Jezik::SrLatn);
    for (const Red& red : Tabela()) {
        const std::string& reci = red.polja.size() > 5 ? red.polja[5] : "";
        const std::string netacno = "Netačno. ";
        if (red.polja[0] != "provera" || !reci.starts_with(netacno)) {
            continue;
        }
        const std::string linija = Reci(red, true);
        const std::string pocetak = "Red " + red.polja[2] + ": ";
        ASSERT_TRUE(linija.starts_with(pocetak)) << linija;
        EXPECT_TRUE(reci.substr(netacno.size()).starts_with(linija.substr(pocetak.size())))
            << "line " << red.linija << ": " << linija;
    }
}

}  // namespace
