/*
 * Supplies the long help and author texts, written in Serbian in the source and looked up in the
 * application's installed translations at each call. The functions share no state and can be
 * called in any order; nothing is cached, so a text fetched after a change of translator comes in
 * the new language, while a string already returned keeps the old one.
 */
#include "window/dijalozi/Tekstovi.h"

#include <QCoreApplication>

namespace tekstovi {

QString TekstAutora() {
    // The adjoining literals join into one string, which is the lookup key together with the
    // context "tekstovi". Changing a single letter or line break makes the translations' entry
    // miss, and the Serbian source text is then returned.
    return QCoreApplication::translate("tekstovi",
                                       "Mnozenje i deljenje celih brojeva\n"
                                       "\n"
                                       "Program su napisali njegovi autori kao nastavno sredstvo\n"
                                       "za množenje i deljenje binarno kodiranih celih brojeva\n"
                                       "zapisanih u obliku znak i apsolutna vrednost\n"
                                       "i u obliku potpunog komplementa.\n"
                                       "Sva prava zadržavaju autori programa.");
}

// The shift brings the carry C back into A. For 7 * 3 in three bits, the second addition is 011 +
// 111 = 1010, so C = 1 and A = 010, and the shift makes A 101; after three steps A and P hold 010
// 101, which is 21.
QString TekstZnakIAp() {
    // A translation replaces the whole text, so it must carry its own line breaks, the closing one
    // included.
    return QCoreApplication::translate(
        "tekstovi",
        "Množenje:\n"
        "\n"
        "Dva broja zapisana u obliku znak i apsolutna vrednost se množe\n"
        "tako što im se prvo izmnože apsolutne vrednosti a posle se odredi\n"
        "znak proizvoda po pravilima za određivanje znaka.\n"
        "Množenje neoznačenih brojeva se vrši po sledećem algoritmu:\n"
        "Koriste se tri registra A,M,P i jednobitni registar C\n"
        "Množenik se upisuje u M, množilac u P, a u A i C nula\n"
        "1. Ako je bit najmanje težine množioca 1 onda se vrsi\n"
        "sabiranje. U suprotnom ništa se nedešava.\n"
        "2. Vrši se logičko pomeranje udesno registra C,A i P\n"
        "kao jednog registra.\n"
        "3. Prethodni koraci se ponavljaju sve dok se\n"
        "neobrade svi bitovi.\n"
        "4. Vrednost prizvoda je upisana u registrima A i P\n"
        "(posmatrajući ih kao jedan registar)\n"
        "\n"
        "\n"
        "Deljenje:\n"
        "\n"
        "Dva broja zapisana u obliku znak i apsolutna vrednost se dele\n"
        "tako što im se prvo podele apsolutne vrednosti a posle se odredi\n"
        "znak količnika i ostatka po pravilima za određivanje znaka.\n"
        "Deljenje neoznacenih brojeva se vrši po sledećem algoritmu:\n"
        "Koriste se tri registra A,M,P.\n"
        "Deljenik se upisuje u registar P,u M delilac,a u A nula.\n"
        "1. Vrši se logičko pomeranje ulevo registra A i P\n"
        "kao jednog registra.\n"
        "2. Sadržaj registra M se oduzima od sadržaja registra A.\n"
        "3. Ako je A>=0 u bit najmanje težine registra P se upisuje 1,\n"
        "u suprotnom se u bit najanje težine upisuje 0\n"
        "a sadržaj registra A se restaurira.\n"
        "4. Prethodni koraci se ponavljaju sve dok se\n"
        "neobrade svi bitovi.\n"
        "5. Količnik se nalazi u registru P, a ostatak u regitru A.\n");
}

// The zero case in step 3 matters when a negative dividend divides exactly. For -2 / 1 with n = 2,
// A goes from 11 to 00: its sign changes, but the dividend bit left in P is 0, so the quotient bit
// is 1. P ends as 10, which is 2, negated to -2. For -1 / 1 the bit left is 1, so the first
// quotient bit is 0.
QString TekstPotpuniKomplement() {
    return QCoreApplication::translate(
        "tekstovi",
        "Deljenje:\n"
        "\n"
        "Dva boja zapisana u Potpunom komplementu se dele korišćemnjem\n"
        "sledećeg algoritma:\n"
        "Koriste se tri registra M,A,P\n"
        "U registar A i P se upisuje deljenik posmatran kao broj zapisan\n"
        "u potpunom komplementu dužine 2n.\n"
        "1. Sadržaj registra A i P se pomera za jedno mesto ulevo\n"
        "(posmatarjući ih kao jedan registar)\n"
        "2. Ako M i A imaju isti znak izvrašava se oduzimanje A=A-M\n"
        "u suprotnom A=A+M. Operacija se smatra uspesnom ako je znak\n"
        "registra A nepromenjen.\n"
        "3. Ako je operacija uspesna ili (A=0 i svi preostali bitovi deljenika u P su 0) bit "
        "najmanje težine\n"
        "registra P se postavlja na 1. U suprotnom se bit najanje težine\n"
        "registra P postavlja na 0.\n"
        "4. Koraci se ponavljaju sve dok se neobrade svi bitovi (n puta).\n"
        "5. Ostatak se nalazi u registru A, a ukoliko je znak deljenika i\n"
        "delioca isti količnik se nalazi u registru P, a ukoliko su\n"
        "različitog znaka količnik je vrednost registra P sa promenom zanaka.\n");
}

// The extra bit holds the negated lowest multiplicand. With n = 4, -8 * -1 starts with A = 0 -
// (-8) = 01000, which four bits would read as -8; four shifts then leave 0000 1000 in A and P,
// which is 8.
QString TekstButovogMnozenja() {
    return QCoreApplication::translate(
        "tekstovi",
        "Butovo množenje u potpunom komplementu:\n"
        "\n"
        "Koriste se registri M i A od n + 1 bita (jedan bit više, sa znakom),\n"
        "registar P od n bita i jednobitni registar P-1.\n"
        "Množenik se upisuje u M, množilac u P, a u A i P-1 nula.\n"
        "1. Posmatra se par bitova P0 i P-1:\n"
        "10 - oduzima se: A = A-M;\n"
        "01 - sabira se: A = A+M;\n"
        "00 i 11 - ništa se ne dešava.\n"
        "2. Vrši se aritmetičko pomeranje udesno registara A, P i P-1\n"
        "kao jednog registra: najviši bit A se čuva, a P-1 dobija stari bit P0.\n"
        "3. Koraci se ponavljaju n puta.\n"
        "4. Proizvod dužine 2n je upisan u registrima A i P\n"
        "(posmatrajući ih kao jedan registar, bez najvišeg bita A).\n");
}

// The guard bit is needed because a negative A is doubled before M is added: with three magnitude
// bits and M = 7, A can be -7 and shift to -14, which takes five bits. Step 5 matters for 1 / 2: A
// ends at -1 with P = 000, and adding M gives the remainder 1.
QString TekstDeljenjaBezRestauracije() {
    return QCoreApplication::translate(
        "tekstovi",
        "Deljenje bez restauracije u obliku znak i apsolutna vrednost:\n"
        "\n"
        "Dele se apsolutne vrednosti, a znak količnika i ostatka se određuje\n"
        "kao kod deljenja sa restauracijom.\n"
        "Koriste se tri registra M, A i P; M i A imaju dva bita više\n"
        "od apsolutne vrednosti (znak i jedan zaštitni bit).\n"
        "Deljenik se upisuje u P, delilac u M, a u A nula.\n"
        "1. Vrši se pomeranje ulevo registara A i P kao jednog registra.\n"
        "2. Ako A pre pomeranja nije bio negativan, oduzima se: A = A-M;\n"
        "u suprotnom se sabira: A = A+M. A se ne restaurira.\n"
        "3. Ako je A sada negativan, u bit najmanje težine registra P\n"
        "se upisuje 0, a u suprotnom 1.\n"
        "4. Koraci se ponavljaju za sve bitove apsolutne vrednosti.\n"
        "5. Ako je na kraju A negativan, ostatak se koriguje: A = A+M.\n"
        "6. Količnik se nalazi u registru P, a ostatak u registru A.\n");
}

}  // namespace tekstovi
