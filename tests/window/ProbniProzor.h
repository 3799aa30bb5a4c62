/*
 * Stands in for the user on both sides: the window subclass keeps each message and answers the
 * save dialog, and the fixture types, clicks and reads back. A test sets the dialog's answers on
 * the window, triggers actions through the lookup helpers, then compares labels, rows, widths or
 * messages with what it expects. Since neither override opens a dialog, a run or a save returns to
 * the test without waiting for anyone. Googletest builds a new fixture, and so a new window, for
 * each test; within one test, messages, answers and menu settings carry over from step to step.
 */
#pragma once

// The real window with its message boxes recorded instead of shown, and a
// fixture that drives it through its widgets, found by their object names.

#include <gtest/gtest.h>

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "window/prozor/Prozor.h"

struct Poruka {
    QString tekst;
    QString naslov;
    bool operator==(const Poruka&) const = default;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Poruka; a failed comparison then shows both texts.
inline void PrintTo(const Poruka& poruka, std::ostream* izlaz) {
    *izlaz << '{' << poruka.tekst.toStdString() << " | " << poruka.naslov.toStdString() << '}';
}

// Without this, googletest would take a QString for a container and print it character by
// character.
inline void PrintTo(const QString& tekst, std::ostream* izlaz) { *izlaz << tekst.toStdString(); }

class ProbniProzor : public Prozor {
public:
    // Grows with each message until a test clears it, so a test that counts the messages of one
    // step clears it first.
    std::vector<Poruka> poruke;
    // The save dialog's answer: the name (empty: cancelled) and, when not
    // empty, the filter chosen; and the name and the filters it was offered.
    QString imeFajla;
    QString filterFajla;
    QStringList ponudjeniFilteri;
    QString ponudjenoIme;

protected:
    void PrikaziPoruku(const QString& tekst, const QString& naslov) override {
        poruke.push_back({tekst, naslov});
    }
    QString IzaberiFajl(const QString& predlog, const QStringList& filteri,
                        QString& izabraniFilter) override {
        ponudjenoIme = predlog;
        ponudjeniFilteri = filteri;
        // With no filter set, the caller's own choice stays in force, as when a user leaves the
        // dialog's filter list alone.
        if (!filterFajla.isEmpty()) {
            izabraniFilter = filterFajla;
        }
        return imeFajla;
    }
};

// Register columns line up when the bits, "*" and the blank are equally wide.
inline bool JednakeSirine(const QFont& font) {
    const QFontMetrics mere(font);
    // The zero is the yardstick for the other four. The advance is compared, not the drawn shape,
    // because the advance decides where the next character starts.
    const int sirina = mere.horizontalAdvance(QLatin1Char('0'));
    return mere.horizontalAdvance(QLatin1Char('1')) == sirina &&
           mere.horizontalAdvance(QLatin1Char('*')) == sirina &&
           mere.horizontalAdvance(QLatin1Char(' ')) == sirina &&
           mere.horizontalAdvance(QLatin1Char('-')) == sirina;
}

inline const QString NaslovGreske = QStringLiteral("Greska Pri unosu broja");
inline const QString NaslovObavestenja = QString::fromUtf8("Obaveštenje");

class ProzorTest : public ::testing::Test {
protected:
    // Throws instead of using ASSERT_*, which works only in functions returning void; googletest
    // reports the exception as a failure of the test. A child of that name but of another type
    // counts as missing too.
    template <typename T>
    T* Nadji(const QString& ime) const {
        T* nadjen = prozor.findChild<T*>(ime);
        if (nadjen == nullptr) {
            throw std::runtime_error("no child named " + ime.toStdString());
        }
        return nadjen;
    }

    QLineEdit* Polje(const QString& ime) const { return Nadji<QLineEdit>(ime); }
    QPushButton* Dugme(const QString& ime) const { return Nadji<QPushButton>(ime); }
    QAction* Stavka(const QString& ime) const { return Nadji<QAction>(ime); }
    QLabel* Natpis(const QString& ime) const { return Nadji<QLabel>(ime); }
    QTreeWidget* Tabela() const { return Nadji<QTreeWidget>(QStringLiteral("Prikaz")); }
    QPushButton* Operacija() const { return Dugme(QStringLiteral("IzvrsiOperaciju")); }
    QPushButton* Sledeca() const { return Dugme(QStringLiteral("Sledeca")); }
    QString Info() const { return Natpis(QStringLiteral("Info"))->text(); }

