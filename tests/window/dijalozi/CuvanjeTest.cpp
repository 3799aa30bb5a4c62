// Saving the whole procedure from the window, in each format, through the
// replaced save dialog.

#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <cmath>
#include <variant>

#include "izvoz/Format.h"
#include "support/Izvestaji.h"
#include "support/PunDisk.h"
#include "window/ProbniProzor.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// Tests the save action in two ways. The fixture's tests answer a replaced dialog through
// prozor.imeFajla and filterFajla, then compare the files, the offered name and the recorded
// messages with what is expected, also on a full disk and over a FIFO. The last test opens the
// real dialog of a plain Prozor and measures it at several zooms. Both ways need an operation run
// first, because saving is disabled while the table has no rows.
QByteArray Procitaj(const QString& ime) {
    QFile fajl(ime);
    return fajl.open(QIODevice::ReadOnly) ? fajl.readAll() : QByteArray("(no file)");
}

// Takes a percentage of a length, rounded to the nearest whole number with halves away from zero:
// 250 at 125 % is 312.5 and gives 313. Dividing by 100.0 keeps the fraction that integer division
// would drop before the rounding.
int Puta(int vrednost, int procenat) {
    return static_cast<int>(std::lround(vrednost * procenat / 100.0));
}

// Puts an old file in place for a save to replace or to leave alone. A failed open is reported but
// ends just this helper, not the test.
void Napisi(const QString& ime, const QByteArray& sadrzaj) {
    QFile fajl(ime);
    ASSERT_TRUE(fajl.open(QIODevice::WriteOnly));
    fajl.write(sadrzaj);
}

class CuvanjeTest : public ProzorTest {
protected:
    // The width alone is set; representation and operation stay as the window starts, which the
    // quiz check below takes to be sign and magnitude and multiplication.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Izaberi({"_4Bita"});
    }

    QAction* Sacuvaj() const { return Stavka(QStringLiteral("Sacuvaj")); }

    // Gives back the requested path even when the window adds an extension to it, so tests of
    // added extensions build the final path themselves.
    QString Sacuvano(const QString& ime, const QString& filter = QString()) {
        prozor.imeFajla = folder.filePath(ime);
        prozor.filterFajla = filter;
        Sacuvaj()->trigger();
        return folder.filePath(ime);
    }

    QTemporaryDir folder;
};

// Step mode shows one row; the file gets the whole procedure all the same.
TEST_F(CuvanjeTest, SavesTheWholeProcedureInEachFormatByItsExtension) {
    Izaberi({"Koraci"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    ASSERT_EQ(Tabela()->topLevelItemCount(), 1);
    prozor.poruke.clear();
    const proracun::Izvestaj ocekivan = Proizvod4Bita();
    // The formats whose bytes follow from the report alone. The quiz also needs the task, and the
    // PDF and the workbook are checked by their signatures, so these three come separately below.
    for (const char* nastavak : {"csv", "tsv", "txt", "md", "html", "tex"}) {
        SCOPED_TRACE(nastavak);
        const QString ime = Sacuvano(QStringLiteral("postupak.") + QLatin1String(nastavak));
        EXPECT_EQ(Procitaj(ime).toStdString(),
                  izvoz::Zapisi(*izvoz::FormatPoNastavku(nastavak), ocekivan));
    }
    EXPECT_EQ(Sacuvaj()->shortcut(), QKeySequence(QKeySequence::Save));
    const QByteArray pdf = Procitaj(Sacuvano(QStringLiteral("postupak.pdf")));
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(20).toStdString();
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // A workbook is a zip archive; its cells are checked where it is read back.
    const QByteArray xlsx = Procitaj(Sacuvano(QStringLiteral("postupak.xlsx")));
    EXPECT_TRUE(xlsx.startsWith("PK\x03\x04")) << xlsx.left(20).toStdString();
    EXPECT_TRUE(prozor.poruke.empty());
    EXPECT_EQ(prozor.ponudjeniFilteri,
              (QStringList{"CSV (*.csv)", "TSV, vrednosti odvojene tabulatorom (*.tsv)",
                           "Tekst (*.txt)", "Markdown (*.md)", "HTML (*.html)", "LaTeX (*.tex)",
                           "Excel (*.xlsx)", "Moodle XML (*.xml)", "PDF (*.pdf)"}));
    // The quiz's one question is the task the window ran.
    const std::string kviz = Procitaj(Sacuvano(QStringLiteral("kviz.xml"))).toStdString();
    // The task is written out by hand: 4 comes from SetUp, 5 and -3 from the run, the rest from
    // the window's starting choices. Step mode, chosen above, must leave no trace in it.
    EXPECT_EQ(kviz,
              izvoz::Zapisi(izvoz::Format::Moodle,
                            {proracun::Zapis::ZnakIAp, 4, proracun::Operacija::Mnozenje, 5, -3},
                            ocekivan, vezba::BezPrevoda));
}

TEST_F(CuvanjeTest, ANameWithoutAKnownExtensionGetsTheChosenFilters) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    (void)Sacuvano(QStringLiteral("vezba"), QStringLiteral("Markdown (*.md)"));
    EXPECT_EQ(Procitaj(folder.filePath(QStringLiteral("vezba.md"))).toStdString(),
              izvoz::Zapisi(izvoz::Format::Markdown, Proizvod4Bita()));
    (void)Sacuvano(QStringLiteral("vezba.2"), QStringLiteral("CSV (*.csv)"));
    // An unknown ending is kept and not replaced, so "vezba.2" becomes vezba.2.csv and not
    // vezba.csv.
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("vezba.2.csv"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("vezba"))));
}

