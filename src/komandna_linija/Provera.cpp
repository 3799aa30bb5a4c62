#include "komandna_linija/Provera.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "komandna_linija/FajlTabele.h"
#include "komandna_linija/ProveraZadataka.h"
#include "komandna_linija/Racun.h"
#include "komandna_linija/Status.h"
#include "prevodi/RazlogSistema.h"
#include "prevodi/SviJezici.h"
#include "prevodi/TekstoviJezgra.h"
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
std::vector<std::vector<std::string>> KomentariNaDrugimJezicima(const vezba::Vezba& vezba) {
    std::vector<std::vector<std::string>> komentari;
    for (std::size_t red = 0; red < vezba.BrojRedova(); ++red) {
        komentari.push_back(prevodi::NaDrugimJezicima(vezba.Komentar(red)));
    }
    return komentari;
}

// The files to grade, folders opened; a folder without a table file is
// said on standard error.
QStringList Fajlovi(const QStringList& imena, std::string& greske) {
    QStringList fajlovi;
    for (const QString& ime : imena) {
        if (!QFileInfo(ime).isDir()) {
            fajlovi << ime;
            continue;
        }
        const QDir folder(ime);
        const QStringList tabele =
            folder.entryList({u"*.csv"_s, u"*.tsv"_s, u"*.xlsx"_s, u"*.ods"_s},
                             QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        if (tabele.isEmpty()) {
            greske += QCoreApplication::translate(
                          "komandna_linija",
                          "Fascikla \"%1\" nema nijednu tabelu (.csv, .tsv, .xlsx, .ods).")
                          .arg(ime)
                          .toStdString() +
                      '\n';
        }
        for (const QString& tabela : tabele) {
            fajlovi << QDir::cleanPath(ime + u'/' + tabela);
        }
    }
    return fajlovi;
}

// Every file read, a class's on several threads: unpacking and parsing a
// workbook's XML is most of the time a file takes, and the files are
// independent.
std::vector<FajlTabele> ProcitajSve(const QStringList& fajlovi) {
    const auto broj = static_cast<std::size_t>(fajlovi.size());
    std::vector<FajlTabele> tabele(broj);
    constexpr std::size_t NajviseNiti = 8;
    const std::size_t niti = std::min(
        {broj, NajviseNiti, std::max<std::size_t>(1, std::thread::hardware_concurrency())});
    std::atomic<std::size_t> sledeci{0};
    const auto citaj = [&] {
        for (std::size_t i = sledeci++; i < broj; i = sledeci++) {
            tabele[i] = ProcitajTabeluFajla(fajlovi.at(static_cast<qsizetype>(i)));
        }
    };
    {
        std::vector<std::jthread> radnici;
        for (std::size_t n = 1; n < niti; ++n) {
            radnici.emplace_back(citaj);
        }
        citaj();
    }
    return tabele;
}

// One graded file; no grade for one that was not read.
struct Ocenjen {
    QString ime;
    std::optional<vezba::Ocena> ocena;
};

// Every table read graded, its lines (under its name when there are more
// files than one) added to the answer, its status raised for a wrong one. A
// file that names its tasks is graded by them (poZadacima); any other
// against vezba, the procedure of A OP B, each wrong row's slip under it
// with objasni, and without it the file is refused.
std::vector<Ocenjen> Oceni(const vezba::Vezba* vezba, const QStringList& fajlovi,
                           const std::vector<FajlTabele>& tabele,
                           const std::vector<std::optional<OcenaZadataka>>& poZadacima,
                           bool objasni, Odgovor& odgovor) {
    std::vector<std::vector<std::string>> komentari;
    if (vezba != nullptr) {
        komentari = KomentariNaDrugimJezicima(*vezba);
    }
    const bool saImenom = fajlovi.size() > 1;
    std::vector<Ocenjen> ocenjeni;
    for (qsizetype i = 0; i < fajlovi.size(); ++i) {
        Ocenjen ocenjen{fajlovi.at(i), std::nullopt};
        const FajlTabele& tabela = tabele.at(static_cast<std::size_t>(i));
        const std::optional<OcenaZadataka>& zadaci = poZadacima.at(static_cast<std::size_t>(i));
        std::vector<std::string> linije;
        bool tacno = true;
        if (zadaci) {
            ocenjen.ocena = zadaci->ukupno;
            linije = zadaci->linije;
            tacno = zadaci->sveTacno;
        } else if (tabela.greska.isEmpty() && vezba != nullptr) {
            ocenjen.ocena = vezba::Oceni(*vezba, tabela.redovi, komentari, tabela.bezBroja);
            linije = ocenjen.ocena->Linije(*vezba, PrevediVezbu, PrevediVezbuBroja, objasni);
            tacno = ocenjen.ocena->SveTacno();
        } else if (tabela.greska.isEmpty()) {
            odgovor.greska += (NemaZadataka(ocenjen.ime) + u'\n').toStdString();
            odgovor.status = LosaUpotreba;
        }
        const std::string ime = saImenom ? (ocenjen.ime + u": "_s).toStdString() : std::string();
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

QString PoljeCsv(const QString& tekst) {
    if (!tekst.contains(u',') && !tekst.contains(u'"') && !tekst.contains(u'\n') &&
        !tekst.contains(u'\r')) {
        return tekst;
    }
    QString polje = tekst;
    polje.replace(u'"', u"\"\""_s);
    return u'"' + polje + u'"';
}

// The grades as CSV; empty when written, else why not.
QString UpisiOcene(const QString& ime, const std::vector<Ocenjen>& ocenjeni) {
    QString csv =
        QCoreApplication::translate("komandna_linija", "Fajl,Tacnih redova,Redova,Procenat") +
        u"\r\n"_s;
    for (const Ocenjen& fajl : ocenjeni) {
        csv += PoljeCsv(fajl.ime);
        if (fajl.ocena && fajl.ocena->redova > 0) {
            const std::size_t redova = fajl.ocena->redova;
            const std::size_t procenat = (fajl.ocena->tacnih * 100 + redova / 2) / redova;
            csv += u',' + QString::number(fajl.ocena->tacnih) + u',' + QString::number(redova) +
                   u',' + QString::number(procenat);
        } else {
            csv += u",,,"_s;
        }
        csv += u"\r\n"_s;
    }
    const QByteArray bajtovi = csv.toUtf8();
    QSaveFile fajl(ime);
    if (!fajl.open(QIODevice::WriteOnly) || fajl.write(bajtovi) != bajtovi.size() ||
        !fajl.commit()) {
        return QCoreApplication::translate("komandna_linija", "Ispis nije uspeo: %1")
            .arg(prevodi::PrevediRazlog(fajl.errorString()));
    }
    return {};
}

}  // namespace

vezba::Ocena OceniRedove(const vezba::Vezba& vezba, const vezba::Redovi& redovi, bool bezBroja) {
    return vezba::Oceni(vezba, redovi, KomentariNaDrugimJezicima(vezba), bezBroja);
}

std::vector<std::string> LinijeOcene(const vezba::Ocena& ocena, const vezba::Vezba& vezba) {
    return ocena.Linije(vezba, PrevediVezbu, PrevediVezbuBroja);
}

Odgovor ProveriTabelu(const Argumenti& argumenti) {
    Odgovor odgovor;
    const QStringList fajlovi = Fajlovi(argumenti.proveri(), odgovor.greska);
    bool neprocitan = !odgovor.greska.empty();
    std::vector<Ocenjen> ocenjeni;
    const std::vector<FajlTabele> tabele = ProcitajSve(fajlovi);
    std::vector<std::optional<OcenaZadataka>> poZadacima;
    bool imaTabela = false;
    for (std::size_t i = 0; i < tabele.size(); ++i) {
        poZadacima.push_back(OceniZadatkeFajla(fajlovi.at(static_cast<qsizetype>(i))));
        if (!tabele[i].greska.isEmpty() && !poZadacima.back()) {
            odgovor.greska += (tabele[i].greska + u'\n').toStdString();
            neprocitan = true;
        }
        imaTabela = imaTabela || tabele[i].greska.isEmpty() || poZadacima.back();
    }
    odgovor.status = neprocitan ? LosaUpotreba : Uspeh;
    const auto upisiOcene = [&] {
        if (argumenti.ocene().isEmpty()) {
            return;
        }
        const QString greska = UpisiOcene(argumenti.ocene(), ocenjeni);
        if (!greska.isEmpty()) {
            odgovor.greska += (greska + u'\n').toStdString();
            odgovor.status = std::max(odgovor.status, Neuspeh);
        }
    };
    const auto neocenjeni = [&] {
        for (const QString& ime : fajlovi) {
            ocenjeni.push_back({ime, std::nullopt});
        }
        upisiOcene();
        return odgovor;
    };
    // Nothing to grade: the procedure is not even asked for.
    if (!imaTabela) {
        return neocenjeni();
    }
    // Files that name their tasks need no A OP B.
    if (argumenti.a().isEmpty() && argumenti.b().isEmpty()) {
        ocenjeni = Oceni(nullptr, fajlovi, tabele, poZadacima, argumenti.objasni(), odgovor);
        upisiOcene();
        return odgovor;
    }
    proracun::Ishod ishod = Izracunaj(argumenti);
    if (const auto* poruka = std::get_if<proracun::Poruka>(&ishod)) {
        odgovor.greska += prevodi::Prevedi(*poruka).tekst + '\n';
        odgovor.status = neprocitan ? LosaUpotreba : Neuspeh;
        return neocenjeni();
    }
    const vezba::Vezba vezba(argumenti.zapis(), argumenti.operacija(),
                             std::move(std::get<proracun::Izvestaj>(ishod)));
    ocenjeni = Oceni(&vezba, fajlovi, tabele, poZadacima, argumenti.objasni(), odgovor);
    upisiOcene();
    return odgovor;
}

}  // namespace komandna_linija
