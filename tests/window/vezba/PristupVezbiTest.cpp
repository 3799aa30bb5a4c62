// The exercise as a screen reader meets it: its fields named and in the
// accessibility tree, each message announced as an alert (a notification
// before Qt 6.8).

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QTest>
#include <vector>

#include "window/ProbniProzor.h"
#include "window/prozor/Obavestenje.h"
#include "window/vezba/PoljeRegistra.h"
#include "window/vezba/VezbaProzora.h"

namespace {

class PristupVezbiTest : public ProzorTest {
protected:
    PristupVezbiTest() {
        QObject::connect(Poruka(), &Obavestenje::Najavljeno, Poruka(),
                         [this](const QString& tekst) { najave << tekst; });
    }

    // A 4-bit sign-and-magnitude 7 \ 2 exercise; its row 1 is
    // "010 001 111 Pomeranje ulevo", its row 2 "010 001 110 P0<-0 ...".
    void OtvoriSedamKrozDva() {
        Izaberi({"_4Bita", "Deljenje", "Vezba"});
        Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    }
    PoljeRegistra* Unos(const char* registar) const {
        return Nadji<PoljeRegistra>(QStringLiteral("Unos") + QString::fromLatin1(registar));
    }
    QComboBox* Komentar() const { return Nadji<QComboBox>(QStringLiteral("UnosKomentar")); }
    Obavestenje* Poruka() const { return Nadji<Obavestenje>(QStringLiteral("PorukaVezbe")); }
    // A and P; M stands as text.
    void Upisi(const QStringList& registri, const char* komentar) {
        const char* imena[] = {"A", "P"};
        for (qsizetype i = 0; i < registri.size(); ++i) {
            Unos(imena[i])->setText(registri[i]);
        }
        Komentar()->setCurrentIndex(Komentar()->findText(QString::fromUtf8(komentar)));
    }
    static QString Ime(QObject* objekat) {
        return QAccessible::queryAccessibleInterface(objekat)->text(QAccessible::Name);
    }

    // Whether the text, and only it, was announced since the last call, by
    // a message that reads as an alert named by the text.
    bool Objavljeno(const QString& tekst) {
        const QStringList bilo = najave;
        najave.clear();
        QAccessibleInterface* pristup = QAccessible::queryAccessibleInterface(Poruka());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const QAccessible::Role uloga = QAccessible::AlertMessage;
#else
        // What Orca reads when it comes into view.
        const QAccessible::Role uloga = QAccessible::Notification;
#endif
        return bilo == QStringList{tekst} && pristup->role() == uloga &&
               pristup->text(QAccessible::Name) == tekst;
    }

    QStringList najave;
};

TEST_F(PristupVezbiTest, TheFieldsAreNamedAndInTheTreeAfterTheTable) {
    OtvoriSedamKrozDva();
    // M stands as text, no field.
    const std::vector<QWidget*> polja{Unos("A"), Unos("P"), Komentar()};
    const QStringList imena{"Red 1, A, 3 bita", "Red 1, P, 3 bita", "Red 1, komentar"};
    QAccessibleInterface* povrsina =
        QAccessible::queryAccessibleInterface(Nadji<QWidget>(QStringLiteral("Povrsina")));
    const int tabela = povrsina->indexOfChild(QAccessible::queryAccessibleInterface(Tabela()));
    ASSERT_GE(tabela, 0);
    for (std::size_t i = 0; i < polja.size(); ++i) {
        EXPECT_EQ(Ime(polja[i]), imena[static_cast<qsizetype>(i)]);
        // The cell under the field, which takes the focus first, says the same.
        EXPECT_EQ(Tabela()->topLevelItem(1)->data(static_cast<int>(i) + 2, Qt::AccessibleTextRole),
                  imena[static_cast<qsizetype>(i)]);
        QAccessibleInterface* pristup = QAccessible::queryAccessibleInterface(polja[i]);
        EXPECT_EQ(povrsina->child(tabela + 1 + static_cast<int>(i)), pristup) << i;
        EXPECT_EQ(povrsina->indexOfChild(pristup), tabela + 1 + static_cast<int>(i));
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Unos("A"))->role(), QAccessible::EditableText);
    EXPECT_EQ(povrsina->child(povrsina->childCount()), nullptr);

    // The next row's fields, and only they, are in the tree.
    Upisi({"001", "111"}, "Pomeranje ulevo");
    Dugme(QStringLiteral("Proveri"))->click();
    EXPECT_EQ(Ime(Unos("A")), QStringLiteral("Red 2, A, 3 bita"));
    // The line edits of the surface itself are A and B; the others lie in cells.
    const QWidget* svoja = Nadji<QWidget>(QStringLiteral("Povrsina"));
    int uCelijama = 0;
    for (int i = 0; i < povrsina->childCount(); ++i) {
        const QObject* dete = povrsina->child(i)->object();
        if (qobject_cast<const QLineEdit*>(dete) != nullptr && dete->parent() != svoja) {
            ++uCelijama;
        }
    }
    EXPECT_EQ(uCelijama, 2);

    prozor.PostaviJezik(prevodi::Jezik::En);
    EXPECT_EQ(Ime(Unos("A")), QStringLiteral("Row 2, A, 3 bits"));
    EXPECT_EQ(Ime(Komentar()), QStringLiteral("Row 2, comment"));
}

