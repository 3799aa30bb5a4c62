#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace komandna_linija {

// A class list (--spisak): each student's name and index number, in the
// list's order. Read from a CSV (commas or semicolons), TSV, xlsx or ods
// file as a returned sheet is: the columns headed "Ime i prezime" and
// "Indeks" (or the same in Cyrillic, or "Name" and "Student ID"), else the
// first two, a first row whose second cell has no digit then taken for a
// header.
class Spisak {
    Q_DECLARE_TR_FUNCTIONS(Spisak)

public:
    struct Student {
        QString ime;
        QString indeks;
    };

    // The list, or the message saying why it cannot be had: the file cannot
    // be read, a student has no index, two indexes give one file name, or
    // no student is in it.
    [[nodiscard]] static std::variant<Spisak, QString> Procitaj(const QString& ime);

    [[nodiscard]] const std::vector<Student>& studenti() const noexcept { return studenti_; }

    // The student's file name without its extension: the index with every
    // "/" as "-" ("2023/0123" gives "2023-0123").
    [[nodiscard]] static QString ImeFajla(const QString& indeks);

    // The student whose work a file is: the one whose file name the file's
    // name (without folder and extension) is or holds as a word, else the
    // one whose index the text of its name line (uvod) holds as a word; the
    // longest such index where more than one is.
    [[nodiscard]] std::optional<std::size_t> Nadji(const QString& imeFajla,
                                                   const std::string& uvod) const;

private:
    std::vector<Student> studenti_;
};

}  // namespace komandna_linija
