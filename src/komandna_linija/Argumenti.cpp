#include "komandna_linija/Argumenti.h"

#include <QChar>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLatin1StringView>
#include <QStringDecoder>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "opcije/KoraciUvecanja.h"
#include "upis/VidljivoIme.h"
#include "zadaci/Zreb.h"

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
// "-" is this private-use character. An argument may hold the character
// too: every one an argument holds is doubled, so that a single one before
// a digit is always a hidden minus.
constexpr QChar Oznaka(0xE000);

bool JeNegativanBroj(const QString& argument) {
    return argument.size() >= 2 && argument.at(0) == u'-' && argument.at(1).isDigit();
}

QString Sakrij(const QString& argument) {
    QString tekst = argument;
    tekst.replace(Oznaka, QString(2, Oznaka));
    if (JeNegativanBroj(argument)) {
        tekst[0] = Oznaka;
    }
    return tekst;
}

// The argument (or the part of one) as it was typed.
QString Otkrij(const QString& tekst) {
    const bool negativan = tekst.size() >= 2 && tekst.at(0) == Oznaka && tekst.at(1).isDigit();
    QString ostatak = tekst.mid(negativan ? 1 : 0);
    ostatak.replace(QString(2, Oznaka), QString(Oznaka));
    return negativan ? u'-' + ostatak : ostatak;
}

// A value echoed in a message, cut after so many characters (code points,
// so that none is split).
constexpr qsizetype NajduzaVrednost = 40;
// The unknown options a message names at most.
constexpr qsizetype NajviseNepoznatih = 5;

QString Skrati(const QString& vrednost) {
    qsizetype kraj = 0;
    for (qsizetype znakova = 0; kraj < vrednost.size(); ++znakova) {
        if (znakova == NajduzaVrednost) {
            return vrednost.left(kraj) + u'…';
        }
        const bool par = vrednost.at(kraj).isHighSurrogate() && kraj + 1 < vrednost.size() &&
                         vrednost.at(kraj + 1).isLowSurrogate();
        kraj += par ? 2 : 1;
    }
    return vrednost;
}

// Each unknown option once, at most NajviseNepoznatih of them, in the
// parser's own words.
QString NepoznateOpcije(const QStringList& imena) {
    QStringList razlicita;
    bool jos = false;
    for (const QString& ime : imena) {
        const QString prikaz = Skrati(Otkrij(ime));
        if (razlicita.contains(prikaz)) {
            continue;
        }
        if (razlicita.size() == NajviseNepoznatih) {
            jos = true;
            break;
        }
        razlicita << prikaz;
    }
    if (razlicita.size() == 1) {
        return QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.")
            .arg(razlicita.front());
    }
    return QCoreApplication::translate("QCommandLineParser", "Unknown options: %1.")
        .arg(razlicita.join(", "_L1) + (jos ? u", …"_s : QString()));
}

// What the parser could not read: unknown options as NepoznateOpcije names
// them, any other error in its own words.
QString GreskaParsera(const QCommandLineParser& parser) {
    const QStringList nepoznate = parser.unknownOptionNames();
    return nepoznate.isEmpty() ? parser.errorText() : NepoznateOpcije(nepoznate);
}

// The arguments for our parser: without Qt's window options, every
// argument hidden as Sakrij does; and whether a window platform was named.
struct ZaParser {
    QStringList argumenti;
    bool platforma = false;

    explicit ZaParser(const QStringList& sviArgumenti) {
        bool samoOperandi = false;
        for (qsizetype i = 0; i < sviArgumenti.size(); ++i) {
            const QString& argument = sviArgumenti.at(i);
            if (i == 0 || samoOperandi || !argument.startsWith(u'-') || JeNegativanBroj(argument)) {
                argumenti << (i == 0 ? argument : Sakrij(argument));
                continue;
            }
            if (argument == "--"_L1) {
                samoOperandi = true;
                argumenti << argument;
                continue;
            }
            QStringView ime = QStringView(argument).mid(argument.startsWith("--"_L1) ? 2 : 1);
            const qsizetype jednako = ime.indexOf(u'=');
            const bool imaVrednost = jednako >= 0;
            if (imaVrednost) {
                ime = ime.left(jednako);
            }
            if (Sadrzi(OpcijeQtaSaVrednoscu, ime)) {
                // Qt takes its platform only as the next argument.
                platforma = platforma || (ime == "platform"_L1 && !imaVrednost);
                if (!imaVrednost) {
                    ++i;
                }
                continue;
            }
            if (Sadrzi(OpcijeQtaBezVrednosti, ime)) {
                continue;
            }
            argumenti << Sakrij(argument);
        }
    }
};

