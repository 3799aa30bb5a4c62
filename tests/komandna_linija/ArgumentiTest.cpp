// Reading the arguments, before any application object exists: which way
// main goes, and what the command line was asked for.

#include "komandna_linija/Argumenti.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>
#include <vector>

namespace {

using komandna_linija::Argumenti;
using Nacin = Argumenti::Nacin;

// Argumenti expects the program's name first, as in argv, so this puts one in front and the tests
// list just what follows it. The display flag is left at its default, and rows such as NoArguments
// hold only while that default counts a display as present.
Argumenti Procitaj(const QStringList& argumenti) {
    return Argumenti(QStringList{QStringLiteral("aritmetika")} + argumenti);
}

// One row of the table below. The name becomes part of the test's name, so it may hold only ASCII
// letters, digits and underscores, and no two rows may share one.
struct Izbor {
    const char* ime;
    QStringList argumenti;
    Nacin nacin;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Izbor. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const Izbor& slucaj, std::ostream* izlaz) { *izlaz << slucaj.ime; }

// The fixture holds no state: each row builds its own Argumenti, so rows cannot affect one
// another.
class IzborTest : public ::testing::TestWithParam<Izbor> {};

// The usage error's text is streamed into the failure, so a row that expected a window or a run
// but was refused also shows the reason it was refused.
TEST_P(IzborTest, ChoosesTheWindowOnlyWithoutOperands) {
    const Argumenti argumenti = Procitaj(GetParam().argumenti);
    EXPECT_EQ(argumenti.nacin(), GetParam().nacin) << argumenti.greska().toStdString();
}

// The way follows from what is left once options have taken their values. In "-b 4 -5 x -3" the 4
// belongs to -b and three operands remain, so it is a run, though two of them begin with a minus.
// "-platform offscreen" leaves nothing, so it is the window, while "-b 4" also leaves nothing but
// is an error, because -b means something only to a run. Help is chosen even when three operands
// stand beside it.
const Izbor izbori[] = {
    {"NoArguments", {}, Nacin::Prozor},
    {"QtPlatformOption", {"-platform", "offscreen"}, Nacin::Prozor},
    {"QtOptionsWithTwoDashesAndEquals",
     {"--style=Fusion", "--platform", "offscreen"},
     Nacin::Prozor},
    {"QtFlagsAndGeometry",
     {"-reverse", "-qwindowgeometry", "900x550+0+0", "-widgetcount"},
     Nacin::Prozor},
    {"Operands", {"5", "x", "3"}, Nacin::Racun},
    {"QtOptionBesideOperands", {"-style", "Fusion", "5", "x", "3"}, Nacin::Racun},
    {"NegativeOperandsWithoutDashDash", {"-b", "4", "-5", "x", "-3"}, Nacin::Racun},
    {"OptionsAfterTheOperands", {"-7", "/", "2", "-z", "pk"}, Nacin::Racun},
    {"DashDash", {"-b", "4", "--", "5", "x", "-3"}, Nacin::Racun},
    {"ZoomForTheWindow", {"--uvecanje", "150"}, Nacin::Prozor},
    {"ZoomWithEqualsAndAQtOption", {"--uvecanje=200", "-platform", "offscreen"}, Nacin::Prozor},
    {"ZoomThatIsNoStep", {"--uvecanje", "130"}, Nacin::GreskaUpotrebe},
    {"ZoomThatIsNoNumber", {"--uvecanje", "veliko"}, Nacin::GreskaUpotrebe},
    {"NegativeZoom", {"--uvecanje", "-150"}, Nacin::GreskaUpotrebe},
    {"ZoomBesideOperands", {"--uvecanje", "150", "5", "x", "3"}, Nacin::GreskaUpotrebe},
    {"Help", {"--help"}, Nacin::Pomoc},
    {"HelpBesideOperands", {"5", "x", "3", "-h"}, Nacin::Pomoc},
    // It would promise Qt's options, which only a window's application lists.
    {"NoHelpAll", {"--help-all"}, Nacin::GreskaUpotrebe},
    {"Version", {"-v"}, Nacin::Verzija},
    {"UnknownOption", {"-q"}, Nacin::GreskaUpotrebe},
    {"AnOptionOfTheRunWithoutOperands", {"-b", "4"}, Nacin::GreskaUpotrebe},
    {"TwoOperands", {"5", "x"}, Nacin::GreskaUpotrebe},
    {"FourOperands", {"5", "x", "3", "3"}, Nacin::GreskaUpotrebe},
    {"UnknownOperator", {"5", "+", "3"}, Nacin::GreskaUpotrebe},
    {"UnknownSize", {"-b", "12", "5", "x", "3"}, Nacin::GreskaUpotrebe},
    {"UnknownRepresentation", {"-z", "nk", "5", "x", "3"}, Nacin::GreskaUpotrebe},
    {"UnknownFormat", {"-f", "pdf", "5", "x", "3"}, Nacin::GreskaUpotrebe},
    {"MissingValue", {"5", "x", "3", "-b"}, Nacin::GreskaUpotrebe},
    {"XlsxIntoAFile", {"-f", "xlsx", "-o", "p.xlsx", "5", "x", "3"}, Nacin::Racun},
    {"XlsxWithoutAFile", {"-f", "xlsx", "5", "x", "3"}, Nacin::GreskaUpotrebe},
    {"AFileWithoutOperands", {"-o", "p.txt"}, Nacin::GreskaUpotrebe},
    {"LanguageForTheWindow", {"-j", "en"}, Nacin::Prozor},
    {"LanguageBesideOperands", {"--jezik", "sr-Cyrl", "5", "x", "3"}, Nacin::Racun},
    {"UnknownLanguage", {"--jezik=de"}, Nacin::GreskaUpotrebe},
    {"BoothInTwosComplement", {"-z", "pk", "--but", "3", "x", "-2"}, Nacin::Racun},
    {"BoothWithoutTwosComplement", {"--but", "3", "x", "-2"}, Nacin::GreskaUpotrebe},
    {"BoothInSignAndMagnitude", {"-z", "zn", "--but", "3", "/", "2"}, Nacin::GreskaUpotrebe},
    {"NonRestoring", {"--bez-restauracije", "7", "/", "2"}, Nacin::Racun},
    {"NonRestoringInTwosComplement",
     {"-z", "pk", "--bez-restauracije", "7", "/", "2"},
     Nacin::GreskaUpotrebe},
    {"BoothDrawsMultiplications",
     {"-z", "pk", "--but", "--zadaci", "3", "--operacije", "x,/"},
     Nacin::Racun},
    {"AlgorithmWithoutOperands", {"--but"}, Nacin::GreskaUpotrebe},
    // Operand texts are read by the run: a bad one is no usage error.
    {"OperandThatIsNoNumber", {"pet", "x", "3"}, Nacin::Racun},
};

// The lambda replaces GoogleTest's numeric suffixes with the row's name, so a failure reads
// Argumenti/IzborTest.ChoosesTheWindowOnlyWithoutOperands/ZoomThatIsNoStep and one row can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Argumenti, IzborTest, ::testing::ValuesIn(izbori),
                         [](const auto& info) { return std::string(info.param.ime); });

