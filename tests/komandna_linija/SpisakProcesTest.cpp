// A class list on the command line: a sheet per student drawn from the
// index, then the returned sheets matched to their students, checked
// against each student's draw, and the gradebook filled in.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <tuple>
#include <vector>

#include "Arhiva.h"
#include "Pokreni.h"
#include "zadaci/Naslov.h"
#include "zadaci/Zreb.h"

namespace {

std::string Procitaj(const QString& ime) {
    QFile fajl(ime);
    EXPECT_TRUE(fajl.open(QIODevice::ReadOnly)) << ime.toStdString();
    return fajl.readAll().toStdString();
}

void Napisi(const QString& ime, const std::string& sadrzaj) {
    QFile fajl(ime);
    ASSERT_TRUE(fajl.open(QIODevice::WriteOnly)) << ime.toStdString();
    fajl.write(sadrzaj.data(), static_cast<qint64>(sadrzaj.size()));
}

// Semicolons, as a spreadsheet in a Serbian locale saves a list.
constexpr const char* Razred =
    "Ime i prezime;Indeks\n"
    "Ana Anić;2023/0001\n"
    "Boris Babić;2023/0002\n"
    "Ceca Cvetić;2023/0003\n"
    "Dejan Dimić;2023/0004\n"
    "Ema Erić;2023/0005\n";

class Spisak : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Napisi(Put("razred.csv"), Razred);
    }
    [[nodiscard]] QString Put(const QString& ime) const { return folder.filePath(ime); }

    QTemporaryDir folder;
};

// Draw for a class of five, fill the sheets from the keys (one student
// hands in another's variant, one nothing, one is known only by the name
// line), grade the folder, compare the gradebook.
TEST_F(Spisak, ARoundTripFromTheDrawToTheGradebook) {
    const Ishod csv = Pokreni({"--spisak", Put("razred.csv"), "--zadaci", "2", "-b", "4",
                               "--prazan", "--kljuc", "-f", "csv", "-o", Put("listovi")});
    ASSERT_EQ(csv.status, 0) << csv.greske;
    EXPECT_EQ(QDir(Put("listovi")).entryList(QDir::Files).size(), 10);
    const std::string list = Procitaj(Put("listovi/2023-0001.csv"));
    EXPECT_TRUE(list.starts_with("Ime i prezime: Ana Anić  Indeks: 2023/0001\r\n")) << list;
    // Each student's tasks are the draw from the index.
    const std::vector<proracun::Zadatak> izvuceni =
        zadaci::IzvuciZadatke(proracun::Zapis::ZnakIAp, 4,
                              zadaci::SveOperacije(proracun::Zapis::ZnakIAp), 2, "2023/0001");
    EXPECT_NE(list.find(zadaci::Naslov{2, izvuceni[1]}.Tekst("Zadatak")), std::string::npos)
        << list;
    const Ishod xlsx = Pokreni({"--spisak", Put("razred.csv"), "--zadaci", "2", "-b", "4",
                                "--prazan", "--kljuc", "-f", "xlsx", "-o", Put("sveske")});
    ASSERT_EQ(xlsx.status, 0) << xlsx.greske;

    ASSERT_TRUE(QDir(folder.path()).mkdir("radovi"));
    const auto predaj = [this](const char* od, const char* kao) {
        ASSERT_TRUE(QFile::copy(Put(QString::fromUtf8(od)), Put(QString::fromUtf8(kao))));
    };
    predaj("listovi/2023-0001-kljuc.csv", "radovi/2023-0001.csv");
    // Known by the index in its name line only.
    predaj("listovi/2023-0002-kljuc.csv", "radovi/boris.csv");
    predaj("sveske/2023-0003-kljuc.xlsx", "radovi/2023-0003.xlsx");
    // Another student's variant, solved.
    predaj("listovi/2023-0001-kljuc.csv", "radovi/2023-0004.csv");
    // No student's: no index in its name, no name line.
    ASSERT_EQ(Pokreni({"--zadaci", "2", "-b", "4", "--seme", "x", "-f", "csv", "-o",
                       Put("radovi/nepoznat.csv")})
                  .status,
              0);
    // The list among the sheets is not graded, and no gradebook replaces it.
    predaj("razred.csv", "radovi/razred.csv");
    const Ishod preko = Pokreni({"--proveri", Put("radovi"), "--spisak", Put("radovi/razred.csv"),
                                 "--ocene", Put("radovi/razred.csv")});
    EXPECT_EQ(preko.status, 2);
    EXPECT_EQ(preko.greske, "Fajl ocena \"" + Put("radovi/razred.csv").toStdString() +
                                "\" je spisak razreda; izaberite drugi.\n");
    EXPECT_EQ(Procitaj(Put("radovi/razred.csv")), Razred);

    const Ishod ocena = Pokreni({"--proveri", Put("radovi"), "--spisak", Put("radovi/razred.csv"),
                                 "--ocene", Put("ocene.csv")});
    EXPECT_EQ(ocena.status, 1) << ocena.izlaz << ocena.greske;
    EXPECT_EQ(ocena.greske, "");
    const std::string radovi = Put("radovi/").toStdString();
    EXPECT_NE(ocena.izlaz.find(radovi + "2023-0004.csv: Zadaci nisu iz semena 2023/0004.\n"),
              std::string::npos)
        << ocena.izlaz;
    EXPECT_EQ(ocena.izlaz.find("nisu iz semena 2023/0001"), std::string::npos) << ocena.izlaz;
    EXPECT_NE(
        ocena.izlaz.find(radovi + "nepoznat.csv: Rad ne pripada nijednom studentu sa spiska.\n"),
        std::string::npos)
        << ocena.izlaz;
    EXPECT_TRUE(ocena.izlaz.ends_with("\nNema rada: Ema Erić (2023/0005).\n")) << ocena.izlaz;
    // In the list's order, the copied variant graded (all right) but
    // flagged, the student with no file on a line of her own, the file of no
    // student last.
    const std::string zadaci = "7,7,7,7,14,14,100,";
    EXPECT_EQ(Procitaj(Put("ocene.csv")),
              "Fajl,Student,Indeks,Seme,Zadatak 1: tacnih,Zadatak 1: redova,Zadatak 2: tacnih,"
              "Zadatak 2: redova,Tacnih redova,Redova,Procenat,Napomena\r\n" +
                  radovi + "2023-0001.csv,Ana Anić,2023/0001,2023/0001," + zadaci + "\r\n" +
                  radovi + "boris.csv,Boris Babić,2023/0002,2023/0002," + zadaci + "\r\n" + radovi +
                  "2023-0003.xlsx,Ceca Cvetić,2023/0003,2023/0003," + zadaci + "\r\n" + radovi +
                  "2023-0004.csv,Dejan Dimić,2023/0004,2023/0004," + zadaci +
                  "Zadaci nisu iz semena 2023/0004.\r\n" +
                  ",Ema Erić,2023/0005,2023/0005,,,,,,,,Nema rada: Ema Erić (2023/0005).\r\n" +
                  radovi + "nepoznat.csv,,,," + zadaci +
                  "Rad ne pripada nijednom studentu sa spiska.\r\n");
}

