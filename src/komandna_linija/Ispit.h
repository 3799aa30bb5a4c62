#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "izvoz/Ispit.h"
#include "komandna_linija/Argumenti.h"

namespace komandna_linija {

// An exam sheet of tasks drawn from a seed (--zadaci, --seme, --operacije),
// in the language of the translator installed.
class Ispit {
    Q_DECLARE_TR_FUNCTIONS(Ispit)

public:
    // The tasks the arguments ask for, drawn from seme: each with its title
    // "Zadatak k (...)", its sheet's name "Zadatak k" and its procedure,
    // blank with --prazan (the name line then first), else whole.
    [[nodiscard]] static izvoz::Ispit Napravi(const Argumenti& argumenti, const QString& seme,
                                              bool prazan);

    // A seed no one chose, short enough to type again: nine decimal digits.
    [[nodiscard]] static QString SvezeSeme();

    // The key's file beside the sheet's: "-kljuc" in the language in force
    // ("-key", "-кључ") before the file name's last extension ("ispit.tex"
    // gives "ispit-kljuc.tex"), or at its end when it has none. The folders
    // stay as they are.
    [[nodiscard]] static QString ImeKljuca(const QString& ime);

    // "Ime i prezime: ______  Indeks: ______" in the language in force.
    [[nodiscard]] static QString LinijaImena();
    // The same line filled in for a student of the class list.
    [[nodiscard]] static QString LinijaImena(const QString& ime, const QString& indeks);

    // The seed's bytes as they were given (a byte that was no UTF-8, kept
    // by Argumenti as U+DC80 + its low bits, is that byte again), which the
    // draw hashes.
    [[nodiscard]] static std::string BajtoviSemena(const QString& seme);
};

}  // namespace komandna_linija
