// The settings menus and the help menu.

#include <QActionGroup>
#include <algorithm>

#include "window/ProbniProzor.h"

namespace {

// Drives the settings and help menus by item name and compares the window's state before and
// after. Several tests first run an operation, so that table rows, a result panel and a disabled
// operation button exist, and then check what a menu choice keeps, clears or enables. Others check
// the value ranges, the operand width and the wording of the help. Messages collect in
// prozor.poruke during a test, so loops that look at them clear the list for each case. The
// constant below is the notice that a switch to two's complement adds to it.
const Poruka ObavestenjeOMnozenju{
    QString::fromUtf8("Mogućnost množenja dva broja zapisana u potpunom koplementu biće dodata "
                      "u kasnijim verzijama."),
    NaslovObavestenja};

// Clicking the item already checked in its group changes nothing at all,
// also after a run has filled the panel and the table.
TEST_F(ProzorTest, AlreadyCheckedItemChangesNothing) {
    // pre holds the items chosen before the run, stavka the one chosen a second time. An empty pre
    // means that the item is checked by default.
    struct Slucaj {
        std::vector<const char*> pre;
        const char* stavka;
    };
    const Slucaj slucajevi[] = {
        {{}, "Zn"},
        {{}, "_8Bita"},
        {{}, "Mnozenje"},
        {{}, "Sve"},
        {{"PotKom"}, "PotKom"},
        {{"_32Bita"}, "_32Bita"},
        {{"Moduo"}, "Moduo"},
        {{"Deljenje"}, "Deljenje"},
        {{"Koraci"}, "Koraci"},
    };
    // All cases share one window, so each must undo its choices. The reset names Zn first, because
    // Mnozenje is disabled in two's complement and could not be chosen before it.
    for (const Slucaj& slucaj : slucajevi) {
        prozor.poruke.clear();
        for (const char* ime : slucaj.pre) {
            Izaberi({ime});
        }
        // Both operands fit even 4 bits and the divisor is not zero, so one pair serves the
        // product, the division and the remainder.
        Izvrsi(QStringLiteral("6"), QStringLiteral("-4"));
        // Confirms that the run took place: a run disables the button until a setting really
        // changes.
        ASSERT_FALSE(Operacija()->isEnabled()) << slucaj.stavka;
        const QStringList pre = Snimak();
        Izaberi({slucaj.stavka});
        EXPECT_EQ(Snimak(), pre) << slucaj.stavka;
        EXPECT_TRUE(Stavka(QString::fromLatin1(slucaj.stavka))->isChecked()) << slucaj.stavka;

        // Back to the defaults for the next case.
        Izaberi({"Zn", "_8Bita", "Mnozenje", "Sve"});
    }
}

// Each group is its own exclusive action group, so the style draws radio
// marks and no click can leave a group without a mark.
TEST_F(ProzorTest, EachSettingsGroupIsOneExclusiveActionGroup) {
    // Each inner list names the complete membership of one group. An item added to a group must be
    // added here too, since the sizes are compared below.
    const std::vector<std::vector<const char*>> grupe = {
        {"Zn", "PotKom"},
        {"_4Bita", "_8Bita", "_16Bita", "_32Bita"},
        {"Mnozenje", "Deljenje", "Moduo"},
        {"Koraci", "Sve", "Vezba"},
    };
    std::vector<const QActionGroup*> vidjene;
    for (const auto& grupa : grupe) {
        const QActionGroup* zajednicka = Stavka(QString::fromLatin1(grupa.front()))->actionGroup();
        // Fatal, because the next lines dereference the pointer.
        ASSERT_NE(zajednicka, nullptr) << grupa.front();
        EXPECT_EQ(zajednicka->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
        // Together with the membership check below, equal sizes prove that the group holds these
        // items and no others.
        EXPECT_EQ(zajednicka->actions().size(), static_cast<qsizetype>(grupa.size()));
        for (const char* ime : grupa) {
            EXPECT_EQ(Stavka(QString::fromLatin1(ime))->actionGroup(), zajednicka) << ime;
        }
        // No earlier list may have used this group. The count comes before push_back, or the group
        // would find itself.
        EXPECT_EQ(std::count(vidjene.begin(), vidjene.end(), zajednicka), 0) << grupa.front();
        vidjene.push_back(zajednicka);
    }
    // TamnaTema can be switched on and off without touching any of the settings groups.
    EXPECT_EQ(Stavka(QStringLiteral("TamnaTema"))->actionGroup(), nullptr);
}

// Every real change keeps one check mark per group, shows the operation on
// the button, enables it again and rebuilds the columns where it should.
TEST_F(ProzorTest, SettingsKeepMarksButtonAndColumnsConsistent) {
    // oznacene lists the marks expected afterwards, one for each group, and tabelaOstaje tells
    // whether the rows of the earlier run survive.
    struct Slucaj {
        const char* ime;
        std::vector<const char*> stavke;
        QStringList oznacene;
        QString dugme;
        std::vector<int> sirine;
        bool tabelaOstaje;
    };
    // Register columns take 12 px per bit of the chosen size: 48 at 4 bits, 96 at 8, 192 at 16 and
    // 384 at 32. A product has a further 22 px column after M. The fourth case ends on the
    // settings it started from, yet its table is empty, since the detour through division rebuilds
    // the columns.
    const Slucaj slucajevi[] = {
        {"Division at 32 bits",
         {"_32Bita", "Deljenje"},
         {"Zn", "_32Bita", "Deljenje", "Sve"},
         QStringLiteral("\\"),
         {30, 384, 384, 384, 500},
         false},
        {"Product at 4 bits",
         {"_4Bita"},
         {"Zn", "_4Bita", "Mnozenje", "Sve"},
         QStringLiteral("X"),
         {30, 48, 22, 48, 48, 200},
         false},
        {"Remainder at 16 bits",
         {"Moduo", "_16Bita"},
         {"Zn", "_16Bita", "Moduo", "Sve"},
         QStringLiteral("mod"),
         // A remainder's comments are the division's: they need 500 px too.
         {30, 192, 192, 192, 500},
         false},
        {"Division then product again",
         {"Deljenje", "Mnozenje"},
         {"Zn", "_8Bita", "Mnozenje", "Sve"},
         QStringLiteral("X"),
         {30, 96, 22, 96, 96, 200},
         false},
        {"Step mode",
         {"Koraci"},
         {"Zn", "_8Bita", "Mnozenje", "Koraci"},
         "X",
         {30, 96, 22, 96, 96, 200},
         true},
    };
    for (const Slucaj& slucaj : slucajevi) {
        prozor.poruke.clear();
        // Each case starts from the defaults and a finished product. That run disables the button,
        // so the enabled state checked below must come from the chosen items.
        Izaberi({"Zn", "_8Bita", "Mnozenje", "Sve"});
        Izvrsi(QStringLiteral("6"), QStringLiteral("-4"));
        const int redova = Tabela()->topLevelItemCount();
        const QString panel = Info();
        for (const char* ime : slucaj.stavke) {
            Izaberi({ime});
        }
        EXPECT_EQ(Oznacene(), slucaj.oznacene) << slucaj.ime;
        EXPECT_EQ(Operacija()->text(), slucaj.dugme) << slucaj.ime;
        EXPECT_TRUE(Operacija()->isEnabled()) << slucaj.ime;
        EXPECT_EQ(Sirine(), slucaj.sirine) << slucaj.ime;
        EXPECT_EQ(Tabela()->topLevelItemCount(), slucaj.tabelaOstaje ? redova : 0) << slucaj.ime;
        EXPECT_EQ(Info(), panel) << slucaj.ime;
        EXPECT_EQ(Sledeca()->isEnabled(), slucaj.oznacene.contains("Koraci")) << slucaj.ime;
        EXPECT_TRUE(prozor.poruke.empty()) << slucaj.ime;
    }
}

// With multiplication chosen, the switch has to find another operation: it marks Deljenje,
// disables Mnozenje and gives one notice. The finished run is left alone, so its rows and panel
// are saved first and compared afterwards.
TEST_F(ProzorTest, SwitchToTwosComplementReplacesTheProduct) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    const std::vector<QStringList> vrste = Vrste();
    const QString panel = Info();
    Izaberi({"PotKom"});

    EXPECT_EQ(prozor.poruke, std::vector<Poruka>{ObavestenjeOMnozenju});
    EXPECT_EQ(Oznacene(), (QStringList{"PotKom", "_8Bita", "Deljenje", "Sve"}));
    EXPECT_FALSE(Stavka(QStringLiteral("Mnozenje"))->isEnabled());
    EXPECT_EQ(Operacija()->text(), QStringLiteral("\\"));
    EXPECT_TRUE(Operacija()->isEnabled());
    EXPECT_EQ(Natpis(QStringLiteral("OsnovnaInformacije"))->text(),
              QStringLiteral("Nacin zapisivanja:\nPotpuni komplement\nVelicina = 8 BITA\n"
                             "Min = -128\nMax = 127\nDozvoljene operacije: \\(Deljenje),\n"
                             " M(moduo ili ostatak)."));
    // The table keeps the product's columns and rows until the next run.
    EXPECT_EQ(Sirine(), (std::vector<int>{30, 96, 22, 96, 96, 200}));
    EXPECT_EQ(Vrste(), vrste);
    EXPECT_EQ(Info(), panel);

    // Back to sign and magnitude: multiplication can be chosen, not chosen.
    Izaberi({"Zn"});
    // Still the one notice from the switch above; the way back adds none.
    EXPECT_EQ(prozor.poruke.size(), 1U);
    EXPECT_TRUE(Stavka(QStringLiteral("Mnozenje"))->isEnabled());
    EXPECT_EQ(Oznacene(), (QStringList{"Zn", "_8Bita", "Deljenje", "Sve"}));
    EXPECT_EQ(Operacija()->text(), QStringLiteral("\\"));
    EXPECT_TRUE(Natpis(QStringLiteral("OsnovnaInformacije"))->text().contains("X(množenje)"));
}

// The remainder exists in both representations, so the switch keeps it. The notice appears all the
// same, although multiplication was not the chosen operation.
TEST_F(ProzorTest, SwitchToTwosComplementKeepsARemainder) {
    Izaberi({"Moduo", "PotKom"});
    EXPECT_EQ(prozor.poruke, std::vector<Poruka>{ObavestenjeOMnozenju});
    EXPECT_EQ(Oznacene(), (QStringList{"PotKom", "_8Bita", "Moduo", "Sve"}));
    EXPECT_EQ(Operacija()->text(), QStringLiteral("mod"));
    EXPECT_FALSE(Stavka(QStringLiteral("Mnozenje"))->isEnabled());
    // A disabled item cannot be chosen.
    Izaberi({"Mnozenje"});
    EXPECT_EQ(Operacija()->text(), QStringLiteral("mod"));
}

// Lines 2 to 5 of the information panel for each representation and size.
TEST_F(ProzorTest, InformationPanelFollowsRepresentationAndSize) {
    struct Slucaj {
        const char* zapis;
        const char* velicina;
        const char* redovi;
    };
    // Sign and magnitude is symmetric: n bits reach from -(2^(n-1) - 1) to 2^(n-1) - 1, so 4 bits
    // give -7 to 7. Two's complement has one more negative value, so 4 bits give -8 to 7.
    const Slucaj slucajevi[] = {
        {"Zn", "_4Bita", "Znak a apsolutna vrednost\nVelicina = 4 BITA\nMin = -7\nMax = 7"},
        {"Zn", "_16Bita",
         "Znak a apsolutna vrednost\nVelicina = 16 BITA\nMin = -32767\nMax = 32767"},
        {"Zn", "_32Bita",
         "Znak a apsolutna vrednost\nVelicina = 32 BITA\nMin = -2147483647\nMax = 2147483647"},
        {"PotKom", "_4Bita", "Potpuni komplement\nVelicina = 4 BITA\nMin = -8\nMax = 7"},
        {"PotKom", "_8Bita", "Potpuni komplement\nVelicina = 8 BITA\nMin = -128\nMax = 127"},
        {"PotKom", "_16Bita", "Potpuni komplement\nVelicina = 16 BITA\nMin = -32768\nMax = 32767"},
        {"PotKom", "_32Bita",
         "Potpuni komplement\nVelicina = 32 BITA\nMin = -2147483648\nMax = 2147483647"},
    };
    for (const Slucaj& slucaj : slucajevi) {
        // Each case names both settings, so no reset is needed between cases.
        Izaberi({slucaj.zapis, slucaj.velicina});
        const QStringList redovi =
            Natpis(QStringLiteral("OsnovnaInformacije"))->text().split(QLatin1Char('\n'));
        ASSERT_EQ(redovi.size(), 7);
        EXPECT_EQ(redovi.mid(1, 4).join(QLatin1Char('\n')), QString::fromLatin1(slucaj.redovi));
    }
}

// The operands of a resized window run at the new width.
TEST_F(ProzorTest, SizeChangeResizesTheOperands) {
    Izaberi({"_4Bita"});
    Izvrsi(QStringLiteral("7"), QStringLiteral("-7"));
    // The magnitudes have 3 bits each, so that of the product has 6: 110001 is 32 + 16 + 1 = 49,
    // written after the sign bit 1.
    EXPECT_EQ(Info(), QStringLiteral("A = 7 binarno 0 111\nB = -7 binarno 1 111\n"
                                     "Rezultat = -49 binarno 1 110001\n"));
    // PotKom also replaces the product by a division, so the next run computes -7 / 2 = -3,
    // rounded towards zero, and shows every number in 16 bits.
    Izaberi({"PotKom", "_16Bita"});
    Izvrsi(QStringLiteral("-7"), QStringLiteral("2"));
    EXPECT_EQ(Info(), QStringLiteral("A = -7 binarno 1111111111111001\n"
                                     "B = 2 binarno 0000000000000010\n"
                                     "Rezultat = -3 binarno 1111111111111101\n"));
}

// PotKom comes first so that the operation is already a division. The new size needs new columns,
// which empties the table, while the headings stay those of a division, without the C of a
// product.
TEST_F(ProzorTest, ChoosingThirtyTwoBitsEmptiesTheTableButKeepsThePanel) {
    Izaberi({"PotKom"});
    Izvrsi(QStringLiteral("-7"), QStringLiteral("2"));
    const QString panel = Info();
    Izaberi({"_32Bita"});
    EXPECT_EQ(Tabela()->topLevelItemCount(), 0);
    EXPECT_EQ(Zaglavlja(), (QStringList{"Br.", "M", "A", "P", "Komentar"}));
    EXPECT_EQ(Info(), panel);
}

TEST_F(ProzorTest, HelpItemsShowTheirTextsAndChangeNoSetting) {
    struct Slucaj {
        const char* stavka;
        QString naslov;
        int redova;
        int red;  // 1-based line to compare
        QString tekst;
    };
    const Slucaj slucajevi[] = {
        {"About", QStringLiteral("O Aoutoru"), 7, 1,
         QStringLiteral("Mnozenje i deljenje celih brojeva")},
        {"ZnAp", QStringLiteral("Znak i apsolutna vrednost"), 35, 35,
         QString::fromUtf8("5. Količnik se nalazi u registru P, a ostatak u regitru A.")},
        // The division shifts A and P left, as its rows show, not right.
        {"ZnAp", QStringLiteral("Znak i apsolutna vrednost"), 35, 27,
         QString::fromUtf8("1. Vrši se logičko pomeranje ulevo registra A i P")},
        // The line that describes the mended success test.
        {"PotK", QStringLiteral("Potpuni komplemnt"), 19, 13,
         QString::fromUtf8("3. Ako je operacija uspesna ili (A=0 i svi preostali bitovi "
                           "deljenika u P su 0) bit najmanje težine")},
        {"ButPomoc", QString::fromUtf8("Butovo množenje"), 14, 7,
         QStringLiteral("10 - oduzima se: A = A-M;")},
        {"BezRestauracijePomoc", QStringLiteral("Deljenje bez restauracije"), 15, 14,
         QStringLiteral("5. Ako je na kraju A negativan, ostatak se koriguje: A = A+M.")},
    };
    for (const Slucaj& slucaj : slucajevi) {
        prozor.poruke.clear();
        // Taken while the message list is empty. The list is emptied again before the second
        // snapshot, so the help message itself cannot count as a change.
        const QStringList pre = Snimak();
        Izaberi({slucaj.stavka});
        ASSERT_EQ(prozor.poruke.size(), 1U) << slucaj.stavka;
        const Poruka& poruka = prozor.poruke.front();
        EXPECT_EQ(poruka.naslov, slucaj.naslov);
        // A text that ends with a line break splits into one empty string too many, which must go
        // before the lines are counted. About is told apart by its 7 lines and is counted as it
        // stands.
        QStringList redovi = poruka.tekst.split(QLatin1Char('\n'));
        // The two help texts end with one line break after their last line.
        if (slucaj.redova != 7) {
            ASSERT_EQ(redovi.back(), QString()) << slucaj.stavka;
            redovi.removeLast();
        }
        ASSERT_EQ(redovi.size(), slucaj.redova) << slucaj.stavka;
        EXPECT_EQ(redovi.at(slucaj.red - 1), slucaj.tekst) << slucaj.stavka;
        // The reference poruka points into this list and must not be used after the clear.
        prozor.poruke.clear();
        EXPECT_EQ(Snimak(), pre) << slucaj.stavka;
    }
}

// The messages collect in the order of the clicks, ZnAp first. Lines are compared letter by
// letter, so an edit to the help text needs the same edit here.
TEST_F(ProzorTest, HelpTextsAreThoseOfTheProgram) {
    Izaberi({"ZnAp", "PotK"});
    ASSERT_EQ(prozor.poruke.size(), 2U);
    const QStringList znak = prozor.poruke[0].tekst.split(QLatin1Char('\n'));
    EXPECT_EQ(znak.mid(0, 3), (QStringList{QString::fromUtf8("Množenje:"), QString(),
                                           QString::fromUtf8("Dva broja zapisana u obliku znak i "
                                                             "apsolutna vrednost se množe")}));
    EXPECT_EQ(znak.mid(16, 4),
              (QStringList{QString(), QString(), QStringLiteral("Deljenje:"), QString()}));
    const QStringList komplement = prozor.poruke[1].tekst.split(QLatin1Char('\n'));
    // Indexes are written as line number minus one, so 12, 14 and 19 can be looked up in the text
    // directly.
    EXPECT_EQ(komplement.at(12 - 1), QStringLiteral("registra A nepromenjen."));
    EXPECT_EQ(komplement.at(14 - 1),
              QString::fromUtf8("registra P se postavlja na 1. U suprotnom se bit najanje težine"));
    EXPECT_EQ(
        komplement.at(19 - 1),
        QString::fromUtf8("različitog znaka količnik je vrednost registra P sa promenom zanaka."));
}

}  // namespace
