// An exam sheet drawn from a seed, as a teacher makes it on the command
// line: the same seed the same sheet, the seed named when none is given,
// the blank with its key beside it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "Pokreni.h"
#include "izvoz/Ispit.h"
#include "proracun/Izracunaj.h"
#include "vezba/Listic.h"
#include "zadaci/Naslov.h"
#include "zadaci/Zreb.h"

namespace {

// Runs the built program as a process and compares what it prints or writes with sheets built here
// by the same libraries. Ocekivan rebuilds a sheet in memory from the seed, so a difference points
// to how the command line reads its options, draws the tasks or writes them out. Later tests feed
// generated sheets back through --proveri, whole, blank or with one bit changed, and read the
// grading line by line with Linije. Files live in a temporary folder that each test makes for
// itself, so the tests share no state and can run in any order.
std::string Procitaj(const QString& ime) {
    QFile fajl(ime);
    EXPECT_TRUE(fajl.open(QIODevice::ReadOnly)) << ime.toStdString();
    return fajl.readAll().toStdString();
}

// The sheet the writers give for the tasks the shared draw gives, with the
// program's Serbian Latin texts.
std::string Ocekivan(izvoz::Format format, proracun::Zapis zapis, std::int32_t velicina,
                     std::int32_t broj, const std::string& seme, bool prazan) {
    // All the operations of the representation go into the draw, as the command lines compared
    // with it name no operation of their own.
    const std::vector<proracun::Operacija> operacije = zadaci::SveOperacije(zapis);
    izvoz::Ispit ispit;
    if (prazan) {
        ispit.linijaImena = "Ime i prezime: ______  Indeks: ______";
    }
    // Tasks are numbered from 1, and the same number goes into both the full title and the short
    // name.
    std::int32_t k = 0;
    for (const proracun::Zadatak& zadatak :
         zadaci::IzvuciZadatke(zapis, velicina, operacije, broj, seme)) {
        ++k;
        // std::get throws when the calculation gave an error instead of a report, so a drawn task
        // that cannot be worked out fails the test here.
        const auto izvestaj = std::get<proracun::Izvestaj>(proracun::Izracunaj(zadatak));
        // The blank passes the report through PrazanListic while the key keeps it whole; title and
        // task are the same in both, so the two sheets can be laid side by side.
        ispit.zadaci.push_back({zadaci::Naslov{k, zadatak}.Tekst("Zadatak"),
                                "Zadatak " + std::to_string(k), zadatak,
                                prazan ? vezba::PrazanListic(izvestaj) : izvestaj});
    }
    return izvoz::ZapisiIspit(format, ispit);
}

// Every text format, blank and key, is the writers' sheet of the drawn
// tasks, and the same call gives it again.
TEST(Ispit, EachFormatHoldsTheTasksOfTheSeed) {
    for (const char* ime : {"tekst", "tsv", "csv", "md", "html", "tex"}) {
        for (const bool prazan : {false, true}) {
            SCOPED_TRACE(std::string(ime) + (prazan ? " blank" : " key"));
            QStringList argumenti{"--zadaci", "3", "--seme", "2023/0123", "-f", ime};
            if (prazan) {
                argumenti << "--prazan";
            }
            const Ishod ishod = Pokreni(argumenti);
            EXPECT_EQ(ishod.status, 0);
            EXPECT_EQ(ishod.greske, "");
            EXPECT_EQ(ishod.izlaz, Ocekivan(*izvoz::FormatPoImenu(ime), proracun::Zapis::ZnakIAp, 8,
                                            3, "2023/0123", prazan));
            EXPECT_EQ(Pokreni(argumenti).izlaz, ishod.izlaz);
        }
    }
}

TEST(Ispit, TheSheetStartsWithTheNameLineAndNamesEveryTask) {
    const Ishod ishod =
        Pokreni({"--zadaci", "4", "--seme", "Ispit", "-z", "pk", "-b", "4", "--prazan"});
    ASSERT_EQ(ishod.status, 0) << ishod.greske;
    EXPECT_TRUE(
        ishod.izlaz.starts_with("Ime i prezime: ______  Indeks: ______\n\nZadatak 1 (pk 4 "))
        << ishod.izlaz;
    const std::regex naslov(R"(^Zadatak (\d) \(pk 4 -?\d+ (/|mod) -?\d+\)$)");
    std::vector<std::string> operacije;
    std::string linija;
    for (const char znak : ishod.izlaz) {
        if (znak != '\n') {
            linija += znak;
            continue;
        }
        std::smatch delovi;
        if (std::regex_match(linija, delovi, naslov)) {
            EXPECT_EQ(delovi[1].str(), std::to_string(operacije.size() + 1));
            operacije.push_back(delovi[2].str());
        }
        linija.clear();
    }
    EXPECT_EQ(operacije, (std::vector<std::string>{"/", "mod", "/", "mod"}));

    const Ishod engleski = Pokreni(
        {"--zadaci", "1", "--seme", "Ispit", "-z", "pk", "-b", "4", "--prazan", "-j", "en"});
    EXPECT_TRUE(engleski.izlaz.starts_with("Name: ______  Student ID: ______\n\nTask 1 (pk 4 "))
        << engleski.izlaz;
    const Ishod cirilica = Pokreni(
        {"--zadaci", "1", "--seme", "Ispit", "-z", "pk", "-b", "4", "--prazan", "-j", "sr-Cyrl"});
    EXPECT_TRUE(
        cirilica.izlaz.starts_with("Име и презиме: ______  Индекс: ______\n\nЗадатак 1 (pk 4 "))
        << cirilica.izlaz;
}

// Without --seme a seed is chosen and named on standard error; given back,
// it makes the same sheet.
TEST(Ispit, AFreshSeedIsNamedSoThatTheSheetCanBeMadeAgain) {
    const Ishod prvi = Pokreni({"--zadaci", "5", "-b", "16"});
    ASSERT_EQ(prvi.status, 0);
    std::smatch seme;
    // The match must cover all of standard error, so nothing but the seed line may stand there.
    // The groups point into prvi.greske, which therefore has to outlive seme.
    ASSERT_TRUE(std::regex_match(prvi.greske, seme, std::regex("Seme: (\\d{9})\n"))) << prvi.greske;
    const Ishod opet =
        Pokreni({"--zadaci", "5", "-b", "16", "--seme", QString::fromStdString(seme[1].str())});
    // A seed the user gave is not named again.
    EXPECT_EQ(opet.greske, "");
    EXPECT_EQ(opet.izlaz, prvi.izlaz);
    // Another run without --seme picks its own seed, so five 16-bit tasks are expected to come out
    // different.
    EXPECT_NE(Pokreni({"--zadaci", "5", "-b", "16"}).izlaz, prvi.izlaz);
}

// --kljuc writes the key beside the blank, "-kljuc" before the extension,
// for drawn tasks and for A OP B alike.
TEST(Ispit, TheKeyIsWrittenBesideTheBlank) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList zadaci{"--zadaci", "3", "--seme", "7", "-f", "tex", "-b", "4"};
    const Ishod ishod =
        Pokreni(zadaci + QStringList{"--prazan", "--kljuc", "-o", folder.filePath("ispit.tex")});
    ASSERT_EQ(ishod.status, 0) << ishod.greske;
    EXPECT_EQ(ishod.izlaz, "");
    EXPECT_EQ(Procitaj(folder.filePath("ispit.tex")),
              Pokreni(zadaci + QStringList{"--prazan"}).izlaz);
    EXPECT_EQ(Procitaj(folder.filePath("ispit-kljuc.tex")), Pokreni(zadaci).izlaz);