TEST_F(CuvanjeTest, AFailedSaveSaysWhyAndLeavesTheExistingFileWhole) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    const QString postojeci = folder.filePath(QStringLiteral("stari.csv"));
    Napisi(postojeci, "stari sadrzaj\n");
    // A text format and the workbook, which is put together elsewhere first.
    for (const char* ime : {"postupak.csv", "postupak.xlsx"}) {
        SCOPED_TRACE(ime);
        // Cleared on each pass, so the count of one below belongs to this format's save.
        prozor.poruke.clear();
        // The parent is a file, so nothing can be written there, even as root.
        (void)Sacuvano(QStringLiteral("stari.csv/") + QLatin1String(ime));

        ASSERT_EQ(prozor.poruke.size(), 1U);
        EXPECT_TRUE(prozor.poruke[0].tekst.startsWith(QString::fromUtf8("Postupak nije sačuvan: ")))
            << prozor.poruke[0].tekst.toStdString();
        EXPECT_GT(prozor.poruke[0].tekst.size(),
                  QString::fromUtf8("Postupak nije sačuvan: ").size());
        EXPECT_EQ(prozor.poruke[0].naslov, QStringLiteral("Greska pri cuvanju"));
        EXPECT_EQ(Procitaj(postojeci), QByteArray("stari sadrzaj\n"));
        // The listing would also show a partly written file left beside the old one.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"stari.csv"});
    }
}

// On a full disk every format says so and leaves the old file whole, with
// no temporary file beside it; a FIFO in the file's place is never
// replaced.
TEST_F(CuvanjeTest, AFullDiskOrASpecialFileLeavesEverythingAsItWas) {
    // On true the test ends here without going through the steps below, and counts as passed
    // unless the call itself recorded a failure.
    if (PunDisk::UDrugomProstoru()) {
        return;
    }
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    const PunDisk disk;
    ASSERT_TRUE(disk.Montiran());
    const QStringList nastavci{"csv", "tsv", "txt", "md", "html", "tex", "xlsx", "xml", "pdf"};
    for (const QString& nastavak : nastavci) {
        // The old files have to be written before Napuni(), while the disk still has room for
        // them.
        Napisi(disk.Put(u"postupak."_s + nastavak), "stari sadrzaj\n");
    }
    disk.Napuni();
    for (const QString& nastavak : nastavci) {
        SCOPED_TRACE(nastavak.toStdString());
        prozor.poruke.clear();
        // Set directly and not through Sacuvano, which would put the name in the temporary folder
        // and so off the full disk.
        prozor.imeFajla = disk.Put(u"postupak."_s + nastavak);
        Sacuvaj()->trigger();
        ASSERT_EQ(prozor.poruke.size(), 1U);
        EXPECT_EQ(prozor.poruke[0].tekst,
                  QString::fromUtf8("Postupak nije sačuvan: na disku nema mesta"));
        EXPECT_EQ(Procitaj(prozor.imeFajla), QByteArray("stari sadrzaj\n"));
    }
    // One old file for each extension is all there may be; a leftover temporary file would raise
    // the count, and the names are printed to show which it is.
    EXPECT_EQ(disk.Fajlovi().size(), nastavci.size()) << disk.Fajlovi().join(u' ').toStdString();

    // mkfifo and stat take the name as the file system's bytes, and the array has to outlive both
    // calls because they use its pointer.
    const QByteArray cev = QFile::encodeName(folder.filePath(u"cev.csv"_s));
    ASSERT_EQ(::mkfifo(cev.constData(), 0600), 0);
    // Nobody reads from this FIFO, so a save that simply opened it for writing would wait here
    // without end instead of giving a message.
    prozor.poruke.clear();
    (void)Sacuvano(u"cev.csv"_s);
    ASSERT_EQ(prozor.poruke.size(), 1U);
    EXPECT_TRUE(prozor.poruke[0].tekst.endsWith(u"nije običan fajl i ne zamenjuje se"_s))
        << prozor.poruke[0].tekst.toStdString();
    struct stat opis {};
    // stat looks at the entry without opening it, so it cannot block. A regular file put in the
    // FIFO's place would fail the type check.
    EXPECT_TRUE(::stat(cev.constData(), &opis) == 0 && S_ISFIFO(opis.st_mode));
}

