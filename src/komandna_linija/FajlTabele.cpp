/*
 * Reads a student's file from disk and turns it into the rows of a table, or into a translated
 * message saying why that fails. The bytes are read under a size bound, then take one of two
 * paths: a workbook goes to the workbook reader, anything else is treated as text, converted from
 * a code page where needed and split into rows. A second step searches those rows for the table
 * itself, so a caller can look at the raw rows before that search. Failures travel as text in
 * greska, and a result that already carries one passes through the second step unchanged.
 */
#include "komandna_linija/FajlTabele.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "komandna_linija/KodnaStrana.h"
#include "komandna_linija/RadnaSveska.h"
#include "prevodi/RazlogModula.h"
#include "prevodi/RazlogSistema.h"
#include "upis/VidljivoIme.h"

namespace komandna_linija {

namespace {

using namespace Qt::Literals::StringLiterals;

// A student's table is a few kilobytes; anything far larger is no table,
// and is not read to its end (a device could have none).
constexpr std::size_t NajvecaTabela = std::size_t{1} << 20U;

// Closes the descriptor but frees no memory: the pointer it is given is the address of a local
// int, which has to be declared before the unique_ptr so that it outlives it.
struct Zatvori {
    void operator()(const int* opisnik) const noexcept { (void)::close(*opisnik); }
};

// The file's bytes, or why they cannot be had. Opened without waiting, so
// that a FIFO or a device is refused at once, not read (it could block
// forever or never end).
std::variant<std::string, QString> Procitaj(const QString& ime) {
    // Reads errno at the moment it is called, so it has to be the first thing after the failed
    // call. In a return it runs before the descriptor is closed, so close cannot change the
    // reason.
    const auto razlog = [] { return prevodi::RazlogSistema(errno); };
    const QByteArray put = QFile::encodeName(ime);
    // open takes a mode only where it creates a file, which reading never does.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg)
    const int opisnik = ::open(put.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opisnik < 0) {
        return razlog();
    }
    const std::unique_ptr<const int, Zatvori> zatvori(&opisnik);
    struct stat opis {};
    if (::fstat(opisnik, &opis) != 0) {
        return razlog();
    }
    // The check is made on the open descriptor, not on the path, so it describes the very file
    // that is read next. Opening a directory for reading succeeds on Linux, hence EISDIR is
    // supplied by hand.
    if (!S_ISREG(opis.st_mode)) {
        return S_ISDIR(opis.st_mode)
                   ? prevodi::RazlogSistema(EISDIR)
                   : QCoreApplication::translate("komandna_linija", "nije običan fajl");
    }
    std::string bajtovi;
    constexpr std::size_t Komad = 1U << 16U;
    std::string komad(Komad, '\0');
    // The bound is tested before each read, so a longer file stops at most one 64 KiB piece past 1
    // MiB. That excess is how the caller tells it from a file of exactly 1 MiB, which is read to
    // its end.
    while (bajtovi.size() <= NajvecaTabela) {
        const ssize_t procitano = ::read(opisnik, komad.data(), komad.size());
        // A signal arrived before any data did; nothing is lost and the read is repeated.
        if (procitano < 0 && errno == EINTR) {
            continue;
        }
        if (procitano < 0) {
            return razlog();
        }
        if (procitano == 0) {
            break;
        }
        bajtovi.append(komad, 0, static_cast<std::size_t>(procitano));
    }
    return bajtovi;
}

vezba::VrstaTabele VrstaPoImenu(const QString& ime) {
    if (ime.endsWith(".csv"_L1, Qt::CaseInsensitive)) {
        return vezba::VrstaTabele::Csv;
    }
    if (ime.endsWith(".tsv"_L1, Qt::CaseInsensitive)) {
        return vezba::VrstaTabele::Tsv;
    }
    return vezba::VrstaTabele::PoPrvomRedu;
}

bool ImeRadneSveske(const QString& ime) {
    return ime.endsWith(".xlsx"_L1, Qt::CaseInsensitive) ||
           ime.endsWith(".ods"_L1, Qt::CaseInsensitive);
}

std::string PrevediVezbu(const char* izvor) {
    return QCoreApplication::translate("vezba", izvor).toStdString();
}

// The name as the messages print it: control characters escaped.
QString Prikaz(const QString& ime) {
    return QString::fromStdString(upis::VidljivoIme(QFile::encodeName(ime).toStdString()));
}

// Both texts go in with a single arg call, so a "%2" within the file's name is left as it is.
QString NeMozeDaSeProcita(const QString& ime, const QString& razlog) {
    return QCoreApplication::translate("komandna_linija", "Fajl \"%1\" ne može da se pročita: %2.")
        .arg(Prikaz(ime), razlog);
}

QString NemaTabele(const QString& ime) {
    return QCoreApplication::translate("komandna_linija", "Fajl \"%1\" nema tabelu postupka.")
        .arg(Prikaz(ime));
}

// An empty deo means that the archive itself did not open; otherwise it names the part that
// failed, such as xl/workbook.xml.
QString Ostecen(const QString& ime, const std::string& deo) {
    const QString razlog =
        deo.empty()
            ? QCoreApplication::translate("komandna_linija", "nije cela zip arhiva")
            : QCoreApplication::translate("komandna_linija", "deo \"%1\" ne može da se pročita")
                  .arg(QString::fromStdString(upis::VidljivoIme(deo)));
    return QCoreApplication::translate("komandna_linija", "Fajl \"%1\" je oštećen: %2.")
        .arg(Prikaz(ime), razlog);
}

QString NijeTabela(const QString& ime, const vezba::Tabela& tabela) {
    return QCoreApplication::translate("komandna_linija", "Fajl \"%1\" nije tabela: %2.")
        .arg(Prikaz(ime), QString::fromStdString(vezba::OpisGreske(tabela, PrevediVezbu)));
}

}  // namespace

FajlTabele ProcitajFajlTabele(const QString& ime, bool sviListovi) {
    FajlTabele fajl;
    const std::variant<std::string, QString> sadrzaj = Procitaj(ime);
    if (const auto* razlog = std::get_if<QString>(&sadrzaj)) {
        fajl.greska = NeMozeDaSeProcita(ime, *razlog);
        return fajl;
    }
    const auto& bajtovi = std::get<std::string>(sadrzaj);
    // Applies to workbooks too, by their packed size: 1048576 bytes pass, 1048577 do not. What a
    // workbook unpacks to is bounded separately by its reader.
    if (bajtovi.size() > NajvecaTabela) {
        fajl.greska = QCoreApplication::translate("komandna_linija",
                                                  "Fajl \"%1\" nije tabela: veći je od 1 MiB.")
                          .arg(Prikaz(ime));
        return fajl;
    }
    // Either sign is enough: a zip under any name is read as a workbook, and a file named .xlsx
    // that is no zip gets a workbook's error instead of being split as text.
    if (JeZip(bajtovi) || ImeRadneSveske(ime)) {
        fajl.radnaSveska = true;
        // Without its reader no workbook can be opened: that is the reason
        // to give, not the workbook's.
        if (const std::optional<QString> razlog = prevodi::RazlogModula(ModulCitacaRadnihSvesaka)) {
            fajl.greska = NeMozeDaSeProcita(ime, *razlog);
            return fajl;
        }
        ProcitanaSveska sveska = ProcitajRadnuSvesku(bajtovi, sviListovi);
        switch (sveska.greska) {
            case ProcitanaSveska::Greska::Nema:
                fajl.redovi = std::move(sveska.redovi);
                fajl.brojeviBitova = sveska.brojeviBitova;
                fajl.listova = sveska.listova;
                break;
            case ProcitanaSveska::Greska::NemaLista:
                fajl.greska = NemaTabele(ime);
                break;
            case ProcitanaSveska::Greska::Ostecena:
                fajl.greska = Ostecen(ime, sveska.deo);
                break;
            // The bound arrives in MiB: 64 when a single part is too large, 256 when the workbook
            // as a whole is.
            case ProcitanaSveska::Greska::Prevelika:
                fajl.greska =
                    QCoreApplication::translate("komandna_linija",
                                                "Fajl \"%1\" je prevelik: raspakovan bi zauzeo "
                                                "više od %2 MiB.")
                        .arg(Prikaz(ime))
                        .arg(sveska.granica);
                break;
        }
        return fajl;
    }
    // A spreadsheet on a Serbian Windows saves its text in a code page.
    std::string tekst;
    // When no code page is recognised, napomena stays empty and the original bytes go on to
    // ProcitajRedove.
    if (!upis::JeUtf8(bajtovi)) {
        if (std::optional<PrevedenTekst> preveden = IzKodneStrane(bajtovi)) {
            tekst = std::move(preveden->utf8);
            fajl.napomena =
                QCoreApplication::translate("komandna_linija",
                                            "Tekst nije u kodu UTF-8; pročitan je kao %1.")
                    .arg(preveden->strana == KodnaStrana::Windows1251 ? "Windows-1251"_L1
                                                                      : "Windows-1250"_L1);
        }
    }
    // A non-empty napomena doubles as the sign that tekst holds the converted text; otherwise
    // tekst is empty and the bytes are used directly.
    vezba::Tabela tabela =
        vezba::ProcitajRedove(fajl.napomena.isEmpty() ? bajtovi : tekst, VrstaPoImenu(ime));
    if (tabela.greska != vezba::GreskaTabele::Nema) {
        fajl.greska = NijeTabela(ime, tabela);
    } else {
        fajl.redovi = std::move(tabela.redovi);
    }
    return fajl;
}

FajlTabele ProcitajTabeluFajla(const QString& ime) {
    return TabelaFajla(ime, ProcitajFajlTabele(ime));
}

// Works on the rows of ProcitajFajlTabele and replaces them with those of the table found; the
// other fields, napomena among them, are kept.
FajlTabele TabelaFajla(const QString& ime, FajlTabele fajl) {
    if (!fajl.greska.isEmpty()) {
        return fajl;
    }
    vezba::Tabela tabela = vezba::NadjiTabelu(std::move(fajl.redovi));
    // The moved-from rows are put back into a known empty state, so a result with an error carries
    // none.
    fajl.redovi.clear();
    if (tabela.greska == vezba::GreskaTabele::Nema) {
        fajl.redovi = std::move(tabela.redovi);
        fajl.bezBroja = tabela.bezBroja;
    } else if (tabela.greska == vezba::GreskaTabele::BezRedova && !fajl.radnaSveska) {
        fajl.greska = NijeTabela(ime, tabela);
    } else {
        fajl.greska = NemaTabele(ime);
    }
    return fajl;
}

}  // namespace komandna_linija