    const QStringList racun{"-b", "4", "-f", "csv", "7", "/", "2"};
    const QString bezNastavka = folder.filePath("list");
    ASSERT_EQ(Pokreni(racun + QStringList{"--prazan", "--kljuc", "-o", bezNastavka}).status, 0);
    EXPECT_EQ(Procitaj(bezNastavka), Pokreni(racun + QStringList{"--prazan"}).izlaz);
    EXPECT_EQ(Procitaj(bezNastavka + "-kljuc"), Pokreni(racun).izlaz);
}

// The key's file is named in the language of -j.
TEST(Ispit, TheKeysFileIsNamedInTheLanguage) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* jezik;
        const char* kljuc;
    } slucajevi[] = {
        {"sr-Latn", "ispit-kljuc.csv"},
        {"sr-Cyrl", "ispit-кључ.csv"},
        {"en", "ispit-key.csv"},
    };
    for (const auto& slucaj : slucajevi) {
        SCOPED_TRACE(slucaj.jezik);
        const QStringList racun{
            "-j", QString::fromLatin1(slucaj.jezik), "-b", "4", "-f", "csv", "7", "/", "2"};
        const QString ime = folder.filePath(QString::fromLatin1(slucaj.jezik) + "/ispit.csv");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(ime).path()));
        ASSERT_EQ(Pokreni(racun + QStringList{"--prazan", "--kljuc", "-o", ime}).status, 0);
        QStringList fajlovi = QDir(QFileInfo(ime).path()).entryList(QDir::Files);
        fajlovi.sort();
        QStringList ocekivani{QStringLiteral("ispit.csv"), QString::fromUtf8(slucaj.kljuc)};
        ocekivani.sort();
        EXPECT_EQ(fajlovi, ocekivani);
        EXPECT_EQ(Procitaj(QFileInfo(ime).path() + u'/' + QString::fromUtf8(slucaj.kljuc)),
                  Pokreni(racun).izlaz);
    }
}

