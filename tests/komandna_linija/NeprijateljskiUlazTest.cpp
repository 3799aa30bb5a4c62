// What a hostile or unlucky input does to the command line: a full disk
// under every format, special files in place of an output, a class folder
// with entries that are no student's table, names that would repaint a
// terminal or become a formula, and workbooks that would take all memory.
// Each input is made here; the full disk is a small file system the test
// mounts (support/PunDisk.h).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "Arhiva.h"
#include "Pokreni.h"
#include "support/PunDisk.h"

namespace {

const QStringList Zadatak = {"-z", "pk", "-b", "4", "7", "/", "2"};
const QStringList Velik = {"-z", "pk", "-b", "32", "--", "-2147483648", "/", "7"};

std::string Procitaj(const QString& ime) {
    QFile fajl(ime);
    return fajl.open(QIODevice::ReadOnly) ? fajl.readAll().toStdString() : std::string("(none)");
}

void Napisi(const QString& ime, const std::string& sadrzaj) {
    QFile fajl(ime);
    ASSERT_TRUE(fajl.open(QIODevice::WriteOnly)) << ime.toStdString();
    ASSERT_EQ(fajl.write(sadrzaj.data(), static_cast<qint64>(sadrzaj.size())),
              static_cast<qint64>(sadrzaj.size()));
}

const std::string StariSadrzaj = "stari sadrzaj koji ostaje\n";
const std::string NemaMesta = "Ispis nije uspeo: na disku nema mesta\n";

// Every format over an old file on a full disk, and on one with a page
// free for an output larger than a page: the old file stays whole, the
// program says why with status 1, and no temporary file is left.
TEST(PunDisk, SvakiFormatOstavljaStariFajl) {
    if (PunDisk::UDrugomProstoru()) {
        return;
    }
    const PunDisk disk;
    ASSERT_TRUE(disk.Montiran());
    const QString stari = disk.Put(QStringLiteral("stari"));
    Napisi(stari, StariSadrzaj);
    for (const std::size_t slobodno : {std::size_t{0}, std::size_t{4096}}) {
        disk.Napuni(slobodno);
        for (const char* format : {"tekst", "csv", "tsv", "md", "html", "tex", "xlsx", "moodle"}) {
            SCOPED_TRACE(std::string(format) + " with " + std::to_string(slobodno) + " free");
            const Ishod ishod =
                Pokreni(QStringList{"-f", format, "-o", stari} + (slobodno > 0 ? Velik : Zadatak));
            EXPECT_EQ(ishod.status, 1);
            EXPECT_EQ(ishod.greske, NemaMesta);
            EXPECT_EQ(Procitaj(stari), StariSadrzaj);
            EXPECT_EQ(disk.Fajlovi(), QStringList{"stari"});
        }
    }
    // The gradebook alike.
    disk.Napuni();
    const QTemporaryDir radovi;
    const QString ana = radovi.filePath(QStringLiteral("ana.csv"));
    Napisi(ana, Pokreni(QStringList{"-f", "csv"} + Zadatak).izlaz);
    const Ishod ocene = Pokreni(QStringList{"--proveri", ana, "--ocene", stari} + Zadatak);
    EXPECT_EQ(ocene.status, 1);
    EXPECT_EQ(ocene.greske, NemaMesta);
    EXPECT_EQ(Procitaj(stari), StariSadrzaj);
}

// The key and the blank are both new or neither: with room for the key
// alone, neither is written.
TEST(PunDisk, KljucIListBeOba) {
    if (PunDisk::UDrugomProstoru()) {
        return;
    }
    const PunDisk disk;
    ASSERT_TRUE(disk.Montiran());
    const QStringList ispit = {"--zadaci", "3", "--seme", "x", "-b", "32", "--prazan"};
    const std::size_t kljuc = Pokreni({"--zadaci", "3", "--seme", "x", "-b", "32"}).izlaz.size();
    ASSERT_GT(kljuc, 4096U);
    const QString list = disk.Put(QStringLiteral("ispit.txt"));
    const QString imeKljuca = disk.Put(QStringLiteral("ispit-kljuc.txt"));
    Napisi(list, StariSadrzaj);
    Napisi(imeKljuca, StariSadrzaj);
    constexpr std::size_t Strana = 4096;
    disk.Napuni((kljuc + Strana - 1) / Strana * Strana);
    const Ishod ishod = Pokreni(ispit + QStringList{"--kljuc", "-o", list});
    EXPECT_EQ(ishod.status, 1);
    EXPECT_EQ(ishod.greske, NemaMesta);
    EXPECT_EQ(Procitaj(list), StariSadrzaj);
    EXPECT_EQ(Procitaj(imeKljuca), StariSadrzaj);
    EXPECT_EQ(disk.Fajlovi(), (QStringList{"ispit-kljuc.txt", "ispit.txt"}));
}

class PosebniFajlovi : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        fifo_ = folder_.filePath(QStringLiteral("cev"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo_).constData(), 0600), 0);
    }
    QString Put(const QString& ime) const { return folder_.filePath(ime); }

    QTemporaryDir folder_;
    QString fifo_;
};

