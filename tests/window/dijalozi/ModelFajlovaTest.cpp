// The save dialog's list of files in the window's language, whatever the
// system's locale: sizes, types and dates in the program's words, and every
// column as wide as its widest text at 100 %.

#include <gtest/gtest.h>

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <map>
#include <ostream>

#include "prevodi/Jezik.h"
#include "window/dijalozi/DijalogCuvanja.h"
#include "window/dijalozi/ModelFajlova.h"
#include "window/dijalozi/SacuvajPostupak.h"
#include "window/prozor/Prozor.h"

namespace {

using cuvanje::ModelFajlova;
using prevodi::Jezik;

// Opens the real save dialog once per language over a folder with two small files and a subfolder,
// and compares what its list shows with fixed texts; a second test asks the model for its texts
// directly. Napisi stamps the files with the time below, so the date column can be compared
// literally. Otvori copies the list into a Dijalog while the dialog is open, because the checks
// run after it has closed. The folder must be filled before that, as Otvori waits for exactly
// three rows.
const QDateTime Izmenjen(QDate(2027, 1, 4), QTime(11, 47, 15));

void Napisi(const QString& ime, qsizetype bajtova) {
    QFile fajl(ime);
    ASSERT_TRUE(fajl.open(QIODevice::WriteOnly));
    ASSERT_EQ(fajl.write(QByteArray(bajtova, 'x')), bajtova);
    // Flushed before the time is set: bytes reaching the disk later would move the modification
    // time again.
    ASSERT_TRUE(fajl.flush());
    ASSERT_TRUE(fajl.setFileTime(Izmenjen, QFileDevice::FileModificationTime));
}

struct Red {
    QString velicina;
    QString vrsta;
    QString izmenjen;
    bool operator==(const Red&) const = default;
};

// googletest finds this by argument-dependent lookup and prints the texts of a row that differs.
void PrintTo(const Red& red, std::ostream* izlaz) {
    *izlaz << '{' << red.velicina.toStdString() << " | " << red.vrsta.toStdString() << " | "
           << red.izmenjen.toStdString() << '}';
}

// Plain copies that outlive the dialog's widgets. The rows are keyed by file name, so the list's
// order doesn't matter; kolone and potrebno run in parallel, one entry per column.
struct Dijalog {
    QStringList zaglavlje;
    std::map<QString, Red> redovi;
    std::vector<int> kolone;
    std::vector<int> potrebno;
};

// The dialog over the window in its language, opened in folder, read once
// its list has every file, then closed.
Dijalog Otvori(Prozor& prozor, const QString& folder) {
    Dijalog dijalog;
    // Queued before the dialog opens, because IzaberiFajl blocks until it closes; the dialog's own
    // event loop runs this lambda, so the captured local is still alive.
    QTimer::singleShot(0, [&dijalog] {
        auto* otvoren = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(otvoren, nullptr);
        // The object name Qt's own dialog gives its detailed list; a native dialog would have no
        // such child.
        auto* lista = otvoren->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(lista, nullptr);
        const QAbstractItemModel* model = lista->model();
        // Qt reads the folder in the background, so the rows arrive some time after the dialog
        // opens.
        QTRY_COMPARE(model->rowCount(lista->rootIndex()), 3);
        // The sizes come in after the names.
        QTest::qWait(200);
        const QHeaderView* zaglavlje = lista->header();
        QStyleOptionViewItem opcija;
        // Gives the option the list's font, so the size hints below measure the text as the list
        // draws it.
        opcija.initFrom(lista);
        for (int kolona = 0; kolona < zaglavlje->count(); ++kolona) {
            dijalog.zaglavlje << model->headerData(kolona, Qt::Horizontal).toString();
            dijalog.kolone.push_back(zaglavlje->sectionSize(kolona));
            // The width its header and each of its cells ask for.
            int potrebno = zaglavlje->sectionSizeHint(kolona);
            for (int red = 0; red < model->rowCount(lista->rootIndex()); ++red) {
                const QModelIndex celija = model->index(red, kolona, lista->rootIndex());
                // The widest request wins: a header asking for 60 and cells asking for 80, 75 and
                // 50 give 80.
                potrebno =
                    std::max(potrebno,
                             lista->itemDelegateForIndex(celija)->sizeHint(opcija, celija).width());
            }
            dijalog.potrebno.push_back(potrebno);
        }
        for (int red = 0; red < model->rowCount(lista->rootIndex()); ++red) {
            const auto tekst = [&](int kolona) {
                return model->index(red, kolona, lista->rootIndex()).data().toString();
            };
            dijalog.redovi[tekst(0)] = {tekst(1), tekst(2), tekst(3)};
        }
        // Ends the modal loop, which lets IzaberiFajl return.
        otvoren->reject();
    });
    QString filter;
    (void)cuvanje::IzaberiFajl(&prozor, prozor.Jezik(), 100, QApplication::font(),
                               QDir(folder).filePath(QStringLiteral("postupak.csv")),
                               cuvanje::Filteri(), filter);
    return dijalog;
}

TEST(ModelFajlova, TheSaveDialogSpeaksTheWindowsLanguageWithWholeColumns) {
    SCOPED_TRACE("system locale " + QLocale::system().name().toStdString());
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Napisi(folder.filePath(QStringLiteral("mali.csv")), 667);
    // 5000 / 1024 = 4.883, shown as 4.88 KiB, while 667 stays under 1024 and is counted in bytes.
    Napisi(folder.filePath(QStringLiteral("veliki.csv")), 5000);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("radovi")));
    const struct {
        Jezik jezik;
        QStringList zaglavlje;
        Red mali;
        Red veliki;
        QString fascikla;
    } slucajevi[] = {
        {Jezik::En,
         {"Name", "Size", "Type", "Date Modified"},
         {"667 bytes", "CSV document", "4 Jan 2027 11:47"},
         {"4.88 KiB", "CSV document", "4 Jan 2027 11:47"},
         "Folder"},
        {Jezik::SrLatn,
         {"Ime", QString::fromUtf8("Veličina"), "Vrsta", "Izmenjeno"},
         {"667 bajtova", "CSV dokument", "4. 1. 2027. 11:47"},
         {"4,88 KiB", "CSV dokument", "4. 1. 2027. 11:47"},
         "Fascikla"},
        {Jezik::SrCyrl,
         {QString::fromUtf8("Име"), QString::fromUtf8("Величина"), QString::fromUtf8("Врста"),
          QString::fromUtf8("Измењено")},
         {QString::fromUtf8("667 бајтова"), QString::fromUtf8("CSV документ"), "4. 1. 2027. 11:47"},
         {"4,88 KiB", QString::fromUtf8("CSV документ"), "4. 1. 2027. 11:47"},
         QString::fromUtf8("Фасцикла")},
    };
    for (const auto& slucaj : slucajevi) {
        SCOPED_TRACE(prevodi::ImeJezika(slucaj.jezik).toStdString());
        Prozor prozor;
        // Set before Otvori, which hands the window's language on to the dialog.
        prozor.PostaviJezik(slucaj.jezik);
        prozor.show();
        const Dijalog dijalog = Otvori(prozor, folder.path());
        EXPECT_EQ(dijalog.zaglavlje, slucaj.zaglavlje);
        // Stops here on a missing row, since at() throws for an absent key.
        ASSERT_EQ(dijalog.redovi.size(), 3U);
        EXPECT_EQ(dijalog.redovi.at(QStringLiteral("mali.csv")), slucaj.mali);
        EXPECT_EQ(dijalog.redovi.at(QStringLiteral("veliki.csv")), slucaj.veliki);
        // The folder's date is not compared: mkdir leaves it at the time of the run.
        const Red& radovi = dijalog.redovi.at(QStringLiteral("radovi"));
        EXPECT_EQ(radovi.velicina, QString());
        EXPECT_EQ(radovi.vrsta, slucaj.fascikla);
        ASSERT_EQ(dijalog.kolone.size(), 4U);
        for (std::size_t kolona = 1; kolona < dijalog.kolone.size(); ++kolona) {
            EXPECT_GE(dijalog.kolone[kolona], dijalog.potrebno[kolona]) << kolona;
        }
    }
}

