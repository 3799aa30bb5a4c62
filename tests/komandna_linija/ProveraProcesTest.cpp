// The worksheet and the grading run as processes: --prazan in two formats,
// and --proveri on files as a teacher gets them, with the statuses and
// messages a script sees.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <variant>
#include <vector>

#include "Pokreni.h"
#include "izvoz/Csv.h"
#include "izvoz/Tsv.h"
#include "proracun/Izracunaj.h"

namespace {

// 7 / 2 at 4 bits in two's complement: 13 rows, M 0010.
const QStringList Zadatak = {"-z", "pk", "-b", "4", "7", "/", "2"};

// Hands back the solved table for the same task as Zadatak: 7 / 2 at 4 bits. The two must change
// together, since Proveri grades against Zadatak what the tests build from this. If the
// calculation yields the other alternative of its variant, std::get throws and the test fails
// there. Each call computes a fresh value, so a test may spoil its copy freely.
proracun::Izvestaj Izvestaj() {
    return std::get<proracun::Izvestaj>(proracun::Izracunaj(
        {proracun::Zapis::PotpuniKomplement, 4, proracun::Operacija::Deljenje, 7, 2}));
}

// GoogleTest builds a new fixture object for each test, so each has its own temporary folder,
// deleted with its files when the test ends. File names may therefore repeat between tests.
class Provera : public testing::Test {
protected:
    // Writes the bytes into a file of the temporary folder; its path.
    QString Fajl(const QString& ime, const std::string& bajtovi) {
        const QString putanja = folder_.filePath(ime);
        // The name may hold a folder, as "razred/ana.csv" does, and QFile does not create missing
        // folders itself.
        QDir().mkpath(QFileInfo(putanja).path());
        QFile fajl(putanja);
        // WriteOnly truncates, so writing the same name again replaces the earlier contents;
        // duga.csv and strana.csv are reused this way.
        EXPECT_TRUE(fajl.open(QIODevice::WriteOnly));
        // The length is passed along because some tests write zero bytes, where a plain C string
        // would end early. The QFile destructor closes the file on return, so the bytes are on
        // disk before the program is started on it.
        fajl.write(bajtovi.data(), static_cast<qint64>(bajtovi.size()));
        return putanja;
    }

    // Grades one file with the task given on the command line and no -j, so the messages expected
    // from it are in Serbian Latin script.
    static Ishod Proveri(const QString& putanja) {
        return Pokreni(QStringList{"--proveri", putanja} + Zadatak);
    }

