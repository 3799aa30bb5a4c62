#include "komandna_linija/Provera.h"

#include <dirent.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <variant>
#include <vector>

#include "komandna_linija/FajlTabele.h"
#include "komandna_linija/Ispit.h"
#include "komandna_linija/ProveraSpiska.h"
#include "komandna_linija/ProveraZadataka.h"
#include "komandna_linija/Racun.h"
#include "komandna_linija/Status.h"
#include "prevodi/RazlogSistema.h"
#include "prevodi/RazlogUpisa.h"
#include "prevodi/SviJezici.h"
#include "prevodi/TekstoviJezgra.h"
#include "upis/CeoUpis.h"
#include "upis/VidljivoIme.h"
#include "vezba/Ocena.h"
#include "vezba/Vezba.h"

namespace komandna_linija {

namespace {

using namespace Qt::Literals::StringLiterals;

using status::LosaUpotreba;
using status::Neuspeh;
using status::Uspeh;

std::string PrevediVezbu(const char* izvor) {
    return QCoreApplication::translate("vezba", izvor).toStdString();
}

std::string PrevediVezbuBroja(const char* izvor, std::size_t n) {
    return QCoreApplication::translate("vezba", izvor, nullptr, static_cast<int>(n)).toStdString();
}

// A row's comment is right in any language the program speaks, whatever
// the one in force: a table written with another -j has its comments in it.
// One entry to grade: the path it is opened by, the name every line
// prints, and the message saying why it is not graded where that is known
// before it is read (then it is not opened at all).
struct Stavka {
    QString ime;
    QString prikaz;
    QString razlog;
};

std::vector<std::vector<std::string>> KomentariNaDrugimJezicima(const vezba::Vezba& vezba) {
    std::vector<std::vector<std::string>> komentari;
    for (std::size_t red = 0; red < vezba.BrojRedova(); ++red) {
        komentari.push_back(prevodi::NaDrugimJezicima(vezba.Komentar(red)));
    }
    return komentari;
}

// A path as the system takes it.
QByteArray Bajtovi(const QString& ime) { return QFile::encodeName(ime); }

// A name as every printed line shows it: control characters escaped.
QString Prikaz(const QByteArray& bajtovi) {
    return QString::fromStdString(upis::VidljivoIme(bajtovi.toStdString()));
}

QString NijeOcenjen(const QString& prikaz, const QString& razlog) {
    return QCoreApplication::translate("komandna_linija", "Fajl \"%1\" nije ocenjen: %2.")
        .arg(prikaz, razlog);
}

// The gradebook being written (or the class list read), so that it is
// never graded: the file it is now (when it exists) and its path.
struct Dnevnik {
    bool postoji = false;
    dev_t uredjaj = 0;
    ino_t cvor = 0;
    QString put;

    explicit Dnevnik(const QString& ime) {
        if (ime.isEmpty()) {
            return;
        }
        put = QFileInfo(ime).absoluteFilePath();
        struct stat opis {};
        if (::stat(Bajtovi(ime).constData(), &opis) == 0) {
            postoji = true;
            uredjaj = opis.st_dev;
            cvor = opis.st_ino;
        }
    }

