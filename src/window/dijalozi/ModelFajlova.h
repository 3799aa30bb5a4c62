#pragma once

#include <QDateTime>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "prevodi/Jezik.h"

class QFontMetrics;
class QTreeView;

namespace cuvanje {

// The save dialog's list of files in the program's language rather than the
// system's: Qt's file system model writes sizes and dates in the system's
// locale and the system's names of file types (which Serbian has in
// Cyrillic only), so this model stands between it and the dialog's views
// and writes the size ("667 bajtova", "4,88 KiB"), the type ("CSV
// dokument") and the date of change ("4. 1. 2027. 11:47") of each file in
// the language given. Names, folders' types and the headers stay the
// source's (Qt's own texts, which the program's translator translates).
class ModelFajlova : public QIdentityProxyModel {
public:
    enum Kolona { Ime = 0, Velicina = 1, Vrsta = 2, Izmenjen = 3 };

    explicit ModelFajlova(prevodi::Jezik jezik, QObject* roditelj = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex& indeks, int uloga) const override;

    // The texts of the model's own, in the language given.
    [[nodiscard]] QString TekstVelicine(qint64 bajtova) const;
    [[nodiscard]] QString TekstDatuma(const QDateTime& vreme) const;
    [[nodiscard]] static QString TekstVrste(const QString& nastavak);

    // The widest text each of the columns Velicina, Vrsta and Izmenjen can
    // show, so that the dialog makes them wide enough for any file.
    [[nodiscard]] QStringList NajduziTekstovi(int kolona) const;

    // Widens the size, type and date columns of the dialog's list to their
    // widest text (never narrows one the user widened).
    void ProsiriKolone(QTreeView& lista) const;

private:
    QLocale mesto;
};

}  // namespace cuvanje