// Below a KiB the count takes its form from the number; above it two
// decimals in the language's way; any other extension is named by itself.
TEST(ModelFajlova, SizesAndTypesInTheProgramsWords) {
    Prozor prozor;
    // TekstVrste is static and takes no language, so its words follow the one set through the
    // window.
    prozor.PostaviJezik(Jezik::SrLatn);
    const ModelFajlova latinica(Jezik::SrLatn);
    EXPECT_EQ(latinica.TekstVelicine(0), QStringLiteral("0 bajtova"));
    EXPECT_EQ(latinica.TekstVelicine(1), QStringLiteral("1 bajt"));
    EXPECT_EQ(latinica.TekstVelicine(3), QStringLiteral("3 bajta"));
    // 11 takes the plural although it ends in 1, unlike 21; 1023 goes by its final 3.
    EXPECT_EQ(latinica.TekstVelicine(11), QStringLiteral("11 bajtova"));
    EXPECT_EQ(latinica.TekstVelicine(21), QStringLiteral("21 bajt"));
    EXPECT_EQ(latinica.TekstVelicine(1023), QStringLiteral("1023 bajta"));
    EXPECT_EQ(latinica.TekstVelicine(1024), QStringLiteral("1,00 KiB"));
    // 3 · 2^30 = 3221225472 doesn't fit a 32-bit int, hence the qint64.
    EXPECT_EQ(latinica.TekstVelicine(qint64{3} << 30U), QStringLiteral("3,00 GiB"));
    EXPECT_EQ(ModelFajlova::TekstVrste(QStringLiteral("PDF")), QStringLiteral("PDF dokument"));
    // The case of the extension doesn't matter, and an unlisted one is shown in capitals.
    EXPECT_EQ(ModelFajlova::TekstVrste(QStringLiteral("png")), QStringLiteral("PNG fajl"));
    EXPECT_EQ(ModelFajlova::TekstVrste(QString()), QStringLiteral("Fajl"));
    prozor.PostaviJezik(Jezik::En);
    const ModelFajlova engleski(Jezik::En);
    EXPECT_EQ(engleski.TekstVelicine(1), QStringLiteral("1 byte"));
    // 1572864 bytes are 1536 KiB, still 1024 or more, so one further division gives 1.50 MiB.
    EXPECT_EQ(engleski.TekstVelicine(1536 * 1024), QStringLiteral("1.50 MiB"));
    EXPECT_EQ(ModelFajlova::TekstVrste(QStringLiteral("xlsx")), QStringLiteral("Excel workbook"));
}

}  // namespace