// A FIFO or a folder is never replaced by -o or --ocene, and a FIFO given
// to --proveri is refused at once, not read.
TEST_F(PosebniFajlovi, NikadSeNeZamenjuju) {
    const QString ana = Put(QStringLiteral("ana.csv"));
    Napisi(ana, Pokreni(QStringList{"-f", "csv"} + Zadatak).izlaz);
    const std::vector<QStringList> pozivi{
        QStringList{"-o", fifo_} + Zadatak,
        QStringList{"-f", "xlsx", "-o", folder_.path()} + Zadatak,
        QStringList{"--proveri", ana, "--ocene", fifo_} + Zadatak,
    };
    for (const QStringList& poziv : pozivi) {
        SCOPED_TRACE(poziv.join(u' ').toStdString());
        const Ishod ishod = Pokreni(poziv);
        EXPECT_EQ(ishod.status, 1);
        EXPECT_NE(ishod.greske.find("nije običan fajl i ne zamenjuje se"), std::string::npos)
            << ishod.greske;
        EXPECT_TRUE(QFileInfo(fifo_).exists() && !QFileInfo(fifo_).isFile());
        EXPECT_TRUE(QFileInfo(folder_.path()).isDir());
    }
    const Ishod proveri = Pokreni(QStringList{"--proveri", fifo_} + Zadatak);
    EXPECT_EQ(proveri.status, 2);
    EXPECT_EQ(proveri.greske,
              "Fajl \"" + fifo_.toStdString() + "\" ne može da se pročita: nije običan fajl.\n");
}

// --ocene never writes over a file being graded.
TEST_F(PosebniFajlovi, OceneNisuFajlKojiSeOcenjuje) {
    const QString ana = Put(QStringLiteral("ana.csv"));
    const std::string tabela = Pokreni(QStringList{"-f", "csv"} + Zadatak).izlaz;
    Napisi(ana, tabela);
    for (const QString& ime : {ana, QDir(folder_.path()).relativeFilePath(ana)}) {
        const Ishod ishod = Pokreni(QStringList{"--proveri", folder_.path(), ana, "--ocene",
                                                folder_.path() + "/./ana.csv"} +
                                    Zadatak);
        EXPECT_EQ(ishod.status, 2) << ime.toStdString();
        EXPECT_EQ(ishod.izlaz, "");
        EXPECT_NE(ishod.greske.find("je jedan od fajlova koji se ocenjuju"), std::string::npos);
        EXPECT_EQ(Procitaj(ana), tabela);
    }
}

