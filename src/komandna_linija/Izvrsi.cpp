#include "komandna_linija/Izvrsi.h"

#include <QCoreApplication>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "izvoz/Format.h"
#include "proracun/Izracunaj.h"
#include "unos/ProcitajBroj.h"

namespace komandna_linija {

namespace {

constexpr int Uspeh = 0;
constexpr int Neuspeh = 1;
constexpr int LosaUpotreba = 2;

// A failed write to standard output (a full disk, a closed pipe) is a
// failure of the run, not a silent success.
int Ispisi(std::FILE* tok, std::string_view tekst) {
    if (std::fwrite(tekst.data(), 1, tekst.size(), tok) != tekst.size() || std::fflush(tok) != 0) {
        const std::string razlog = std::strerror(errno);
        if (tok != stderr) {
            std::fputs(("Ispis nije uspeo: " + razlog + "\n").c_str(), stderr);
        }
        return Neuspeh;
    }
    return Uspeh;
}

int Ispisi(std::FILE* tok, const QString& tekst) { return Ispisi(tok, tekst.toStdString()); }

int Odbij(const proracun::Poruka& poruka) {
    (void)Ispisi(stderr, poruka.tekst + '\n');
    return Neuspeh;
}

int Racunaj(const Argumenti& argumenti) {
    const std::optional<std::int32_t> a = ProcitajBroj(argumenti.a());
    if (!a) {
        return Odbij(proracun::Poruka::LosUnos("A"));
    }
    const std::optional<std::int32_t> b = ProcitajBroj(argumenti.b());
    if (!b) {
        return Odbij(proracun::Poruka::LosUnos("B"));
    }
    const std::int32_t n = argumenti.velicina();
    ZnakIAp aZAp(n);
    ZnakIAp bZAp(n);
    ZnakIAp rezultatZAp(n);
    PotpuniKomplement aPK(n);
    PotpuniKomplement bPK(n);
    PotpuniKomplement rezultatPK(n);
    const proracun::Ishod ishod =
        proracun::Izracunaj({argumenti.zapis(), n, argumenti.operacija(), *a, *b},
                            {aZAp, bZAp, rezultatZAp, aPK, bPK, rezultatPK});
    if (const auto* poruka = std::get_if<proracun::Poruka>(&ishod)) {
        return Odbij(*poruka);
    }
    return Ispisi(stdout, izvoz::Zapisi(argumenti.format(), std::get<proracun::Izvestaj>(ishod)));
}

}  // namespace

int Izvrsi(const Argumenti& argumenti) {
    switch (argumenti.nacin()) {
        case Argumenti::Nacin::Racun:
            return Racunaj(argumenti);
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
