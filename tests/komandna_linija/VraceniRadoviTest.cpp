// Returned sheets as a class hands them in, each with one of the faults
// that used to cost a student rows, graded by the program as a process:
// the lines a teacher reads for each.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Arhiva.h"
#include "Pokreni.h"
#include "izvoz/Csv.h"
#include "proracun/Izracunaj.h"

namespace {

using Redovi = std::vector<std::vector<std::string>>;

// 7 / 2 and 7 / 3 at 4 bits in two's complement: 13 rows each.
Redovi Kljuc(std::int32_t b) {
    proracun::Izvestaj izvestaj = std::get<proracun::Izvestaj>(proracun::Izracunaj(
        {proracun::Zapis::PotpuniKomplement, 4, proracun::Operacija::Deljenje, 7, b}));
    Redovi redovi{izvestaj.zaglavlja};
    redovi.insert(redovi.end(), izvestaj.redovi.begin(), izvestaj.redovi.end());
    return redovi;
}

std::string Csv(const Redovi& redovi) {
    std::string csv;
    for (const auto& red : redovi) {
        for (std::size_t i = 0; i < red.size(); ++i) {
            csv += (i > 0 ? "," : "") + red[i];
        }
        csv += "\r\n";
    }
    return csv;
}

// Two tasks, each under its title, the name line above them.
std::string DvaZadatka(const Redovi& prvi, const Redovi& drugi, const std::string& izmedju = "") {
    return "Ime i prezime: Ana Anić  Indeks: 2023/0123\r\nZadatak 1 (pk 4 7 / 2)\r\n" + Csv(prvi) +
           izmedju + "Zadatak 2 (pk 4 7 / 3)\r\n" + Csv(drugi);
}

Redovi Bez(Redovi redovi, std::size_t red) {
    redovi.erase(redovi.begin() + static_cast<std::ptrdiff_t>(red + 1));
    return redovi;
}

Redovi Izmenjen(Redovi redovi, const std::function<void(Redovi&)>& izmena) {
    izmena(redovi);
    return redovi;
}

// The cells of the register columns without their leading zeros, as a
// spreadsheet that took them for numbers saves them.
Redovi BezVodecihNula(Redovi redovi) {
    for (std::size_t red = 1; red < redovi.size(); ++red) {
        for (std::size_t i = 1; i + 1 < redovi[red].size(); ++i) {
            std::string& celija = redovi[red][i];
            if (celija != "*") {
                celija.erase(0, std::min(celija.find('1'), celija.size() - 1));
            }
        }
    }
    return redovi;
}

std::string Xml(const std::string& tekst) {
    std::string izlaz;
    for (const char znak : tekst) {
        izlaz += znak == '<' ? "&lt;" : znak == '&' ? "&amp;" : std::string(1, znak);
    }
    return izlaz;
}

// A workbook of one sheet whose cells of digits alone are numbers, as a
// spreadsheet keeps what was typed into cells of no format; the rest
// inline text.
std::string Sveska(const Redovi& redovi) {
    std::string list = "<worksheet><sheetData>";
    for (const auto& red : redovi) {
        list += "<row>";
        for (const std::string& celija : red) {
            const bool broj =
                !celija.empty() && celija.find_first_not_of("0123456789") == std::string::npos;
            list += broj ? "<c><v>" + celija + "</v></c>"
                         : "<c t=\"inlineStr\"><is><t>" + Xml(celija) + "</t></is></c>";
        }
        list += "</row>";
    }
    return Arhiva({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"1\"/></sheets></workbook>"},
                   {"xl/worksheets/sheet1.xml", list + "</sheetData></worksheet>"}});
}

// "Р", "А", "М": Cyrillic letters that look like the Latin ones.
std::string Cirilicom(std::string komentar) {
    const std::pair<std::string, std::string> slova[] = {
        {"P", "\u0420"}, {"A", "\u0410"}, {"M", "\u041C"}, {"o", "\u043E"}, {"e", "\u0435"}};
    for (const auto& [latinicno, cirilicno] : slova) {
        for (std::size_t mesto = komentar.find(latinicno); mesto != std::string::npos;
             mesto = komentar.find(latinicno, mesto + cirilicno.size())) {
            komentar.replace(mesto, latinicno.size(), cirilicno);
        }
    }
    return komentar;
}

