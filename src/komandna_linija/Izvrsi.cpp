#include "komandna_linija/Izvrsi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "izvoz/Format.h"
#include "izvoz/Ispit.h"
#include "komandna_linija/Ispit.h"
#include "komandna_linija/Provera.h"
#include "komandna_linija/Racun.h"
#include "komandna_linija/Spisak.h"
#include "komandna_linija/Status.h"
#include "prevodi/RazlogModula.h"
#include "prevodi/RazlogSistema.h"
#include "prevodi/RazlogUpisa.h"
#include "prevodi/TekstoviJezgra.h"
#include "proracun/Izracunaj.h"
#include "registers/Greska.h"
#include "upis/CeoUpis.h"
#include "vezba/Listic.h"

namespace komandna_linija {

namespace {

using status::LosaUpotreba;
using status::Neuspeh;
using status::Uspeh;

std::string PorukaNeuspeha(const QString& razlog) {
    return QCoreApplication::translate("komandna_linija", "Ispis nije uspeo: %1")
               .arg(razlog)
               .toStdString() +
           '\n';
}

// A failed write to standard output (a full disk, a closed pipe) is a
// failure of the run, not a silent success.
int Ispisi(std::FILE* tok, std::string_view tekst) {
    if (std::fwrite(tekst.data(), 1, tekst.size(), tok) != tekst.size() || std::fflush(tok) != 0) {
        const QString razlog = prevodi::RazlogSistema(errno);
        if (tok != stderr) {
            std::fputs(PorukaNeuspeha(razlog).c_str(), stderr);
        }
        return Neuspeh;
    }
    return Uspeh;
}

int Ispisi(std::FILE* tok, const QString& tekst) { return Ispisi(tok, tekst.toStdString()); }

int NijeUspeo(const QString& razlog) {
    (void)Ispisi(stderr, PorukaNeuspeha(razlog));
    return Neuspeh;
}

// The whole output or nothing: a file is replaced only by a whole new one,
// and with --kljuc the key and the output are both new or neither is.
int Upisi(std::span<const upis::Fajl> fajlovi) {
    if (const std::optional<upis::Neuspeh> neuspeh = upis::UpisiCele(fajlovi)) {
        return NijeUspeo(prevodi::RazlogUpisa(*neuspeh));
    }
    return Uspeh;
}

// The Qt-free writers' texts in the language in force.
std::string Prevedi(const char* izvor) { return prevodi::Prevedi(izvor).toStdString(); }

int Odbij(const proracun::Poruka& poruka) {
    (void)Ispisi(stderr, prevodi::Prevedi(poruka).tekst + '\n');
    return Neuspeh;
}

// What a call writes: the output, and with --kljuc the key.
struct Sadrzaj {
    std::string ispis;
    std::string kljuc;
};

int Napisi(const Argumenti& argumenti, const Sadrzaj& sadrzaj) {
    if (argumenti.izlaz().isEmpty()) {
        return Ispisi(stdout, sadrzaj.ispis);
    }
    std::vector<upis::Fajl> fajlovi;
    if (argumenti.kljuc()) {
        fajlovi.push_back(
            {QFile::encodeName(Ispit::ImeKljuca(argumenti.izlaz())).toStdString(), sadrzaj.kljuc});
    }
    fajlovi.push_back({QFile::encodeName(argumenti.izlaz()).toStdString(), sadrzaj.ispis});
    return Upisi(fajlovi);
}

int Racunaj(const Argumenti& argumenti) {
    const proracun::Ishod ishod = Izracunaj(argumenti);
    if (const auto* poruka = std::get_if<proracun::Poruka>(&ishod)) {
        return Odbij(*poruka);
    }
    const auto& izvestaj = std::get<proracun::Izvestaj>(ishod);
    if (const std::optional<QString> neucitan = prevodi::PisacNeucitan(argumenti.format())) {
        return NijeUspeo(*neucitan);
    }
    Sadrzaj sadrzaj;
    try {
        const proracun::Izvestaj prevod = prevodi::Prevedi(izvestaj);
        // A quiz is blank by nature: it is made from the whole procedure.
        const bool prazan = argumenti.prazan() && argumenti.format() != izvoz::Format::Moodle;
        // The run succeeded, so its operands are numbers.
        const proracun::Zadatak zadatak = *ProcitajZadatak(argumenti);
        sadrzaj.ispis =
            izvoz::Zapisi(argumenti.format(), zadatak,
                          prazan ? vezba::PrazanListic(prevod) : prevod, Prevedi, argumenti.kviz());
        if (argumenti.kljuc()) {
            sadrzaj.kljuc = izvoz::Zapisi(argumenti.format(), zadatak, prevod, Prevedi);
        }
    } catch (const Greska& greska) {
        return NijeUspeo(prevodi::Prevedi(greska.what()));
    }
    return Napisi(argumenti, sadrzaj);
}

// Tasks drawn from the seed given, or from a fresh one that standard error
// names, so that the same sheet can be made again.
int NapraviIspit(const Argumenti& argumenti) {
    QString seme;
    if (argumenti.seme()) {
        seme = *argumenti.seme();
    } else {
        seme = Ispit::SvezeSeme();
        (void)Ispisi(stderr,
                     QCoreApplication::translate("komandna_linija", "Seme: %1").arg(seme) + u'\n');
    }
    if (const std::optional<QString> neucitan = prevodi::PisacNeucitan(argumenti.format())) {
        return NijeUspeo(*neucitan);
    }
    Sadrzaj sadrzaj;
    try {
        if (argumenti.format() == izvoz::Format::Moodle) {
            sadrzaj.ispis =
                izvoz::MoodleIspit(Ispit::Napravi(argumenti, seme, false),
                                   Ispit::BajtoviSemena(seme), Prevedi, argumenti.kviz());
        } else {
            sadrzaj.ispis = izvoz::ZapisiIspit(argumenti.format(),
                                               Ispit::Napravi(argumenti, seme, argumenti.prazan()));
        }
        if (argumenti.kljuc()) {
            sadrzaj.kljuc =
                izvoz::ZapisiIspit(argumenti.format(), Ispit::Napravi(argumenti, seme, false));
        }
    } catch (const Greska& greska) {
        return NijeUspeo(prevodi::Prevedi(greska.what()));
    }
    return Napisi(argumenti, sadrzaj);
}

// The folder a class's sheets go into, made where it is missing; an
// existing path that is no folder is refused (status 2), a folder that
// cannot be made fails the run.
std::optional<int> FolderRazreda(const QString& ime) {
    const QFileInfo folder(ime);
    if (folder.exists() && !folder.isDir()) {
        (void)Ispisi(stderr, QCoreApplication::translate(
                                 "komandna_linija",
                                 "Izlaz \"%1\" nije fascikla: uz --spisak -o imenuje fasciklu.")
                                     .arg(QDir::toNativeSeparators(ime)) +
                                 u'\n');
        return LosaUpotreba;
    }
    if (!folder.exists() && !QDir().mkpath(ime)) {
        return NijeUspeo(
            QCoreApplication::translate("komandna_linija", "fascikla \"%1\" ne može da se napravi")
                .arg(QDir::toNativeSeparators(ime)));
    }
    return std::nullopt;
}

// One student's sheet (and key) from the seed of the index, the name line
// filled in: in the key too, so that each says whose it is.
Sadrzaj ListStudenta(const Argumenti& argumenti, const Spisak::Student& student) {
    Sadrzaj sadrzaj;
    const QString linija = Ispit::LinijaImena(student.ime, student.indeks);
    if (argumenti.format() == izvoz::Format::Moodle) {
        sadrzaj.ispis =
            izvoz::MoodleIspit(Ispit::Napravi(argumenti, student.indeks, false),
                               Ispit::BajtoviSemena(student.indeks), Prevedi, argumenti.kviz());
    } else {
        izvoz::Ispit list = Ispit::Napravi(argumenti, student.indeks, argumenti.prazan());
        list.linijaImena = linija.toStdString();
        sadrzaj.ispis = izvoz::ZapisiIspit(argumenti.format(), list);
    }
    if (argumenti.kljuc()) {
        izvoz::Ispit kljuc = Ispit::Napravi(argumenti, student.indeks, false);
        kljuc.linijaImena = linija.toStdString();
        sadrzaj.kljuc = izvoz::ZapisiIspit(argumenti.format(), kljuc);
    }
    return sadrzaj;
}

// A sheet per student of the class list, each in its own file named by the
// index; every file new, or none.
int NapraviIspiteRazreda(const Argumenti& argumenti) {
    std::variant<Spisak, QString> procitan = Spisak::Procitaj(argumenti.spisak());
    if (const auto* greska = std::get_if<QString>(&procitan)) {
        (void)Ispisi(stderr, *greska + u'\n');
        return LosaUpotreba;
    }
    if (const std::optional<QString> neucitan = prevodi::PisacNeucitan(argumenti.format())) {
        return NijeUspeo(*neucitan);
    }
    const Spisak& spisak = std::get<Spisak>(procitan);
    std::vector<Sadrzaj> sadrzaji;
    try {
        for (const Spisak::Student& student : spisak.studenti()) {
            sadrzaji.push_back(ListStudenta(argumenti, student));
        }
    } catch (const Greska& greska) {
        return NijeUspeo(prevodi::Prevedi(greska.what()));
    }
    if (const std::optional<int> status = FolderRazreda(argumenti.izlaz())) {
        return *status;
    }
    const QDir folder(argumenti.izlaz());
    const std::string_view tacka = izvoz::Nastavak(argumenti.format());
    const QString nastavak =
        QString::fromLatin1(tacka.data(), static_cast<qsizetype>(tacka.size()));
    std::vector<upis::Fajl> fajlovi;
    for (std::size_t i = 0; i < sadrzaji.size(); ++i) {
        const QString ime =
            folder.filePath(Spisak::ImeFajla(spisak.studenti()[i].indeks) + u'.' + nastavak);
        if (argumenti.kljuc()) {
            fajlovi.push_back(
                {QFile::encodeName(Ispit::ImeKljuca(ime)).toStdString(), sadrzaji[i].kljuc});
        }
        fajlovi.push_back({QFile::encodeName(ime).toStdString(), sadrzaji[i].ispis});
    }
    return Upisi(fajlovi);
}

int Odgovori(const Odgovor& odgovor) {
    if (!odgovor.greska.empty()) {
        (void)Ispisi(stderr, odgovor.greska);
    }
    if (!odgovor.izlaz.empty() && Ispisi(stdout, odgovor.izlaz) != Uspeh) {
        return Neuspeh;
    }
    return odgovor.status;
}

}  // namespace

int Izvrsi(const Argumenti& argumenti) {
    switch (argumenti.nacin()) {
        case Argumenti::Nacin::Racun:
            if (argumenti.zadaci() > 0) {
                return argumenti.spisak().isEmpty() ? NapraviIspit(argumenti)
                                                    : NapraviIspiteRazreda(argumenti);
            }
            return argumenti.proveri().isEmpty() ? Racunaj(argumenti)
                                                 : Odgovori(ProveriTabelu(argumenti));
        case Argumenti::Nacin::Pomoc:
            return Ispisi(stdout, Argumenti::TekstPomoci());
        case Argumenti::Nacin::Verzija:
            return Ispisi(stdout, QCoreApplication::applicationName() + u' ' +
                                      QCoreApplication::applicationVersion() + u'\n');
        case Argumenti::Nacin::GreskaUpotrebe:
        case Argumenti::Nacin::Prozor:
            break;
    }
    const QString pomoc = Argumenti::TekstPomoci();
    (void)Ispisi(stderr, argumenti.greska() + u'\n' + pomoc.left(pomoc.indexOf(u'\n') + 1));
    return LosaUpotreba;
}

}  // namespace komandna_linija