// The options' value names ("<fajl>") are translated, with the same
// disambiguation; the option's own name stays Serbian in every language.

// The options, each made where it is needed: its description is in the
// language in force when the help is written.
QCommandLineOption OpcijaZapisa() {
    return {{u"z"_s, u"zapis"_s},
            Argumenti::tr("Zapis brojeva: zn (znak i apsolutna vrednost, podrazumevano) ili pk "
                          "(potpuni komplement)."),
            Argumenti::tr("zapis", "value name in --help"),
            u"zn"_s};
}
QCommandLineOption OpcijaVelicine() {
    return {{u"b"_s, u"bita"_s},
            Argumenti::tr("Veličina reči u bitima: 4, 8 (podrazumevano), 16 ili 32."),
            Argumenti::tr("bita", "value name in --help"),
            u"8"_s};
}
QCommandLineOption OpcijaFormata() {
    return {{u"f"_s, u"format"_s},
            Argumenti::tr("Oblik ispisa: tekst (podrazumevano), tsv, csv, md, html, tex, xlsx "
                          "(samo uz -o) ili moodle (kviz Moodle XML, jedno pitanje Cloze po "
                          "zadatku). Fragment tex se prevodi sa pdflatex, xelatex ili lualatex, "
                          "uz pakete koje navode njegovi prvi redovi, u bilo kom rasporedu "
                          "(dve kolone, beamer, minipage)."),
            Argumenti::tr("format", "value name in --help"),
            u"tekst"_s};
}
QCommandLineOption OpcijaIzlaza() {
    return {{u"o"_s, u"izlaz"_s},
            Argumenti::tr("Upisuje ispis u fajl umesto na standardni izlaz."),
            Argumenti::tr("fajl", "value name in --help")};
}
QCommandLineOption OpcijaPraznog() {
    return {u"prazan"_s,
            Argumenti::tr("Postupak kao prazan list za vežbu: popunjen je samo red 0.")};
}
QCommandLineOption OpcijaProvere() {
    return {u"proveri"_s,
            Argumenti::tr("Ocenjuje tabelu iz fajla (CSV, TSV, xlsx ili ods, kako ih program "
                          "ili tabelarni program pišu) prema postupku A OP B; više fajlova "
                          "(i posle prvog, pre A OP B) ili fasciklu ocenjuje kao razred."),
            Argumenti::tr("fajl", "value name in --help")};
}
QCommandLineOption OpcijaOcena() {
    return {u"ocene"_s,
            Argumenti::tr("Uz --proveri upisuje ocene u CSV fajl, po jedan red za svaki fajl: ime, "
                          "tačni redovi, redovi i procenat."),
            Argumenti::tr("fajl", "value name in --help")};
}
QCommandLineOption OpcijaObjasnjenja() {
    return {u"objasni"_s,
            Argumenti::tr("Uz --proveri posle svakog pogrešnog reda objašnjava omašku, gde je "
                          "prepoznata.")};
}
QCommandLineOption OpcijaKljuca() {
    return {u"kljuc"_s,
            Argumenti::tr("Uz --prazan i -o upisuje i ključ, popunjen postupak, u fajl istog "
                          "imena sa \"-kljuc\" pre nastavka (ispit.tex, ispit-kljuc.tex).")};
}
QCommandLineOption OpcijaKviza() {
    return {u"kviz"_s,
            Argumenti::tr("Uz -f moodle: pun (podrazumevano) pita svaki registar i komentar "
                          "svakog reda; kratak pita komentar svakog reda koji nije pomeranje, "
                          "a u poslednjem redu i A i P."),
            Argumenti::tr("vrsta", "value name in --help"), u"pun"_s};
}
QCommandLineOption OpcijaZadataka() {
    return {u"zadaci"_s,
            Argumenti::tr("Umesto A OP B izvlači N zadataka (od 1 do 50) za zapis i veličinu "
                          "-z i -b, svaki pod naslovom \"Zadatak k (...)\"."),
            u"N"_s};
}
QCommandLineOption OpcijaSemena() {
    return {u"seme"_s,
            Argumenti::tr("Seme izvlačenja uz --zadaci (broj indeksa, ime ispita): isto seme "
                          "daje iste zadatke; bez njega seme se bira samo i ispisuje na "
                          "standardnu grešku. Uz --proveri označava svaki rad čiji zadaci nisu "
                          "iz njega."),
            Argumenti::tr("seme", "value name in --help")};
}
QCommandLineOption OpcijaSpiska() {
    return {u"spisak"_s,
            Argumenti::tr("Spisak razreda (CSV, xlsx ili ods; kolone \"Ime i prezime\" i "
                          "\"Indeks\" ili prve dve). Uz --zadaci i -o FASCIKLA piše list svakog "
                          "studenta, seme je njegov indeks; uz --proveri pripisuje svaki rad "
                          "studentu i proverava da li su zadaci iz njegovog semena."),
            Argumenti::tr("fajl", "value name in --help")};
}
QCommandLineOption OpcijaOperacija() {
    return {u"operacije"_s,
            Argumenti::tr("Operacije zadataka redom, odvojene zarezom: x, / i mod "
                          "(podrazumevano sve koje zapis ima)."),
            Argumenti::tr("spisak", "value name in --help")};
}
QCommandLineOption OpcijaButa() {
    return {u"but"_s,
            Argumenti::tr("Uz -z pk množi Butovim algoritmom (bez nje potpuni komplement nema "
                          "množenja).")};
}
QCommandLineOption OpcijaBezRestauracije() {
    return {u"bez-restauracije"_s,
            Argumenti::tr("Uz znak i apsolutnu vrednost deli i računa ostatak bez restauracije.")};
}
QCommandLineOption OpcijaUvecanja() {
    return {u"uvecanje"_s,
            Argumenti::tr("Prozor uvećan na procenat: 100 (podrazumevano), 125, 150, 175 ili "
                          "200; za ekran preveliko uvećanje daje najveće koje staje."),
            Argumenti::tr("procenat", "value name in --help"), u"100"_s};
}
QCommandLineOption OpcijaJezika() {
    return {{u"j"_s, u"jezik"_s},
            Argumenti::tr("Jezik prozora i ispisa: sr-Latn (srpski latinicom, podrazumevano; i "
                          "sr), sr-Cyrl (srpski ćirilicom) ili en (engleski)."),
            Argumenti::tr("jezik", "value name in --help"),
            u"sr-Latn"_s};
}