    void Izaberi(std::initializer_list<const char*> stavke) {
        for (const char* ime : stavke) {
            Stavka(QString::fromLatin1(ime))->trigger();
        }
    }

    // A disabled button ignores click(), so the table and the messages would then still be those
    // of the run before.
    void Izvrsi(const QString& a, const QString& b) {
        Polje(QStringLiteral("A"))->setText(a);
        Polje(QStringLiteral("B"))->setText(b);
        Operacija()->click();
    }

    // Object names of the checked menu items, in menu order, but for those
    // of "&Izgled" and its submenus, which are no settings of the arithmetic.
    QStringList Oznacene() const {
        // A menu's actions() lists its own entries only, with a submenu as a single entry, so the
        // entries of each submenu are added separately.
        QList<QAction*> izgleda = Nadji<QMenu>(QStringLiteral("Izgled"))->actions();
        izgleda += Nadji<QMenu>(QStringLiteral("BrzinaPustanja"))->actions();
        izgleda += Nadji<QMenu>(QStringLiteral("Jezik"))->actions();
        QStringList imena;
        for (QAction* stavka : prozor.findChildren<QAction*>()) {
            if (stavka->isCheckable() && stavka->isChecked() && !izgleda.contains(stavka)) {
                imena << stavka->objectName();
            }
        }
        return imena;
    }

    QStringList Zaglavlja() const {
        QStringList tekstovi;
        for (int i = 0; i < Tabela()->columnCount(); ++i) {
            tekstovi << Tabela()->headerItem()->text(i);
        }
        return tekstovi;
    }

    std::vector<int> Sirine() const {
        std::vector<int> sirine;
        for (int i = 0; i < Tabela()->columnCount(); ++i) {
            sirine.push_back(Tabela()->columnWidth(i));
        }
        return sirine;
    }

    // The index must be below topLevelItemCount(): topLevelItem() gives null for any other, and
    // the row is read without a check.
    QStringList Vrsta(int i) const {
        QStringList celije;
        const QTreeWidgetItem* vrsta = Tabela()->topLevelItem(i);
        for (int j = 0; j < Tabela()->columnCount(); ++j) {
            celije << vrsta->text(j);
        }
        return celije;
    }

    std::vector<QStringList> Vrste() const {
        std::vector<QStringList> vrste;
        for (int i = 0; i < Tabela()->topLevelItemCount(); ++i) {
            vrste.push_back(Vrsta(i));
        }
        return vrste;
    }

    // Everything a user can see of the window, one line per item, so that
    // "nothing changed" is one comparison with a readable difference.
    QStringList Snimak() const {
        QStringList snimak;
        for (const QAction* stavka : prozor.findChildren<QAction*>()) {
            // A bool goes into the text as 1 or 0, so a line reads like "Koraci checked=1
            // enabled=1".
            snimak << QStringLiteral("%1 checked=%2 enabled=%3")
                          .arg(stavka->objectName())
                          .arg(stavka->isChecked())
                          .arg(stavka->isEnabled());
        }
        for (const QPushButton* dugme : {Operacija(), Sledeca()}) {
            snimak << QStringLiteral("%1 '%2' enabled=%3")
                          .arg(dugme->objectName(), dugme->text())
                          .arg(dugme->isEnabled());
        }
        for (const char* ime : {"A", "B"}) {
            snimak << Polje(QString::fromLatin1(ime))->text();
        }
        snimak << Info() << Natpis(QStringLiteral("OsnovnaInformacije"))->text();
        snimak << Zaglavlja().join(QLatin1Char('|'));
        for (const int sirina : Sirine()) {
            snimak << QString::number(sirina);
        }
        for (const QStringList& vrsta : Vrste()) {
            snimak << vrsta.join(QLatin1Char('|'));
        }
        // Only the number of messages is kept, so a snapshot shows that one was added but not what
        // it said.
        snimak << QStringLiteral("poruka: %1").arg(prozor.poruke.size());
        return snimak;
    }

    ProbniProzor prozor;
};