TEST(VraceniRadovi, SvakaGreskaSvojimRedovima) {
    const Redovi prvi = Kljuc(2);
    const Redovi drugi = Kljuc(3);
    const struct {
        const char* ime;
        std::string sadrzaj;
        // With A OP B (7 / 2), or by the file's own titles.
        bool saZadatkom;
        std::vector<std::string> linije;
    } slucajevi[] = {
        {"cirilicni_komentari.csv",
         Csv(Izmenjen(prvi,
                      [](Redovi& r) {
                          for (auto& red : r) {
                              red.back() = Cirilicom(red.back());
                          }
                      })),
         true,
         {"Tačno: 13 od 13 redova."}},
        {"bez_tacke.csv",
         Csv(Izmenjen(prvi, [](Redovi& r) { r[4].back() = "P0<-0 Restauracija sadrzaja A"; })),
         true,
         {"Tačno: 13 od 13 redova."}},
        // A line of text between two tasks is no row of the first.
        {"linija_izmedju.csv",
         DvaZadatka(prvi, drugi, "Sledeći zadatak:\r\n"),
         false,
         {"Zadatak 1: Tačno: 13 od 13 redova.", "Zadatak 2: Tačno: 13 od 13 redova.",
          "Tačno: 26 od 26 redova."}},
        // ... nor does it switch a task that misses a row to position.
        {"linija_i_red_manje.csv",
         DvaZadatka(Bez(prvi, 5), drugi, "Sledeći zadatak:\r\n"),
         false,
         {"Zadatak 1: Nedostaje red 5.", "Zadatak 1: Tačno: 12 od 13 redova.",
          "Zadatak 2: Tačno: 13 od 13 redova.", "Tačno: 25 od 26 redova."}},
        // An empty number cell is placed after the row before it.
        {"prazan_broj_i_red_manje.csv",
         Csv(Bez(Izmenjen(prvi, [](Redovi& r) { r[4][0] = ""; }), 8)),
         true,
         {"Nedostaje red 8.", "Tačno: 12 od 13 redova."}},
        {"los_broj.csv",
         Csv(Izmenjen(prvi, [](Redovi& r) { r[7][0] = "6a"; })),
         true,
         {"Tačno: 13 od 13 redova."}},
        {"bez_kolone_br.csv",
         Csv(Izmenjen(prvi,
                      [](Redovi& r) {
                          for (auto& red : r) {
                              red.erase(red.begin());
                          }
                      })),
         true,
         {"Tabela nema kolonu Br.; redovi su upareni po redosledu.", "Tačno: 13 od 13 redova."}},
        // A spreadsheet that dropped the zeros dropped row 0's too.
        {"bez_nula.csv",
         Csv(BezVodecihNula(prvi)),
         true,
         {"Tačno: 13 od 13 redova.",
          "Vodeće nule su vraćene: kolone su bile otvorene kao brojevi."}},
        // A workbook that holds the bits as numbers lost their zeros, row
        // 0's too; one whose row 0 is text keeps them, and only the
        // numbers get theirs back.
        {"brojevi.xlsx",
         Sveska(BezVodecihNula(prvi)),
         true,
         {"Tačno: 13 od 13 redova.",
          "Vodeće nule su vraćene: kolone su bile otvorene kao brojevi."}},
        {"brojevi_posle_reda_nula.xlsx",
         Sveska(Izmenjen(BezVodecihNula(prvi), [&](Redovi& r) { r[1] = prvi[1]; })),
         true,
         {"Tačno: 13 od 13 redova.",
          "Vodeće nule su vraćene: kolone su bile otvorene kao brojevi."}},
        // Short bits beside a whole row 0 were written short.
        {"kratko.csv",
         Csv(Izmenjen(prvi, [](Redovi& r) { r[5][2] = "1"; })),
         true,
         {"Red 4: A ima 4 bita, upisano je 1.", "Tačno: 12 od 13 redova."}},
    };
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& slucaj : slucajevi) {
        SCOPED_TRACE(slucaj.ime);
        const QString ime = folder.filePath(QString::fromLatin1(slucaj.ime));
        QFile fajl(ime);
        ASSERT_TRUE(fajl.open(QIODevice::WriteOnly));
        fajl.write(slucaj.sadrzaj.data(), static_cast<qint64>(slucaj.sadrzaj.size()));
        fajl.close();
        QStringList argumenti{"--proveri", ime};
        if (slucaj.saZadatkom) {
            argumenti << QStringList{"-z", "pk", "-b", "4", "7", "/", "2"};
        }
        const Ishod ishod = Pokreni(argumenti);
        std::string ocekivano;
        for (const std::string& linija : slucaj.linije) {
            ocekivano += linija + '\n';
        }
        EXPECT_EQ(ishod.izlaz, ocekivano) << slucaj.sadrzaj;
        EXPECT_EQ(ishod.greske, "");
        EXPECT_EQ(ishod.status, slucaj.linije.front().starts_with("Tačno: 13 od 13") ||
                                        slucaj.linije.back().starts_with("Tačno: 26 od 26") ||
                                        slucaj.linije.front().starts_with("Tabela nema")
                                    ? 0
                                    : 1);
    }
}

}  // namespace
