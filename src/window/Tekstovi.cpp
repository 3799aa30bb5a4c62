/*
 * Supplies the About text and the two help texts as fixed Serbian strings. Each text is a list of
 * UTF-8 lines that one local helper joins, so the public functions hold only wording and a choice
 * about the final line break. Nothing is cached or shared: each call builds a new string.
 */
#include "window/Tekstovi.h"

#include <QStringList>
#include <initializer_list>

namespace tekstovi {

namespace {

// UTF-8 lines joined by "\n"; with a closing "\n" when krajPrelom is set.
QString Redovi(std::initializer_list<const char*> redovi, bool krajPrelom) {
    // The separator goes only between entries: "a" and "b" give "a\nb", and with krajPrelom
    // "a\nb\n". An empty entry therefore becomes a blank line.
    QStringList lista;
    for (const char* red : redovi) {
        // The literals hold letters such as "ž" and "š" as several bytes, so they have to be
        // decoded as UTF-8; reading them byte by byte would garble them.
        lista.append(QString::fromUtf8(red));
    }
    QString tekst = lista.join(QLatin1Char('\n'));
    if (krajPrelom) {
        tekst += QLatin1Char('\n');
    }
    return tekst;
}

}  // namespace

QString TekstAutora() {
    // Entries are separated by commas alone. A dropped comma makes the compiler join two
    // neighbouring literals, which merges two lines on screen without an error.
    return Redovi(
        {
            "Mnozenje i deljenje celih brojeva",
            "",
            "Program su napisali njegovi autori kao nastavno sredstvo",
            "za množenje i deljenje binarno kodiranih celih brojeva",
            "zapisanih u obliku znak i apsolutna vrednost",
            "i u obliku potpunog komplementa.",
            "Sva prava zadržavaju autori programa.",
        },
        false);
}

QString TekstZnakIAp() {
    // The multiplication steps can be checked with 5 times 3 in four bits: M=0101, P=0011, A=0000.
    // After the four rounds A and P hold 0010 1001, 0011 1100, 0001 1110 and 0000 1111, which is
    // 15. C matters when A+M does not fit the word: the shift moves that carry into the top bit of
    // A.
    return Redovi(
        {
            "Množenje:",
            "",
            "Dva broja zapisana u obliku znak i apsolutna vrednost se množe",
            "tako što im se prvo izmnože apsolutne vrednosti a posle se odredi",
            "znak proizvoda po pravilima za određivanje znaka.",
            "Množenje neoznačenih brojeva se vrši po sledećem algoritmu:",
            "Koriste se tri registra A,M,P i jednobitni registar C",
            "Množenik se upisuje u M, množilac u P, a u A i C nula",
            "1. Ako je bit najmanje težine množioca 1 onda se vrsi",
            "sabiranje. U suprotnom ništa se nedešava.",
            "2. Vrši se logičko pomeranje udesno registra C,A i P",
            "kao jednog registra.",
            "3. Prethodni koraci se ponavljaju sve dok se",
            "neobrade svi bitovi.",
            "4. Vrednost prizvoda je upisana u registrima A i P",
            "(posmatrajući ih kao jedan registar)",
            "",
            "",
            "Deljenje:",
            "",
            "Dva broja zapisana u obliku znak i apsolutna vrednost se dele",
            "tako što im se prvo podele apsolutne vrednosti a posle se odredi",
            "znak proizvoda i ostatka po pravilima za određivanje znaka.",
            "Deljenje neoznacenih brojeva se vrši po sledećem algoritmu:",
            "Koriste se tri registra A,M,P.",
            "Deljenik se upisuje u registar P,u M delilac,a u A nula.",
            "1. Vrši se logičko pomeranje ulevo registra A i P",
            "kao jednog registra.",
            "2. Sadržaj registra M se oduzima od sadržaja registra A.",
            "3. Ako je A>=0 u bit najmanje težine registra P se upisuje 1,",
            "u suprotnom se u bit najanje težine upisuje 0",
            "a sadržaj registra A se restaurira.",
            "4. Prethodni koraci se ponavljaju sve dok se",
            "neobrade svi bitovi.",
            "5. Količnik se nalazi u registru P, a ostatak u regitru A.",
        },
        true);
}

QString TekstPotpuniKomplement() {
    // For -7 divided by 2 in four bits, A and P start as 1111 1001, the dividend widened to 2n
    // bits. P ends as 0011 and A as 1111: the signs differ, so the quotient is -3, and the
    // remainder is -1.
    return Redovi(
        {
            "Deljenje:",
            "",
            "Dva boja zapisana u Potpunom komplementu se dele korišćemnjem",
            "sledećeg algoritma:",
            "Koriste se tri registra M,A,P",
            "U registar A i P se upisuje deljenik posmatran kao broj zapisan",
            "u potpunom komplementu dužine 2n.",
            "1. Sadržaj registra A i P se pomera za jedno mesto ulevo",
            "(posmatarjući ih kao jedan registar)",
            "2. Ako M i A imaju isti znak izvrašava se oduzimanje A=A-M",
            "u suprotnom A=A+M. Operacija se smatra uspesnom ako je znak",
            "registra A nepromenjen.",
            // One line of the help, split only to fit the source's width.
            // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
            "3. Ako je operacija uspesna ili (A=0 i svi preostali bitovi deljenika u P su 0) bit "
            "najmanje težine",
            "registra P se postavlja na 1. U suprotnom se bit najanje težine",
            "registra P postavlja na 0.",
            "4. Koraci se ponavljaju sve dok se neobrade svi bitovi (n puta).",
            "5. Ostatak se nalazi u registru A, a ukoliko je znak deljenika i",
            "delioca isti količnik se nalazi u registru P, a ukoliko su",
            "različitog znaka količnik je vrednost registra P sa promenom zanaka.",
        },
        true);
}

}  // namespace tekstovi
