/*
 * Reads a class list from a table file and later finds the student a work file belongs to.
 * Procitaj takes the rows from ProcitajFajlTabele, has NadjiRaspored pick the columns and the
 * first student's row, then checks the rows in turn; the first bad one ends the reading with a
 * translated message in place of a list. ImeFajla ties the two halves together: Procitaj refuses
 * two students with one file name, and Nadji looks for that name in the work file's own.
 */
#include "komandna_linija/Spisak.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <array>

#include "komandna_linija/FajlTabele.h"
#include "upis/VidljivoIme.h"

namespace komandna_linija {

namespace {

using namespace Qt::Literals::StringLiterals;

using Red = std::vector<std::string>;

// The headers the list's columns may have, in each of the program's
// languages.
constexpr std::array<QStringView, 3> ZaglavljaImena{u"Ime i prezime", u"Име и презиме", u"Name"};
constexpr std::array<QStringView, 3> ZaglavljaIndeksa{u"Indeks", u"Индекс", u"Student ID"};

// A row may be shorter than the column asked for; the missing cell then reads as empty, like a
// blank one.
QString Celija(const Red& red, std::size_t kolona) {
    return kolona < red.size() ? QString::fromStdString(red[kolona]).trimmed() : QString();
}

// The leftmost cell equal to a header wins, letter case aside; the whole cell must match, so "Ime"
// alone finds nothing.
template <std::size_t n>
std::optional<std::size_t> Kolona(const Red& red, const std::array<QStringView, n>& zaglavlja) {
    for (std::size_t kolona = 0; kolona < red.size(); ++kolona) {
        const QString celija = Celija(red, kolona);
        if (std::ranges::any_of(zaglavlja, [&celija](QStringView zaglavlje) {
                return celija.compare(zaglavlje, Qt::CaseInsensitive) == 0;
            })) {
            return kolona;
        }
    }
    return std::nullopt;
}

// Where the students' rows begin and which columns hold the name and the
// index.
struct Raspored {
    std::size_t prviRed = 0;
    std::size_t ime = 0;
    std::size_t indeks = 1;
};

// Both headers must be in the first row, or neither is used: "Indeks", "Ime i prezime" gives row
// 1, name column 1, index column 0.
Raspored NadjiRaspored(const std::vector<Red>& redovi) {
    if (redovi.empty()) {
        return {};
    }
    const Red& prvi = redovi.front();
    const std::optional<std::size_t> ime = Kolona(prvi, ZaglavljaImena);
    const std::optional<std::size_t> indeks = Kolona(prvi, ZaglavljaIndeksa);
    if (ime && indeks) {
        return {1, *ime, *indeks};
    }
    // An index has a digit; a header of other words has none.
    const QString drugi = Celija(prvi, 1);
    // An empty or missing second cell has no digit either, so that first row is skipped;
    // "2023/0123" there keeps row 0 as a student.
    const bool zaglavlje = std::ranges::none_of(drugi, [](QChar znak) { return znak.isDigit(); });
    return {zaglavlje ? std::size_t{1} : std::size_t{0}, 0, 1};
}

QString Prikaz(const QString& tekst) {
    return QString::fromStdString(upis::VidljivoIme(tekst.toStdString()));
}

// An index names a file: no control character, no "\", nor a name the
// system keeps for itself.
bool MozeImeFajla(const QString& indeks) {
    // Tested after "/" has become "-", so "2023/0123" passes.
    const QString ime = Spisak::ImeFajla(indeks);
    return ime != "."_L1 && ime != ".."_L1 && !ime.contains(u'\\') &&
           std::ranges::none_of(ime, [](QChar znak) {
               return znak.category() == QChar::Other_Control ||
                      znak.category() == QChar::Other_Format;
           });
}

// The places just before and after the text count as boundaries; testing for them first keeps at()
// within the text.
bool Granica(const QString& tekst, qsizetype mesto) {
    return mesto < 0 || mesto >= tekst.size() || !tekst.at(mesto).isLetterOrNumber();
}

// Whether tekst holds rec as a word: nothing but a letter or digit around it.
bool SadrziRec(const QString& tekst, const QString& rec) {
    // A find inside a longer number does not end the search: in "112 12" the "12" at 1 follows a
    // digit, the one at 4 stands alone.
    for (qsizetype od = tekst.indexOf(rec); od >= 0; od = tekst.indexOf(rec, od + 1)) {
        if (Granica(tekst, od - 1) && Granica(tekst, od + rec.size())) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::variant<Spisak, QString> Spisak::Procitaj(const QString& ime) {
    const FajlTabele fajl = ProcitajFajlTabele(ime);
    if (!fajl.greska.isEmpty()) {
        return fajl.greska;
    }
    const QString prikaz =
        QString::fromStdString(upis::VidljivoIme(QFile::encodeName(ime).toStdString()));
    const Raspored raspored = NadjiRaspored(fajl.redovi);
    Spisak spisak;
    QSet<QString> imenaFajlova;
    for (std::size_t red = raspored.prviRed; red < fajl.redovi.size(); ++red) {
        const Student student{Celija(fajl.redovi[red], raspored.ime),
                              Celija(fajl.redovi[red], raspored.indeks)};
        if (student.ime.isEmpty() && student.indeks.isEmpty()) {
            continue;
        }
        // Must come before MozeImeFajla, which lets an empty index through. The reverse case, an
        // index without a name, is accepted.
        if (student.indeks.isEmpty()) {
            return tr(R"(Spisak "%1": student "%2" nema indeks.)").arg(prikaz, Prikaz(student.ime));
        }
        if (!MozeImeFajla(student.indeks)) {
            return tr("Spisak \"%1\": indeks \"%2\" ne može da bude ime fajla.")
                .arg(prikaz, Prikaz(student.indeks));
        }
        // Repeats are judged by file name, not by index: "2023/0123" and "2023-0123" clash.
        const QString imeFajla = ImeFajla(student.indeks);
        if (imenaFajlova.contains(imeFajla)) {
            return tr(R"(Spisak "%1": indeks "%2" se ponavlja.)")
                .arg(prikaz, Prikaz(student.indeks));
        }
        imenaFajlova.insert(imeFajla);
        spisak.studenti_.push_back(student);
    }
    // A list with only a header ends here, so a Spisak that Procitaj returns has at least one
    // student.
    if (spisak.studenti_.empty()) {
        return tr("Spisak \"%1\" nema nijednog studenta.").arg(prikaz);
    }
    return spisak;
}

QString Spisak::ImeFajla(const QString& indeks) {
    QString ime = indeks;
    return ime.replace(u'/', u'-');
}

std::optional<std::size_t> Spisak::Nadji(const QString& imeFajla, const std::string& uvod) const {
    const QString osnova = QFileInfo(imeFajla).completeBaseName();
    const QString linija = QString::fromStdString(uvod);
    const auto najduzi = [this](const auto& sadrzi) {
        std::optional<std::size_t> nadjen;
        for (std::size_t i = 0; i < studenti_.size(); ++i) {
            // "12-2023" holds both "12" and "12-2023" as words, and the longer is the closer
            // match; at equal length the earlier student stays.
            if (sadrzi(studenti_[i]) &&
                (!nadjen || studenti_[i].indeks.size() > studenti_[*nadjen].indeks.size())) {
                nadjen = i;
            }
        }
        return nadjen;
    };
    if (const std::optional<std::size_t> poImenu = najduzi([&osnova](const Student& student) {
            return SadrziRec(osnova, ImeFajla(student.indeks));
        })) {
        return poImenu;
    }
    // Reached only when the file name fits no student. The line is searched for the index as the
    // list writes it, with its "/".
    return najduzi([&linija](const Student& student) { return SadrziRec(linija, student.indeks); });
}

}  // namespace komandna_linija