TEST_F(CuvanjeTest, ASaveReplacesAnExistingFileAndACancelWritesNothing) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    const QString ime = folder.filePath(QStringLiteral("postupak.tsv"));
    // Old text that differs from the report, so that a save which wrote nothing would be noticed.
    Napisi(ime, "stari sadrzaj\n");
    (void)Sacuvano(QStringLiteral("postupak.tsv"));
    EXPECT_EQ(Procitaj(ime).toStdString(), izvoz::Zapisi(izvoz::Format::Tsv, Proizvod4Bita()));

    // With an empty name the replaced dialog acts as cancelled; the folder must then hold just the
    // file of the save before.
    prozor.imeFajla.clear();
    Sacuvaj()->trigger();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"postupak.tsv"});
    EXPECT_TRUE(prozor.poruke.empty());
}

TEST_F(CuvanjeTest, SaveAndCopyAreEnabledExactlyWhileARowIsShown) {
    // Compares the two actions on each call and returns their state, so one line per step covers
    // both.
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

// The offered name says the task of the rows shown, whatever the menus say
// since; the chosen filter's extension follows it.
TEST_F(CuvanjeTest, OffersANameThatSaysTheTask) {
    // One run and the name it should be offered under: the settings are chosen in order, the
    // operands are typed as text, and ime has no extension.
    struct Slucaj {
        std::vector<const char*> podesavanja;
        QString a;
        QString b;
        QString ime;
    };
    // The name joins operation, representation, width and operands. The operands appear as numbers
    // and not as typed: " +5" gives 5, while -3 keeps its sign.
    const Slucaj slucajevi[] = {
        {{"_8Bita", "Deljenje"},
         QStringLiteral("7"),
         QStringLiteral("2"),
         QStringLiteral("deljenje_zn_8b_7_2")},
        {{"PotKom", "_32Bita", "Moduo"},
         QStringLiteral("-7"),
         QStringLiteral("2"),
         QStringLiteral("moduo_pk_32b_-7_2")},
        {{"Zn", "_4Bita", "Mnozenje"},
         QStringLiteral(" +5"),
         QStringLiteral("-3"),
         QStringLiteral("mnozenje_zn_4b_5_-3")},
    };
    for (const Slucaj& slucaj : slucajevi) {
        for (const char* ime : slucaj.podesavanja) {
            Izaberi({ime});
        }
        Izvrsi(slucaj.a, slucaj.b);
        // A change of representation keeps the rows, and so their name.
        Izaberi({"PotKom"});
        // Ending on Zn makes the menu disagree with the second case, whose rows were computed in
        // PotKom and whose name must still say pk.
        Izaberi({"Zn"});
        // The empty name cancels the save, yet the dialog has been offered a name by then, which
        // is all this loop looks at.
        prozor.imeFajla.clear();
        Sacuvaj()->trigger();
        EXPECT_EQ(prozor.ponudjenoIme, slucaj.ime);
    }
    prozor.poruke.clear();
    (void)Sacuvano(prozor.ponudjenoIme, QStringLiteral("Markdown (*.md)"));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("mnozenje_zn_4b_5_-3.md"))));
    EXPECT_TRUE(prozor.poruke.empty());
}