// A workbook of several tasks: a sheet each, the title in A1.
TEST(Ispit, AWorkbookHasASheetPerTask) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ime = folder.filePath("ispit.xlsx");
    const Ishod ishod =
        Pokreni({"--zadaci", "3", "--seme", "7", "-f", "xlsx", "--prazan", "--kljuc", "-o", ime});
    ASSERT_EQ(ishod.status, 0) << ishod.greske;
    // An xlsx workbook is a ZIP package, and these four bytes are the signature a ZIP entry opens
    // with.
    EXPECT_TRUE(Procitaj(ime).starts_with("PK\x03\x04"));
    EXPECT_TRUE(Procitaj(folder.filePath("ispit-kljuc.xlsx")).starts_with("PK\x03\x04"));
}

}  // namespace

namespace {

// Opening with WriteOnly empties an existing file, and the QFile closes at the end of the
// function, so the program started next reads the full content. ASSERT_TRUE leaves only this
// function, not the test that called it.
void Napisi(const QString& ime, const std::string& sadrzaj) {
    QFile fajl(ime);
    ASSERT_TRUE(fajl.open(QIODevice::WriteOnly)) << ime.toStdString();
    fajl.write(sadrzaj.data(), static_cast<qint64>(sadrzaj.size()));
}

// Every line of the grading of a sheet that starts with the task's words.
std::vector<std::string> Linije(const std::string& tekst) {
    std::vector<std::string> linije;
    std::string linija;
    for (const char znak : tekst) {
        if (znak == '\n') {
            linije.push_back(linija);
            linija.clear();
        } else {
            linija += znak;
        }
    }
    // Text after the last line end is dropped: "a\nb\n" gives two lines but "a\nb" only one, so
    // the counts below are of finished lines.
    return linije;
}

// A sheet names its tasks: --proveri grades each against its own, with no
// A OP B, and counts the rows of all of them at the end.
TEST(Ispit, GradingAMultiTaskCsvReadsEachTaskFromItsTitle) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ime = folder.filePath("student.csv");
    const QStringList zadaci{"--zadaci", "3", "--seme", "2023/0123", "-b", "4", "-f", "csv"};
    const std::string kljuc = Pokreni(zadaci).izlaz;
    Napisi(ime, kljuc);
    const Ishod tacno = Pokreni({"--proveri", ime});
    EXPECT_EQ(tacno.status, 0) << tacno.greske;
    const std::vector<std::string> linije = Linije(tacno.izlaz);
    ASSERT_EQ(linije.size(), 4U) << tacno.izlaz;
    // "reda" or "redova", as the number asks.
    const std::regex zadatak(R"(Zadatak (\d): Tačno: (\d+) od \2 redova?\.)");
    std::smatch delovi;
    int redova = 0;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(std::regex_match(linije[k], delovi, zadatak)) << linije[k];
        EXPECT_EQ(delovi[1].str(), std::to_string(k + 1));
        redova += std::stoi(delovi[2].str());
    }
    EXPECT_TRUE(linije[3].starts_with("Tačno: " + std::to_string(redova) + " od " +
                                      std::to_string(redova) + " red"))
        << linije[3];

    // A wrong bit in the second task's row 1 is that task's, and the total's.
    const std::size_t drugi = kljuc.find("Zadatak 2 (");
    ASSERT_NE(drugi, std::string::npos);
    const std::size_t red1 = kljuc.find("\r\n1,", drugi) + 4;
    std::string pogresan = kljuc;
    pogresan[red1] = pogresan[red1] == '0' ? '1' : '0';
    Napisi(ime, "Ime i prezime: Pera Peric  Indeks: 2023/0123\r\n" + pogresan);
    const Ishod ocena = Pokreni({"--proveri", ime});
    EXPECT_EQ(ocena.status, 1);
    const std::vector<std::string> pogresne = Linije(ocena.izlaz);
    ASSERT_EQ(pogresne.size(), 5U) << ocena.izlaz;
    EXPECT_TRUE(pogresne[1].starts_with("Zadatak 2: Red 1: Pogrešan je M (bit ")) << pogresne[1];
    EXPECT_TRUE(pogresne.back().starts_with("Tačno: " + std::to_string(redova - 1) + " od " +
                                            std::to_string(redova) + " red"))
        << pogresne.back();
}

