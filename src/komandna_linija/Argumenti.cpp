#include "komandna_linija/Argumenti.h"

#include <QChar>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLatin1StringView>
#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "opcije/KoraciUvecanja.h"

namespace komandna_linija {

namespace {

using namespace Qt::Literals::StringLiterals;

// Qt's window options, which QApplication takes out of the arguments itself
// (with one dash or two, the value next or after "=").
constexpr std::array<QLatin1StringView, 14> OpcijeQtaSaVrednoscu{
    "platform"_L1,        "platformpluginpath"_L1, "platformtheme"_L1, "plugin"_L1,
    "qwindowgeometry"_L1, "qwindowicon"_L1,        "qwindowtitle"_L1,  "session"_L1,
    "display"_L1,         "geometry"_L1,           "title"_L1,         "name"_L1,
    "style"_L1,           "stylesheet"_L1};
constexpr std::array<QLatin1StringView, 10> OpcijeQtaBezVrednosti{
    "reverse"_L1,     "widgetcount"_L1,   "sync"_L1,    "nograb"_L1,     "dograb"_L1,
    "testability"_L1, "qmljsdebugger"_L1, "dialogs"_L1, "fontengine"_L1, "darkmode"_L1};

template <std::size_t n>
bool Sadrzi(const std::array<QLatin1StringView, n>& imena, QStringView ime) {
    return std::ranges::any_of(imena,
                               [ime](QLatin1StringView kandidat) { return ime == kandidat; });
}

// A negative operand would read as an option; until the parser is done its
// "-" is this character, which nobody types.
constexpr QChar ZamenaMinusa(0xE000);

bool JeNegativanBroj(const QString& argument) {
    return argument.size() >= 2 && argument.at(0) == u'-' && argument.at(1).isDigit();
}

QString VratiMinus(QString tekst) {
    if (tekst.startsWith(ZamenaMinusa)) {
        tekst[0] = u'-';
    }
    return tekst;
}

// The arguments for our parser: without Qt's window options, and with the
// minus of each negative number hidden.
QStringList ZaParser(const QStringList& argumenti) {
    QStringList ostali;
    bool samoOperandi = false;
    for (qsizetype i = 0; i < argumenti.size(); ++i) {
        const QString& argument = argumenti.at(i);
        if (i == 0 || samoOperandi || !argument.startsWith(u'-')) {
            ostali << argument;
            continue;
        }
        if (argument == "--"_L1) {
            samoOperandi = true;
            ostali << argument;
            continue;
        }
        if (JeNegativanBroj(argument)) {
            ostali << ZamenaMinusa + argument.mid(1);
            continue;
        }
        QStringView ime = QStringView(argument).mid(argument.startsWith("--"_L1) ? 2 : 1);
        const qsizetype jednako = ime.indexOf(u'=');
        const bool imaVrednost = jednako >= 0;
        if (imaVrednost) {
            ime = ime.left(jednako);
        }
        if (Sadrzi(OpcijeQtaSaVrednoscu, ime)) {
            if (!imaVrednost) {
                ++i;
            }
            continue;
        }
        if (Sadrzi(OpcijeQtaBezVrednosti, ime)) {
            continue;
        }
        ostali << argument;
    }
    return ostali;
}

const QCommandLineOption OpcijaZapisa({u"z"_s, u"zapis"_s},
                                      u"Zapis brojeva: zn (znak i apsolutna vrednost, "
                                      u"podrazumevano) ili pk (potpuni komplement)."_s,
                                      u"zapis"_s, u"zn"_s);
const QCommandLineOption OpcijaVelicine(
    {u"b"_s, u"bita"_s}, u"Veličina reči u bitima: 4, 8 (podrazumevano), 16 ili 32."_s, u"bita"_s,
    u"8"_s);
const QCommandLineOption OpcijaFormata({u"f"_s, u"format"_s},
                                       u"Oblik ispisa: tekst (podrazumevano), tsv, csv, md, html, "
                                       u"tex ili xlsx (samo uz -o)."_s,
                                       u"format"_s, u"tekst"_s);
const QCommandLineOption OpcijaIzlaza({u"o"_s, u"izlaz"_s},
                                      u"Upisuje ispis u fajl umesto na standardni izlaz."_s,
                                      u"fajl"_s);
const QCommandLineOption OpcijaUvecanja(
    u"uvecanje"_s,
    u"Prozor uvećan na procenat: 100 (podrazumevano), 125, 150, 175 ili 200; "
    u"za ekran preveliko uvećanje daje najveće koje staje."_s,
    u"procenat"_s, u"100"_s);

// Every option of the program, the window's included.
void DodajOpcije(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        u"Množenje i deljenje celih brojeva na registrima M, C, A i P.\n"
        u"Sa operandima ispisuje postupak na standardni izlaz; bez njih otvara prozor,\n"
        u"koji prima i Qt-ove opcije prozora (-platform, -style, ...)."_s);
    parser.addOption(OpcijaZapisa);
    parser.addOption(OpcijaVelicine);
    parser.addOption(OpcijaFormata);
    parser.addOption(OpcijaIzlaza);
    parser.addOption(OpcijaUvecanja);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(u"A"_s, u"Prvi operand, ceo broj (negativan i bez \"--\")."_s);
    parser.addPositionalArgument(
        u"OP"_s, u"Operacija: x, X ili * (množenje), / ili \\ (deljenje), mod ili % (ostatak)."_s);
    parser.addPositionalArgument(u"B"_s, u"Drugi operand, ceo broj."_s);
}

// The window's options, for a start without operands; a wrong value is a
// usage error.
std::optional<QString> ProcitajOpcijeProzora(const QCommandLineParser& parser,
                                             OpcijeProzora& prozor) {
    const QString uvecanje = VratiMinus(parser.value(OpcijaUvecanja));
    bool broj = false;
    const int procenat = uvecanje.toInt(&broj);
    if (!broj || !JeKorakUvecanja(procenat)) {
        return u"Nepoznato uvećanje \"%1\"; dozvoljena su 100, 125, 150, 175 i 200."_s.arg(
            uvecanje);
    }
    prozor.uvecanje = procenat;
    return std::nullopt;
}

std::optional<proracun::Operacija> OperacijaPoZnaku(const QString& znak) {
    if (znak == "x"_L1 || znak == "X"_L1 || znak == "*"_L1) {
        return proracun::Operacija::Mnozenje;
    }
    if (znak == "/"_L1 || znak == R"(\)"_L1) {
        return proracun::Operacija::Deljenje;
    }
    if (znak == "mod"_L1 || znak == "%"_L1) {
        return proracun::Operacija::Moduo;
    }
    return std::nullopt;
}

}  // namespace