// Every option of the program, the window's included.
void DodajOpcije(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        Argumenti::tr("Množenje i deljenje celih brojeva na registrima M, C, A i P.\n"
                      "Sa operandima ispisuje postupak na standardni izlaz; bez njih otvara "
                      "prozor,\nkoji prima i Qt-ove opcije prozora (-platform, -style, ...)."));
    parser.addOption(OpcijaZapisa());
    parser.addOption(OpcijaVelicine());
    parser.addOption(OpcijaFormata());
    parser.addOption(OpcijaIzlaza());
    parser.addOption(OpcijaPraznog());
    parser.addOption(OpcijaKljuca());
    parser.addOption(OpcijaProvere());
    parser.addOption(OpcijaOcena());
    parser.addOption(OpcijaObjasnjenja());
    parser.addOption(OpcijaKviza());
    parser.addOption(OpcijaZadataka());
    parser.addOption(OpcijaSemena());
    parser.addOption(OpcijaSpiska());
    parser.addOption(OpcijaOperacija());
    parser.addOption(OpcijaButa());
    parser.addOption(OpcijaBezRestauracije());
    parser.addOption(OpcijaUvecanja());
    parser.addOption(OpcijaJezika());
    // Not addHelpOption: its --help-all would promise Qt's options, which
    // only a window's application object lists.
    parser.addOption(QCommandLineOption(
        {u"h"_s, u"help"_s}, QCoreApplication::translate("QCommandLineParser",
                                                         "Displays help on commandline options.")));
    parser.addVersionOption();
    parser.addPositionalArgument(u"A"_s,
                                 Argumenti::tr("Prvi operand, ceo broj (negativan i bez \"--\")."));
    parser.addPositionalArgument(
        u"OP"_s, Argumenti::tr("Operacija: x, X ili * (množenje), / ili \\ (deljenje), mod ili % "
                               "(ostatak)."));
    parser.addPositionalArgument(u"B"_s, Argumenti::tr("Drugi operand, ceo broj."));
}