// Serbian says 1 bit, 2 to 4 bita, 5 to 20 bitova, 21 bit, ... in both
// scripts; English 1 bit and n bits.
TEST_F(PristupVezbiTest, AFieldsWidthTakesTheFormItsNumberNeeds) {
    struct Slucaj {
        int bitova;
        const char* latinica;
        const char* cirilica;
        const char* engleski;
    };
    const Slucaj slucajevi[] = {
        {1, "1 bit", "1 бит", "1 bit"},
        {3, "3 bita", "3 бита", "3 bits"},
        {4, "4 bita", "4 бита", "4 bits"},
        {7, "7 bitova", "7 битова", "7 bits"},
        {12, "12 bitova", "12 битова", "12 bits"},
        {15, "15 bitova", "15 битова", "15 bits"},
        {31, "31 bit", "31 бит", "31 bits"},
        {32, "32 bita", "32 бита", "32 bits"},
    };
    const auto ime = [](int bitova) {
        return VezbaProzora::tr("Red %1, %2, %n bitova", nullptr, bitova)
            .arg(QStringLiteral("3"), QStringLiteral("A"));
    };
    for (const Slucaj& slucaj : slucajevi) {
        EXPECT_EQ(ime(slucaj.bitova),
                  QStringLiteral("Red 3, A, ") + QString::fromUtf8(slucaj.latinica));
    }
    prozor.PostaviJezik(prevodi::Jezik::SrCyrl);
    for (const Slucaj& slucaj : slucajevi) {
        EXPECT_EQ(ime(slucaj.bitova),
                  QString::fromUtf8("Ред 3, A, ") + QString::fromUtf8(slucaj.cirilica));
    }
    prozor.PostaviJezik(prevodi::Jezik::En);
    for (const Slucaj& slucaj : slucajevi) {
        EXPECT_EQ(ime(slucaj.bitova),
                  QStringLiteral("Row 3, A, ") + QString::fromUtf8(slucaj.engleski));
    }
}

// Every answer of the three buttons is announced, the summary too; a row
// shown is read out though the message stays empty.
TEST_F(PristupVezbiTest, EveryAnswerIsAnnouncedAsAnAlert) {
    OtvoriSedamKrozDva();
    najave.clear();

    Upisi({"000", "101"}, "Pomeranje ulevo");
    Dugme(QStringLiteral("Proveri"))->click();
    EXPECT_EQ(Poruka()->text(), QString::fromUtf8("Netačno. Pogrešni su: A (bit 0) i P (bit 1)."));
    EXPECT_TRUE(Objavljeno(Poruka()->text()));

    Dugme(QStringLiteral("Savet"))->click();
    EXPECT_TRUE(Poruka()->text().startsWith(QStringLiteral("Ovaj korak: ")));
    EXPECT_TRUE(Objavljeno(Poruka()->text()));

    Upisi({"001", "111"}, "Pomeranje ulevo");
    QTest::keyClick(Komentar(), Qt::Key_Return);
    EXPECT_TRUE(Objavljeno(QString::fromUtf8("Tačno.")));

    Dugme(QStringLiteral("Pokazi"))->click();
    EXPECT_TRUE(Poruka()->text().isEmpty());
    EXPECT_TRUE(Objavljeno(QString::fromUtf8(
        "Red 2: M 010, A 001, P 110, P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen.")));
    // The summary is announced, and names the label by its text again.
    for (int red = 3; red < 6; ++red) {
        Dugme(QStringLiteral("Pokazi"))->click();
    }
    najave.clear();
    Dugme(QStringLiteral("Pokazi"))->click();
    EXPECT_TRUE(Poruka()->text().startsWith(QString::fromUtf8("Vežba je gotova: ")));
    EXPECT_EQ(najave.size(), 2);
    EXPECT_EQ(najave.back(), Poruka()->text());
    EXPECT_EQ(Ime(Poruka()), Poruka()->text());
}

}  // namespace

namespace {

// A wrongly checked field names its wrong bits, in the language in force;
// an edit clears them. The choice of comment keeps its row's name, through
// its label, beside the comment chosen.
TEST_F(PristupVezbiTest, AWrongFieldSaysItsBitsAndTheChoiceKeepsItsName) {
    OtvoriSedamKrozDva();
    const auto opis = [](QWidget* polje) {
        return QAccessible::queryAccessibleInterface(polje)->text(QAccessible::Description);
    };
    EXPECT_EQ(opis(Unos("A")), QString());
    // Row 1 is A 001, P 111: A has bits 2 and 0 wrong, P bit 1.
    Upisi({"100", "101"}, "Pomeranje ulevo");
    Dugme(QStringLiteral("Proveri"))->click();
    EXPECT_EQ(opis(Unos("A")), QString::fromUtf8("Pogrešni su bitovi 2 i 0."));
    EXPECT_EQ(opis(Unos("P")), QString::fromUtf8("Pogrešan je bit 1."));
    prozor.PostaviJezik(prevodi::Jezik::En);
    EXPECT_EQ(opis(Unos("A")), QStringLiteral("Bits 2 and 0 are wrong."));
    EXPECT_EQ(opis(Unos("P")), QStringLiteral("Bit 1 is wrong."));
    prozor.PostaviJezik(prevodi::Jezik::SrCyrl);
    EXPECT_EQ(opis(Unos("A")), QString::fromUtf8("Погрешни су битови 2 и 0."));
    QTest::keyClick(Unos("A"), Qt::Key_Backspace);
    EXPECT_EQ(opis(Unos("A")), QString());
    prozor.PostaviJezik(prevodi::Jezik::SrLatn);

    // Orca reads the label that is the box's buddy as its name.
    QAccessibleInterface* izbor = QAccessible::queryAccessibleInterface(Komentar());
    const auto natpis = [izbor] {
        const auto oznake = izbor->relations(QAccessible::Label);
        return oznake.size() == 1 ? oznake.front().first->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(natpis(), QStringLiteral("Red 1, komentar, Pomeranje ulevo"));
    Komentar()->setCurrentIndex(-1);
    EXPECT_EQ(natpis(), QStringLiteral("Red 1, komentar"));
}

}  // namespace