    QTemporaryDir folder_;
};

TEST(Listic, PrazanUTekstuIUCsv) {
    // Without -z the sign stands apart from the digits, so 4 bits leave registers of 3. Division
    // then takes two rows a step: 2 * 3 + 1 = 7 rows, numbered 0 to 6. The blank sheet fills in
    // only row 0 and the row numbers, and leaves the result empty.
    const Ishod tekst = Pokreni({"-b", "4", "--prazan", "7", "/", "2"});
    EXPECT_EQ(tekst.status, 0);
    EXPECT_EQ(tekst.greske, "");
    EXPECT_EQ(tekst.izlaz,
              "A = 7 binarno 0 111\n"
              "B = 2 binarno 0 010\n"
              "Rezultat = \n"
              "\n"
              "Br. M   A   P   Komentar\n"
              "0   010 000 111 Pocetno stanje\n"
              "1               \n"
              "2               \n"
              "3               \n"
              "4               \n"
              "5               \n"
              "6               \n");

    const Ishod csv = Pokreni({"-b", "4", "-f", "csv", "--prazan", "7", "/", "2"});
    EXPECT_EQ(csv.status, 0);
    // An unfilled row keeps its four separators, so it still has five columns, and lines end in
    // CRLF.
    EXPECT_EQ(csv.izlaz,
              "Br.,M,A,P,Komentar\r\n"
              "0,010,000,111,Pocetno stanje\r\n"
              "1,,,,\r\n2,,,,\r\n3,,,,\r\n4,,,,\r\n5,,,,\r\n6,,,,\r\n");
}

TEST_F(Provera, TacnaTabela) {
    // The table is written by the library and read back by the program, so this also holds the CSV
    // writer and the reader to one format.
    const Ishod ishod = Proveri(Fajl("tacno.csv", izvoz::Csv(Izvestaj())));
    EXPECT_EQ(ishod.status, 0);
    EXPECT_EQ(ishod.greske, "");
    EXPECT_EQ(ishod.izlaz, "Tačno: 13 od 13 redova.\n");
}

TEST_F(Provera, PogresniBitoviRegistriIKomentari) {
    proracun::Izvestaj izvestaj = Izvestaj();
    // The index in redovi equals the row number, because row 0 is the initial state. The cells are
    // number, M, A, P and comment, in that order. Bits count from 0 at the right: the right P in
    // row 4 is 1100, so 1101 differs in bit 0.
    izvestaj.redovi[4][3] = "1101";  // P: bit 0
    // Row 7 is a shift that gives A = 0011 and P = 1000. Here A differs in bit 2 and P in bit 3,
    // and the comment belongs to another kind of step, so one line has to report all three.
    izvestaj.redovi[7][2] = "0111";  // A: bit 2
    izvestaj.redovi[7][3] = "0000";  // P: bit 3
    izvestaj.redovi[7][4] = "P0<-1";
    // The registers of row 9 stay right; a wrong comment alone is enough to lose the row. With
    // rows 4, 7 and 9 lost, 13 - 3 = 10 remain.
    izvestaj.redovi[9][4] = "Oduzimanje A = A+M";
    const Ishod ishod = Proveri(Fajl("ocena.tsv", izvoz::Tsv(izvestaj)));
    EXPECT_EQ(ishod.status, 1);
    EXPECT_EQ(ishod.greske, "");
    EXPECT_EQ(ishod.izlaz,
              "Red 4: Pogrešan je P (bit 0).\n"
              "Red 7: Pogrešni su: A (bit 2) i P (bit 3). Komentar nije tačan.\n"
              "Red 9: Komentar nije tačan.\n"
              "Tačno: 10 od 13 redova.\n");
}

TEST_F(Provera, NedostajuIViskRedova) {
    proracun::Izvestaj izvestaj = Izvestaj();
    // Keeps rows 0 to 10, so the last two, 11 and 12, are the missing ones.
    izvestaj.redovi.resize(11);
    const Ishod kratka = Proveri(Fajl("kratka.csv", izvoz::Csv(izvestaj)));
    EXPECT_EQ(kratka.status, 1);
    EXPECT_EQ(kratka.izlaz, "Nedostaju redovi 11 i 12.\nTačno: 11 od 13 redova.\n");

    // The last row written twice, and a row past the last.
    izvestaj = Izvestaj();
    // The copy keeps its number 12, so it is reported as a surplus row 12. The count stays at 13
    // of 13, yet the status is 1: a surplus row makes the table wrong without costing a right row.
    izvestaj.redovi.push_back(izvestaj.redovi.back());
    const Ishod duga = Proveri(Fajl("duga.csv", izvoz::Csv(izvestaj)));
    EXPECT_EQ(duga.status, 1);
    EXPECT_EQ(duga.izlaz, "Višak reda 12.\nTačno: 13 od 13 redova.\n");
    // The same surplus row under a number the table does not have; the message names the number as
    // written in the file.
    izvestaj.redovi.back()[0] = "13";
    EXPECT_EQ(Proveri(Fajl("duga.csv", izvoz::Csv(izvestaj))).izlaz,
              "Višak reda 13.\nTačno: 13 od 13 redova.\n");
}

// As a spreadsheet saves it: no header, numbers without their leading
// zeros, a byte-order mark, the comments in its own case.
TEST_F(Provera, BezVodecihNulaIZaglavlja) {
    proracun::Izvestaj izvestaj = Izvestaj();
    // The UTF-8 byte-order mark comes before the first row number; a reader that kept it would not
    // see a plain 0 in that cell.
    std::string csv = "\xEF\xBB\xBF";
    for (const auto& red : izvestaj.redovi) {
        std::string linija;
        for (std::size_t i = 0; i < red.size(); ++i) {
            std::string celija = red[i];
            // Only the register columns lose their zeros: the first cell is the row number and the
            // last is the comment.
            if (i > 0 && i + 1 < red.size() && celija != "*") {
                // Cuts everything before the first 1, but keeps at least one digit: 0010 becomes
                // 10, while 0000 has no 1, so find gives npos, the minimum is 3 and a single 0 is
                // left.
                celija.erase(0, std::min(celija.find('1'), celija.size() - 1));
            }
            // Cells are joined without quoting, which holds only while none of them contains a
            // comma.
            linija += (i > 0 ? "," : "") + celija;
        }
        csv += linija + "\r\n";
    }
    const Ishod ishod = Proveri(Fajl("tabela.csv", csv));
    EXPECT_EQ(ishod.status, 0) << csv;
    // The restored zeros do not count against the student: the status stays 0 and the note follows
    // the grade.
    EXPECT_EQ(ishod.izlaz,
              "Tačno: 13 od 13 redova.\n"
              "Vodeće nule su vraćene: kolone su bile otvorene kao brojevi.\n");
}

TEST_F(Provera, FajlBezNastavka) {
    proracun::Izvestaj izvestaj = Izvestaj();
    // The right A in the last row is 0001, so 0011 differs in bit 1. The file name has no
    // extension, so only the contents can tell that the cells are separated by tabs.
    izvestaj.redovi[12][2] = "0011";
    const Ishod ishod = Proveri(Fajl("zadatak", izvoz::Tsv(izvestaj)));
    EXPECT_EQ(ishod.status, 1);
    EXPECT_EQ(ishod.izlaz, "Red 12: Pogrešan je A (bit 1).\nTačno: 12 od 13 redova.\n");
}

TEST_F(Provera, PrazanListic) {
    const Ishod listic = Pokreni(QStringList{"--prazan", "-f", "csv"} + Zadatak);
    // An assertion, because the output becomes the file to be graded, and grading a failed run
    // would only blur the cause.
    ASSERT_EQ(listic.status, 0);
    const Ishod ishod = Proveri(Fajl("listic.csv", listic.izlaz));
    EXPECT_EQ(ishod.status, 1);
    // Compares the first line only. Row 1 is the first blank one, and an empty cell is reported as
    // not filled in rather than as wrong.
    EXPECT_EQ(ishod.izlaz.substr(0, ishod.izlaz.find('\n') + 1),
              "Red 1: M nije upisan. A nije upisan. P nije upisan. Komentar nije upisan.\n");
    // Row 0 comes already filled in on the sheet, hence 1 right row and not 0. The leading newline
    // in the pattern makes the count stand on a line of its own.
    EXPECT_TRUE(ishod.izlaz.ends_with("\nTačno: 1 od 13 redova.\n")) << ishod.izlaz;
}

// In another language the grading speaks it, and takes the comments of a
// table written in it.
TEST_F(Provera, NaEngleskom) {
    const Ishod tabela = Pokreni(QStringList{"-j", "en", "-f", "csv"} + Zadatak);
    ASSERT_EQ(tabela.status, 0);
    std::string csv = tabela.izlaz;
    // Row 9 is the only one with these registers. Both replacements clear bit 0: A from 0001 to
    // 0000 and P from 1001 to 1000. Were the text absent, replace would throw out_of_range, so a
    // changed table cannot pass unnoticed.
    csv.replace(csv.find("0010,0001,1001"), 14, "0010,0000,1000");
    const Ishod ishod =
        Pokreni(QStringList{"-j", "en", "--proveri", Fajl("en.csv", csv)} + Zadatak);
    EXPECT_EQ(ishod.status, 1);
    EXPECT_EQ(ishod.izlaz,
              "Row 9: Wrong registers: A (bit 0) and P (bit 0).\nCorrect: 12 of 13 rows.\n");
    // rfind with position 0 tests for a prefix: it returns 0 only if the message starts with these
    // words. The file "nema" is never created.
    EXPECT_EQ(Pokreni(QStringList{"-j", "en", "--proveri", folder_.filePath("nema")} + Zadatak)
                  .greske.rfind("The file \"", 0),
              0U);
}

// A table written in any of the program's languages is right whatever -j
// says, and so is a comment a student wrote by hand; the noun of the count
// follows the number.
TEST_F(Provera, KomentariNaSvaTriJezikaIBrojRedova) {
    // Without -z, 16 bits leave 15 digits, so division has 2 * 15 + 1 = 31 rows. A number ending
    // in 1 takes "reda" in Serbian where 13 takes "redova", which is why this task is not the
    // usual one.
    const QStringList zadatak = {"-b", "16", "7", "/", "2"};
    for (const char* jezik : {"sr-Latn", "sr-Cyrl", "en"}) {
        const Ishod tabela = Pokreni(QStringList{"-j", jezik, "-f", "csv"} + zadatak);
        ASSERT_EQ(tabela.status, 0);
        const QString fajl = Fajl(QString::fromLatin1(jezik) + ".csv", tabela.izlaz);
        // Each of the three tables is graded in each of the three languages, nine runs in all;
        // only the sentence may depend on the grading language, never the grade.
        for (const char* ocena : {"sr-Latn", "sr-Cyrl", "en"}) {
            SCOPED_TRACE(std::string(jezik) + " graded in " + ocena);
            const Ishod ishod = Pokreni(QStringList{"-j", ocena, "--proveri", fajl} + zadatak);
            EXPECT_EQ(ishod.status, 0);
            EXPECT_EQ(ishod.izlaz, std::string(ocena) == "en"        ? "Correct: 31 of 31 rows.\n"
                                   : std::string(ocena) == "sr-Cyrl" ? "Тачно: 31 од 31 реда.\n"
                                                                     : "Tačno: 31 od 31 reda.\n");
        }
    }
    proracun::Izvestaj izvestaj = Izvestaj();
    // Rows 0 to 3 keep their meaning but change the wording: diacritics and a full stop, Cyrillic
    // capitals, lower case without spaces, and a register note followed by English. All four must
    // pass in one table.
    izvestaj.redovi[0][4] = "Početno stanje.";
    izvestaj.redovi[1][4] = "ПОМЕРАЊЕ УЛЕВО";
    izvestaj.redovi[2][4] = "oduzimanje a=a-m";
    izvestaj.redovi[3][4] = "P0<-0. Restore A";
    // Removes row 5, so the expected output holds one missing row and nothing about the comments.
    // The later rows still count, which shows that rows are matched by their number and not by
    // their place. One missing row also takes the singular "Nedostaje red".
    izvestaj.redovi.erase(izvestaj.redovi.begin() + 5);
    const Ishod ishod = Proveri(Fajl("rukom.csv", izvoz::Csv(izvestaj)));
    EXPECT_EQ(ishod.status, 1);
    EXPECT_EQ(ishod.izlaz, "Nedostaje red 5.\nTačno: 12 od 13 redova.\n");
}

TEST_F(Provera, FajlKojiNijeTabela) {
    const QString binarni = Fajl("slika.csv", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    const Ishod ishod = Proveri(binarni);
    // Status 2 means the file could not be graded, as against 1 for a graded table with mistakes.
    // Standard output stays empty, so a script never takes the message for a grade.
    EXPECT_EQ(ishod.status, 2);
    EXPECT_EQ(ishod.izlaz, "");
    EXPECT_EQ(ishod.greske, "Fajl \"" + binarni.toStdString() +
                                "\" nije tabela: tekst nije u kodu UTF-8 (red 1).\n");

    const QString prazan = Fajl("prazan.tsv", "");
    EXPECT_EQ(Proveri(prazan).greske,
              "Fajl \"" + prazan.toStdString() + "\" nije tabela: nema nijednog reda.\n");
    // A control character is valid UTF-8, yet it still keeps the file from being read as a table.
    EXPECT_EQ(Proveri(Fajl("kontrolni", "0,1\x07\n")).status, 2);

    // The program's other formats hold no table it reads; a workbook that
    // is no whole zip archive is damaged.
    const std::string tekst = Pokreni(Zadatak).izlaz;
    const std::string html = Pokreni(QStringList{"-f", "html"} + Zadatak).izlaz;
    const std::string md = Pokreni(QStringList{"-f", "md"} + Zadatak).izlaz;
    for (const QString& fajl :
         {Fajl("tabela.txt", tekst), Fajl("tabela.html", html), Fajl("tabela.md", md)}) {
        const Ishod ishod = Proveri(fajl);
        EXPECT_EQ(ishod.status, 2);
        EXPECT_EQ(ishod.izlaz, "");
        EXPECT_EQ(ishod.greske, "Fajl \"" + fajl.toStdString() + "\" nema tabelu postupka.\n");
    }
    // The first is plain text under a workbook's name, the second begins with the zip signature
    // and has no extension. Both end in the same message, so a workbook is recognised by its name
    // as well as by its first bytes.
    for (const QString& fajl : {Fajl("tabela.xlsx", "Br.,M\n0,1\n"),
                                Fajl("pokvaren", std::string("PK\x03\x04\x14\0\0\0", 8))}) {
        const Ishod ishod = Proveri(fajl);
        EXPECT_EQ(ishod.status, 2);
        EXPECT_EQ(ishod.izlaz, "");
        EXPECT_EQ(ishod.greske,
                  "Fajl \"" + fajl.toStdString() + "\" je oštećen: nije cela zip arhiva.\n");
    }
}

// Rows above the table, a semicolon for the separator and the program's
// own workbook: a right table in any of them is right.
TEST_F(Provera, OblikKojiSeVrati) {
    // The lines above the table are padded with semicolons to five columns, as a spreadsheet
    // writes them, and the header row comes only after them.
    std::string csv =
        "\xEF\xBB\xBF"
        "A = 7 binarno 0111;;;;\r\n;;;;\r\nBr.;M;A;P;Komentar\r\n";
    for (const auto& red : Izvestaj().redovi) {
        std::string linija;
        for (const std::string& celija : red) {
            // An empty linija marks the first cell. This works because the first cell is the row
            // number and never empty; otherwise a separator would be lost.
            linija += (linija.empty() ? "" : ";") + celija;
        }
        csv += linija + "\r\n";
    }
    const QString sveska = folder_.filePath("kljuc.xlsx");
    // The workbook must exist before the loop grades it, so a failed write stops the test here.
    ASSERT_EQ(Pokreni(QStringList{"-f", "xlsx", "-o", sveska} + Zadatak).status, 0);
    for (const QString& fajl : {Fajl("tacka-zarez.csv", csv), sveska}) {
        const Ishod ishod = Proveri(fajl);
        EXPECT_EQ(ishod.status, 0);
        EXPECT_EQ(ishod.izlaz, "Tačno: 13 od 13 redova.\n");
    }
}

// The common reasons are the program's own words, in the language chosen.
TEST_F(Provera, FajlKojiNePostoji) {
    // Only the path is made and no file is written, so the folder stays empty for the last check
    // of this test too.
    const QString putanja = folder_.filePath(QStringLiteral("nema.csv"));
    const std::string nema = putanja.toStdString();
    const struct {
        const char* jezik;
        std::string nePostoji;
    } slucajevi[] = {
        {"sr-Latn",
         "Fajl \"" + nema + "\" ne može da se pročita: nema takvog fajla ili fascikle.\n"},
        {"sr-Cyrl",
         "Фајл \"" + nema + "\" не може да се прочита: нема таквог фајла или фасцикле.\n"},
        {"en", "The file \"" + nema + "\" cannot be read: No such file or directory.\n"},
    };
    // The whole message is compared, reason included, so a reason left in the system's language
    // would fail the run for Serbian.
    for (const auto& slucaj : slucajevi) {
        SCOPED_TRACE(slucaj.jezik);
        const QStringList jezik{"-j", QString::fromLatin1(slucaj.jezik)};
        const Ishod ishod = Pokreni(jezik + QStringList{"--proveri", putanja} + Zadatak);
        EXPECT_EQ(ishod.status, 2);
        EXPECT_EQ(ishod.izlaz, "");
        EXPECT_EQ(ishod.greske, slucaj.nePostoji);
    }
    // A folder without a table file.
    const Ishod folder = Proveri(folder_.path());
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.greske, "Fascikla \"" + folder_.path().toStdString() +
                                 "\" nema nijednu tabelu (.csv, .tsv, .xlsx, .ods).\n");
}

// --objasni: under a wrong row's line the slip its registers show, in the
// language of -j; a wrong row with no slip gets nothing, and without the
// option the grading is as it was.
TEST_F(Provera, ObjasniOmaske) {
    std::string csv = izvoz::Csv(Izvestaj());
    // Row 9 restored where the step succeeded; row 12 a bit wrong, no slip.
    csv.replace(csv.find("0010,0001,1001"), 14, "0010,0011,1000");
    // The last row gets A = 0000 instead of 0001, a value that matches no known slip, so its line
    // must stay without an explanation.
    csv.replace(csv.find("0010,0001,0011"), 14, "0010,0000,0011");
    const QString fajl = Fajl("omaske.csv", csv);
    const std::string ocena =
        "Red 9: Pogrešni su: A (bit 1) i P (bit 0).\n"
        "Red 12: Pogrešan je A (bit 0).\n"
        "Tačno: 11 od 13 redova.\n";
    // The same file without the option first, to show that --objasni adds a line and changes
    // nothing else in the grade.
    EXPECT_EQ(Proveri(fajl).izlaz, ocena);
    const Ishod objasnjeno = Pokreni(QStringList{"--proveri", fajl, "--objasni"} + Zadatak);
    EXPECT_EQ(objasnjeno.status, 1);
    EXPECT_EQ(objasnjeno.izlaz,
              "Red 9: Pogrešni su: A (bit 1) i P (bit 0).\n"
              "  Korak je uspeo: A posle operacije ima znak kao pre nje ili je 0, pa P0 <- 1 i A "
              "se ne vraća.\n"
              "Red 12: Pogrešan je A (bit 0).\n"
              "Tačno: 11 od 13 redova.\n");
    // Here --objasni stands before --proveri and above after it; the order must not matter.
    const Ishod engleski =
        Pokreni(QStringList{"-j", "en", "--objasni", "--proveri", fajl} + Zadatak);
    // Compares only the part before row 12, that is, the line for row 9 and its explanation.
    EXPECT_EQ(engleski.izlaz.substr(0, engleski.izlaz.find("Row 12")),
              "Row 9: Wrong registers: A (bit 1) and P (bit 0).\n"
              "  The step succeeded: A after the operation has the sign it had before or is 0, so "
              "P0 <- 1 and A is not restored.\n");
    // A sheet graded by its task line explains alike.
    const QString zadatak = Fajl("zadatak.csv", "Zadatak 1 (pk 4 7 / 2)\r\n" + csv);
    EXPECT_EQ(Pokreni({"--proveri", zadatak, "--objasni"}).izlaz,
              "Zadatak 1: Red 9: Pogrešni su: A (bit 1) i P (bit 0).\n"
              "Zadatak 1:   Korak je uspeo: A posle operacije ima znak kao pre nje ili je 0, pa "
              "P0 <- 1 i A se ne vraća.\n"
              "Zadatak 1: Red 12: Pogrešan je A (bit 0).\n"
              "Zadatak 1: Tačno: 11 od 13 redova.\n"
              "Tačno: 11 od 13 redova.\n");
}

TEST_F(Provera, LosOperandIGreskeUpotrebe) {
    const QString tabela = Fajl("tacno.csv", izvoz::Csv(Izvestaj()));
    // A bad operand is an error in the task, not in the use of the options: the status is 1 and
    // the usage text is not printed. Division by zero, below, has the same status.
    const Ishod los = Pokreni({"--proveri", tabela, "-z", "pk", "-b", "4", "7a", "/", "2"});
    EXPECT_EQ(los.status, 1);
    EXPECT_EQ(los.izlaz, "");
    EXPECT_EQ(los.greske, "A nije pravilno unet!!!\n");
    EXPECT_EQ(Pokreni({"--proveri", tabela, "-b", "4", "7", "/", "0"}).status, 1);

    // Each of these calls is refused before grading, although the table itself is right: the
    // status is 2, nothing goes to standard output, and the message is followed by the usage text.
    // In the last case the count is 2, since the file belongs to --proveri and is not one of the
    // three arguments.
    const struct {
        QStringList argumenti;
        std::string poruka;
    } upotrebe[] = {
        {QStringList{"--prazan", "--proveri", tabela} + Zadatak,
         "Opcije --prazan i --proveri ne idu zajedno.\n"},
        {QStringList{"-f", "csv", "--proveri", tabela} + Zadatak,
         "Opcije --format i --izlaz ne važe uz --proveri: ocena se ispisuje kao tekst.\n"},
        {QStringList{"-o", "ocena.txt", "--proveri", tabela} + Zadatak,
         "Opcije --format i --izlaz ne važe uz --proveri: ocena se ispisuje kao tekst.\n"},
        {{"--prazan"}, "Očekivana su tri argumenta, A OP B; dato je 0.\n"},
        {QStringList{"--proveri", tabela, "7", "/"},
         "Očekivana su tri argumenta, A OP B; dato je 2.\n"},
    };
    for (const auto& upotreba : upotrebe) {
        const Ishod ishod = Pokreni(upotreba.argumenti);
        EXPECT_EQ(ishod.status, 2);
        EXPECT_EQ(ishod.izlaz, "");
        EXPECT_EQ(ishod.greske, upotreba.poruka + Upotreba);
    }
    // Without A OP B the file must name its tasks.
    const Ishod bezZadatka = Pokreni({"--proveri", tabela});
    // The table has no line naming a task, so the program cannot know what to grade it against and
    // asks for A OP B.
    EXPECT_EQ(bezZadatka.status, 2);
    EXPECT_EQ(bezZadatka.greske, "Fajl \"" + tabela.toStdString() +
                                     "\" nema redova \"Zadatak k (...)\": navedite A OP B.\n");
}

// A whole class: several files or a folder, each file's lines under its
// name, the unreadable ones on standard error, and the grades as CSV.
TEST_F(Provera, CeoRazred) {
    proracun::Izvestaj izvestaj = Izvestaj();
    // The folder mixes what is graded with what is not: ana is right, Ceca lacks row 3 and has its
    // extension in capitals, and dejan has a table's extension but no table. The text file and the
    // subfolder both hold a right table, so only their kind can keep them out.
    const QString ana = Fajl("razred/ana.csv", izvoz::Csv(izvestaj));
    izvestaj.redovi.erase(izvestaj.redovi.begin() + 3);
    const QString ceca = Fajl("razred/Ceca.TSV", izvoz::Tsv(izvestaj));
    const QString dejan = Fajl("razred/dejan.csv", "nije tabela\n");
    Fajl("razred/beleske.txt", izvoz::Csv(Izvestaj()));
    Fajl("razred/stari/ana.csv", izvoz::Csv(Izvestaj()));
    const QString boris = folder_.filePath("razred/boris.xlsx");
    ASSERT_EQ(Pokreni(QStringList{"-f", "xlsx", "-o", boris} + Zadatak).status, 0);
    // The grades go beside the folder and not into it, so they do not become one more entry to
    // list.
    const QString ocene = folder_.filePath("ocene.csv");
    const auto procitaj = [](const QString& putanja) {
        QFile fajl(putanja);
        // A file that cannot be opened gives "?", which equals none of the expected contents, so
        // the comparison fails and shows it.
        return fajl.open(QIODevice::ReadOnly) ? fajl.readAll().toStdString() : std::string("?");
    };

    // The folder: its table files graded in name order; every other entry
    // (a text file, a subfolder) named with why it is not graded.
    const Ishod razred =
        Pokreni(QStringList{"--proveri", folder_.filePath("razred"), "--ocene", ocene} + Zadatak);
    // Ceca's mistakes alone would give 1; a file that could not be graded outweighs them and gives
    // 2.
    EXPECT_EQ(razred.status, 2);
    const std::string a = ana.toStdString();
    const std::string b = boris.toStdString();
    const std::string c = ceca.toStdString();
    const std::string d = dejan.toStdString();
    const std::string beleske = folder_.filePath("razred/beleske.txt").toStdString();
    const std::string stari = folder_.filePath("razred/stari").toStdString();
    // The name order ignores case: by character codes Ceca would come before ana. A file with
    // mistakes has its name before each of its lines, the count included.
    EXPECT_EQ(razred.izlaz, a + ": Tačno: 13 od 13 redova.\n" + b + ": Tačno: 13 od 13 redova.\n" +
                                c + ": Nedostaje red 3.\n" + c + ": Tačno: 12 od 13 redova.\n");
    const std::string nijeTabela =
        "Fajl \"" + beleske + "\" nije ocenjen: nije tabela (.csv, .tsv, .xlsx, .ods).";
    const std::string nemaTabelu = "Fajl \"" + d + "\" nema tabelu postupka.";
    const std::string nijeObican = "Fajl \"" + stari + "\" nije ocenjen: nije običan fajl.";
    EXPECT_EQ(razred.greske, nijeTabela + '\n' + nemaTabelu + '\n' + nijeObican + '\n');
    const std::string zaglavlje =
        "Fajl,Student,Indeks,Seme,Tacnih redova,Redova,Procenat,Napomena\r\n";
    // Quotes a note the way CSV asks: each quotation mark inside is doubled and the whole is
    // enclosed. After an insertion at i the search goes on from i + 2, past both marks; from i + 1
    // it would find the same mark again and never end.
    const auto napomena = [](std::string tekst) {
        for (std::size_t i = tekst.find('"'); i != std::string::npos; i = tekst.find('"', i + 2)) {
            tekst.insert(i, 1, '"');
        }
        return '"' + tekst + '"';
    };
    // Standard output and standard error split the entries, but the CSV lists all six in one name
    // order. An entry that was not graded leaves its numbers empty and gives the reason in the
    // last column. The percentage is a whole number: 12 of 13 is 92.3, written as 92.
    EXPECT_EQ(procitaj(ocene), zaglavlje + a + ",,,,13,13,100,\r\n" + beleske + ",,,,,,," +
                                   napomena(nijeTabela) + "\r\n" + b + ",,,,13,13,100,\r\n" + c +
                                   ",,,,12,13,92,\r\n" + d + ",,,,,,," + napomena(nemaTabelu) +
                                   "\r\n" + stari + ",,,,,,," + napomena(nijeObican) + "\r\n");

    // Files named one by one (a shell's pattern), the first after --proveri.
    const Ishod dva = Pokreni(QStringList{"--proveri", ana, boris} + Zadatak);
    EXPECT_EQ(dva.status, 0);
    EXPECT_EQ(dva.izlaz, a + ": Tačno: 13 od 13 redova.\n" + b + ": Tačno: 13 od 13 redova.\n");
    // Repeating the option adds a file. Ceca's missing row makes the status 1, so the second file
    // was graded too.
    EXPECT_EQ(Pokreni(QStringList{"--proveri", ana, "--proveri", ceca} + Zadatak).status, 1);

    // One file: no name before its lines; its grade in English.
    const Ishod jedan =
        Pokreni(QStringList{"-j", "en", "--proveri", ceca, "--ocene", ocene} + Zadatak);
    EXPECT_EQ(jedan.status, 1);
    EXPECT_EQ(jedan.izlaz, "Row 3 is missing.\nCorrect: 12 of 13 rows.\n");
    // The earlier grades at this path are replaced, not added to; the header follows -j as well.
    EXPECT_EQ(procitaj(ocene), "File,Student,Student ID,Seed,Correct rows,Rows,Percent,Note\r\n" +
                                   c + ",,,,12,13,92,\r\n");

    // Grades that cannot be written leave the old file whole, and say why in
    // the language chosen.
    const struct {
        const char* jezik;
        std::string greske;
    } neupisani[] = {
        {"sr-Latn", "Ispis nije uspeo: nema takvog fajla ili fascikle\n"},
        {"sr-Cyrl", "Испис није успео: нема таквог фајла или фасцикле\n"},
        {"en", "Writing the output failed: No such file or directory\n"},
    };
    // ana.csv is entirely right, so the status 1 comes only from the failure to write. The folder
    // "nema" does not exist and is not created for the grades.
    for (const auto& slucaj : neupisani) {
        SCOPED_TRACE(slucaj.jezik);
        const Ishod neupisan =
            Pokreni(QStringList{"-j", QString::fromLatin1(slucaj.jezik), "--proveri", ana,
                                "--ocene", folder_.filePath("nema/ocene.csv")} +
                    Zadatak);
        EXPECT_EQ(neupisan.status, 1);
        EXPECT_EQ(neupisan.greske, slucaj.greske);
    }

    const Ishod bezProvere = Pokreni(QStringList{"--ocene", ocene} + Zadatak);
    EXPECT_EQ(bezProvere.status, 2);
    EXPECT_EQ(bezProvere.greske, "Opcija --ocene ide samo uz --proveri.\n" + Upotreba);
}

}  // namespace