// Without a list, one seed for every sheet: the sheet drawn from another
// is graded and flagged, the seed in the gradebook.
TEST_F(Spisak, OneSeedChecksEverySheet) {
    for (const char* seme : {"kolokvijum", "drugi"}) {
        ASSERT_EQ(Pokreni({"--zadaci", "1", "-b", "4", "--seme", seme, "-f", "csv", "-o",
                           Put(QString::fromUtf8(seme) + ".csv")})
                      .status,
                  0);
    }
    const Ishod ishod = Pokreni({"--proveri", Put("drugi.csv"), Put("kolokvijum.csv"), "--seme",
                                 "kolokvijum", "--ocene", Put("ocene.csv")});
    EXPECT_EQ(ishod.status, 1) << ishod.izlaz << ishod.greske;
    EXPECT_TRUE(ishod.izlaz.starts_with(Put("drugi.csv").toStdString() +
                                        ": Zadaci nisu iz semena kolokvijum.\n"))
        << ishod.izlaz;
    EXPECT_EQ(ishod.izlaz.find("kolokvijum.csv: Zadaci nisu"), std::string::npos) << ishod.izlaz;
    const std::string ocene = Procitaj(Put("ocene.csv"));
    EXPECT_NE(ocene.find("kolokvijum.csv,,,kolokvijum,"), std::string::npos) << ocene;
    EXPECT_NE(ocene.find(",Zadaci nisu iz semena kolokvijum.\r\n"), std::string::npos) << ocene;
}