    [[nodiscard]] bool Je(const QByteArray& bajtovi) const {
        if (put.isEmpty()) {
            return false;
        }
        struct stat opis {};
        if (postoji && ::stat(bajtovi.constData(), &opis) == 0) {
            return opis.st_dev == uredjaj && opis.st_ino == cvor;
        }
        return QFileInfo(QFile::decodeName(bajtovi)).absoluteFilePath() == put;
    }
};

bool ImeTabele(const QString& ime) {
    return std::ranges::any_of(
        std::array{".csv"_L1, ".tsv"_L1, ".xlsx"_L1, ".ods"_L1},
        [&ime](QLatin1StringView nastavak) { return ime.endsWith(nastavak, Qt::CaseInsensitive); });
}

struct ZatvoriFolder {
    void operator()(DIR* folder) const noexcept { (void)::closedir(folder); }
};

// Every entry of a folder (its subfolders named, not opened), in name order
// whatever the case; the gradebook being written and the class list
// (izuzeti) left out. An entry that is no table file, or cannot be one,
// carries its reason.
void Folder(const QString& ime, std::span<const Dnevnik> izuzeti, std::vector<Stavka>& stavke,
            std::string& greske) {
    const QByteArray put = Bajtovi(ime);
    const std::unique_ptr<DIR, ZatvoriFolder> folder(::opendir(put.constData()));
    if (!folder) {
        const QString razlog = prevodi::RazlogSistema(errno);
        stavke.push_back({{},
                          Prikaz(put),
                          QCoreApplication::translate("komandna_linija",
                                                      "Fajl \"%1\" ne može da se pročita: %2.")
                              .arg(Prikaz(put), razlog)});
        return;
    }
    std::vector<std::pair<QString, QByteArray>> imena;
    errno = 0;
    while (const dirent* unos = ::readdir(folder.get())) {
        // The entry's name is a C string in a fixed array of the system's.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-array-to-pointer-decay)
        const QByteArray naziv(unos->d_name);
        if (naziv != "." && naziv != "..") {
            imena.emplace_back(QFile::decodeName(naziv), naziv);
        }
    }
    std::ranges::sort(imena, [](const auto& levo, const auto& desno) {
        const int poredak = levo.first.compare(desno.first, Qt::CaseInsensitive);
        return poredak != 0 ? poredak < 0 : levo.second < desno.second;
    });
    bool imaTabelu = false;
    for (const auto& [naziv, bajtovi] : imena) {
        const QByteArray celo = Bajtovi(QDir::cleanPath(ime)) + '/' + bajtovi;
        if (std::ranges::any_of(izuzeti, [&celo](const Dnevnik& fajl) { return fajl.Je(celo); })) {
            continue;
        }
        Stavka stavka{QDir::cleanPath(ime + u'/' + naziv), Prikaz(celo), {}};
        struct stat veza {};
        struct stat opis {};
        const bool vodi = ::stat(celo.constData(), &opis) == 0;
        if (!upis::JeUtf8(bajtovi.toStdString())) {
            stavka.razlog = QCoreApplication::translate("komandna_linija", "ime nije u kodu UTF-8");
        } else if (!vodi && ::lstat(celo.constData(), &veza) == 0 && S_ISLNK(veza.st_mode)) {
            stavka.razlog =
                QCoreApplication::translate("komandna_linija", "simbolička veza ne vodi do fajla");
        } else if (vodi && !S_ISREG(opis.st_mode)) {
            stavka.razlog = QCoreApplication::translate("komandna_linija", "nije običan fajl");
        } else if (!ImeTabele(naziv)) {
            stavka.razlog = QCoreApplication::translate("komandna_linija",
                                                        "nije tabela (.csv, .tsv, .xlsx, .ods)");
        }
        imaTabelu = imaTabelu || ImeTabele(naziv);
        if (!stavka.razlog.isEmpty()) {
            stavka.razlog = NijeOcenjen(stavka.prikaz, stavka.razlog);
            stavka.ime.clear();
        }
        stavke.push_back(std::move(stavka));
    }
    if (!imaTabelu) {
        greske +=
            QCoreApplication::translate(
                "komandna_linija", "Fascikla \"%1\" nema nijednu tabelu (.csv, .tsv, .xlsx, .ods).")
                .arg(Prikaz(put))
                .toStdString() +
            '\n';
    }
}

// The files to grade, folders opened; a folder without a table file is
// said on standard error.
std::vector<Stavka> Fajlovi(const QStringList& imena, std::span<const Dnevnik> izuzeti,
                            std::string& greske) {
    std::vector<Stavka> stavke;
    for (const QString& ime : imena) {
        struct stat opis {};
        if (::stat(Bajtovi(ime).constData(), &opis) == 0 && S_ISDIR(opis.st_mode)) {
            Folder(ime, izuzeti, stavke, greske);
        } else {
            stavke.push_back({ime, Prikaz(Bajtovi(ime)), {}});
        }
    }
    return stavke;
}

// Every file read, a class's on several threads: unpacking and parsing a
// workbook's XML is most of the time a file takes, and the files are
// independent. An entry already refused is not read.
// Every file read, and graded by its own task lines where it has them, on
// a few threads: a class's workbooks are unpacked side by side. greskeSvih:
// why a workbook's later sheets could not be read, though its first could.
struct Procitano {
    std::vector<FajlTabele> tabele;
    std::vector<std::optional<OcenaZadataka>> zadaci;
    std::vector<QString> greskeSvih;
};

Procitano ProcitajSve(const std::vector<Stavka>& stavke, bool objasni) {
    const std::size_t broj = stavke.size();
    Procitano procitano{std::vector<FajlTabele>(broj),
                        std::vector<std::optional<OcenaZadataka>>(broj),
                        std::vector<QString>(broj)};
    constexpr std::size_t NajviseNiti = 8;
    const std::size_t niti = std::min(
        {broj, NajviseNiti, std::max<std::size_t>(1, std::thread::hardware_concurrency())});
    std::atomic<std::size_t> sledeci{0};
    const auto citaj = [&] {
        for (std::size_t i = sledeci++; i < broj; i = sledeci++) {
            if (stavke[i].razlog.isEmpty()) {
                // A text file, or a workbook of one sheet, reads the same whole
                // as by its first sheet: it is unpacked once.
                FajlTabele svi = ProcitajFajlTabele(stavke[i].ime, true);
                const bool isti = !svi.radnaSveska || (svi.greska.isEmpty() && svi.listova == 1);
                procitano.tabele[i] =
                    TabelaFajla(stavke[i].ime, isti ? svi : ProcitajFajlTabele(stavke[i].ime));
                procitano.zadaci[i] = OceniZadatke(svi, objasni, &procitano.greskeSvih[i]);
            } else {
                procitano.tabele[i].greska = stavke[i].razlog;
            }
        }
    };
    {
        std::vector<std::jthread> radnici;
        for (std::size_t n = 1; n < niti; ++n) {
            radnici.emplace_back(citaj);
        }
        citaj();
    }
    return procitano;
}

// One file's line of the gradebook: no grade for one that was not graded,
// and why in its note.
struct Ocenjen {
    QString prikaz;
    std::optional<vezba::Ocena> ocena;
    std::vector<OcenaZadataka::Zadatak> zadaci;
    QString napomena;
    Pripadnost pripadnost;
};

// A note added to what the file's note already says.
void DodajNapomenu(QString& napomena, const QString& jos) {
    napomena = napomena.isEmpty() ? jos : napomena + u' ' + jos;
}

// Every table read graded, its lines (under its name when there are more
// files than one) added to the answer, its status raised for a wrong one. A
// file that names its tasks is graded by them (poZadacima); any other
// against vezba, the procedure of A OP B, each wrong row's slip under it
// with objasni, and without it the file is refused.
// pripadnosti: whose work each file is, a file whose tasks are not its
// seed's flagged first (and so not right); empty without a list or a seed.
std::vector<Ocenjen> Oceni(const vezba::Vezba* vezba, const std::vector<Stavka>& stavke,
                           const std::vector<FajlTabele>& tabele,
                           const std::vector<std::optional<OcenaZadataka>>& poZadacima,
                           const std::vector<Pripadnost>& pripadnosti, bool objasni,
                           Odgovor& odgovor) {
    std::vector<std::vector<std::string>> komentari;
    if (vezba != nullptr) {
        komentari = KomentariNaDrugimJezicima(*vezba);
    }
    const bool saImenom = stavke.size() > 1;
    std::vector<Ocenjen> ocenjeni;
    for (std::size_t i = 0; i < stavke.size(); ++i) {
        Ocenjen ocenjen{stavke[i].prikaz,
                        std::nullopt,
                        {},
                        {},
                        i < pripadnosti.size() ? pripadnosti[i] : Pripadnost{}};
        const FajlTabele& tabela = tabele.at(i);
        const std::optional<OcenaZadataka>& zadaci = poZadacima.at(i);
        std::vector<std::string> linije;
        bool tacno = true;
        if (zadaci) {
            ocenjen.ocena = zadaci->ukupno;
            ocenjen.zadaci = zadaci->zadaci;
            linije = zadaci->linije;
            tacno = zadaci->sveTacno;
        } else if (tabela.greska.isEmpty() && vezba != nullptr) {
            ocenjen.ocena = vezba::Oceni(*vezba, tabela.redovi,
                                         {tabela.bezBroja, tabela.brojeviBitova}, komentari);
            linije = ocenjen.ocena->Linije(*vezba, PrevediVezbu, PrevediVezbuBroja, objasni);
            tacno = ocenjen.ocena->SveTacno();
        } else if (tabela.greska.isEmpty()) {
            ocenjen.napomena = NemaZadataka(ocenjen.prikaz);
            odgovor.greska += (ocenjen.napomena + u'\n').toStdString();
            odgovor.status = LosaUpotreba;
        } else {
            ocenjen.napomena = tabela.greska;
        }
        if (ocenjen.ocena && !tabela.napomena.isEmpty()) {
            linije.insert(linije.begin(), tabela.napomena.toStdString());
            ocenjen.napomena = tabela.napomena;
        }
        if (ocenjen.ocena && !ocenjen.pripadnost.upozorenje.isEmpty()) {
            linije.insert(linije.begin(), ocenjen.pripadnost.upozorenje.toStdString());
            DodajNapomenu(ocenjen.napomena, ocenjen.pripadnost.upozorenje);
            tacno = false;
        }
        const std::string ime = saImenom ? (ocenjen.prikaz + u": "_s).toStdString() : std::string();
        for (const std::string& linija : linije) {
            odgovor.izlaz += ime + linija + '\n';
        }
        if (!tacno && odgovor.status == Uspeh) {
            odgovor.status = Neuspeh;
        }
        ocenjeni.push_back(std::move(ocenjen));
    }
    return ocenjeni;
}

// A cell of the gradebook: quoted where CSV needs it, and a text that a
// spreadsheet would take for a formula (=, +, -, @, a tab or CR first)
// kept as text by a leading apostrophe.
QString PoljeCsv(const QString& tekst) {
    QString polje = tekst;
    if (!polje.isEmpty() && QStringView(u"=+-@\t\r").contains(polje.front())) {
        polje.prepend(u'\'');
    }
    if (!polje.contains(u',') && !polje.contains(u'"') && !polje.contains(u'\n') &&
        !polje.contains(u'\r') && !polje.contains(u';')) {
        return polje;
    }
    polje.replace(u'"', u"\"\""_s);
    return u'"' + polje + u'"';
}

QString Procenat(std::size_t tacnih, std::size_t redova) {
    return redova == 0 ? QString() : QString::number((tacnih * 100 + redova / 2) / redova);
}

QString Kolona(const char* tekst) { return QCoreApplication::translate("komandna_linija", tekst); }

// The gradebook as CSV: per file its name, the student and index (empty
// without a class list), the seed, each task's right rows and rows, the
// totals, the percentage and a note (why a file was not graded).
QString TekstDnevnika(const std::vector<Ocenjen>& ocenjeni) {
    std::size_t zadataka = 0;
    for (const Ocenjen& fajl : ocenjeni) {
        zadataka = std::max(zadataka, fajl.zadaci.size());
    }
    QStringList zaglavlje{Kolona(QT_TRANSLATE_NOOP("komandna_linija", "Fajl")),
                          Kolona(QT_TRANSLATE_NOOP("komandna_linija", "Student")),
                          Kolona(QT_TRANSLATE_NOOP("komandna_linija", "Indeks")),
                          Kolona(QT_TRANSLATE_NOOP("komandna_linija", "Seme"))};
    for (std::size_t k = 1; k <= zadataka; ++k) {
        zaglavlje << Kolona(QT_TRANSLATE_NOOP("komandna_linija", "Zadatak %1: tacnih")).arg(k)
                  << Kolona(QT_TRANSLATE_NOOP("komandna_linija", "Zadatak %1: redova")).arg(k);
    }
    zaglavlje << Kolona(QT_TRANSLATE_NOOP("komandna_linija", "Tacnih redova"))
              << Kolona(QT_TRANSLATE_NOOP("komandna_linija", "Redova"))
              << Kolona(QT_TRANSLATE_NOOP("komandna_linija", "Procenat"))
              << Kolona(QT_TRANSLATE_NOOP("komandna_linija", "Napomena"));
    QString csv = zaglavlje.join(u',') + u"\r\n"_s;
    for (const Ocenjen& fajl : ocenjeni) {
        const Pripadnost& pripadnost = fajl.pripadnost;
        QStringList polja{PoljeCsv(fajl.prikaz), PoljeCsv(pripadnost.student),
                          PoljeCsv(pripadnost.indeks), PoljeCsv(pripadnost.seme)};
        for (std::size_t k = 0; k < zadataka; ++k) {
            if (k < fajl.zadaci.size()) {
                polja << QString::number(fajl.zadaci[k].tacnih)
                      << QString::number(fajl.zadaci[k].redova);
            } else {
                polja << QString() << QString();
            }
        }
        if (fajl.ocena && fajl.ocena->redova > 0) {
            polja << QString::number(fajl.ocena->tacnih) << QString::number(fajl.ocena->redova)
                  << Procenat(fajl.ocena->tacnih, fajl.ocena->redova);
        } else {
            polja << QString() << QString() << QString();
        }
        polja << PoljeCsv(fajl.napomena);
        csv += polja.join(u',') + u"\r\n"_s;
    }
    return csv;
}

// The gradebook written whole or not at all; empty when written, else why
// not.
QString UpisiOcene(const QString& ime, const std::vector<Ocenjen>& ocenjeni) {
    const std::string bajtovi = TekstDnevnika(ocenjeni).toStdString();
    const std::array fajl{upis::Fajl{Bajtovi(ime).toStdString(), bajtovi}};
    if (const std::optional<upis::Neuspeh> neuspeh = upis::UpisiCele(fajl)) {
        return QCoreApplication::translate("komandna_linija", "Ispis nije uspeo: %1")
            .arg(prevodi::RazlogUpisa(*neuspeh));
    }
    return {};
}

// A gradebook written over a file being graded would lose a student's
// work, and over the class list the list: refused, with the usage error in
// odgovor.
bool DnevnikMedjuRadovima(const Argumenti& argumenti, const Dnevnik& dnevnik, Odgovor& odgovor) {
    if (!argumenti.spisak().isEmpty() && dnevnik.Je(Bajtovi(argumenti.spisak()))) {
        odgovor.greska =
            QCoreApplication::translate("komandna_linija",
                                        R"(Fajl ocena "%1" je spisak razreda; izaberite drugi.)")
                .arg(Prikaz(Bajtovi(argumenti.ocene())))
                .toStdString() +
            '\n';
        odgovor.status = LosaUpotreba;
        return true;
    }
    for (const QString& ime : argumenti.proveri()) {
        if (dnevnik.Je(Bajtovi(ime))) {
            odgovor.greska =
                QCoreApplication::translate(
                    "komandna_linija",
                    "Fajl ocena \"%1\" je jedan od fajlova koji se ocenjuju; izaberite drugi.")
                    .arg(Prikaz(Bajtovi(argumenti.ocene())))
                    .toStdString() +
                '\n';
            odgovor.status = LosaUpotreba;
            return true;
        }
    }
    return false;
}

// Each file graded by its own task lines where it has them, and whether
// any file holds a table; a file that cannot be read is said in odgovor.
struct PoZadacima {
    std::vector<std::optional<OcenaZadataka>> ocene;
    bool imaTabela = false;
    bool neprocitan = false;
};

PoZadacima OceniPoZadacima(Procitano& procitano, Odgovor& odgovor) {
    std::vector<FajlTabele>& tabele = procitano.tabele;
    PoZadacima procitani;
    for (std::size_t i = 0; i < tabele.size(); ++i) {
        const QString& greskaSvih = procitano.greskeSvih[i];
        procitani.ocene.push_back(std::move(procitano.zadaci[i]));
        // A workbook whose every sheet cannot be read is not graded by its
        // first alone.
        if (tabele[i].greska.isEmpty() && tabele[i].radnaSveska && !greskaSvih.isEmpty()) {
            tabele[i].greska = greskaSvih;
            tabele[i].redovi.clear();
        }
        if (!tabele[i].greska.isEmpty() && !procitani.ocene.back()) {
            odgovor.greska += (tabele[i].greska + u'\n').toStdString();
            procitani.neprocitan = true;
        }
        procitani.imaTabela =
            procitani.imaTabela || tabele[i].greska.isEmpty() || procitani.ocene.back();
    }
    return procitani;
}

// The class list --spisak names, read before any file is graded; nullopt
// without one, and with odgovor's status 2 when it cannot be read.
struct Razred {
    std::optional<Spisak> spisak;
    bool neprocitan = false;
};

Razred ProcitajRazred(const Argumenti& argumenti, Odgovor& odgovor) {
    if (argumenti.spisak().isEmpty()) {
        return {};
    }
    std::variant<Spisak, QString> procitan = Spisak::Procitaj(argumenti.spisak());
    if (const auto* greska = std::get_if<QString>(&procitan)) {
        odgovor.greska += (*greska + u'\n').toStdString();
        odgovor.status = LosaUpotreba;
        return {std::nullopt, true};
    }
    return {std::move(std::get<Spisak>(procitan)), false};
}

// Whose work each file is, by the list or the seed.
std::vector<Pripadnost> PripadnostiFajlova(const Razred& razred, const Argumenti& argumenti,
                                           const std::vector<Stavka>& stavke,
                                           const std::vector<std::optional<OcenaZadataka>>& ocene) {
    std::vector<QString> imena;
    imena.reserve(stavke.size());
    for (const Stavka& stavka : stavke) {
        imena.push_back(stavka.ime.isEmpty() ? stavka.prikaz : stavka.ime);
    }
    return Pripadnosti(razred.spisak ? &*razred.spisak : nullptr, argumenti.seme(), imena, ocene);
}

// Each student of the list without a file said after the files' lines and
// given a line of the gradebook; the gradebook then in the list's order,
// the files of no student last.
void DodajNeprisutne(const Razred& razred, std::vector<Ocenjen>& ocenjeni, Odgovor& odgovor) {
    if (!razred.spisak) {
        return;
    }
    const std::vector<Spisak::Student>& studenti = razred.spisak->studenti();
    std::vector<bool> predao(studenti.size(), false);
    for (const Ocenjen& fajl : ocenjeni) {
        if (fajl.pripadnost.redSpiska) {
            predao.at(*fajl.pripadnost.redSpiska) = true;
        }
    }
    for (std::size_t i = 0; i < studenti.size(); ++i) {
        if (predao[i]) {
            continue;
        }
        const QString nema = NemaRada(studenti[i]);
        odgovor.izlaz += (nema + u'\n').toStdString();
        odgovor.status = std::max(odgovor.status, Neuspeh);
        ocenjeni.push_back({{}, std::nullopt, {}, nema, Studenta(*razred.spisak, i)});
    }
    std::ranges::stable_sort(ocenjeni, {}, [&studenti](const Ocenjen& fajl) {
        return fajl.pripadnost.redSpiska.value_or(studenti.size());
    });
}

}  // namespace

vezba::Ocena OceniRedove(const vezba::Vezba& vezba, const vezba::Redovi& redovi,
                         vezba::Citanje citanje) {
    return vezba::Oceni(vezba, redovi, citanje, KomentariNaDrugimJezicima(vezba));
}

std::vector<std::string> LinijeOcene(const vezba::Ocena& ocena, const vezba::Vezba& vezba,
                                     bool objasni) {
    return ocena.Linije(vezba, PrevediVezbu, PrevediVezbuBroja, objasni);
}

Odgovor ProveriTabelu(const Argumenti& argumenti) {
    Odgovor odgovor;
    const Dnevnik dnevnik(argumenti.ocene());
    if (DnevnikMedjuRadovima(argumenti, dnevnik, odgovor)) {
        return odgovor;
    }
    const Razred razred = ProcitajRazred(argumenti, odgovor);
    if (razred.neprocitan) {
        return odgovor;
    }
    const std::array izuzeti{dnevnik, Dnevnik(argumenti.spisak())};
    const std::vector<Stavka> stavke = Fajlovi(argumenti.proveri(), izuzeti, odgovor.greska);
    bool neprocitan = !odgovor.greska.empty();
    std::vector<Ocenjen> ocenjeni;
    Procitano procitano = ProcitajSve(stavke, argumenti.objasni());
    const PoZadacima procitani = OceniPoZadacima(procitano, odgovor);
    std::vector<FajlTabele>& tabele = procitano.tabele;
    const std::vector<std::optional<OcenaZadataka>>& poZadacima = procitani.ocene;
    const bool imaTabela = procitani.imaTabela;
    neprocitan = neprocitan || procitani.neprocitan;
    odgovor.status = neprocitan ? LosaUpotreba : Uspeh;
    const std::vector<Pripadnost> pripadnosti =
        PripadnostiFajlova(razred, argumenti, stavke, poZadacima);
    const auto upisiOcene = [&] {
        DodajNeprisutne(razred, ocenjeni, odgovor);
        if (argumenti.ocene().isEmpty()) {
            return;
        }
        const QString greska = UpisiOcene(argumenti.ocene(), ocenjeni);
        if (!greska.isEmpty()) {
            odgovor.greska += (greska + u'\n').toStdString();
            odgovor.status = std::max(odgovor.status, Neuspeh);
        }
    };
    const auto neocenjeni = [&](const QString& zasto) {
        for (std::size_t i = 0; i < stavke.size(); ++i) {
            const QString& greska = tabele[i].greska;
            ocenjeni.push_back({stavke[i].prikaz,
                                std::nullopt,
                                {},
                                greska.isEmpty() ? zasto : greska,
                                pripadnosti.at(i)});
        }
        upisiOcene();
        return odgovor;
    };
    // Nothing to grade: the procedure is not even asked for.
    if (!imaTabela) {
        return neocenjeni({});
    }
    // Files that name their tasks need no A OP B.
    if (argumenti.a().isEmpty() && argumenti.b().isEmpty()) {
        ocenjeni =
            Oceni(nullptr, stavke, tabele, poZadacima, pripadnosti, argumenti.objasni(), odgovor);
        upisiOcene();
        return odgovor;
    }
    proracun::Ishod ishod = Izracunaj(argumenti);
    if (const auto* poruka = std::get_if<proracun::Poruka>(&ishod)) {
        const std::string tekst = prevodi::Prevedi(*poruka).tekst;
        odgovor.greska += tekst + '\n';
        odgovor.status = neprocitan ? LosaUpotreba : Neuspeh;
        return neocenjeni(QString::fromStdString(tekst));
    }
    const vezba::Vezba vezba(argumenti.zapis(), argumenti.operacija(),
                             std::move(std::get<proracun::Izvestaj>(ishod)), argumenti.algoritam());
    ocenjeni = Oceni(&vezba, stavke, tabele, poZadacima, pripadnosti, argumenti.objasni(), odgovor);
    upisiOcene();
    return odgovor;
}

}  // namespace komandna_linija