// Of the five values checked here just the operation is typed; the other four have to come from
// defaults. Changing a default changes what a plain "5 x 3" prints.
TEST(Argumenti, DefaultsAreSignAndMagnitudeEightBitsAndText) {
    const Argumenti argumenti = Procitaj({"5", "x", "3"});
    EXPECT_EQ(argumenti.zapis(), proracun::Zapis::ZnakIAp);
    EXPECT_EQ(argumenti.velicina(), 8);
    EXPECT_EQ(argumenti.operacija(), proracun::Operacija::Mnozenje);
    EXPECT_EQ(argumenti.format(), izvoz::Format::Tekst);
    EXPECT_EQ(argumenti.izlaz(), QString());
}

TEST(Argumenti, ReadsEveryOptionAndKeepsTheOperandTextsWithTheirMinus) {
    // Three arguments here begin with a minus and yet are no options: the first operand, the
    // second, and "-1.md", which is the value of --izlaz. Long names, a short name and the form
    // with "=" are mixed on purpose of one call, with options on both sides of the operands.
    const Argumenti argumenti = Procitaj(
        {"--zapis", "pk", "-b", "32", "--format=md", "-2147483648", "%", "-7", "--izlaz", "-1.md"});
    // An assertion that stops the test, since after a usage error the values below would say
    // nothing about how the options were read.
    ASSERT_EQ(argumenti.nacin(), Nacin::Racun);
    EXPECT_EQ(argumenti.zapis(), proracun::Zapis::PotpuniKomplement);
    EXPECT_EQ(argumenti.velicina(), 32);
    EXPECT_EQ(argumenti.operacija(), proracun::Operacija::Moduo);
    EXPECT_EQ(argumenti.format(), izvoz::Format::Markdown);
    // The operands stay texts at this stage. This one is the least 32-bit number, whose magnitude
    // 2147483648 does not fit in a signed 32-bit integer, so reading the digits apart from the
    // minus would overflow there.
    EXPECT_EQ(argumenti.a(), QStringLiteral("-2147483648"));
    EXPECT_EQ(argumenti.b(), QStringLiteral("-7"));
    EXPECT_EQ(argumenti.izlaz(), QStringLiteral("-1.md"));
}