// A list that cannot give every student a file of their own, and an output
// that is no folder, are refused before anything is written.
TEST_F(Spisak, AListOrAFolderThatCannotServeIsRefused) {
    const struct {
        const char* ime;
        const char* spisak;
        const char* greska;
    } slucajevi[] = {
        {"NoIndex", "Ana Anić,2023/0001\nBoris Babić,\n", "student \"Boris Babić\" nema indeks."},
        {"TwiceTheFile", "Ana Anić,2023/0001\nBoris Babić,2023-0001\n",
         "indeks \"2023-0001\" se ponavlja."},
        {"NoStudent", "Ime i prezime,Indeks\n", ""},
    };
    for (const auto& slucaj : slucajevi) {
        Napisi(Put("los.csv"), slucaj.spisak);
        const Ishod ishod = Pokreni(
            {"--spisak", Put("los.csv"), "--zadaci", "1", "-f", "csv", "-o", Put("listovi")});
        EXPECT_EQ(ishod.status, 2) << slucaj.ime;
        const std::string pocetak = "Spisak \"" + Put("los.csv").toStdString() + "\"";
        const std::string ocekivano = *slucaj.greska == '\0'
                                          ? pocetak + " nema nijednog studenta.\n"
                                          : pocetak + ": " + slucaj.greska + "\n";
        EXPECT_EQ(ishod.greske, ocekivano) << slucaj.ime;
        EXPECT_FALSE(QFile::exists(Put("listovi"))) << slucaj.ime;
        const Ishod provera = Pokreni({"--proveri", folder.path(), "--spisak", Put("los.csv")});
        EXPECT_EQ(provera.status, 2) << slucaj.ime;
        EXPECT_EQ(provera.greske, ocekivano) << slucaj.ime;
        EXPECT_EQ(provera.izlaz, "") << slucaj.ime;
    }
    // An output that is a file, not a folder: the file stays as it was.
    const Ishod uFajl = Pokreni(
        {"--spisak", Put("razred.csv"), "--zadaci", "1", "-f", "csv", "-o", Put("razred.csv")});
    EXPECT_EQ(uFajl.status, 2);
    EXPECT_EQ(uFajl.greske, "Izlaz \"" + Put("razred.csv").toStdString() +
                                "\" nije fascikla: uz --spisak -o imenuje fasciklu.\n");
    EXPECT_EQ(Procitaj(Put("razred.csv")), Razred);
}

// A list of two columns with no header: both students, and the deepest
// folder made.
TEST_F(Spisak, AListWithoutAHeaderTakesItsFirstTwoColumns) {
    Napisi(Put("bez.csv"), "\"Anić, Ana\",2023/0001,prvi\nBoris Babić,2023/0002,drugi\n");
    const Ishod ishod = Pokreni(
        {"--spisak", Put("bez.csv"), "--zadaci", "1", "-f", "tex", "--prazan", "-o", Put("a/b")});
    ASSERT_EQ(ishod.status, 0) << ishod.greske;
    EXPECT_EQ(QDir(Put("a/b")).entryList(QDir::Files),
              (QStringList{"2023-0001.tex", "2023-0002.tex"}));
    EXPECT_NE(Procitaj(Put("a/b/2023-0001.tex")).find("Anić, Ana"), std::string::npos);
}

// A workbook's list: its columns found by their headers (Cyrillic here),
// wherever they stand.
TEST_F(Spisak, AWorkbookListIsReadByItsHeaders) {
    std::string list = "<worksheet><sheetData>";
    for (const auto& [broj, indeks, ime] :
         {std::tuple{"Br.", "Индекс", "Име и презиме"}, std::tuple{"1", "2023/0007", "Ана Анић"},
          std::tuple{"2", "2023/0008", "Boris Babić"}}) {
        list += "<row>";
        for (const std::string celija : {broj, indeks, ime}) {
            list += "<c t=\"inlineStr\"><is><t>" + celija + "</t></is></c>";
        }
        list += "</row>";
    }
    Napisi(Put("razred.xlsx"),
           Arhiva({{"xl/workbook.xml", "<workbook><sheets><sheet name=\"1\"/></sheets></workbook>"},
                   {"xl/worksheets/sheet1.xml", list + "</sheetData></worksheet>"}}));
    const Ishod ishod = Pokreni({"--spisak", Put("razred.xlsx"), "--zadaci", "1", "--prazan", "-f",
                                 "csv", "-o", Put("listovi")});
    ASSERT_EQ(ishod.status, 0) << ishod.greske;
    EXPECT_EQ(QDir(Put("listovi")).entryList(QDir::Files),
              (QStringList{"2023-0007.csv", "2023-0008.csv"}));
    EXPECT_TRUE(Procitaj(Put("listovi/2023-0007.csv"))
                    .starts_with("Ime i prezime: Ана Анић  Indeks: 2023/0007\r\n"));
}

}  // namespace
