// Running an operation: reading the fields, the result panel, the errors.

#include <QTest>

#include "window/ProbniProzor.h"

namespace {

// Builds a run of n ones, so that 32-bit patterns in the expected panels can be counted instead of
// read digit by digit: Jedinice(31) after a sign digit 0 is 2147483647.
QString Jedinice(int n) { return QString(n, QLatin1Char('1')); }
QString Nule(int n) { return QString(n, QLatin1Char('0')); }

// One successful run: the menu items chosen first, in order, the texts typed into A and B, and the
// exact panel text and row count expected. An empty podesavanja keeps the starting state, which is
// 8-bit sign-and-magnitude multiplication. redova includes row 0, the initial state.
struct Racun {
    const char* ime;
    std::vector<const char*> podesavanja;
    QString a;
    QString b;
    QString panel;
    int redova;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Racun.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Racun& slucaj, std::ostream* izlaz) { *izlaz << slucaj.ime; }

// ProzorTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test base.
class RacunTest : public ProzorTest, public ::testing::WithParamInterface<Racun> {};

TEST_P(RacunTest, PanelShowsOperandsAndResultAndTheTableItsProcedure) {
    const Racun& racun = GetParam();
    for (const char* ime : racun.podesavanja) {
        Izaberi({ime});
    }
    // Drops whatever was recorded while the settings were chosen, so that the emptiness check
    // below speaks of the run alone.
    prozor.poruke.clear();
    Izvrsi(racun.a, racun.b);

    EXPECT_TRUE(prozor.poruke.empty());
    EXPECT_EQ(Info(), racun.panel);
    // A finished run disables its own button until a field is edited. The next-step button is off
    // too, because outside step mode the whole table is filled at once.
    EXPECT_FALSE(Operacija()->isEnabled());
    EXPECT_FALSE(Sledeca()->isEnabled());
    EXPECT_EQ(Tabela()->topLevelItemCount(), racun.redova);
    // The first column must number the rows from 0 without a gap.
    for (int i = 0; i < Tabela()->topLevelItemCount(); ++i) {
        EXPECT_EQ(Vrsta(i).front(), QString::number(i));
    }
    // Fatal, unlike the checks above, because the next line reads row 0 and needs it to exist.
    ASSERT_GT(Tabela()->topLevelItemCount(), 0);
    EXPECT_EQ(Vrsta(0).back(), QStringLiteral("Pocetno stanje"));
}

// Built before main creates the QApplication, so the entries hold plain values only. In sign and
// magnitude 8 bits leave 7 for the magnitude and 14 for a product: 5 * -3 gives sign 1 and
// 00000000001111. In two's complement -7 is 256 - 7 = 249, or 11111001. Division truncates toward
// zero: -7 = 2 * -3 + -1. The greatest product is 2^62 - 2^32 + 1, hence 30 ones, 31 zeros and a
// one.
const Racun racuni[] = {
    {"ProductOfMixedSigns",
     {},
     QStringLiteral("5"),
     QStringLiteral("-3"),
     QStringLiteral("A = 5 binarno 0 0000101\nB = -3 binarno 1 0000011\n"
                    "Rezultat = -15 binarno 1 00000000001111\n"),
     15},
    {"QuotientSignMagnitude",
     {"Deljenje"},
     QStringLiteral("7"),
     QStringLiteral("2"),
     QStringLiteral("A = 7 binarno 0 0000111\nB = 2 binarno 0 0000010\n"
                    "Rezultat = 3 binarno 0 0000011\n"),
     15},
    {"RemainderTakesTheDividendsSign",
     {"Moduo"},
     QStringLiteral("-7"),
     QStringLiteral("2"),
     QStringLiteral("A = -7 binarno 1 0000111\nB = 2 binarno 0 0000010\n"
                    "Rezultat = -1 binarno 1 0000001\n"),
     15},
    {"QuotientTwosComplement",
     {"PotKom"},
     QStringLiteral("-7"),
     QStringLiteral("2"),
     QStringLiteral("A = -7 binarno 11111001\nB = 2 binarno 00000010\n"
                    "Rezultat = -3 binarno 11111101\n"),
     26},
    {"RemainderTwosComplement",
     {"PotKom", "Moduo"},
     QStringLiteral("-7"),
     QStringLiteral("2"),
     QStringLiteral("A = -7 binarno 11111001\nB = 2 binarno 00000010\n"
                    "Rezultat = -1 binarno 11111111\n"),
     26},
    // Exact decimal text: a double would print 4.61168601413242E+18.
    {"GreatestProductIsExact",
     {"_32Bita"},
     QStringLiteral("2147483647"),
     QStringLiteral("2147483647"),
     "A = 2147483647 binarno 0 " + Jedinice(31) + "\nB = 2147483647 binarno 0 " + Jedinice(31) +
         "\nRezultat = 4611686014132420609 binarno 0 " + Jedinice(30) + Nule(31) + "1\n",
     63},
    {"NegativeGreatestProductIsExact",
     {"_32Bita"},
     QStringLiteral("-2147483647"),
     QStringLiteral("2147483647"),
     "A = -2147483647 binarno 1 " + Jedinice(31) + "\nB = 2147483647 binarno 0 " + Jedinice(31) +
         "\nRezultat = -4611686014132420609 binarno 1 " + Jedinice(30) + Nule(31) + "1\n",
     63},
    // The product's sign bit is 1, its decimal text still plain 0.
    {"NegativeZeroReadsZero",
     {},
     QStringLiteral("0"),
     QStringLiteral("-5"),
     QStringLiteral("A = 0 binarno 0 0000000\nB = -5 binarno 1 0000101\n"
                    "Rezultat = 0 binarno 1 00000000000000\n"),
     15},
    {"LeastTwosComplementValue",
     {"PotKom", "_32Bita"},
     QStringLiteral("-2147483648"),
     QStringLiteral("1"),
     "A = -2147483648 binarno 1" + Nule(31) + "\nB = 1 binarno " + Nule(31) +
         "1\nRezultat = -2147483648 binarno 1" + Nule(31) + "\n",
     98},
    // Blanks around the number and a plus sign are accepted; the panel shows
    // the value read back from the number.
    {"BlanksAndPlusSignAccepted",
     {},
     QStringLiteral(" +7 "),
     QStringLiteral("\t-007"),
     QStringLiteral("A = 7 binarno 0 0000111\nB = -7 binarno 1 0000111\n"
                    "Rezultat = -49 binarno 1 00000000110001\n"),
     15},
};

// The lambda turns ime into the test's name suffix, so each ime must be unique in its table and
// use only letters, digits and underscores; GoogleTest aborts otherwise.
INSTANTIATE_TEST_SUITE_P(Prozor, RacunTest, ::testing::ValuesIn(racuni),
                         [](const auto& info) { return std::string(info.param.ime); });

// A text that cannot be read as a 32-bit integer. aPosle and bPosle are the field texts after the
// refusal, which differ by field: a bad A leaves B as typed, while a bad B sets both to 0.
struct LosUnos {
    const char* ime;
    QString a;
    QString b;
    QString poruka;
    QString aPosle;
    QString bPosle;
};

void PrintTo(const LosUnos& slucaj, std::ostream* izlaz) { *izlaz << slucaj.ime; }

class LosUnosTest : public ProzorTest, public ::testing::WithParamInterface<LosUnos> {};

// A good multiplication runs first, so there are a filled panel and table for the refused run to
// clear.
TEST_P(LosUnosTest, RefusesTheTextAndResetsTheFields) {
    const LosUnos& unos = GetParam();
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    const std::vector<QStringList> prethodne = Vrste();
    Izaberi({"Deljenje"});  // different columns, so a rebuild can be told apart
    Izvrsi(unos.a, unos.b);

    // The list is not cleared beforehand, so this also demands that the good run and the switch to
    // division reported nothing.
    EXPECT_EQ(prozor.poruke, (std::vector<Poruka>{{unos.poruka, NaslovGreske}}));
    EXPECT_EQ(Polje(QStringLiteral("A"))->text(), unos.aPosle);
    EXPECT_EQ(Polje(QStringLiteral("B"))->text(), unos.bPosle);
    EXPECT_EQ(Info(), QString());
    EXPECT_EQ(Tabela()->topLevelItemCount(), 0);
    // The headers are those of division although no row was made: the refused run still replaces
    // the multiplication's columns.
    EXPECT_EQ(Zaglavlja(), (QStringList{"Br.", "M", "A", "P", "Komentar"}));
    EXPECT_TRUE(Operacija()->isEnabled());
    EXPECT_FALSE(Sledeca()->isEnabled());
}

// These strings are initialised in order of definition and copied into losiUnosi, so they must
// stay above it.
const QString ALos = QStringLiteral("A nije pravilno unet!!!");
const QString BLos = QStringLiteral("B nije pravilno unet!!!");
const QString Nula = QStringLiteral("0");

// The Int32 cases lie one step outside -2147483648 to 2147483647. The twenty nines exceed even an
// unsigned 64-bit integer, so a wider intermediate type would not hold them either.
const LosUnos losiUnosi[] = {
    {"AEmpty", QString(), QStringLiteral("3"), ALos, Nula, QStringLiteral("3")},
    {"ALetter", QStringLiteral("x"), QStringLiteral("3"), ALos, Nula, QStringLiteral("3")},
    {"AOnePastInt32", QStringLiteral("2147483648"), QStringLiteral("3"), ALos, Nula,
     QStringLiteral("3")},
    {"AOneBelowInt32", QStringLiteral("-2147483649"), QStringLiteral("3"), ALos, Nula,
     QStringLiteral("3")},
    {"AManyDigits", QStringLiteral("99999999999999999999"), QStringLiteral("3"), ALos, Nula,
     QStringLiteral("3")},
    {"ASignOnly", QStringLiteral("-"), QStringLiteral("3"), ALos, Nula, QStringLiteral("3")},
    {"ATwoSigns", QStringLiteral("+-1"), QStringLiteral("3"), ALos, Nula, QStringLiteral("3")},
    {"ABlankInside", QStringLiteral("1 2"), QStringLiteral("3"), ALos, Nula, QStringLiteral("3")},
    {"ADecimalPoint", QStringLiteral("1.5"), QStringLiteral("3"), ALos, Nula, QStringLiteral("3")},
    {"ADigitThenLetter", QStringLiteral("12a"), QStringLiteral("3"), ALos, Nula,
     QStringLiteral("3")},
    {"BEmpty", QStringLiteral("5"), QString(), BLos, Nula, Nula},
    {"BLetter", QStringLiteral("5"), QStringLiteral("b"), BLos, Nula, Nula},
    {"BOnePastInt32", QStringLiteral("5"), QStringLiteral("2147483648"), BLos, Nula, Nula},
    // A is read first: with both wrong only A is reported.
    {"BothWrong", QStringLiteral("a"), QStringLiteral("b"), ALos, Nula, QStringLiteral("b")},
};

INSTANTIATE_TEST_SUITE_P(Prozor, LosUnosTest, ::testing::ValuesIn(losiUnosi),
                         [](const auto& info) { return std::string(info.param.ime); });

// Operands that read as integers but that the chosen width or operation refuses. No field texts
// are stored, since both fields go back to 0 whichever operand was at fault.
struct GreskaRacuna {
    const char* ime;
    std::vector<const char*> podesavanja;
    QString a;
    QString b;
    QString poruka;
};

void PrintTo(const GreskaRacuna& slucaj, std::ostream* izlaz) { *izlaz << slucaj.ime; }

class GreskaRacunaTest : public ProzorTest, public ::testing::WithParamInterface<GreskaRacuna> {};

TEST_P(GreskaRacunaTest, ShowsTheErrorAndResetsBothFields) {
    const GreskaRacuna& slucaj = GetParam();
    for (const char* ime : slucaj.podesavanja) {
        Izaberi({ime});
    }
    prozor.poruke.clear();
    Izvrsi(slucaj.a, slucaj.b);

    // Exactly one message is expected, so an error reported twice fails as well.
    EXPECT_EQ(prozor.poruke, (std::vector<Poruka>{{slucaj.poruka, NaslovGreske}}));
    EXPECT_EQ(Polje(QStringLiteral("A"))->text(), Nula);
    EXPECT_EQ(Polje(QStringLiteral("B"))->text(), Nula);
    EXPECT_EQ(Info(), QString());
    EXPECT_EQ(Tabela()->topLevelItemCount(), 0);
    EXPECT_TRUE(Operacija()->isEnabled());
}

// Compared letter for letter with what the window shows. The same text serves for A and for B, and
// does not say which was out of range.
const QString Greska001 =
    QStringLiteral("GRESKA 001: Prerkoracenje pri postavljanju vrednosti neoznacenog broja!!!");
const QString Greska006 = QStringLiteral(
    "GRESKA 006:Vrednost broja zapisanog u obliku Potpunog koplementa "
    "neodgovarajuci(prevelik ili premali)!!!");
const QString Greska8 = QStringLiteral("GRESKA 8: Deljenje nulom nije moguce!!!");

// Sign and magnitude at 8 bits reaches from -127 to 127, so -128 is refused, and at 4 bits it ends
// at 7. Two's complement accepts -128 but not 128, which is why -128 divided by -1 fails only in
// the division: its quotient would be 128. "-0" reads as 0 and counts as a zero divisor.
const GreskaRacuna greskeRacuna[] = {
    {"AOutOfRangeAt8Bits", {}, QStringLiteral("200"), QStringLiteral("1"), Greska001},
    {"BOutOfRangeAt8Bits", {}, QStringLiteral("1"), QStringLiteral("-128"), Greska001},
    {"OutOfRangeAt4Bits", {"_4Bita"}, QStringLiteral("8"), QStringLiteral("1"), Greska001},
    {"DivisionByZeroSignMagnitude",
     {"Deljenje"},
     QStringLiteral("5"),
     QStringLiteral("0"),
     Greska8},
    {"DivisionByMinusZeroSignMagnitude",
     {"Deljenje"},
     QStringLiteral("5"),
     QStringLiteral("-0"),
     Greska8},
    {"DivisionByZeroTwosComplement", {"PotKom"}, QStringLiteral("5"), QStringLiteral("0"), Greska8},
    {"OutOfRangeTwosComplement", {"PotKom"}, QStringLiteral("128"), QStringLiteral("1"), Greska006},
    {"LeastValueByMinusOne",
     {"PotKom"},
     QStringLiteral("-128"),
     QStringLiteral("-1"),
     QStringLiteral("GRESKA 009: Prekoracenje pri deljenju brojeva u potpunom komplementu!!!")},
};

INSTANTIATE_TEST_SUITE_P(Prozor, GreskaRacunaTest, ::testing::ValuesIn(greskeRacuna),
                         [](const auto& info) { return std::string(info.param.ime); });

// The same operands are an error under division; here the remainder is the dividend, 5.
TEST_F(ProzorTest, RemainderByZeroIsNoError) {
    Izaberi({"Moduo"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("0"));
    EXPECT_TRUE(prozor.poruke.empty());
    EXPECT_TRUE(Info().endsWith(QStringLiteral("Rezultat = 5 binarno 0 0000101\n")));
}

TEST_F(ProzorTest, EditingEitherFieldEnablesTheOperationAgain) {
    for (const char* ime : {"A", "B"}) {
        Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
        // Without a disabled button to start from, the check after the edit would prove nothing.
        ASSERT_FALSE(Operacija()->isEnabled());
        // setText emits textChanged but not textEdited, and only when the text differs; "4"
        // differs from both operands of the run.
        Polje(QString::fromLatin1(ime))->setText(QStringLiteral("4"));
        EXPECT_TRUE(Operacija()->isEnabled()) << ime;
    }
}

TEST_F(ProzorTest, EnterInAFieldRunsTheOperationOnlyWhileItIsEnabled) {
    // Step mode makes a restart visible: a new run shows row 0 alone, while a continued one keeps
    // its rows.
    Izaberi({"Koraci"});
    Polje(QStringLiteral("A"))->setText(QStringLiteral("5"));
    Polje(QStringLiteral("B"))->setText(QStringLiteral("-3"));
    // The fields were filled directly, so this key press is what starts the run. Return and the
    // keypad's Enter are separate key codes, and the test uses both.
    QTest::keyClick(Polje(QStringLiteral("A")), Qt::Key_Return);
    EXPECT_TRUE(Info().startsWith(QStringLiteral("A = 5 binarno")));
    EXPECT_FALSE(Operacija()->isEnabled());
    ASSERT_EQ(Tabela()->topLevelItemCount(), 1);

    // With the button disabled Enter does nothing: a new run would start the
    // steps over from row 0.
    Sledeca()->click();
    QTest::keyClick(Polje(QStringLiteral("B")), Qt::Key_Enter);
    EXPECT_EQ(Tabela()->topLevelItemCount(), 2);

    // The edit enables the button again, so Return now starts a new run: the table drops from two
    // rows to one and the panel shows 5 * 2.
    Polje(QStringLiteral("B"))->setText(QStringLiteral("2"));
    QTest::keyClick(Polje(QStringLiteral("B")), Qt::Key_Return);
    EXPECT_EQ(Tabela()->topLevelItemCount(), 1);
    // The trailing blank keeps a longer number that begins with 10 from matching.
    EXPECT_TRUE(Info().contains(QStringLiteral("Rezultat = 10 ")));
}

}  // namespace