TEST(Argumenti, TheAlgorithmsAreOffUnlessAsked) {
    // A value-initialised Algoritam stands for no algorithm asked for, and comparing the whole
    // struct covers its fields together instead of one flag at a time.
    EXPECT_EQ(Procitaj({"-z", "pk", "7", "/", "2"}).algoritam(), proracun::Algoritam{});
    EXPECT_TRUE(Procitaj({"-z", "pk", "--but", "7", "x", "2"}).algoritam().but);
    EXPECT_TRUE(Procitaj({"--bez-restauracije", "7", "mod", "2"}).algoritam().bezRestauracije);
    // Without --but, two's complement draws no multiplication.
    EXPECT_EQ(Procitaj({"-z", "pk", "--zadaci", "2", "--operacije", "x"}).nacin(),
              Nacin::GreskaUpotrebe);
    // No --operacije is given, so this is the default list. With --but it begins with
    // multiplication; the same representation without --but gets division and remainder alone, as
    // ReadsTheTasksToDraw checks.
    EXPECT_EQ(Procitaj({"-z", "pk", "--but", "--zadaci", "2"}).operacije(),
              (std::vector<proracun::Operacija>{proracun::Operacija::Mnozenje,
                                                proracun::Operacija::Deljenje,
                                                proracun::Operacija::Moduo}));
}

TEST(Argumenti, EveryOperatorSpelling) {
    // Three spellings for each operation's group are not a rule: multiplication has three,
    // division two and the remainder four, with "mod" accepted in upper, lower and mixed case. The
    // literal with two backslashes is a single backslash in C++.
    const std::pair<const char*, proracun::Operacija> znaci[] = {
        {"x", proracun::Operacija::Mnozenje},  {"X", proracun::Operacija::Mnozenje},
        {"*", proracun::Operacija::Mnozenje},  {"/", proracun::Operacija::Deljenje},
        {"\\", proracun::Operacija::Deljenje}, {"mod", proracun::Operacija::Moduo},
        {"%", proracun::Operacija::Moduo},     {"MOD", proracun::Operacija::Moduo},
        {"Mod", proracun::Operacija::Moduo}};
    for (const auto& [znak, operacija] : znaci) {
        // The operands are the same in each round, so a difference in the result can come only
        // from the operator's spelling.
        const Argumenti argumenti = Procitaj({"7", QString::fromLatin1(znak), "2"});
        ASSERT_EQ(argumenti.nacin(), Nacin::Racun) << znak;
        EXPECT_EQ(argumenti.operacija(), operacija) << znak;
    }
}