// Every entry of a class folder gets a line: graded, or why not. Names are
// printed with their control characters escaped and reach the gradebook as
// text, never as a formula; a workbook too large for the bounds is refused
// and the others are graded all the same.
TEST_F(PosebniFajlovi, SvakiUnosFolderaDobijaRed) {
    const std::string tabela = Pokreni(QStringList{"-f", "csv"} + Zadatak).izlaz;
    const QString razred = Put(QStringLiteral("razred"));
    ASSERT_TRUE(QDir().mkpath(razred));
    const auto u = [&razred](const char* ime) { return razred + u'/' + QString::fromUtf8(ime); };
    Napisi(u("ana.csv"), tabela);
    Napisi(u("=1+1.csv"), tabela);
    Napisi(u("\x1b[2Jesc.csv"), tabela);
    Napisi(u("rad.docx"), "PK\x03\x04");
    ASSERT_EQ(::mkfifo(QFile::encodeName(u("cev.csv")).constData(), 0600), 0);
    ASSERT_EQ(::symlink("nema.csv", QFile::encodeName(u("veza.csv")).constData()), 0);
    const QByteArray latin1 = QFile::encodeName(razred) +
                              "/\xe8"
                              "ika.csv";
    std::FILE* fajl = std::fopen(latin1.constData(), "wb");
    ASSERT_NE(fajl, nullptr);
    (void)std::fclose(fajl);
    const std::string ods = R"(<office:document-content xmlns:office="o" xmlns:table="t")"
                            R"( xmlns:text="x"><office:body><office:spreadsheet><table:table>)"
                            R"(<table:table-row table:number-rows-repeated="100000">)"
                            R"(<table:table-cell table:number-columns-repeated="1024"><text:p>)" +
                            std::string(4000, 'A') +
                            "</text:p></table:table-cell></table:table-row></table:table>"
                            "</office:spreadsheet></office:body></office:document-content>";
    Napisi(u("bomba.ods"), Arhiva({{"content.xml", ods}}));
    Napisi(u("ostecen.xlsx"), Arhiva({{"xl/workbook.xml", "<workbook/>"}}).substr(0, 40));
    const QString ocene = u("ocene.csv");
    Napisi(ocene, "stare ocene\n");

    const Ishod ishod = Pokreni(QStringList{"--proveri", razred, "--ocene", ocene} + Zadatak);
    EXPECT_EQ(ishod.status, 2);
    const std::string r = razred.toStdString() + '/';
    const std::string tacno = ": Tačno: 13 od 13 redova.\n";
    EXPECT_EQ(ishod.izlaz,
              r + "\\x1b[2Jesc.csv" + tacno + r + "=1+1.csv" + tacno + r + "ana.csv" + tacno);
    const std::vector<std::string> razlozi{
        "Fajl \"" + r + "bomba.ods\" je prevelik: raspakovan bi zauzeo više od 256 MiB.",
        "Fajl \"" + r + "cev.csv\" nije ocenjen: nije običan fajl.",
        "Fajl \"" + r + "ostecen.xlsx\" je oštećen: nije cela zip arhiva.",
        "Fajl \"" + r + "rad.docx\" nije ocenjen: nije tabela (.csv, .tsv, .xlsx, .ods).",
        "Fajl \"" + r + "veza.csv\" nije ocenjen: simbolička veza ne vodi do fajla.",
        "Fajl \"" + r + "\\xe8ika.csv\" nije ocenjen: ime nije u kodu UTF-8.",
    };
    std::string greske;
    for (const std::string& razlog : razlozi) {
        greske += razlog + '\n';
    }
    EXPECT_EQ(ishod.greske, greske);
    const std::string dnevnik = Procitaj(ocene);
    EXPECT_NE(dnevnik.find("\r\n" + r + "\\x1b[2Jesc.csv,,,,13,13,100,\r\n"), std::string::npos)
        << dnevnik;
    EXPECT_EQ(dnevnik.find('\x1b'), std::string::npos);
    EXPECT_EQ(dnevnik.find("ocene.csv"), std::string::npos);
    // A header and a line for each of the nine entries but the gradebook.
    EXPECT_EQ(std::count(dnevnik.begin(), dnevnik.end(), '\n'), 10) << dnevnik;

    // Named as the shell gives it, in the folder: the cell a spreadsheet
    // would take for a formula begins with an apostrophe.
    EXPECT_EQ(
        Pokreni(QStringList{"--proveri", "=1+1.csv", "-", "--ocene", "ocene.csv"} + Zadatak, razred)
            .status,
        2);
    const std::string relativno = Procitaj(ocene);
    EXPECT_NE(relativno.find("\r\n'=1+1.csv,,,,13,13,100,\r\n'-,,,,,,,"), std::string::npos)
        << relativno;
    (void)::unlink(latin1.constData());
}

// Unreadable to its user: a file with no permissions. Root reads it all
// the same, so there the case has nothing to show.
TEST_F(PosebniFajlovi, NecitljivFajl) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads a file of mode 000";
    }
    const QString ana = Put(QStringLiteral("ana.csv"));
    Napisi(ana, Pokreni(QStringList{"-f", "csv"} + Zadatak).izlaz);
    ASSERT_EQ(::chmod(QFile::encodeName(ana).constData(), 0), 0);
    const Ishod ishod = Pokreni(QStringList{"--proveri", folder_.path()} + Zadatak);
    EXPECT_EQ(ishod.status, 2);
    EXPECT_NE(ishod.greske.find("ne može da se pročita: pristup nije dozvoljen."),
              std::string::npos)
        << ishod.greske;
}

}  // namespace

namespace {

// The program run through the shell, so that an argument can hold bytes
// that are no UTF-8 (QProcess would re-encode them).
Ishod PokreniSaBajtovima(const std::string& argumenti) {
    return Pokreni({"-c", QString::fromStdString("exec \"$0\" " + argumenti)}, {}, "/bin/sh");
}

// A seed's bytes are hashed as they are: seeds that are no UTF-8 give
// different exams, and their bytes reach the quiz's category as \xNN, so
// that the file stays XML.
TEST(Seme, BajtoviKakviSu) {
    const auto prvi = [](const std::string& seme) {
        const Ishod ishod =
            PokreniSaBajtovima("--zadaci 1 -b 8 --seme \"$(printf '" + seme + "')\"");
        EXPECT_EQ(ishod.status, 0) << ishod.greske;
        return ishod.izlaz.substr(0, ishod.izlaz.find('\n'));
    };
    EXPECT_NE(prvi("\\377"), prvi("\\376"));
    EXPECT_NE(prvi("\\377"), prvi("\\357\\277\\275"));
    const Ishod kviz =
        PokreniSaBajtovima("--zadaci 1 -b 4 -f moodle --seme \"$(printf 'a\\001\\033\\377')\"");
    EXPECT_EQ(kviz.status, 0);
    EXPECT_NE(kviz.izlaz.find("<category><text>$course$/Aritmetika/a\\x01\\x1b\\xff</text>"),
              std::string::npos)
        << kviz.izlaz.substr(0, 300);
}

}  // namespace