// The program copied with modules beside it (where the package puts them,
// seen from the program) that need a library nobody has: grading and
// writing a workbook name the module and what it lacks, never the workbook.
TEST(NeucitanModul, GradingAndWritingNameTheModuleAndWhy) {
    using namespace Qt::Literals::StringLiterals;
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(u"bin/aritmetika"_s);
    // The modules' place is given relative to the program, so cleanPath resolves any ".." in it
    // before the folder is made.
    const QString moduli =
        QDir::cleanPath(folder.filePath(u"bin/"_s + QStringLiteral(MODULI_PREMA_PROGRAMU)));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(u"bin"_s)) && QDir().mkpath(moduli));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ARITMETIKA), program));
    // One module stands in under both names, for the workbook reader and the xlsx writer, so both
    // fail to load for the same reason.
    for (const char* ime : {"citac_radnih_svesaka.so", "pisac_xlsx.so"}) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(MODUL_BEZ_BIBLIOTEKE),
                                moduli + u'/' + QString::fromLatin1(ime)));
    }
    const QString radna = folder.filePath(u"rad.xlsx"_s);
    {
        // The inner block closes the file before the program opens it. The contents begin with the
        // zip signature but are no workbook; the error must still speak of the module, since the
        // file is never read that far.
        QFile fajl(radna);
        ASSERT_TRUE(fajl.open(QIODevice::WriteOnly));
        fajl.write("PK\x03\x04 a workbook it cannot open");
    }
    // Runs the copy in the temporary folder, because the modules are looked for from where the
    // program itself lies. A run that does not finish within 60 seconds fails the test.
    const auto pokreni = [&](const QStringList& argumenti) {
        QProcess proces;
        proces.start(program, argumenti);
        EXPECT_TRUE(proces.waitForFinished(60000));
        return Ishod{proces.exitCode(), proces.readAllStandardOutput().toStdString(),
                     proces.readAllStandardError().toStdString()};
    };
    const Ishod ocena = pokreni({u"--proveri"_s, radna, u"5"_s, u"x"_s, u"3"_s});
    EXPECT_EQ(ocena.status, 2);
    EXPECT_EQ(ocena.greske, "Fajl \"" + radna.toStdString() +
                                "\" ne može da se pročita: modul citac_radnih_svesaka nije mogao "
                                "da se učita (nema biblioteke libnestala_biblioteka.so koja mu je "
                                "potrebna).\n");
    const Ishod engleski =
        pokreni({u"-j"_s, u"en"_s, u"--proveri"_s, radna, u"5"_s, u"x"_s, u"3"_s});
    EXPECT_EQ(engleski.status, 2);
    EXPECT_NE(engleski.greske.find("module citac_radnih_svesaka could not be loaded (the library "
                                   "libnestala_biblioteka.so it needs is missing)"),
              std::string::npos)
        << engleski.greske;
    // Writing fails with 1, while reading above failed with 2. Only part of the message is looked
    // for, so other text around it is allowed.
    const Ishod pisanje = pokreni(
        {u"-f"_s, u"xlsx"_s, u"-o"_s, folder.filePath(u"izlaz.xlsx"_s), u"5"_s, u"x"_s, u"3"_s});
    EXPECT_EQ(pisanje.status, 1);
    EXPECT_NE(pisanje.greske.find("Xlsx nije napisan: modul pisac_xlsx nije mogao da se učita "
                                  "(nema biblioteke libnestala_biblioteka.so koja mu je potrebna)"),
              std::string::npos)
        << pisanje.greske;
    // A failed write must not leave an empty or partial workbook behind.
    EXPECT_FALSE(QFile::exists(folder.filePath(u"izlaz.xlsx"_s)));
}

