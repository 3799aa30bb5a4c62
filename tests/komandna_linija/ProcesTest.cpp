// The program run as a process, the way a script runs it: the output of
// each format, the exit statuses with their messages, and no display.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <variant>
#include <vector>

#include "Pokreni.h"
#include "izvoz/Format.h"
#include "proracun/Izracunaj.h"

namespace {

// Qt's own words of the usage line are in the program's language too.
const std::string UpotrebaEn = "Usage: " ARITMETIKA " [options] A OP B\n";
// ARITMETIKA is a string literal macro, so the compiler joins it to the words around it. The path
// stands here exactly as the process is started with it, and only the words on either side change
// with the language.
const std::string UpotrebaCyrl = "Употреба: " ARITMETIKA " [опције] A OP B\n";
// The longest argument Linux passes: 128 KiB with its terminating zero.
constexpr qsizetype Najduzi = 128 * 1024 - 1;
// Expected when no operands are given and no platform is found to open a window on. The usage line
// comes after it, so the cases below append Upotreba to it.
const std::string NemaEkrana =
    "Prozor ne može da se otvori: nema ekrana. Za ispis bez prozora navedite A OP B.\n";

// With neither -z nor -f, the run is in sign and magnitude and prints plain text. The magnitudes
// are multiplied: M = 101 and P starts as 011. The last bit of P is 1, so A = 000+101 = 101, and
// the shift of C, A and P gives 010 101. It is 1 again, so A = 010+101 = 111, shifted to 011 110.
// Now it is 0, so there is a shift alone, to 001 111. That is 15, and the operands' signs differ,
// hence 1 001111 or -15.
TEST(Proces, TextIsTheDefaultFormat) {
    const Ishod ishod = Pokreni({"-b", "4", "5", "x", "-3"});
    EXPECT_EQ(ishod.status, 0);
    EXPECT_EQ(ishod.greske, "");
    EXPECT_EQ(ishod.izlaz,
              "A = 5 binarno 0 101\n"
              "B = -3 binarno 1 011\n"
              "Rezultat = -15 binarno 1 001111\n"
              "\n"
              "Br. M   C A   P   Komentar\n"
              "0   101 0 000 011 Pocetno stanje\n"
              "1   101 0 101 011 A = A+M\n"
              "2   101 0 010 101 Pomeranje udesno\n"
              "3   101 0 111 101 A = A+M\n"
              "4   101 0 011 110 Pomeranje udesno\n"
              "5   101 0 011 110 Bez akcije\n"
              "6   101 0 001 111 Pomeranje udesno\n");
}

// Each format once, on a 32-bit two's complement division, byte for byte
// what the writer gives for the same run.
TEST(Proces, EachFormatIsTheWritersOutput) {
    // The expected side is calculated and written inside the test's own process. What is compared
    // is therefore the way through the command line: the options and operands must arrive
    // unchanged and nothing may be added to the writer's bytes. proracun::Ishod is the
    // calculation's variant, not the struct of the same name in Pokreni.h.
    const proracun::Ishod racun =
        proracun::Izracunaj({proracun::Zapis::PotpuniKomplement, 32, proracun::Operacija::Deljenje,
                             -2011437963, 48271});
    // std::get throws if the calculation ended in an error, so the operands above have to be ones
    // that the representation and the size can hold.
    const auto& izvestaj = std::get<proracun::Izvestaj>(racun);
    // The formats compared here go to standard output. xlsx is refused there and has its own tests
    // with -o.
    for (const char* ime : {"tekst", "tsv", "csv", "md", "html", "tex"}) {
        SCOPED_TRACE(ime);
        const Ishod ishod = Pokreni({"-z", "pk", "--bita", "32", "-f", QString::fromLatin1(ime),
                                     "-2011437963", "/", "48271"});
        EXPECT_EQ(ishod.status, 0);
        EXPECT_EQ(ishod.greske, "");
        // FormatPoImenu's result is dereferenced without a check, so a name put in the list must
        // be one it knows.
        EXPECT_EQ(ishod.izlaz, izvoz::Zapisi(*izvoz::FormatPoImenu(ime), izvestaj));
    }
}

// One failing run. The text in greske is compared whole, so it includes the final newline and, for
// a usage error, the usage line.
struct Slucaj {
    const char* ime;
    QStringList argumenti;
    int status;
    std::string greske;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Slucaj.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Slucaj& slucaj, std::ostream* izlaz) { *izlaz << slucaj.ime; }

class StatusTest : public ::testing::TestWithParam<Slucaj> {};

// Standard error is compared for equality, so even one extra warning line printed by a library
// fails the case. Pokreni removes the display variables, which is why the cases without operands
// end with a message instead of an open window.
TEST_P(StatusTest, FailsWithItsMessageOnStandardErrorAndNothingOnStandardOutput) {
    const Ishod ishod = Pokreni(GetParam().argumenti);
    EXPECT_EQ(ishod.status, GetParam().status);
    EXPECT_EQ(ishod.greske, GetParam().greske);
    EXPECT_EQ(ishod.izlaz, "");
}

// Two kinds of failure are kept apart. Status 1 is a value or calculation that cannot be done,
// with its message alone; status 2 is a command line that cannot be carried out, with the usage
// line after the message. Two limits, with numbers: four bits in sign and magnitude leave three
// for the magnitude, so 7 fits and -8 does not, and 2147483648 is one above the largest 32-bit
// integer. The strings joined here are built at start-up in order of definition, so those of this
// file must stay above the array.
const Slucaj slucajevi[] = {
    {"ANoNumber", {"5a", "x", "3"}, 1, "A nije pravilno unet!!!\n"},
    {"BOutOfInt32", {"5", "x", "2147483648"}, 1, "B nije pravilno unet!!!\n"},
    {"ValueTooLarge",
     {"-b", "4", "-8", "x", "1"},
     1,
     "GRESKA 001: Prerkoracenje pri postavljanju vrednosti neoznacenog broja!!!\n"},
    {"DivisionByZero", {"-z", "pk", "5", "/", "0"}, 1, "GRESKA 8: Deljenje nulom nije moguce!!!\n"},
    {"TwosComplementMultiplication",
     {"-z", "pk", "5", "*", "3"},
     1,
     "Mogućnost množenja dva broja zapisana u potpunom koplementu biće dodata u kasnijim "
     "verzijama.\n"},
    {"UnknownOption", {"--brzo", "5", "x", "3"}, 2, "Nepoznata opcija 'brzo'.\n" + Upotreba},
    {"MissingValue", {"5", "x", "3", "-b"}, 2, "Nedostaje vrednost posle '-b'.\n" + Upotreba},
    {"UnknownLanguage",
     {"-j", "fr", "5", "x", "3"},
     2,
     "Nepoznat jezik \"fr\"; dozvoljeni su sr-Latn (i sr), sr-Cyrl i en.\n" + Upotreba},
    // The language is read before the error it comes with, wherever it stands.
    {"EnglishUsageError", {"-q", "--jezik", "en"}, 2, "Unknown option 'q'.\n" + UpotrebaEn},
    {"EnglishMissingValue", {"-j", "en", "-b"}, 2, "Missing value after '-b'.\n" + UpotrebaEn},
    {"CyrillicUsageError",
     {"--jezik=sr-Cyrl", "-z", "PK", "5", "/", "3"},
     2,
     "Непознат запис \"PK\"; дозвољени су zn и pk.\n" + UpotrebaCyrl},
    {"EnglishBadOperand", {"-j", "en", "5a", "x", "3"}, 1, "A is not a valid integer.\n"},
    {"CyrillicArithmeticError",
     {"-j", "sr-Cyrl", "-z", "pk", "5", "/", "0"},
     1,
     "ГРЕШКА 8: Дељење нулом није могуће!!!\n"},
    {"SrIsLatin",
     {"-j", "sr", "-z", "pk", "5", "/", "0"},
     1,
     "GRESKA 8: Deljenje nulom nije moguce!!!\n"},
    {"WrongNumberOfOperands",
     {"5", "x"},
     2,
     "Očekivana su tri argumenta, A OP B; dato je 2.\n" + Upotreba},
    {"UnknownOperator",
     {"5", "+", "3"},
     2,
     "Nepoznata operacija \"+\"; dozvoljene su x, X, *, /, \\, mod i %.\n" + Upotreba},
    {"UnknownSize",
     {"-b", "64", "5", "x", "3"},
     2,
     "Nepoznata veličina \"64\"; dozvoljene su 4, 8, 16 i 32 bita.\n" + Upotreba},
    {"UnknownRepresentation",
     {"-z", "PK", "5", "/", "3"},
     2,
     "Nepoznat zapis \"PK\"; dozvoljeni su zn i pk.\n" + Upotreba},
    // Checked before any window exists, so no display is needed to refuse it.
    {"ZoomThatIsNoStep",
     {"--uvecanje", "110"},
     2,
     "Nepoznato uvećanje \"110\"; dozvoljena su 100, 125, 150, 175 i 200.\n" + Upotreba},
    {"UnknownFormat",
     {"-f", "pdf", "5", "x", "3"},
     2,
     "Nepoznat format \"pdf\"; dozvoljeni su tekst, tsv, csv, md, html, tex, xlsx i moodle.\n" +
         Upotreba},
    // A workbook on a terminal helps nobody.
    {"XlsxWithoutAFile",
     {"-f", "xlsx", "5", "x", "3"},
     2,
     "Format xlsx se upisuje u fajl: navedite -o FAJL.\n" + Upotreba},
    // The character that hides a negative operand's minus is no minus when
    // an argument holds it.
    {"PrivateUseCharacterBeforeA",
     {QString(QChar(0xE000)) + "5", "x", "3"},
     1,
     "A nije pravilno unet!!!\n"},
    {"PrivateUseCharacterBeforeB",
     {"5", "x", QString(QChar(0xE000)) + "3"},
     1,
     "B nije pravilno unet!!!\n"},
    // A U+FEFF that opens an argument is no byte-order mark to drop: the
    // window refuses "\uFEFF3", and so does the command line.
    {"ByteOrderMarkBeforeB",
     {"5", "x", QString(QChar(0xFEFF)) + "3"},
     1,
     "B nije pravilno unet!!!\n"},
    // Qt would abort in English; the window's options change nothing.
    {"NoOperandsAndNoDisplay", {}, 2, NemaEkrana + Upotreba},
    {"ZoomAndNoDisplay", {"--uvecanje", "150"}, 2, NemaEkrana + Upotreba},
    {"PlatformQtDoesNotTakeAndNoDisplay", {"-platform=offscreen"}, 2, NemaEkrana + Upotreba},
    {"NoHelpAll", {"--help-all"}, 2, "Nepoznata opcija 'help-all'.\n" + Upotreba},
    {"LongOperatorCutAfter40Characters",
     {"5", QString(Najduzi, u'y'), "3"},
     2,
     "Nepoznata operacija \"" + std::string(40, 'y') +
         "…\"; dozvoljene su x, X, *, /, \\, mod i %.\n" + Upotreba},
    // Cut between characters, never inside one (each of these is two UTF-16 units).
    {"CutBetweenCharacters",
     {"-f", QString::fromUtf8("🙂").repeated(41), "5", "x", "3"},
     2,
     "Nepoznat format \"" + QString::fromUtf8("🙂").repeated(40).toStdString() +
         "…\"; dozvoljeni su tekst, tsv, csv, md, html, tex, xlsx i moodle.\n" + Upotreba},
    {"UnknownOptionNamedOnce",
     {"-" + QString(Najduzi - 1, u'q')},
     2,
     "Nepoznata opcija 'q'.\n" + Upotreba},
    {"AtMostFiveUnknownOptions",
     {"-qwertyq", "--" + QString(100, u'n')},
     2,
     "Nepoznate opcije: q, w, e, r, t, ….\n" + Upotreba},
    {"LongUnknownOptionCut",
     {"--" + QString(100, u'n')},
     2,
     "Nepoznata opcija '" + std::string(40, 'n') + "…'.\n" + Upotreba},
};

// The case's name becomes part of the test's name in place of an index. GoogleTest accepts letters
// and digits there and needs each name to be unique, so a new case's ime must keep to that.
INSTANTIATE_TEST_SUITE_P(Proces, StatusTest, ::testing::ValuesIn(slucajevi),
                         [](const auto& info) { return std::string(info.param.ime); });

TEST(Proces, HelpAndVersionPrintAndSucceed) {
    const Ishod pomoc = Pokreni({"--help"});
    EXPECT_EQ(pomoc.status, 0);
    // rfind with position 0 looks at the start of the text and nowhere else, so 0 means that the
    // help begins with the usage line. The line's newline is part of the comparison.
    EXPECT_EQ(pomoc.izlaz.rfind(Upotreba, 0), 0U) << pomoc.izlaz;
    EXPECT_NE(pomoc.izlaz.find("-f, --format <format>"), std::string::npos) << pomoc.izlaz;
    EXPECT_NE(pomoc.izlaz.find("-o, --izlaz <fajl>"), std::string::npos) << pomoc.izlaz;
    // Qt's parser can offer this option by itself. It must not be listed, just as the NoHelpAll
    // case expects it to be refused.
    EXPECT_EQ(pomoc.izlaz.find("help-all"), std::string::npos) << pomoc.izlaz;
    const Ishod verzija = Pokreni({"--version"});
    EXPECT_EQ(verzija.status, 0);
    EXPECT_EQ(verzija.izlaz, "aritmetika 1.0\n");
}

// For each language this checks the usage line at the start, one option's description and the
// names of the values. The names of the options themselves are the same in the three lists.
TEST(Proces, HelpInEachLanguage) {
    struct Jezik {
        const char* ime;
        std::string upotreba;
        std::string opcija;
        // The value names are the language's words; the options' own stay.
        std::vector<std::string> vrednosti;
    };
    for (const Jezik& jezik :
         {Jezik{"sr-Latn",
                Upotreba,
                "Oblik ispisa: tekst (podrazumevano)",
                {"-j, --jezik <jezik>", "-o, --izlaz <fajl>", "--uvecanje <procenat>",
                 "-z, --zapis <zapis>", "-b, --bita <bita>", "--proveri <fajl>"}},
          Jezik{"sr-Cyrl",
                UpotrebaCyrl,
                "Облик исписа: tekst (подразумевано)",
                {"-j, --jezik <језик>", "-o, --izlaz <фајл>", "--uvecanje <проценат>",
                 "-z, --zapis <запис>", "-b, --bita <бита>", "-f, --format <формат>"}},
          Jezik{"en",
                UpotrebaEn,
                "Output format: tekst (plain text, the default)",
                {"-j, --jezik <language>", "-o, --izlaz <file>", "--uvecanje <percent>",
                 "-z, --zapis <representation>", "-b, --bita <bits>", "--proveri <file>"}}}) {
        SCOPED_TRACE(jezik.ime);
        // The language stands after --help here, so the help cannot be printed until the rest of
        // the arguments has been read.
        const Ishod pomoc = Pokreni({"--help", "-j", QString::fromLatin1(jezik.ime)});
        EXPECT_EQ(pomoc.status, 0);
        EXPECT_EQ(pomoc.izlaz.rfind(jezik.upotreba, 0), 0U) << pomoc.izlaz;
        for (const std::string& vrednost : jezik.vrednosti) {
            EXPECT_NE(pomoc.izlaz.find(vrednost), std::string::npos) << vrednost;
        }
        EXPECT_NE(pomoc.izlaz.find(jezik.opcija), std::string::npos) << pomoc.izlaz;
    }
    // Qt's own option texts too.
    EXPECT_NE(Pokreni({"-h", "-j", "sr-Cyrl"}).izlaz.find("Приказује податке о верзији."),
              std::string::npos);
}

// Traces -7 / 2 in two's complement. A and P start as 1111 1001, which is -7 extended by its sign.
// After each left shift M = 0010 is added, because A and M differ in sign. If that changes A's
// sign, A is restored and P0 is 0: 1111+0010 = 0001 in row 2. If not, the sum stays and P0 is 1:
// 1100+0010 = 1110 in row 8. Four rounds leave P = 0011, which is negated to 1101 or -3, and the
// remainder 1111 or -1. Rows that add print * for M and P, which the addition leaves alone.
TEST(Proces, TheProcedureInEnglishAndInCyrillic) {
    const Ishod engleski = Pokreni({"--jezik", "en", "-z", "pk", "-b", "4", "--", "-7", "/", "2"});
    EXPECT_EQ(engleski.status, 0) << engleski.greske;
    EXPECT_EQ(engleski.izlaz,
              "A = -7, binary 1001\n"
              "B = 2, binary 0010\n"
              "Result = -3, binary 1101\n"
              "\n"
              "No. M    A    P    Comment\n"
              "0   0010 1111 1001 Initial state\n"
              "1   0010 1111 0010 Shift left\n"
              "2   *    0001 *    Add A = A+M\n"
              "3   0010 1111 0010 P0<-0. Restore A\n"
              "4   0010 1110 0100 Shift left\n"
              "5   *    0000 *    Add A = A+M\n"
              "6   0010 1110 0100 P0<-0. Restore A\n"
              "7   0010 1100 1000 Shift left\n"
              "8   *    1110 *    Add A = A+M\n"
              "9   0010 1110 1001 P0<-1\n"
              "10  0010 1101 0010 Shift left\n"
              "11  *    1111 *    Add A = A+M\n"
              "12  0010 1111 0011 P0<-1\n"
              "13  0010 1111 1101 Dividend and divisor signs differ: P = -P\n");
    // The HTML document names its language and its title in it.
    const Ishod html = Pokreni({"-j", "en", "-f", "html", "-b", "4", "7", "/", "2"});
    EXPECT_NE(html.izlaz.find("<html lang=\"en\">"), std::string::npos) << html.izlaz;
    EXPECT_NE(html.izlaz.find("<title>Calculation procedure</title>"), std::string::npos);
    // Every format follows: the CSV's header and a comment in Cyrillic.
    const Ishod cirilica = Pokreni({"-j", "sr-Cyrl", "-f", "csv", "-b", "4", "7", "/", "2"});
    EXPECT_EQ(cirilica.status, 0) << cirilica.greske;
    // A division has no C column, unlike the multiplication table above, so A follows M directly
    // in the header.
    EXPECT_NE(cirilica.izlaz.find("Бр.,M,A,P,Коментар"), std::string::npos) << cirilica.izlaz;
    EXPECT_NE(cirilica.izlaz.find("Почетно стање"), std::string::npos) << cirilica.izlaz;
}

// The lower-case run is the reference for the others. Its status is checked first because refused
// runs print nothing on standard output, and two empty outputs would compare as equal.
TEST(Proces, TheOperatorIsReadInEitherCase) {
    const Ishod malim = Pokreni({"-b", "4", "7", "mod", "-2"});
    EXPECT_EQ(malim.status, 0);
    for (const char* znak : {"MOD", "Mod"}) {
        const Ishod ishod = Pokreni({"-b", "4", "7", QString::fromLatin1(znak), "-2"});
        EXPECT_EQ(ishod.status, 0) << znak << ishod.greske;
        EXPECT_EQ(ishod.izlaz, malim.izlaz) << znak;
    }
}

// Without a display Qt's own platform options still open the window: it is
// still running when the test ends it.
TEST(Proces, AnOffscreenPlatformStillOpensTheWindowWithoutADisplay) {
    // The platform is given once by the option and once by the environment, and each way has to be
    // enough alone. Pokreni cannot be used here: it treats a process that does not finish as a
    // failure, while here that is the expected result.
    for (const bool izOkruzenja : {false, true}) {
        SCOPED_TRACE(izOkruzenja ? "QT_QPA_PLATFORM" : "-platform");
        QProcessEnvironment okruzenje = QProcessEnvironment::systemEnvironment();
        okruzenje.remove(QStringLiteral("DISPLAY"));
        okruzenje.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Removed in both passes, so that a value set where the tests run cannot stand in for the
        // -platform option.
        okruzenje.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (izOkruzenja) {
            okruzenje.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        QProcess proces;
        proces.setProcessEnvironment(okruzenje);
        proces.start(QStringLiteral(ARITMETIKA),
                     izOkruzenja ? QStringList{} : QStringList{"-platform", "offscreen"});
        ASSERT_TRUE(proces.waitForStarted());
        // A timeout is the success here: the window's event loop is still running. Each pass
        // therefore takes the full second and a half. If the program does end, its exit code and
        // messages are printed.
        EXPECT_FALSE(proces.waitForFinished(1500))
            << proces.exitCode() << proces.readAllStandardError().toStdString();
        proces.kill();
        // kill() does not wait for the process to end. This does, so that the QProcess is not
        // destroyed while its child still runs.
        proces.waitForFinished();
    }
}

// An argument such as -7 looks like an option, yet it must be read as operand A. The numbers show
// the sign rule of mod: -7 = 3 * (-2) - 1, so the remainder is -1, with the sign of A.
TEST(Proces, NegativeOperandsNeedNoDashDash) {
    const Ishod bez = Pokreni({"-b", "4", "-7", "mod", "-2"});
    EXPECT_EQ(bez.status, 0) << bez.greske;
    // The text before the first empty line is the three lines of operands and result. The steps
    // after it are covered by the comparison with the -- form below.
    EXPECT_EQ(bez.izlaz.substr(0, bez.izlaz.find("\n\n")),
              "A = -7 binarno 1 111\nB = -2 binarno 1 010\nRezultat = -1 binarno 1 001");
    EXPECT_EQ(Pokreni({"-b", "4", "--", "-7", "mod", "-2"}).izlaz, bez.izlaz);
}

// A file that cannot be opened gives a marker text instead of a test failure here, so the caller's
// comparison fails and shows it. An empty file gives empty bytes and stays distinct from that.
// Without the Text flag the line ends are read as they are.
QByteArray Procitaj(const QString& ime) {
    QFile fajl(ime);
    return fajl.open(QIODevice::ReadOnly) ? fajl.readAll() : QByteArray("(no file)");
}

// ASSERT_TRUE needs a function that returns void, and it leaves this helper alone: the calling
// test goes on. The file is closed when fajl goes out of scope, so the content is written out
// before the program is run on it.
void Napisi(const QString& ime, const QByteArray& sadrzaj) {
    QFile fajl(ime);
    ASSERT_TRUE(fajl.open(QIODevice::WriteOnly));
    fajl.write(sadrzaj);
}

// -o writes what standard output would get, replacing an existing file, and
// leaves standard output empty; xlsx goes only there.
TEST(Proces, IzlazWritesTheFileInsteadOfStandardOutput) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ime = folder.filePath(QStringLiteral("postupak.csv"));
    // The old text appears nowhere in the new output, so appending to the file or leaving it as it
    // was would fail the comparison below.
    Napisi(ime, "stari sadrzaj\n");
    // The same arguments serve both runs, with -o and without it, so the file can be compared with
    // standard output byte for byte.
    const QStringList racun{"-b", "4", "-f", "csv", "5", "x", "-3"};
    const Ishod ishod = Pokreni(QStringList{"-o", ime} + racun);
    EXPECT_EQ(ishod.status, 0) << ishod.greske;
    EXPECT_EQ(ishod.izlaz, "");
    EXPECT_EQ(Procitaj(ime).toStdString(), Pokreni(racun).izlaz);

    const QString xlsx = folder.filePath(QStringLiteral("postupak.xlsx"));
    const Ishod knjiga = Pokreni({"--izlaz=" + xlsx, "-f", "xlsx", "-z", "pk", "-7", "/", "2"});
    EXPECT_EQ(knjiga.status, 0) << knjiga.greske;
    EXPECT_EQ(knjiga.izlaz, "");
    // An .xlsx file is a zip archive, and these four bytes are the signature of a zip's first
    // entry.
    EXPECT_TRUE(Procitaj(xlsx).startsWith("PK\x03\x04"));
}

TEST(Proces, AFailedWriteSaysWhyAndLeavesTheExistingFileWhole) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString postojeci = folder.filePath(QStringLiteral("stari.txt"));
    Napisi(postojeci, "stari sadrzaj\n");
    for (const char* format : {"tekst", "xlsx"}) {
        SCOPED_TRACE(format);
        // The parent is a file, so nothing can be written there, even as root.
        const Ishod ishod = Pokreni(
            {"-o", postojeci + "/postupak", "-f", QString::fromLatin1(format), "5", "x", "3"});
        EXPECT_EQ(ishod.status, 1);
        EXPECT_EQ(ishod.izlaz, "");
        // Only the start is compared, since the reason that follows depends on the system's error
        // for a parent that is no folder.
        EXPECT_EQ(ishod.greske.rfind("Ispis nije uspeo: ", 0), 0U) << ishod.greske;
        // The string here is as long as a message with an empty reason would be, so being longer
        // means that some reason was given.
        EXPECT_GT(ishod.greske.size(), std::string("Ispis nije uspeo: \n").size());
        EXPECT_EQ(Procitaj(postojeci), QByteArray("stari sadrzaj\n"));
        // The old file must be the only one listed: a visible temporary file left beside it would
        // show here.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"stari.txt"});
    }
}

