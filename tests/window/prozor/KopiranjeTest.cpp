// Copying the procedure's rows to the clipboard, as tab-separated text and
// as an HTML table.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <variant>

#include "izvoz/Format.h"
#include "izvoz/Html.h"
#include "support/Izvestaji.h"
#include "window/ProbniProzor.h"

namespace {

// Runs 5 times -3 at 4 bits, copies the rows and reads the result back from the system clipboard.
// The fixture empties the clipboard and picks the size before the test body starts a run, so a
// body has to call Izvrsi before it copies. Copying goes through the Kopiraj action or its key,
// and the text and HTML forms are then read separately from the same clipboard data.
class KopiranjeTest : public ProzorTest {
protected:
    void SetUp() override {
        // The clipboard belongs to the application, not to the window, so rows copied by an
        // earlier test would still be there.
        QApplication::clipboard()->clear();
        Izaberi({"_4Bita"});
    }

    QString Tekst() const { return QApplication::clipboard()->mimeData()->text(); }
    QString Html() const { return QApplication::clipboard()->mimeData()->html(); }
    QAction* Kopiraj() const { return Stavka(QStringLiteral("Kopiraj")); }
};

const QString Zaglavlje = QStringLiteral("Br.\tM\tC\tA\tP\tKomentar\n");
// The registers hold 3-digit magnitudes: M = 101 is 5 and P = 011 is 3. Row 1 adds M to A = 000,
// giving 101.
const QString Red1 = QStringLiteral("1\t101\t0\t101\t011\tA = A+M\n");
const QString Red4 = QStringLiteral("4\t101\t0\t011\t110\tPomeranje udesno\n");

TEST_F(KopiranjeTest, CopyWithNothingSelectedTakesEveryRowInBothForms) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    Kopiraj()->trigger();
    const proracun::Izvestaj ocekivan = Proizvod4Bita();
    // The expected text comes from the exporter itself, so this checks that copying agrees with
    // it, not how the format looks.
    EXPECT_EQ(Tekst(), QString::fromStdString(izvoz::Zapisi(izvoz::Format::Tsv, ocekivan)));
    EXPECT_EQ(Html(), QString::fromStdString(izvoz::HtmlTabela(ocekivan)));
}

TEST_F(KopiranjeTest, CopyTakesTheSelectedRowsInTheTablesOrder) {
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    // Row 4 is selected before row 1, yet row 1 must come first in the copy.
    Tabela()->topLevelItem(4)->setSelected(true);
    Tabela()->topLevelItem(1)->setSelected(true);
    prozor.show();
    Tabela()->setFocus();
    QTest::keyClick(Tabela(), Qt::Key_C, Qt::ControlModifier);

    EXPECT_EQ(Tekst(), Zaglavlje + Red1 + Red4);
    const QString html = Html();
    // The heading makes one row and the two selected rows the others.
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 3) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<th>Komentar</th>")));
    // Row 1's A changed from 000 to 101; a spreadsheet keeps its zeros.
    EXPECT_TRUE(html.contains(QStringLiteral("sdnum=\"1033;0;@\"><b>1</b>0<b>1</b></td>")))
        << html.toStdString();
}

TEST_F(KopiranjeTest, CopyInStepModeTakesOnlyTheRowsShown) {
    Izaberi({"Koraci"});
    Izvrsi(QStringLiteral("5"), QStringLiteral("-3"));
    Sledeca()->click();
    Kopiraj()->trigger();
    // One step leaves rows 0 and 1 on show; the later rows of the run must stay out of the copy.
    EXPECT_EQ(Tekst(), Zaglavlje + QStringLiteral("0\t101\t0\t000\t011\tPocetno stanje\n") +
                           QStringLiteral("1\t101\t0\t101\t011\tA = A+M\n"));
}

TEST_F(KopiranjeTest, TheTableOffersCopyInItsContextMenuAndTheStandardKeys) {
    EXPECT_EQ(Tabela()->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(Tabela()->actions().contains(Kopiraj()));
    EXPECT_EQ(Kopiraj()->text(), QStringLiteral("&Kopiraj"));
    EXPECT_EQ(Kopiraj()->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(Tabela()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

}  // namespace
