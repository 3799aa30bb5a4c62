// Saving the whole procedure from the window, in each format, through the
// replaced save dialog.

#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QTemporaryDir>
#include <variant>

#include "ProbniProzor.h"
#include "izvoz/Format.h"
#include "support/Izvestaji.h"

namespace {

// Runs the window's save action from end to end: a test runs an operation, gives the replaced
// dialog its answer, triggers the action, then reads the folder and the messages the window
// recorded. Text formats are compared byte for byte with what izvoz::Zapisi makes of the same
// report, PDF and workbook by their signatures. A run has to come before a save, because the
// action is disabled while the table is empty and triggering it would then do nothing.
QByteArray Procitaj(const QString& ime) {
    QFile fajl(ime);
    return fajl.open(QIODevice::ReadOnly) ? fajl.readAll() : QByteArray("(no file)");
}

// ASSERT_TRUE leaves just this helper, so the calling test goes on after a failed open. The file
// is closed on return, so its bytes are written out before the window saves over it.
void Napisi(const QString& ime, const QByteArray& sadrzaj) {
    QFile fajl(ime);
    ASSERT_TRUE(fajl.open(QIODevice::WriteOnly));
    fajl.write(sadrzaj);
}

class CuvanjeTest : public ProzorTest {
protected:
    // Four bits, because the tests compare the run of 5 and -3 with Proizvod4Bita().
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Izaberi({"_4Bita"});
    }

    QAction* Sacuvaj() const { return Stavka(QStringLiteral("Sacuvaj")); }

    // Returns the path as asked for, which need not be the one written: "vezba" with the Markdown
    // filter ends up in vezba.md.
    QString Sacuvano(const QString& ime, const QString& filter = QString()) {
        prozor.imeFajla = folder.filePath(ime);
        prozor.filterFajla = filter;
        Sacuvaj()->trigger();
        return folder.filePath(ime);
    }

    // Each test has its own fixture object, so it starts with an empty folder, removed when the
    // test ends.
    QTemporaryDir folder;
};

// Step mode shows one row; the file gets the whole procedure all the same.
TEST_F(CuvanjeTest, SavesTheWholeProcedureInEachFormatByItsExtension) {
    Izaberi({"Koraci"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    ASSERT_EQ(Tabela()->topLevelItemCount(), 1);
    // Cleared here so that the check for no messages further down speaks of the saves alone.
    prozor.poruke.clear();
    const proracun::Izvestaj ocekivan = Proizvod4Bita();
    for (const char* nastavak : {"csv", "tsv", "txt", "md", "html", "tex"}) {
        SCOPED_TRACE(nastavak);
        const QString ime = Sacuvano(QStringLiteral("postupak.") + QLatin1String(nastavak));
        EXPECT_EQ(Procitaj(ime).toStdString(),
                  izvoz::Zapisi(*izvoz::FormatPoNastavku(nastavak), ocekivan));
    }
    EXPECT_EQ(Sacuvaj()->shortcut(), QKeySequence(QKeySequence::Save));
    const QByteArray pdf = Procitaj(Sacuvano(QStringLiteral("postupak.pdf")));
    // The end is checked as well as the start, so a PDF cut short fails; trimmed() allows for a
    // line end after the marker.
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(20).toStdString();
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // A workbook is a zip archive; its cells are checked where it is read back.
    const QByteArray xlsx = Procitaj(Sacuvano(QStringLiteral("postupak.xlsx")));
    EXPECT_TRUE(xlsx.startsWith("PK\x03\x04")) << xlsx.left(20).toStdString();
    EXPECT_TRUE(prozor.poruke.empty());
    EXPECT_EQ(prozor.ponudjeniFilteri,
              (QStringList{"CSV (*.csv)", "TSV, vrednosti odvojene tabulatorom (*.tsv)",
                           "Tekst (*.txt)", "Markdown (*.md)", "HTML (*.html)", "LaTeX (*.tex)",
                           "Excel (*.xlsx)", "PDF (*.pdf)"}));
}

TEST_F(CuvanjeTest, ANameWithoutAKnownExtensionGetsTheChosenFilters) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    (void)Sacuvano(QStringLiteral("vezba"), QStringLiteral("Markdown (*.md)"));
    EXPECT_EQ(Procitaj(folder.filePath(QStringLiteral("vezba.md"))).toStdString(),
              izvoz::Zapisi(izvoz::Format::Markdown, Proizvod4Bita()));
    (void)Sacuvano(QStringLiteral("vezba.2"), QStringLiteral("CSV (*.csv)"));
    // The "2" after the dot is no known extension, so it stays in the name and .csv is added after
    // it.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("vezba.2.csv"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("vezba"))));
}

TEST_F(CuvanjeTest, AFailedSaveSaysWhyAndLeavesTheExistingFileWhole) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    const QString postojeci = folder.filePath(QStringLiteral("stari.csv"));
    Napisi(postojeci, "stari sadrzaj\n");
    prozor.poruke.clear();
    // The parent is a file, so nothing can be written there, even as root.
    (void)Sacuvano(QStringLiteral("stari.csv/postupak.csv"));

    // Fatal, since the lines below index the first message.
    ASSERT_EQ(prozor.poruke.size(), 1U);
    EXPECT_TRUE(prozor.poruke[0].tekst.startsWith(QString::fromUtf8("Postupak nije sačuvan: ")))
        << prozor.poruke[0].tekst.toStdString();
    // Longer than the prefix means that some reason follows it.
    EXPECT_GT(prozor.poruke[0].tekst.size(), QString::fromUtf8("Postupak nije sačuvan: ").size());
    EXPECT_EQ(prozor.poruke[0].naslov, QStringLiteral("Greska pri cuvanju"));
    EXPECT_EQ(Procitaj(postojeci), QByteArray("stari sadrzaj\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"stari.csv"});
}

TEST_F(CuvanjeTest, ASaveReplacesAnExistingFileAndACancelWritesNothing) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    const QString ime = folder.filePath(QStringLiteral("postupak.tsv"));
    Napisi(ime, "stari sadrzaj\n");
    (void)Sacuvano(QStringLiteral("postupak.tsv"));
    EXPECT_EQ(Procitaj(ime).toStdString(), izvoz::Zapisi(izvoz::Format::Tsv, Proizvod4Bita()));

    // An empty name is what a cancelled save dialog gives back.
    prozor.imeFajla.clear();
    Sacuvaj()->trigger();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"postupak.tsv"});
    EXPECT_TRUE(prozor.poruke.empty());
}

TEST_F(CuvanjeTest, SaveAndCopyAreEnabledExactlyWhileARowIsShown) {
    // Each call also checks that Save and Copy agree, so every step below tests both actions.
    const auto omoguceni = [this] {
        EXPECT_EQ(Sacuvaj()->isEnabled(), Stavka(QStringLiteral("Kopiraj"))->isEnabled());
        return Sacuvaj()->isEnabled();
    };
    EXPECT_FALSE(omoguceni());
    Izaberi({"Koraci"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    EXPECT_TRUE(omoguceni());  // one row shown
    Izaberi({"PotKom"});       // the table keeps its rows
    EXPECT_TRUE(omoguceni());
    Izaberi({"Moduo"});  // a new operation empties the table
    EXPECT_FALSE(omoguceni());
    Izvrsi(QStringLiteral("7"), QStringLiteral("2"));
    EXPECT_TRUE(omoguceni());
    Izvrsi(QStringLiteral("x"), QStringLiteral("2"));  // a failed run empties it too
    EXPECT_FALSE(omoguceni());
}

}  // namespace