Argumenti::Argumenti(const QStringList& argumenti) {
    QCommandLineParser parser;
    DodajOpcije(parser);
    const auto greskaUpotrebe = [this](const QString& poruka) {
        nacin_ = Nacin::GreskaUpotrebe;
        greska_ = poruka;
    };
    if (!parser.parse(ZaParser(argumenti))) {
        greskaUpotrebe(parser.errorText().replace(ZamenaMinusa, u'-'));
        return;
    }
    if (parser.isSet(u"help"_s) || parser.isSet(u"help-all"_s)) {
        nacin_ = Nacin::Pomoc;
        return;
    }
    if (parser.isSet(u"version"_s)) {
        nacin_ = Nacin::Verzija;
        return;
    }
    QStringList operandi;
    for (const QString& operand : parser.positionalArguments()) {
        operandi << VratiMinus(operand);
    }
    const bool opcijeRacuna = parser.isSet(OpcijaZapisa) || parser.isSet(OpcijaVelicine) ||
                              parser.isSet(OpcijaFormata) || parser.isSet(OpcijaIzlaza);
    if (operandi.isEmpty() && !opcijeRacuna) {
        nacin_ = Nacin::Prozor;
        if (const std::optional<QString> greska = ProcitajOpcijeProzora(parser, prozor_)) {
            greskaUpotrebe(*greska);
        }
        return;
    }
    if (parser.isSet(OpcijaUvecanja)) {
        greskaUpotrebe(u"Opcija --uvecanje važi samo za prozor, bez operanada."_s);
        return;
    }
    if (operandi.size() != 3) {
        greskaUpotrebe(u"Očekivana su tri argumenta, A OP B; dato je %1."_s.arg(operandi.size()));
        return;
    }

    const QString zapis = VratiMinus(parser.value(OpcijaZapisa));
    if (zapis == "zn"_L1) {
        zapis_ = proracun::Zapis::ZnakIAp;
    } else if (zapis == "pk"_L1) {
        zapis_ = proracun::Zapis::PotpuniKomplement;
    } else {
        greskaUpotrebe(u"Nepoznat zapis \"%1\"; dozvoljeni su zn i pk."_s.arg(zapis));
        return;
    }
    const QString velicina = VratiMinus(parser.value(OpcijaVelicine));
    if (velicina == "4"_L1 || velicina == "8"_L1 || velicina == "16"_L1 || velicina == "32"_L1) {
        velicina_ = velicina.toInt();
    } else {
        greskaUpotrebe(
            u"Nepoznata veličina \"%1\"; dozvoljene su 4, 8, 16 i 32 bita."_s.arg(velicina));
        return;
    }
    const QString format = VratiMinus(parser.value(OpcijaFormata));
    if (const std::optional<izvoz::Format> poznat = izvoz::FormatPoImenu(format.toStdString())) {
        format_ = *poznat;
    } else {
        greskaUpotrebe(
            u"Nepoznat format \"%1\"; dozvoljeni su tekst, tsv, csv, md, html, tex i xlsx."_s.arg(
                format));
        return;
    }
    izlaz_ = VratiMinus(parser.value(OpcijaIzlaza));
    if (format_ == izvoz::Format::Xlsx && izlaz_.isEmpty()) {
        greskaUpotrebe(u"Format xlsx se upisuje u fajl: navedite -o FAJL."_s);
        return;
    }
    if (const std::optional<proracun::Operacija> operacija = OperacijaPoZnaku(operandi.at(1))) {
        operacija_ = *operacija;
    } else {
        greskaUpotrebe(u"Nepoznata operacija \"%1\"; dozvoljene su x, X, *, /, \\, mod i %."_s.arg(
            operandi.at(1)));
        return;
    }
    nacin_ = Nacin::Racun;
    a_ = operandi.at(0);
    b_ = operandi.at(2);
}

Argumenti Argumenti::IzArgv(int argc, const char* const* argv) {
    QStringList argumenti;
    for (const char* argument : std::span(argv, static_cast<std::size_t>(argc))) {
        argumenti << QString::fromLocal8Bit(argument);
    }
    return Argumenti(argumenti);
}

QString Argumenti::TekstPomoci() {
    QCommandLineParser parser;
    DodajOpcije(parser);
    return parser.helpText();
}

}  // namespace komandna_linija