// The window's options, for a start without operands; a wrong value, and a
// window with nowhere to open, are usage errors.
std::optional<QString> ProcitajOpcijeProzora(const QCommandLineParser& parser,
                                             OpcijeProzora& prozor, bool moze) {
    const QString uvecanje = Otkrij(parser.value(u"uvecanje"_s));
    bool broj = false;
    const int procenat = uvecanje.toInt(&broj);
    if (!broj || !JeKorakUvecanja(procenat)) {
        return Argumenti::tr("Nepoznato uvećanje \"%1\"; dozvoljena su 100, 125, 150, 175 i 200.")
            .arg(Skrati(uvecanje));
    }
    prozor.uvecanje = procenat;
    if (!moze) {
        // Qt would abort, in English, with no word of the command line.
        return Argumenti::tr(
            "Prozor ne može da se otvori: nema ekrana. Za ispis bez prozora navedite A OP B.");
    }
    return std::nullopt;
}

// The language, so that main can put it in force before the arguments are
// read again for their messages: the parser gives it even when it finds an
// error elsewhere. An unknown one leaves Serbian Latin and is a usage error.
std::optional<QString> ProcitajJezik(const QCommandLineParser& parser, prevodi::Jezik& jezik) {
    const QString ime = Otkrij(parser.value(u"jezik"_s));
    const std::optional<prevodi::Jezik> poznat = prevodi::JezikPoImenu(ime);
    jezik = poznat.value_or(prevodi::Jezik::SrLatn);
    if (!poznat) {
        return Argumenti::tr("Nepoznat jezik \"%1\"; dozvoljeni su sr-Latn (i sr), sr-Cyrl i en.")
            .arg(Skrati(ime));
    }
    return std::nullopt;
}

// Whether an option of the run is given: then the operands are wanted too.
bool ImaOpcijaRacuna(const QCommandLineParser& parser) {
    return std::ranges::any_of(
        std::array{u"zapis"_s, u"bita"_s, u"format"_s, u"izlaz"_s, u"prazan"_s, u"proveri"_s,
                   u"ocene"_s, u"objasni"_s, u"kljuc"_s, u"kviz"_s, u"zadaci"_s, u"seme"_s,
                   u"spisak"_s, u"operacije"_s, u"but"_s, u"bez-restauracije"_s},
        [&parser](const QString& ime) { return parser.isSet(ime); });
}

// The worksheet's options: a blank sheet, or the grading of filled ones,
// whose output is no procedure and so has neither format nor file. The
// files to grade are every --proveri's and the arguments before A OP B
// (dodatni).
std::optional<QString> ProcitajOpcijeProvere(const QCommandLineParser& parser,
                                             const QStringList& dodatni, bool& prazan,
                                             QStringList& proveri, QString& ocene) {
    prazan = parser.isSet(u"prazan"_s);
    for (const QString& fajl : parser.values(u"proveri"_s)) {
        proveri << Otkrij(fajl);
    }
    proveri << dodatni;
    ocene = Otkrij(parser.value(u"ocene"_s));
    if (!parser.isSet(u"proveri"_s)) {
        return parser.isSet(u"ocene"_s)
                   ? std::optional(Argumenti::tr("Opcija --ocene ide samo uz --proveri."))
                   : std::nullopt;
    }
    if (prazan) {
        return Argumenti::tr("Opcije --prazan i --proveri ne idu zajedno.");
    }
    if (parser.isSet(u"format"_s) || parser.isSet(u"izlaz"_s)) {
        return Argumenti::tr(
            "Opcije --format i --izlaz ne važe uz --proveri: ocena se ispisuje kao tekst.");
    }
    if (proveri.contains(QString())) {
        return Argumenti::tr("Opciji --proveri treba ime fajla.");
    }
    if (parser.isSet(u"ocene"_s) && ocene.isEmpty()) {
        return Argumenti::tr("Opciji --ocene treba ime fajla.");
    }
    return std::nullopt;
}

// The worksheet's options and --objasni, which explains a grading only.
std::optional<QString> ProcitajOpcijeOcenjivanja(const QCommandLineParser& parser,
                                                 const QStringList& dodatni, bool& prazan,
                                                 QStringList& proveri, QString& ocene,
                                                 bool& objasni) {
    objasni = parser.isSet(u"objasni"_s);
    if (objasni && !parser.isSet(u"proveri"_s)) {
        return Argumenti::tr("Opcija --objasni ide uz --proveri.");
    }
    return ProcitajOpcijeProvere(parser, dodatni, prazan, proveri, ocene);
}

