#include "komandna_linija/FajlTabele.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "komandna_linija/RadnaSveska.h"
#include "prevodi/RazlogModula.h"
#include "prevodi/RazlogSistema.h"

namespace komandna_linija {

namespace {

using namespace Qt::Literals::StringLiterals;

// A student's table is a few kilobytes; anything far larger is no table,
// and is not read to its end (a device could have none).
constexpr std::size_t NajvecaTabela = std::size_t{1} << 20U;

struct Zatvori {
    void operator()(std::FILE* fajl) const noexcept { (void)std::fclose(fajl); }
};

// The file's bytes, or why they cannot be had.
std::variant<std::string, QString> Procitaj(const QString& ime) {
    const auto razlog = [] { return prevodi::RazlogSistema(errno); };
    const std::unique_ptr<std::FILE, Zatvori> fajl(
        std::fopen(QFile::encodeName(ime).constData(), "rb"));
    if (!fajl) {
        return razlog();
    }
    std::string bajtovi;
    constexpr std::size_t Komad = 1U << 16U;
    std::string komad(Komad, '\0');
    while (bajtovi.size() <= NajvecaTabela) {
        const std::size_t procitano = std::fread(komad.data(), 1, komad.size(), fajl.get());
        bajtovi.append(komad, 0, procitano);
        if (procitano < komad.size()) {
            break;
        }
    }
    if (std::ferror(fajl.get()) != 0) {
        return razlog();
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

QString NeMozeDaSeProcita(const QString& ime, const QString& razlog) {
    return QCoreApplication::translate("komandna_linija", "Fajl \"%1\" ne može da se pročita: %2.")
        .arg(ime, razlog);
}

QString NemaTabele(const QString& ime) {
    return QCoreApplication::translate("komandna_linija", "Fajl \"%1\" nema tabelu postupka.")
        .arg(ime);
}

QString NijeTabela(const QString& ime, const vezba::Tabela& tabela) {
    return QCoreApplication::translate("komandna_linija", "Fajl \"%1\" nije tabela: %2.")
        .arg(ime, QString::fromStdString(vezba::OpisGreske(tabela, PrevediVezbu)));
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
    if (bajtovi.size() > NajvecaTabela) {
        fajl.greska = QCoreApplication::translate("komandna_linija",
                                                  "Fajl \"%1\" nije tabela: veći je od 1 MiB.")
                          .arg(ime);
        return fajl;
    }
    if (JeZip(bajtovi) || ImeRadneSveske(ime)) {
        fajl.radnaSveska = true;
        // Without its reader no workbook can be opened: that is the reason
        // to give, not the workbook's.
        if (const std::optional<QString> razlog = prevodi::RazlogModula(ModulCitacaRadnihSvesaka)) {
            fajl.greska = NeMozeDaSeProcita(ime, *razlog);
            return fajl;
        }
        std::optional<vezba::Redovi> redovi = ProcitajRadnuSvesku(bajtovi, sviListovi);
        if (!redovi) {
            fajl.greska = NemaTabele(ime);
        } else {
            fajl.redovi = std::move(*redovi);
        }
        return fajl;
    }
    vezba::Tabela tabela = vezba::ProcitajRedove(bajtovi, VrstaPoImenu(ime));
    if (tabela.greska != vezba::GreskaTabele::Nema) {
        fajl.greska = NijeTabela(ime, tabela);
    } else {
        fajl.redovi = std::move(tabela.redovi);
    }
    return fajl;
}

FajlTabele ProcitajTabeluFajla(const QString& ime) {
    FajlTabele fajl = ProcitajFajlTabele(ime);
    if (!fajl.greska.isEmpty()) {
        return fajl;
    }
    vezba::Tabela tabela = vezba::NadjiTabelu(std::move(fajl.redovi));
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