// Standard output on a full device: the run fails and says why in the
// language chosen.
TEST(Proces, AFullStandardOutputSaysWhyInTheLanguage) {
    // Each language's whole message, reason included. The English reason is the system's own
    // wording for a full device, while the two Serbian ones are the program's.
    const struct {
        const char* jezik;
        std::string poruka;
    } slucajevi[] = {
        {"sr-Latn", "Ispis nije uspeo: na disku nema mesta\n"},
        {"sr-Cyrl", "Испис није успео: на диску нема места\n"},
        {"en", "Writing the output failed: No space left on device\n"},
    };
    for (const auto& slucaj : slucajevi) {
        SCOPED_TRACE(slucaj.jezik);
        QProcess proces;
        // Every write to /dev/full fails for lack of space, so no disk has to be filled. Pokreni
        // collects standard output through a pipe, so the process is set up by hand, and the
        // redirection has to be made before start().
        proces.setStandardOutputFile(QStringLiteral("/dev/full"));
        proces.start(QStringLiteral(ARITMETIKA),
                     {"-j", QString::fromLatin1(slucaj.jezik), "5", "x", "3"});
        // The exit code means something only once the process has ended, so a timeout stops the
        // test here.
        ASSERT_TRUE(proces.waitForFinished(60000));
        EXPECT_EQ(proces.exitCode(), 1);
        EXPECT_EQ(proces.readAllStandardError().toStdString(), slucaj.poruka);
    }
}

// A write into a folder that does not exist says why in the language chosen.
TEST(Proces, AFailedWriteSaysTheCommonReasonInTheLanguage) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The temporary folder is new and nothing creates "nema" in it, so opening the output fails
    // because the path does not exist. The program is expected to report that and not to make the
    // folder itself.
    const QString ime = folder.filePath(QStringLiteral("nema/postupak.txt"));
    const struct {
        const char* jezik;
        std::string poruka;
    } slucajevi[] = {
        {"sr-Latn", "Ispis nije uspeo: nema takvog fajla ili fascikle\n"},
        {"sr-Cyrl", "Испис није успео: нема таквог фајла или фасцикле\n"},
        {"en", "Writing the output failed: No such file or directory\n"},
    };
    for (const auto& slucaj : slucajevi) {
        SCOPED_TRACE(slucaj.jezik);
        const Ishod ishod =
            Pokreni({"-j", QString::fromLatin1(slucaj.jezik), "-o", ime, "5", "x", "3"});
        EXPECT_EQ(ishod.status, 1);
        // Unlike the test with a file as the parent, this one compares the whole message, because
        // a path that does not exist has a known reason in each language.
        EXPECT_EQ(ishod.greske, slucaj.poruka);
    }
}

}  // namespace