// Letters in either case: "MOD" is "mod", as "X" is "x".
std::optional<proracun::Operacija> OperacijaPoZnaku(const QString& upisan) {
    const QString znak = upisan.toLower();
    if (znak == "x"_L1 || znak == "*"_L1) {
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

// A OP B, or with --zadaci no operands at all; --proveri may do without
// them, when the file names its tasks.
std::optional<QString> ProveriBrojOperanada(const QCommandLineParser& parser,
                                            const QStringList& operandi) {
    const bool izvlacenje = parser.isSet(u"zadaci"_s);
    // A class list without either has nothing to serve.
    if (parser.isSet(u"spisak"_s) && !izvlacenje && !parser.isSet(u"proveri"_s)) {
        return Argumenti::tr("Opcija --spisak ide uz --zadaci ili --proveri.");
    }
    if (izvlacenje && !operandi.isEmpty()) {
        return Argumenti::tr("Uz --zadaci se ne navode operandi A OP B.");
    }
    const bool bezOperanada = izvlacenje || (parser.isSet(u"proveri"_s) && operandi.isEmpty());
    if (!bezOperanada && operandi.size() != 3) {
        return Argumenti::tr("Očekivana su tri argumenta, A OP B; dato je %1.")
            .arg(operandi.size());
    }
    return std::nullopt;
}

// A whole class: the shell's pattern (radovi/*.csv) puts more files
// between --proveri's and A OP B; they are taken out of the operands. Files
// that name their own tasks come without A OP B: operands none of which is
// an operator are all files.
QStringList OdvojiFajlove(const QCommandLineParser& parser, bool izvlacenje,
                          QStringList& operandi) {
    if (!parser.isSet(u"proveri"_s) || izvlacenje) {
        return {};
    }
    if (std::ranges::none_of(operandi, [](const QString& operand) {
            return OperacijaPoZnaku(operand).has_value();
        })) {
        return std::exchange(operandi, {});
    }
    if (operandi.size() <= 3) {
        return {};
    }
    QStringList fajlovi = operandi.mid(0, operandi.size() - 3);
    operandi = operandi.mid(operandi.size() - 3);
    return fajlovi;
}

// OP of A OP B; nothing to read without operands.
std::optional<QString> ProcitajOperaciju(const QStringList& operandi,
                                         proracun::Operacija& operacija) {
    if (operandi.size() != 3) {
        return std::nullopt;
    }
    const std::optional<proracun::Operacija> poznata = OperacijaPoZnaku(operandi.at(1));
    if (!poznata) {
        return Argumenti::tr(R"(Nepoznata operacija "%1"; dozvoljene su x, X, *, /, \, mod i %.)")
            .arg(Skrati(operandi.at(1)));
    }
    operacija = *poznata;
    return std::nullopt;
}

// The most tasks one call draws: a sheet a class can still print.
constexpr int NajviseZadataka = 50;

// The exam's options: how many tasks, the seed, the operations in turn
// (checked against the representation), and the key beside the blank.
struct OpcijeZadataka {
    std::int32_t broj = 0;
    std::optional<QString> seme;
    std::vector<proracun::Operacija> operacije;
};

// The algorithms: each belongs to one representation.
std::optional<QString> ProcitajAlgoritam(const QCommandLineParser& parser, proracun::Zapis zapis,
                                         proracun::Algoritam& algoritam) {
    algoritam.but = parser.isSet(u"but"_s);
    algoritam.bezRestauracije = parser.isSet(u"bez-restauracije"_s);
    if (algoritam.but && zapis != proracun::Zapis::PotpuniKomplement) {
        return Argumenti::tr(
            "Opcija --but ide uz -z pk: Butovo množenje je u potpunom "
            "komplementu.");
    }
    if (algoritam.bezRestauracije && zapis != proracun::Zapis::ZnakIAp) {
        return Argumenti::tr(
            "Opcija --bez-restauracije ne ide uz -z pk: deljenje bez "
            "restauracije je u znaku i apsolutnoj vrednosti.");
    }
    return std::nullopt;
}

// The algorithms first: the operations drawn depend on them.
std::optional<QString> ProcitajZadatke(const QCommandLineParser& parser, proracun::Zapis zapis,
                                       proracun::Algoritam& algoritam, OpcijeZadataka& zadaci) {
    if (std::optional<QString> greska = ProcitajAlgoritam(parser, zapis, algoritam)) {
        return greska;
    }
    if (!parser.isSet(u"zadaci"_s)) {
        if (parser.isSet(u"operacije"_s)) {
            return Argumenti::tr("Opcija --operacije važi samo uz --zadaci.");
        }
        if (parser.isSet(u"seme"_s) && !parser.isSet(u"proveri"_s)) {
            return Argumenti::tr("Opcija --seme ide uz --zadaci ili --proveri.");
        }
        if (parser.isSet(u"seme"_s)) {
            zadaci.seme = Otkrij(parser.value(u"seme"_s));
        }
        return std::nullopt;
    }
    if (parser.isSet(u"proveri"_s)) {
        return Argumenti::tr("Opcije --zadaci i --proveri ne idu zajedno.");
    }
    const QString broj = Otkrij(parser.value(u"zadaci"_s));
    bool jeBroj = false;
    zadaci.broj = broj.toInt(&jeBroj);
    if (!jeBroj || zadaci.broj < 1 || zadaci.broj > NajviseZadataka || broj.trimmed() != broj ||
        broj.startsWith(u'+')) {
        return Argumenti::tr("Nepoznat broj zadataka \"%1\"; dozvoljeno je od 1 do 50.")
            .arg(Skrati(broj));
    }
    if (parser.isSet(u"seme"_s)) {
        zadaci.seme = Otkrij(parser.value(u"seme"_s));
    }
    if (!parser.isSet(u"operacije"_s)) {
        zadaci.operacije = zadaci::SveOperacije(zapis, algoritam);
        return std::nullopt;
    }
    const QString spisak = Otkrij(parser.value(u"operacije"_s));
    for (const QString& znak : spisak.split(u',')) {
        const std::optional<proracun::Operacija> operacija = OperacijaPoZnaku(znak.trimmed());
        if (!operacija) {
            return Argumenti::tr(
                       "Nepoznata operacija \"%1\" u --operacije; dozvoljene su x, / i mod.")
                .arg(Skrati(znak));
        }
        if (zapis == proracun::Zapis::PotpuniKomplement && !algoritam.but &&
            *operacija == proracun::Operacija::Mnozenje) {
            return Argumenti::tr(
                "U potpunom komplementu nema množenja: uz -z pk --operacije sadrži samo / i "
                "mod.");
        }
        zadaci.operacije.push_back(*operacija);
    }
    return std::nullopt;
}

// A class list draws a sheet per student into the folder -o names, each
// from its own index; with the grading, each sheet's own task lines are
// checked against its student's draw, so A OP B and one seed for all make
// no sense with it. A seed alone checks every sheet against it, which A OP
// B makes no sense with either.
std::optional<QString> ProcitajSpisak(const QCommandLineParser& parser, bool saOperandima,
                                      QString& spisak) {
    spisak = Otkrij(parser.value(u"spisak"_s));
    const bool proveri = parser.isSet(u"proveri"_s);
    if (!parser.isSet(u"spisak"_s)) {
        return proveri && parser.isSet(u"seme"_s) && saOperandima
                   ? std::optional(Argumenti::tr(
                         "Uz --proveri i --seme se ne navode operandi A OP B: zadaci se čitaju "
                         "iz svakog rada."))
                   : std::nullopt;
    }
    if (spisak.isEmpty()) {
        return Argumenti::tr("Opciji --spisak treba ime fajla.");
    }
    if (!proveri && !parser.isSet(u"zadaci"_s)) {
        return Argumenti::tr("Opcija --spisak ide uz --zadaci ili --proveri.");
    }
    if (parser.isSet(u"seme"_s)) {
        return Argumenti::tr(
            "Uz --spisak se ne navodi --seme: seme svakog studenta je njegov indeks.");
    }
    if (proveri && saOperandima) {
        return Argumenti::tr(
            "Uz --spisak se ne navode operandi A OP B: zadaci se čitaju iz svakog rada.");
    }
    if (!proveri && Otkrij(parser.value(u"izlaz"_s)).isEmpty()) {
        return Argumenti::tr(
            "Uz --spisak i --zadaci navedite -o FASCIKLA: svaki student dobija svoj fajl u njoj.");
    }
    return std::nullopt;
}

// The key is written beside the blank, so it needs both.
std::optional<QString> ProcitajKljuc(const QCommandLineParser& parser, bool& kljuc) {
    kljuc = parser.isSet(u"kljuc"_s);
    if (kljuc && !parser.isSet(u"prazan"_s)) {
        return Argumenti::tr("Opcija --kljuc ide uz --prazan: ključ se piše pored praznog lista.");
    }
    if (kljuc && Otkrij(parser.value(u"izlaz"_s)).isEmpty()) {
        return Argumenti::tr("Uz --kljuc navedite -o FAJL: ključ se upisuje pored njega.");
    }
    return std::nullopt;
}

// The quiz's kind, which only a Moodle quiz has.
std::optional<QString> ProcitajKviz(const QCommandLineParser& parser, izvoz::Format format,
                                    izvoz::VrstaKviza& kviz) {
    if (!parser.isSet(u"kviz"_s)) {
        return std::nullopt;
    }
    if (format != izvoz::Format::Moodle) {
        return Argumenti::tr("Opcija --kviz važi samo uz -f moodle.");
    }
    const QString vrsta = Otkrij(parser.value(u"kviz"_s));
    if (vrsta == "pun"_L1) {
        kviz = izvoz::VrstaKviza::Pun;
    } else if (vrsta == "kratak"_L1) {
        kviz = izvoz::VrstaKviza::Kratak;
    } else {
        return Argumenti::tr("Nepoznat kviz \"%1\"; dozvoljeni su pun i kratak.")
            .arg(Skrati(vrsta));
    }
    return std::nullopt;
}

// The representation, the word size and the format, or why one of them
// is refused.
std::optional<QString> ProcitajOblik(const QCommandLineParser& parser,
                                     proracun::Zapis& izabranZapis, int& izabranaVelicina,
                                     izvoz::Format& izabranFormat) {
    const QString zapis = Otkrij(parser.value(u"zapis"_s));
    if (zapis == "zn"_L1) {
        izabranZapis = proracun::Zapis::ZnakIAp;
    } else if (zapis == "pk"_L1) {
        izabranZapis = proracun::Zapis::PotpuniKomplement;
    } else {
        return Argumenti::tr("Nepoznat zapis \"%1\"; dozvoljeni su zn i pk.").arg(Skrati(zapis));
    }
    const QString velicina = Otkrij(parser.value(u"bita"_s));
    if (velicina == "4"_L1 || velicina == "8"_L1 || velicina == "16"_L1 || velicina == "32"_L1) {
        izabranaVelicina = velicina.toInt();
    } else {
        return Argumenti::tr("Nepoznata veličina \"%1\"; dozvoljene su 4, 8, 16 i 32 bita.")
            .arg(Skrati(velicina));
    }
    const QString format = Otkrij(parser.value(u"format"_s));
    if (const std::optional<izvoz::Format> poznat = izvoz::FormatPoImenu(format.toStdString())) {
        izabranFormat = *poznat;
    } else {
        return Argumenti::tr(
                   "Nepoznat format \"%1\"; dozvoljeni su tekst, tsv, csv, md, html, tex, xlsx i "
                   "moodle.")
            .arg(Skrati(format));
    }
    return std::nullopt;
}

// What the sheet is written with: the key beside it, the quiz's kind.
std::optional<QString> ProcitajKljucIKviz(const QCommandLineParser& parser, izvoz::Format format,
                                          bool& kljuc, izvoz::VrstaKviza& kviz) {
    if (std::optional<QString> greska = ProcitajKljuc(parser, kljuc)) {
        return greska;
    }
    return ProcitajKviz(parser, format, kviz);
}

}  // namespace

Argumenti::Argumenti(const QStringList& argumenti, bool imaEkran) {
    QCommandLineParser parser;
    DodajOpcije(parser);
    const auto greskaUpotrebe = [this](const QString& poruka) {
        nacin_ = Nacin::GreskaUpotrebe;
        greska_ = poruka;
    };
    const ZaParser zaParser(argumenti);
    const bool procitani = parser.parse(zaParser.argumenti);
    const std::optional<QString> greskaJezika = ProcitajJezik(parser, jezik_);
    if (!procitani) {
        greskaUpotrebe(GreskaParsera(parser));
        return;
    }
    if (greskaJezika) {
        greskaUpotrebe(*greskaJezika);
        return;
    }
    if (parser.isSet(u"help"_s)) {
        nacin_ = Nacin::Pomoc;
        return;
    }
    if (parser.isSet(u"version"_s)) {
        nacin_ = Nacin::Verzija;
        return;
    }
    QStringList operandi;
    for (const QString& operand : parser.positionalArguments()) {
        operandi << Otkrij(operand);
    }
    if (operandi.isEmpty() && !ImaOpcijaRacuna(parser)) {
        nacin_ = Nacin::Prozor;
        if (const std::optional<QString> greska =
                ProcitajOpcijeProzora(parser, prozor_, imaEkran || zaParser.platforma)) {
            greskaUpotrebe(*greska);
        }
        return;
    }
    if (parser.isSet(u"uvecanje"_s)) {
        greskaUpotrebe(tr("Opcija --uvecanje važi samo za prozor, bez operanada."));
        return;
    }
    const bool izvlacenje = parser.isSet(u"zadaci"_s);
    const QStringList dodatni = OdvojiFajlove(parser, izvlacenje, operandi);
    if (const std::optional<QString> greska = ProveriBrojOperanada(parser, operandi)) {
        greskaUpotrebe(*greska);
        return;
    }

    if (const std::optional<QString> greska = ProcitajOblik(parser, zapis_, velicina_, format_)) {
        greskaUpotrebe(*greska);
        return;
    }
    izlaz_ = Otkrij(parser.value(u"izlaz"_s));
    if (format_ == izvoz::Format::Xlsx && izlaz_.isEmpty()) {
        greskaUpotrebe(tr("Format xlsx se upisuje u fajl: navedite -o FAJL."));
        return;
    }
    // Drawn tasks name their own operations.
    if (const std::optional<QString> greska = ProcitajOperaciju(operandi, operacija_)) {
        greskaUpotrebe(*greska);
        return;
    }
    OpcijeZadataka zadaci;
    std::optional<QString> greska =
        ProcitajOpcijeOcenjivanja(parser, dodatni, prazan_, proveri_, ocene_, objasni_);
    if (!greska) {
        greska = ProcitajZadatke(parser, zapis_, algoritam_, zadaci);
    }
    if (!greska) {
        greska = ProcitajKljucIKviz(parser, format_, kljuc_, kviz_);
    }
    if (!greska) {
        greska = ProcitajSpisak(parser, !operandi.isEmpty(), spisak_);
    }
    if (greska) {
        greskaUpotrebe(*greska);
        return;
    }
    zadaci_ = zadaci.broj;
    seme_ = std::move(zadaci.seme);
    operacije_ = std::move(zadaci.operacije);
    nacin_ = Nacin::Racun;
    // Empty for drawn tasks, and for a file graded by its own tasks.
    a_ = operandi.value(0);
    b_ = operandi.value(2);
}

Argumenti Argumenti::IzArgv(int argc, const char* const* argv) {
    // QString::fromLocal8Bit would drop a U+FEFF that opens an argument as a
    // byte-order mark, so that "\uFEFF3" read as 3 here and was refused in the
    // window; the decoder keeps it, and the operand reader refuses it alike.
    // A byte that is no UTF-8 is kept as the lone surrogate U+DC80 + its
    // low bits, not lost to U+FFFD, so that a seed's bytes are hashed as
    // they are (Ispit::BajtoviSemena) and two such seeds stay two.
    QStringList argumenti;
    for (const char* argument : std::span(argv, static_cast<std::size_t>(argc))) {
        QStringDecoder dekoder(QStringConverter::System, QStringConverter::Flag::ConvertInitialBom);
        QString tekst = dekoder.decode(QByteArrayView(argument));
        if (dekoder.hasError()) {
            tekst.clear();
            std::string_view bajtovi(argument);
            while (!bajtovi.empty()) {
                const std::size_t duzina = upis::DuzinaZnakaUtf8(bajtovi);
                if (duzina == 0) {
                    constexpr char16_t Surogat = 0xDC00;
                    tekst += QChar(static_cast<char16_t>(
                        Surogat + static_cast<unsigned char>(bajtovi.front())));
                    bajtovi.remove_prefix(1);
                } else {
                    tekst += QString::fromUtf8(bajtovi.data(), static_cast<qsizetype>(duzina));
                    bajtovi.remove_prefix(duzina);
                }
            }
        }
        argumenti << tekst;
    }
    const bool imaEkran = !qEnvironmentVariableIsEmpty("DISPLAY") ||
                          !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                          !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    return Argumenti(argumenti, imaEkran);
}

QString Argumenti::TekstPomoci() {
    QCommandLineParser parser;
    DodajOpcije(parser);
    return parser.helpText();
}

}  // namespace komandna_linija
