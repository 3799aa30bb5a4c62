#include "komandna_linija/Provera.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "komandna_linija/Racun.h"
#include "komandna_linija/Status.h"
#include "prevodi/TekstoviJezgra.h"
#include "vezba/Ocena.h"
#include "vezba/Tabela.h"
#include "vezba/Vezba.h"

namespace komandna_linija {

namespace {

using namespace Qt::Literals::StringLiterals;

using status::LosaUpotreba;
using status::Neuspeh;
using status::Uspeh;

// A student's table is a few kilobytes; anything far larger is no table,
// and is not read to its end (a device could have none).
constexpr std::size_t NajvecaTabela = std::size_t{1} << 20U;

struct Zatvori {
    void operator()(std::FILE* fajl) const noexcept { (void)std::fclose(fajl); }
};

// The file's bytes, or why they cannot be had.
std::variant<std::string, QString> Procitaj(const QString& ime) {
    const auto razlog = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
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

Odgovor Odbij(int status, const QString& poruka) {
    return {{}, (poruka + u'\n').toStdString(), status};
}

std::string PrevediVezbu(const char* izvor) {
    return QCoreApplication::translate("vezba", izvor).toStdString();
}

}  // namespace

Odgovor ProveriTabelu(const Argumenti& argumenti) {
    const QString& ime = argumenti.proveri();
    const std::variant<std::string, QString> sadrzaj = Procitaj(ime);
    if (const auto* razlog = std::get_if<QString>(&sadrzaj)) {
        return Odbij(LosaUpotreba, QCoreApplication::translate(
                                       "komandna_linija", "Fajl \"%1\" ne može da se pročita: %2.")
                                       .arg(ime, *razlog));
    }
    const auto& bajtovi = std::get<std::string>(sadrzaj);
    if (bajtovi.size() > NajvecaTabela) {
        return Odbij(LosaUpotreba,
                     QCoreApplication::translate("komandna_linija",
                                                 "Fajl \"%1\" nije tabela: veći je od 1 MiB.")
                         .arg(ime));
    }
    const vezba::Tabela tabela = vezba::ProcitajTabelu(bajtovi, VrstaPoImenu(ime));
    if (tabela.greska != vezba::GreskaTabele::Nema) {
        return Odbij(
            LosaUpotreba,
            QCoreApplication::translate("komandna_linija", "Fajl \"%1\" nije tabela: %2.")
                .arg(ime, QString::fromStdString(vezba::OpisGreske(tabela, PrevediVezbu))));
    }

    proracun::Ishod ishod = Izracunaj(argumenti);
    if (const auto* poruka = std::get_if<proracun::Poruka>(&ishod)) {
        return {{}, prevodi::Prevedi(*poruka).tekst + '\n', Neuspeh};
    }
    // A table written in another language has its comments in it.
    const vezba::Vezba vezba(argumenti.zapis(), argumenti.operacija(),
                             std::move(std::get<proracun::Izvestaj>(ishod)));
    std::vector<std::string> prevedeni;
    for (std::size_t red = 0; red < vezba.BrojRedova(); ++red) {
        prevedeni.push_back(prevodi::Prevedi(vezba.Komentar(red)).toStdString());
    }
    const vezba::Ocena ocena = vezba::Oceni(vezba, tabela.redovi, prevedeni);
    return {ocena.Tekst(vezba, PrevediVezbu), {}, ocena.SveTacno() ? Uspeh : Neuspeh};
}

}  // namespace komandna_linija