TEST(Argumenti, TheWindowStartsAtTheZoomAskedFor) {
    // With no option the zoom is 100 percent, the same value as the lowest step that can be asked
    // for.
    EXPECT_EQ(Procitaj({}).prozor().uvecanje, 100);
    // These are the five steps that the error text for an unknown zoom lists. A step added to the
    // program needs to be added both here and in that text.
    for (const int procenat : {100, 125, 150, 175, 200}) {
        const Argumenti argumenti = Procitaj({"--uvecanje", QString::number(procenat)});
        ASSERT_EQ(argumenti.nacin(), Nacin::Prozor) << procenat;
        EXPECT_EQ(argumenti.prozor().uvecanje, procenat);
    }
}

// A refused command line still has to report its language: "-z nk" is an error, yet "--jezik=en"
// beside it gives English. A language that is itself unknown, such as "de", falls back to Serbian
// in Latin script, which is also the default.
TEST(Argumenti, TheLanguageIsReadEvenBesideAUsageError) {
    struct Slucaj {
        QStringList argumenti;
        prevodi::Jezik jezik;
    };
    // Each element names its type, because a range-for over a braced list deduces the element type
    // and cannot do so from bare braces. In "-jen" the value is joined to the short option, and it
    // is read even after the unknown "-q".
    for (const Slucaj& slucaj : {
             Slucaj{{}, prevodi::Jezik::SrLatn},
             Slucaj{{"-j", "sr"}, prevodi::Jezik::SrLatn},
             Slucaj{{"-j", "sr-Cyrl", "5", "x", "3"}, prevodi::Jezik::SrCyrl},
             Slucaj{{"--jezik=en", "-z", "nk", "5", "x", "3"}, prevodi::Jezik::En},
             Slucaj{{"-q", "-jen"}, prevodi::Jezik::En},
             Slucaj{{"-j", "de"}, prevodi::Jezik::SrLatn},
         }) {
        EXPECT_EQ(Procitaj(slucaj.argumenti).jezik(), slucaj.jezik)
            << slucaj.argumenti.join(u' ').toStdString();
    }
}

// Without a display the window cannot open, unless Qt is told a platform
// as it takes one: -platform or --platform and the next argument.
TEST(Argumenti, TheWindowNeedsADisplayOrAPlatform) {
    // The second constructor argument says whether there is a display. Passing false here makes
    // the result independent of the machine that runs the test.
    const auto bezEkrana = [](const QStringList& argumenti) {
        return Argumenti(QStringList{QStringLiteral("aritmetika")} + argumenti, false);
    };
    // The same empty command line opens the window when a display is present, so the refusal comes
    // from the flag alone.
    EXPECT_EQ(bezEkrana({}).nacin(), Nacin::GreskaUpotrebe);
    EXPECT_EQ(bezEkrana({}).greska(), QString::fromUtf8("Prozor ne može da se otvori: nema "
                                                        "ekrana. Za ispis bez prozora navedite "
                                                        "A OP B."));
    EXPECT_EQ(bezEkrana({"--uvecanje", "150"}).nacin(), Nacin::GreskaUpotrebe);
    // One argument with "=" does not count as naming a platform, so the lack of a display still
    // decides. Given as two arguments, the next case is accepted.
    EXPECT_EQ(bezEkrana({"-platform=offscreen"}).nacin(), Nacin::GreskaUpotrebe);
    EXPECT_EQ(bezEkrana({"-platform", "offscreen"}).nacin(), Nacin::Prozor);
    EXPECT_EQ(bezEkrana({"--platform", "offscreen", "-style", "Fusion"}).nacin(), Nacin::Prozor);
    // A run and the help text open no window, so a missing display must not turn them into errors.
    EXPECT_EQ(bezEkrana({"5", "x", "3"}).nacin(), Nacin::Racun);
    EXPECT_EQ(bezEkrana({"--help"}).nacin(), Nacin::Pomoc);
}