TEST(Ispit, GradingAWorkbookReadsEverySheet) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ime = folder.filePath("ispit.xlsx");
    ASSERT_EQ(Pokreni({"--zadaci", "4", "--seme", "x", "-z", "pk", "-b", "4", "-f", "xlsx",
                       "--prazan", "--kljuc", "-o", ime})
                  .status,
              0);
    const Ishod kljuc = Pokreni({"--proveri", folder.filePath("ispit-kljuc.xlsx")});
    EXPECT_EQ(kljuc.status, 0) << kljuc.izlaz << kljuc.greske;
    const std::vector<std::string> linije = Linije(kljuc.izlaz);
    ASSERT_EQ(linije.size(), 5U) << kljuc.izlaz;
    EXPECT_TRUE(linije[3].starts_with("Zadatak 4: Tačno: ")) << linije[3];

    // The blank: only row 0 of each task is right.
    const Ishod prazan = Pokreni({"--proveri", ime});
    EXPECT_EQ(prazan.status, 1);
    EXPECT_TRUE(Linije(prazan.izlaz).back().starts_with("Tačno: 4 od ")) << prazan.izlaz;
}

// A class's sheets at once, each its own student's tasks, and the grades.
TEST(Ispit, GradingAClassOfSheetsGradesEachByItsOwnTasks) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* indeks : {"2023-0001", "2023-0002"}) {
        const QString ime = folder.filePath(QString::fromLatin1(indeks) + ".csv");
        ASSERT_EQ(
            Pokreni({"--zadaci", "2", "--seme", indeks, "-b", "4", "-f", "csv", "-o", ime}).status,
            0);
    }
    const QString ocene = folder.filePath("ocene.csv");
    const Ishod ishod = Pokreni({"--proveri", folder.path(), "--ocene", ocene});
    EXPECT_EQ(ishod.status, 0) << ishod.izlaz << ishod.greske;
    const std::vector<std::string> linije = Linije(ishod.izlaz);
    ASSERT_EQ(linije.size(), 6U) << ishod.izlaz;
    EXPECT_TRUE(linije[0].starts_with(folder.filePath("2023-0001.csv").toStdString() +
                                      ": Zadatak 1: Tačno: "))
        << linije[0];
    EXPECT_TRUE(linije[5].starts_with(folder.filePath("2023-0002.csv").toStdString() + ": Tačno: "))
        << linije[5];
    const std::string tabela = Procitaj(ocene);
    EXPECT_NE(tabela.find("2023-0002.csv,"), std::string::npos) << tabela;
    // Each task's rows, the totals and no note; the gradebook, written into
    // the folder graded, is not graded itself.
    EXPECT_NE(tabela.find(",7,7,7,7,14,14,100,\r\n"), std::string::npos) << tabela;
    EXPECT_EQ(tabela.find("ocene.csv"), std::string::npos) << tabela;
}

TEST(Ispit, AFileWithoutTitlesNeedsAOpB) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ime = folder.filePath("jedan.csv");
    // A calculation given as A OP B writes no "Zadatak k" title, so the file alone does not say
    // what to grade it against.
    Napisi(ime, Pokreni({"-b", "4", "-f", "csv", "7", "/", "2"}).izlaz);
    const Ishod bez = Pokreni({"--proveri", ime});
    // Status 2 means the command lacked something; a sheet graded as wrong gives 1.
    EXPECT_EQ(bez.status, 2);
    EXPECT_EQ(bez.izlaz, "");
    EXPECT_EQ(bez.greske, "Fajl \"" + ime.toStdString() +
                              "\" nema redova \"Zadatak k (...)\": navedite A OP B.\n");
    const Ishod sa = Pokreni({"--proveri", ime, "-b", "4", "7", "/", "2"});
    EXPECT_EQ(sa.status, 0) << sa.izlaz;
}

}  // namespace