// The real dialog: at 200 % it is its 100 % size doubled, its side panel and
// columns too, so that every label is whole; what it keeps is the 100 %
// layout; on the small screen it stays within the available area.
TEST(ProzorDijalogCuvanja, FollowsTheZoomFromIts100PercentSize) {
    // What one opening of the dialog measured. velicina leaves out the window frame and is used
    // for scaling; okvir includes it and is in screen coordinates, as the check against the
    // available area needs. potrebno holds the width each column's header asks for.
    struct Mere {
        QSize velicina;
        QList<int> podela;
        std::vector<int> kolone;
        std::vector<int> potrebno;
        QRect okvir;
    };
    // Triggering the action blocks until the dialog closes, so the measuring is queued first and
    // runs inside the dialog's own event loop. That is also why the lambda may hold mere by
    // reference: it is still alive then.
    const auto izmeri = [](Prozor& prozor) {
        Mere mere;
        QTimer::singleShot(0, [&mere] {
            auto* dijalog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dijalog, nullptr);
            mere.velicina = dijalog->size();
            mere.okvir = dijalog->frameGeometry();
            // The splitter and the tree view are found by the object names that Qt's own dialog
            // gives them, so this needs that dialog and not the platform's native one.
            mere.podela = dijalog->findChild<QSplitter*>(QStringLiteral("splitter"))->sizes();
            const QHeaderView* zaglavlje =
                dijalog->findChild<QTreeView*>(QStringLiteral("treeView"))->header();
            for (int i = 0; i < zaglavlje->count(); ++i) {
                mere.kolone.push_back(zaglavlje->sectionSize(i));
                mere.potrebno.push_back(zaglavlje->sectionSizeHint(i));
            }
            // Closes the dialog without saving, which lets the trigger below return.
            dijalog->reject();
        });
        prozor.findChild<QAction*>(QStringLiteral("Sacuvaj"))->trigger();
        return mere;
    };
    // Runs the operation with the values the fields start with, just to get rows, without which
    // the save action stays disabled.
    const auto pokreni = [](Prozor& prozor) {
        prozor.show();
        prozor.findChild<QPushButton*>(QStringLiteral("IzvrsiOperaciju"))->click();
    };
    Prozor prozor;
    pokreni(prozor);
    const Mere pri100 = izmeri(prozor);
    // A default QSize counts as empty, so this stops the test when nothing was measured, before
    // at(0) would read an empty list.
    ASSERT_FALSE(pri100.velicina.isEmpty());
    prozor.UvecajDo(200);
    ASSERT_EQ(prozor.Uvecanje(), 200);
    const Mere pri200 = izmeri(prozor);
    EXPECT_EQ(pri200.velicina, pri100.velicina * 2);
    // The side panel alone is compared, not the other part of the splitter.
    EXPECT_EQ(pri200.podela.at(0), pri100.podela.at(0) * 2);
    ASSERT_EQ(pri200.kolone.size(), pri100.kolone.size());
    for (std::size_t i = 0; i < pri200.kolone.size(); ++i) {
        EXPECT_EQ(pri200.kolone[i], pri100.kolone[i] * 2) << i;
        EXPECT_GE(pri200.kolone[i], pri200.potrebno[i]) << i;
    }
    EXPECT_TRUE(prozor.screen()->availableGeometry().contains(pri200.okvir));
    // Back at 100 % the dialog must open as it first did; had the doubled sizes been kept as they
    // were, this measurement would show them.
    prozor.UvecajDo(100);
    const Mere opet = izmeri(prozor);
    EXPECT_EQ(opet.velicina, pri100.velicina);
    EXPECT_EQ(opet.podela, pri100.podela);
    EXPECT_EQ(opet.kolone, pri100.kolone);

    // The platform has to provide a second screen by this name; without it the test fails at the
    // assertion below.
    QScreen* mali = nullptr;
    for (QScreen* ekran : QGuiApplication::screens()) {
        if (ekran->name() == QLatin1String("Mali")) {
            mali = ekran;
        }
    }
    ASSERT_NE(mali, nullptr);
    Prozor naMalom;
    // Screen and position are set before pokreni shows the window, so that it first appears on the
    // small screen.
    naMalom.setScreen(mali);
    naMalom.move(mali->geometry().topLeft());
    pokreni(naMalom);
    naMalom.UvecajDo(200);
    // 200 is asked for but 125 is what the window takes on this screen, so the dialog is expected
    // at 125 % too.
    ASSERT_EQ(naMalom.Uvecanje(), 125);
    const Mere pri125 = izmeri(naMalom);
    EXPECT_TRUE(mali->availableGeometry().contains(pri125.okvir));
    // The base is the 100 % size measured from the first window, since this one was never measured
    // at 100 %. Width and height are each rounded on their own.
    EXPECT_EQ(pri125.velicina,
              QSize(Puta(pri100.velicina.width(), 125), Puta(pri100.velicina.height(), 125)));
}

}  // namespace