namespace {

// The text in a Windows code page, as a spreadsheet on a Serbian Windows
// saves it: ASCII as it is, and the letters the tests use.
std::string UKodnuStranu(const std::string& utf8, bool cirilica) {
    const std::vector<std::pair<char16_t, unsigned char>> latinica{
        {u'č', 0xE8}, {u'ć', 0xE6}, {u'š', 0x9A}, {u'ž', 0x9E}, {u'đ', 0xF0},
        {u'Č', 0xC8}, {u'Ć', 0xC6}, {u'Š', 0x8A}, {u'Ž', 0x8E}, {u'Đ', 0xD0}};
    const std::vector<std::pair<char16_t, unsigned char>> cirilicaVan{
        {u'Ђ', 0x80}, {u'Ј', 0xA3}, {u'Љ', 0x8A}, {u'Њ', 0x8C}, {u'Ћ', 0x8E}, {u'Џ', 0x8F},
        {u'ђ', 0x90}, {u'ј', 0xBC}, {u'љ', 0x9A}, {u'њ', 0x9C}, {u'ћ', 0x9E}, {u'џ', 0x9F}};
    std::string bajtovi;
    for (const QChar znak : QString::fromStdString(utf8)) {
        const char16_t z = znak.unicode();
        if (z < 0x80) {
            bajtovi += static_cast<char>(z);
            continue;
        }
        // The letters from А to я lie in one unbroken run in both Unicode and the code page, so
        // the offset is enough: а is 0x20 after А and becomes 0xE0. The Serbian letters outside
        // that run come from the table.
        if (cirilica && z >= u'А' && z <= u'я') {
            bajtovi += static_cast<char>(0xC0 + (z - u'А'));
            continue;
        }
        bool nadjen = false;
        for (const auto& [slovo, bajt] : cirilica ? cirilicaVan : latinica) {
            if (slovo == z) {
                bajtovi += static_cast<char>(bajt);
                nadjen = true;
            }
        }
        // A letter without a byte fails the test instead of dropping out silently; a new sample
        // text may need its letters added above.
        EXPECT_TRUE(nadjen) << "no byte for U+" << std::hex << static_cast<int>(z);
    }
    return bajtovi;
}

// A CSV that is not UTF-8 is read in the code page its words give, and the
// grading says which in one line.
TEST_F(Provera, TekstUKodnojStrani) {
    // The line with the name brings in letters beyond ASCII; the Latin comments are written
    // without diacritics, as in "Pocetno stanje", and would not by themselves give a code page
    // away.
    const std::string latinica =
        "Ime i prezime: Aćim Đurić\r\n" + Pokreni(QStringList{"-f", "csv"} + Zadatak).izlaz;
    const std::string cirilica = "Име и презиме: Ђорђе Јовановић\r\n" +
                                 Pokreni(QStringList{"-j", "sr-Cyrl", "-f", "csv"} + Zadatak).izlaz;
    const std::vector<std::pair<std::string, std::string>> slucajevi{
        {UKodnuStranu(latinica, false), "Windows-1250"},
        {UKodnuStranu(cirilica, true), "Windows-1251"},
    };
    for (const auto& [bajtovi, strana] : slucajevi) {
        const Ishod ishod = Proveri(Fajl("strana.csv", bajtovi));
        EXPECT_EQ(ishod.status, 0) << ishod.greske;
        // The note on the code page comes before the grade, unlike the one on leading zeros, and
        // likewise leaves the status at 0.
        EXPECT_EQ(ishod.izlaz, "Tekst nije u kodu UTF-8; pročitan je kao " + strana +
                                   ".\nTačno: 13 od 13 redova.\n");
    }
}

}  // namespace
