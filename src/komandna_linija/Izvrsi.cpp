#include "komandna_linija/Izvrsi.h"

#include <QCoreApplication>
#include <QFile>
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
#include "izvoz/Xlsx.h"
#include "komandna_linija/Ispit.h"
#include "komandna_linija/Provera.h"
#include "komandna_linija/Racun.h"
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

// Why a workbook cannot be written, asked of its writer's module before any
// is: its message names the module and the reason it did not load.
std::optional<QString> PisacNeucitan(izvoz::Format format) {
    if (format != izvoz::Format::Xlsx) {
        return std::nullopt;
    }
    const std::optional<QString> razlog = prevodi::RazlogModula(izvoz::ModulPisacaXlsx);
    if (!razlog) {
        return std::nullopt;
    }
    return QCoreApplication::translate("izvoz", "Xlsx nije napisan: %1").arg(*razlog);
}

int Racunaj(const Argumenti& argumenti) {
    const proracun::Ishod ishod = Izracunaj(argumenti);
    if (const auto* poruka = std::get_if<proracun::Poruka>(&ishod)) {
        return Odbij(*poruka);
    }
    const auto& izvestaj = std::get<proracun::Izvestaj>(ishod);
    if (const std::optional<QString> neucitan = PisacNeucitan(argumenti.format())) {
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
    if (const std::optional<QString> neucitan = PisacNeucitan(argumenti.format())) {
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
                return NapraviIspit(argumenti);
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