// IzArgv reads the environment, unlike the constructor calls above that are told the answer. The
// test first clears the three variables and then sets one at a time, so each has to be enough by
// itself.
TEST(Argumenti, TheEnvironmentSaysWhetherThereIsADisplay) {
    const char* const argv[] = {"aritmetika"};
    const char* const promenljive[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    // Whatever the surrounding session has set must go first; a DISPLAY inherited from a desktop
    // would make the expected usage error come out as a window.
    for (const char* promenljiva : promenljive) {
        qunsetenv(promenljiva);
    }
    EXPECT_EQ(Argumenti::IzArgv(1, argv).nacin(), Nacin::GreskaUpotrebe);
    for (const char* promenljiva : promenljive) {
        SCOPED_TRACE(promenljiva);
        // A variable that is set but empty counts as no display, so checking merely that it exists
        // would fail here.
        qputenv(promenljiva, "");
        EXPECT_EQ(Argumenti::IzArgv(1, argv).nacin(), Nacin::GreskaUpotrebe);
        // Comparing with a std::string compares the characters; two const char pointers would be
        // compared by address. The platform variable takes a plugin's name, the other two a
        // display's.
        qputenv(promenljiva, promenljiva == std::string("QT_QPA_PLATFORM") ? "offscreen" : ":0");
        EXPECT_EQ(Argumenti::IzArgv(1, argv).nacin(), Nacin::Prozor);
        // Cleared again so that the next round tests its own variable alone and its empty-value
        // check starts without a display.
        qunsetenv(promenljiva);
    }
}

// The private-use character that hides a negative operand's minus from the
// parser reaches the operand reader as typed, wherever an argument holds it.
TEST(Argumenti, EveryArgumentReachesItsReaderAsTyped) {
    const QChar oznaka(0xE000);
    // A typed mark in front of a digit must come back as a mark. If each mark were simply turned
    // back into a minus, this operand would arrive as "-5".
    const QString skriven = oznaka + QStringLiteral("5");
    // Two typed marks followed by a real minus: undoing the hiding must neither drop a mark nor
    // take one of them for the minus that was hidden.
    const QString dupli = QString(2, oznaka) + QStringLiteral("-5");
    const Argumenti operandi = Procitaj({skriven, "x", dupli});
    ASSERT_EQ(operandi.nacin(), Nacin::Racun);
    EXPECT_EQ(operandi.a(), skriven);
    EXPECT_EQ(operandi.b(), dupli);
    // After "--" nothing more is an option, so these operands take another path through the
    // parsing and have to come out just as unchanged.
    const Argumenti izaCrtica = Procitaj({"--", skriven, "x", "-3"});
    EXPECT_EQ(izaCrtica.a(), skriven);
    EXPECT_EQ(izaCrtica.b(), QStringLiteral("-3"));
    // The mark is tried as a separate option value, as a value after "=", and at the end of a
    // negative operand. The two output options carry the same text, so the check does not depend
    // on which of them wins.
    const Argumenti vrednosti =
        Procitaj({"-o", skriven, "--izlaz=" + skriven, "-5" + QString(oznaka), "x", "3"});
    EXPECT_EQ(vrednosti.izlaz(), skriven);
    EXPECT_EQ(vrednosti.a(), "-5" + QString(oznaka));
    // The error text quotes the value as well, so the mark has to be intact there and not only in
    // the getters.
    EXPECT_EQ(Procitaj({"-b", skriven, "5", "x", "3"}).greska(),
              QString::fromUtf8("Nepoznata veličina \"") + skriven +
                  QString::fromUtf8("\"; dozvoljene su 4, 8, 16 i 32 bita."));
}

TEST(Argumenti, AUsageErrorNamesWhatWasWrong) {
    EXPECT_EQ(
        Procitaj({"--uvecanje", "130"}).greska(),
        QString::fromUtf8("Nepoznato uvećanje \"130\"; dozvoljena su 100, 125, 150, 175 i 200."));
    // The value of -b begins with a minus, and the message has to quote it as "-3": it is taken as
    // a bad size, not as an unknown option or an operand.
    EXPECT_EQ(Procitaj({"-b", "-3", "5", "x", "3"}).greska(),
              QString::fromUtf8("Nepoznata veličina \"-3\"; dozvoljene su 4, 8, 16 i 32 bita."));
    EXPECT_EQ(Procitaj({"5", "x"}).greska(),
              QString::fromUtf8("Očekivana su tri argumenta, A OP B; dato je 2."));
    // This text is in English while the others here are Serbian, so the comparison is tied to the
    // untranslated wording.
    EXPECT_EQ(Procitaj({"--bita"}).greska(), QStringLiteral("Missing value after '--bita'."));
}

TEST(Argumenti, ReadsTheTasksToDraw) {
    // The operations are given out of their usual order and with a space after the comma. "mod, /"
    // has to give the remainder and then division: the space is dropped and the order kept. Fifty
    // is the largest number of tasks allowed.
    const Argumenti zadaci =
        Procitaj({"--zadaci", "50", "--seme", "2023/0123", "-z", "pk", "--operacije", "mod, /"});
    ASSERT_EQ(zadaci.nacin(), Nacin::Racun) << zadaci.greska().toStdString();
    EXPECT_EQ(zadaci.zadaci(), 50);
    EXPECT_EQ(zadaci.seme(), QStringLiteral("2023/0123"));
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping:
    // the comma inside them would otherwise split the macro's arguments.
    EXPECT_EQ(zadaci.operacije(),
              (std::vector{proracun::Operacija::Moduo, proracun::Operacija::Deljenje}));

    // Every operation the representation has, in turn, and a fresh seed.
    const Argumenti podrazumevano = Procitaj({"--zadaci", "1"});
    ASSERT_EQ(podrazumevano.nacin(), Nacin::Racun);
    // No seed is an empty optional, which is different from a seed that is an empty text; the
    // caller can tell the two apart.
    EXPECT_FALSE(podrazumevano.seme().has_value());
    EXPECT_EQ(podrazumevano.operacije(),
              (std::vector{proracun::Operacija::Mnozenje, proracun::Operacija::Deljenje,
                           proracun::Operacija::Moduo}));
    EXPECT_EQ(Procitaj({"--zadaci", "1", "-z", "pk"}).operacije(),
              (std::vector{proracun::Operacija::Deljenje, proracun::Operacija::Moduo}));
    // An empty seed is a seed.
    EXPECT_EQ(Procitaj({"--zadaci", "1", "--seme", ""}).seme(), QString());

    // A blank sheet with its key also works for a single task given as operands, in which case the
    // number of tasks to draw stays 0.
    const Argumenti kljuc = Procitaj({"--prazan", "--kljuc", "-o", "ispit.tex", "5", "/", "2"});
    ASSERT_EQ(kljuc.nacin(), Nacin::Racun);
    EXPECT_TRUE(kljuc.kljuc());
    EXPECT_EQ(kljuc.zadaci(), 0);

    // The whole quiz unless the short one is asked.
    EXPECT_EQ(podrazumevano.kviz(), izvoz::VrstaKviza::Pun);
    // The kind of quiz is accepted together with drawn tasks and, in the next check, with plain
    // operands; in both the format is moodle, which the option requires.
    EXPECT_EQ(Procitaj({"--zadaci", "1", "-f", "moodle", "--kviz", "kratak"}).kviz(),
              izvoz::VrstaKviza::Kratak);
    EXPECT_EQ(Procitaj({"-f", "moodle", "--kviz", "pun", "5", "/", "2"}).kviz(),
              izvoz::VrstaKviza::Pun);
}

// A class list draws into a folder and grades without A OP B; a seed alone
// checks every graded sheet against it.
TEST(Argumenti, ReadsTheClassListAndTheSeedOfTheGrading) {
    const Argumenti crtanje =
        Procitaj({"--spisak", "razred.csv", "--zadaci", "3", "--prazan", "-o", "listovi"});
    ASSERT_EQ(crtanje.nacin(), Nacin::Racun) << crtanje.greska().toStdString();
    EXPECT_EQ(crtanje.spisak(), QStringLiteral("razred.csv"));
    EXPECT_EQ(crtanje.izlaz(), QStringLiteral("listovi"));
    // The seed stays empty because with a class list each student's index serves as the seed;
    // giving one as well is a usage error.
    EXPECT_FALSE(crtanje.seme().has_value());
    const Argumenti provera = Procitaj({"--proveri", "radovi", "--spisak", "razred.xlsx"});
    ASSERT_EQ(provera.nacin(), Nacin::Racun) << provera.greska().toStdString();
    EXPECT_EQ(provera.spisak(), QStringLiteral("razred.xlsx"));
    EXPECT_EQ(provera.proveri(), QStringList{"radovi"});
    // Grading fills no operands, so code that runs a grading must not read them as a task.
    EXPECT_TRUE(provera.a().isEmpty());
    // One --proveri takes both file names that follow it. They are not counted as operands, which
    // is why two of them raise no complaint about A OP B.
    const Argumenti seme = Procitaj({"--proveri", "a.csv", "b.csv", "--seme", "2023/0123"});
    ASSERT_EQ(seme.nacin(), Nacin::Racun) << seme.greska().toStdString();
    EXPECT_EQ(seme.seme(), QStringLiteral("2023/0123"));
    EXPECT_EQ(seme.proveri(), (QStringList{"a.csv", "b.csv"}));
    EXPECT_TRUE(seme.spisak().isEmpty());
}

// Some rows break more than one rule and so fix which complaint comes first. RosterDrawAndGrading
// has a class list and tasks but no folder, yet the message is about --zadaci with --proveri, so
// that check has to come before the one for -o. The rows 0 and 51 lie just outside the allowed 1
// to 50. Reordering the checks in Argumenti can break these rows even when each check is still
// right.
TEST(Argumenti, TheTasksOptionsRefuseWhatDoesNotGoTogether) {
    const struct {
        const char* ime;
        QStringList argumenti;
        const char* greska;
    } slucajevi[] = {
        {"TasksAndOperands",
         {"--zadaci", "3", "5", "x", "3"},
         "Uz --zadaci se ne navode operandi A OP B."},
        {"NoTasks", {"--zadaci", "0"}, "Nepoznat broj zadataka \"0\"; dozvoljeno je od 1 do 50."},
        {"TooManyTasks",
         {"--zadaci", "51"},
         "Nepoznat broj zadataka \"51\"; dozvoljeno je od 1 do 50."},
        {"TasksNoNumber",
         {"--zadaci", "tri"},
         "Nepoznat broj zadataka \"tri\"; dozvoljeno je od 1 do 50."},
        {"SeedWithoutTasks",
         {"--seme", "x", "5", "x", "3"},
         "Opcija --seme ide uz --zadaci ili --proveri."},
        {"SeedWithGradingAgainstAOpB",
         {"--proveri", "t.csv", "--seme", "x", "5", "x", "3"},
         "Uz --proveri i --seme se ne navode operandi A OP B: zadaci se čitaju iz svakog rada."},
        {"OperationsWithoutTasks",
         {"--operacije", "x", "5", "x", "3"},
         "Opcija --operacije važi samo uz --zadaci."},
        {"OperationsWithGrading",
         {"--proveri", "t.csv", "--operacije", "x"},
         "Opcija --operacije važi samo uz --zadaci."},
        {"RosterAlone", {"--spisak", "s.csv"}, "Opcija --spisak ide uz --zadaci ili --proveri."},
        {"RosterWithAOpB",
         {"--spisak", "s.csv", "5", "x", "3"},
         "Opcija --spisak ide uz --zadaci ili --proveri."},
        {"RosterEmpty",
         {"--spisak", "", "--zadaci", "2", "-o", "listovi"},
         "Opciji --spisak treba ime fajla."},
        {"RosterDrawWithoutFolder",
         {"--spisak", "s.csv", "--zadaci", "2"},
         "Uz --spisak i --zadaci navedite -o FASCIKLA: svaki student dobija svoj fajl u njoj."},
        {"RosterDrawWithSeed",
         {"--spisak", "s.csv", "--zadaci", "2", "--seme", "x", "-o", "listovi"},
         "Uz --spisak se ne navodi --seme: seme svakog studenta je njegov indeks."},
        {"RosterGradingWithSeed",
         {"--spisak", "s.csv", "--proveri", "radovi", "--seme", "x"},
         "Uz --spisak se ne navodi --seme: seme svakog studenta je njegov indeks."},
        {"RosterGradingWithAOpB",
         {"--spisak", "s.csv", "--proveri", "radovi", "5", "x", "3"},
         "Uz --spisak se ne navode operandi A OP B: zadaci se čitaju iz svakog rada."},
        {"RosterDrawAndGrading",
         {"--spisak", "s.csv", "--zadaci", "2", "--proveri", "radovi"},
         "Opcije --zadaci i --proveri ne idu zajedno."},
        {"UnknownOperation",
         {"--zadaci", "2", "--operacije", "x,+"},
         "Nepoznata operacija \"+\" u --operacije; dozvoljene su x, / i mod."},
        {"EmptyOperation",
         {"--zadaci", "2", "--operacije", "x,,mod"},
         "Nepoznata operacija \"\" u --operacije; dozvoljene su x, / i mod."},
        {"TwosComplementProduct",
         {"--zadaci", "2", "-z", "pk", "--operacije", "/,x"},
         "U potpunom komplementu nema množenja: uz -z pk --operacije sadrži samo / i mod."},
        {"TasksAndGrading",
         {"--zadaci", "2", "--proveri", "t.csv"},
         "Opcije --zadaci i --proveri ne idu zajedno."},
        {"ExplainWithoutGrading",
         {"--objasni", "5", "x", "3"},
         "Opcija --objasni ide uz --proveri."},
        {"KeyWithoutBlank",
         {"--zadaci", "2", "--kljuc", "-o", "ispit.tex"},
         "Opcija --kljuc ide uz --prazan: ključ se piše pored praznog lista."},
        {"KeyWithoutFile",
         {"--zadaci", "2", "--prazan", "--kljuc"},
         "Uz --kljuc navedite -o FAJL: ključ se upisuje pored njega."},
        {"QuizWithoutMoodle",
         {"--kviz", "kratak", "5", "x", "3"},
         "Opcija --kviz važi samo uz -f moodle."},
        {"UnknownQuiz",
         {"-f", "moodle", "--kviz", "kraci", "5", "x", "3"},
         "Nepoznat kviz \"kraci\"; dozvoljeni su pun i kratak."},
    };
    // Expectations that do not stop the test are used here, so one run reports all the rows that
    // differ, each with its name. The texts hold Serbian letters, hence the conversion from UTF-8.
    for (const auto& slucaj : slucajevi) {
        const Argumenti argumenti = Procitaj(slucaj.argumenti);
        EXPECT_EQ(argumenti.nacin(), Nacin::GreskaUpotrebe) << slucaj.ime;
        EXPECT_EQ(argumenti.greska(), QString::fromUtf8(slucaj.greska)) << slucaj.ime;
    }
}

}  // namespace
