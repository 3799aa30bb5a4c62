// The check of one row, as a table of hand-worked cases at 4 bits: right
// rows of each algorithm, each slip where it can happen, a wrong comment
// alone, short and long fields, and the rows that show "*".

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Postupci.h"
#include "vezba/Redovi.h"
#include "vezba/Tekstovi.h"

namespace {

using proracun::Operacija;
using proracun::Zapis;
using vezba::Omaska;

struct Slucaj {
    const char* ime;
    Zapis zapis;
    Operacija operacija;
    std::int32_t a;
    std::int32_t b;
    std::size_t red;
    std::vector<std::string> registri;
    Omaska omaska;
    // Checked where given: one mask per register.
    std::vector<std::string> maske = {};
    // Empty: the row's own comment.
    std::string komentar = {};
};

constexpr Zapis ZN = Zapis::ZnakIAp;
constexpr Zapis PK = Zapis::PotpuniKomplement;
constexpr Operacija X = Operacija::Mnozenje;
constexpr Operacija D = Operacija::Deljenje;
constexpr Operacija R = Operacija::Moduo;

// 5 x 3 (M 101):    1: 101 0 101 011 A = A+M      2: 101 0 010 101 Pomeranje udesno
// -7 x 6 (M 111):   5: 111 1 010 101 A = A+M      6: 111 0 101 010 Pomeranje udesno
// 7 / 2, sign and magnitude (M 010):
//   1: 010 001 111 ulevo   2: 010 001 110 neuspesno   3: 010 011 110 ulevo
//   4: * 001 * uspesno     5: 010 011 101 ulevo
// 7 / 2, two's complement (M 0010):
//   0: 0010 0000 0111   1: 0010 0000 1110 ulevo   2: * 1110 * A-M
//   3: 0010 0000 1110 restauracija   4: 0010 0001 1100 ulevo
//   8: * 0001 * A-M     9: 0010 0001 1001 P0<-1
// -7 / 2, two's complement: 1: 0010 1111 0010 ulevo   2: * 0001 * A+M
//   3: 0010 1111 0010 restauracija   4: 0010 1110 0100 ulevo
//   12: 0010 1111 0011 P0<-1   13: 0010 1111 1101 P = -P
const Slucaj Slucajevi[] = {
    {"ZnMnozenjeTacnoSabiranje",
     ZN,
     X,
     5,
     3,
     1,
     {"101", "0", "101", "011"},
     Omaska::Nema,
     {"000", "0", "000", "000"}},
    {"ZnMnozenjeTacnoPomeranje", ZN, X, 5, 3, 2, {"101", "0", "010", "101"}, Omaska::Nema},
    {"ZnMnozenjeTacanPrenosUC", ZN, X, -7, 6, 5, {"111", "1", "010", "101"}, Omaska::Nema},
    {"ZnDeljenjeTacnoNeuspesno", ZN, D, 7, 2, 2, {"010", "001", "110"}, Omaska::Nema},
    {"ZnDeljenjeTacanRedSaZvezdicama",
     ZN,
     D,
     7,
     2,
     4,
     {"*", "001", "*"},
     Omaska::Nema,
     {"", "000", ""}},
    // What the "*" cells hold is not read.
    {"ZnDeljenjeZvezdiceSeNeCitaju", ZN, R, 7, 2, 4, {"", "001"}, Omaska::Nema, {"", "000", ""}},
    {"PkDeljenjeTacnoOduzimanje", PK, D, 7, 2, 2, {"*", "1110", "*"}, Omaska::Nema},
    {"PkDeljenjeTacnoP0", PK, R, 7, 2, 9, {"0010", "0001", "1001"}, Omaska::Nema},
    {"PkDeljenjeTacnaPromenaZnaka", PK, D, -7, 2, 13, {"0010", "1111", "1101"}, Omaska::Nema},

    {"PogresanKomentarSam",
     ZN,
     X,
     5,
     3,
     1,
     {"101", "0", "101", "011"},
     Omaska::Nema,
     {"000", "0", "000", "000"},
     "Bez akcije"},
    {"DugTekstPogresanSav",
     ZN,
     X,
     5,
     3,
     2,
     {"101", "0", "0100", "101"},
     Omaska::Nema,
     {"000", "0", "111", "000"}},
    {"PrazanTekstPogresanSav",
     PK,
     D,
     7,
     2,
     1,
     {"0010", "", "1110"},
     Omaska::Nema,
     {"0000", "1111", "0000"}},
    {"ZnakKojiNijeBit",
     PK,
     D,
     7,
     2,
     1,
     {"0010", "00x0", "1110"},
     Omaska::Nema,
     {"0000", "0010", "0000"}},

    // 1. A restoring row that kept the failed result.
    {"ZnNeuspesnoOstavljenoAminusM",
     ZN,
     D,
     7,
     2,
     2,
     {"010", "111", "110"},
     Omaska::NijeVracen,
     {"000", "110", "000"}},
    // This is also the previous row: the first slip in order is named.
    {"PkRestauracijaZadrzanNeuspeh",
     PK,
     D,
     7,
     2,
     3,
     {"0010", "1110", "1110"},
     Omaska::NijeVracen,
     {"0000", "1110", "0000"}},
    // 2. The other operation, by what the row does.
    {"ZnMnozenjeOduzetoSaPozajmicom",
     ZN,
     X,
     5,
     3,
     1,
     {"101", "1", "011", "011"},
     Omaska::OduzetoUmestoSabiranja,
     {"000", "1", "110", "000"}},
    {"ZnMnozenjeOduzetoBezPozajmice",
     ZN,
     X,
     5,
     3,
     1,
     {"101", "0", "011", "011"},
     Omaska::OduzetoUmestoSabiranja},
    {"ZnDeljenjeSabranoUmestoOduzimanja",
     ZN,
     D,
     7,
     2,
     4,
     {"*", "101", "*"},
     Omaska::SabranoUmestoOduzimanja},
    {"PkSabranoUmestoOduzimanja",
     PK,
     D,
     7,
     2,
     2,
     {"*", "0010", "*"},
     Omaska::SabranoUmestoOduzimanja},
    {"PkOduzetoURedu_A_plus_M", PK, D, -7, 2, 2, {"*", "1101", "*"}, Omaska::RazlicitZnakSabira},
    // 3. The shift the other way.
    {"ZnMnozenjeUlevoUmestoUdesno",
     ZN,
     X,
     5,
     3,
     2,
     {"101", "1", "010", "110"},
     Omaska::PogresanSmer},
    {"ZnDeljenjeUdesnoUmestoUlevo", ZN, D, 7, 2, 3, {"010", "000", "110"}, Omaska::PogresanSmer},
    {"ZnDeljenjeUdesnoSaPomerenimP", ZN, D, 7, 2, 3, {"010", "000", "111"}, Omaska::PogresanSmer},
    {"PkUdesnoSaNulom", PK, D, -7, 2, 4, {"0010", "0111", "1001"}, Omaska::PogresanSmer},
    {"PkUdesnoSaZnakom", PK, D, -7, 2, 4, {"0010", "1111", "1001"}, Omaska::PogresanSmer},
    // 4. A bit crossing into the next register lost.
    {"ZnMnozenjeIzgubljenC", ZN, X, -7, 6, 6, {"111", "0", "001", "010"}, Omaska::BitNijePrenet},
    {"ZnMnozenjeCOstaoUC", ZN, X, -7, 6, 6, {"111", "1", "001", "010"}, Omaska::BitNijePrenet},
    {"ZnMnozenjeIzgubljenBitIzA",
     ZN,
     X,
     5,
     3,
     2,
     {"101", "0", "010", "001"},
     Omaska::BitNijePrenet},
    {"ZnDeljenjeIzgubljenBitIzP", ZN, D, 7, 2, 3, {"010", "010", "110"}, Omaska::BitNijePrenet},
    {"PkIzgubljenBitIzP", PK, D, 7, 2, 4, {"0010", "0000", "1100"}, Omaska::BitNijePrenet},
    // 5. P shifted a row too early.
    {"ZnDeljenjePPomerenPrerano", ZN, D, 7, 2, 3, {"010", "011", "100"}, Omaska::PPomerenPrerano},
    // 6. The previous row again.
    {"ZnMnozenjePrethodniRed", ZN, X, 5, 3, 2, {"101", "0", "101", "011"}, Omaska::PrethodniRed},
    {"ZnDeljenjePrethodniUspesno", ZN, D, 7, 2, 4, {"*", "011", "*"}, Omaska::UspehKaoNeuspeh},
    // P as it was is here also P0 set to 1 in the failed step.
    {"ZnDeljenjePrethodniNeuspesno",
     ZN,
     R,
     7,
     2,
     2,
     {"010", "001", "111"},
     Omaska::NeuspehKaoUspeh},
    {"PkPrethodniP0", PK, D, 7, 2, 9, {"0010", "0001", "1000"}, Omaska::PrethodniRed},
    {"PkPrethodniPromenaZnaka", PK, D, -7, 2, 13, {"0010", "1111", "0011"}, Omaska::NijeNegiran},
    // 7. The next row: a step skipped.
    {"ZnMnozenjeSledeciRed", ZN, X, 5, 3, 1, {"101", "0", "010", "101"}, Omaska::SledeciRed},
    // After the shift row comes the success row, which shows A alone: P may
    // be written as this row shows it or as the step leaves it.
    {"ZnDeljenjeSledeciSaPPosleKoraka", ZN, D, 7, 2, 3, {"010", "001", "101"}, Omaska::SledeciRed},
    {"PkSledeciRed", PK, D, 7, 2, 1, {"0010", "1110", "1110"}, Omaska::SledeciRed},
    // The decisions, each named with its rule.
    {"ZnMnozenjeNijeSabrano", ZN, X, 5, 3, 1, {"101", "0", "000", "011"}, Omaska::NijeSabrano},
    {"ZnMnozenjeSabranoBezPotrebe",
     ZN,
     X,
     5,
     3,
     5,
     {"101", "1", "000", "110"},
     Omaska::SabranoBezPotrebe},
    {"ZnMnozenjeSabranoBezPrenosa",
     ZN,
     X,
     5,
     3,
     5,
     {"101", "0", "000", "110"},
     Omaska::SabranoBezPotrebe},
    {"ZnMnozenjePrenosNijeUC", ZN, X, -7, 6, 5, {"111", "0", "010", "101"}, Omaska::PrenosUC},
    {"ZnMnozenjeCNijeObrisan", ZN, X, -7, 6, 6, {"111", "1", "101", "010"}, Omaska::CNijeObrisan},
    {"ZnDeljenjeNeuspehKaoUspeh", ZN, D, 7, 2, 2, {"010", "111", "111"}, Omaska::NeuspehKaoUspeh},
    {"ZnDeljenjeUspehKaoNeuspeh", ZN, D, 7, 2, 4, {"010", "011", "100"}, Omaska::UspehKaoNeuspeh},
    {"ZnDeljenjeP0NijePostavljen",
     ZN,
     D,
     7,
     2,
     4,
     {"010", "001", "100"},
     Omaska::P0NijePostavljen,
     {"000", "000", "001"}},
    // The success row's "*" registers are right with their values too.
    {"ZnDeljenjeUspehSaVrednostima",
     ZN,
     D,
     7,
     2,
     4,
     {"010", "001", "101"},
     Omaska::Nema,
     {"000", "000", "000"}},
    {"ZnDeljenjeUspehSaZvezdicomIVrednoscu",
     ZN,
     R,
     7,
     2,
     4,
     {"*", "001", "101"},
     Omaska::Nema,
     {"", "000", "000"}},
    {"PkKorakNijeUspeo", PK, D, 7, 2, 6, {"0010", "1111", "1101"}, Omaska::KorakNijeUspeo},
    {"PkKorakOdNuleNijeUspeo",
     PK,
     D,
     7,
     2,
     3,
     {"0010", "1110", "1111"},
     Omaska::KorakNijeUspeoOdNule},
    {"PkKorakJeUspeo", PK, R, 7, 2, 9, {"0010", "0011", "1000"}, Omaska::KorakJeUspeo},
    // A positive A that becomes 0 succeeds; a negative one only with no 1
    // of the dividend left to come in.
    {"PkNulaIzPozitivnogJeUspeh", PK, D, 6, 3, 9, {"0011", "0011", "0000"}, Omaska::KorakJeUspeo},
    {"PkNulaIzNegativnogJeUspeh",
     PK,
     D,
     -6,
     2,
     12,
     {"0010", "1110", "0010"},
     Omaska::KorakJeUspeoIzNegativnog},
    {"PkNulaIzNegativnogNijeUspeh",
     PK,
     D,
     -6,
     2,
     6,
     {"0010", "0000", "1001"},
     Omaska::KorakNijeUspeoIzNegativnog},
    {"PkKomplementBezJedinice",
     PK,
     D,
     -7,
     2,
     13,
     {"0010", "1111", "1100"},
     Omaska::KomplementBezJedinice},
    {"PkPromenjenZnakovniBit",
     PK,
     D,
     -7,
     2,
     13,
     {"0010", "1111", "1011"},
     Omaska::PromenjenZnakovniBit},
    // With M 0 a subtraction gives the sum, and may leave a borrow in C;
    // a sum with no carry leaves none in C.
    {"ZnMnozenjeNulomPogresanSamoC",
     ZN,
     X,
     0,
     3,
     1,
     {"000", "1", "000", "011"},
     Omaska::OduzetoUmestoSabiranja,
     {"000", "1", "000", "000"}},
};

class Provera : public testing::TestWithParam<Slucaj> {};

TEST_P(Provera, OznaceniBitoviKomentarIOmaska) {
    const Slucaj& s = GetParam();
    const vezba::Vezba vezba = postupci::Vezba(s.zapis, s.operacija, s.a, s.b);
    const std::string komentar = s.komentar.empty() ? vezba.Komentar(s.red) : s.komentar;
    const vezba::ProveraReda provera = vezba.Proveri(s.red, {s.registri, komentar});

    EXPECT_EQ(provera.omaska, s.omaska);
    EXPECT_EQ(provera.poruka, vezba::PorukaOmaske(s.omaska));
    EXPECT_EQ(provera.komentarTacan, s.komentar.empty());
    if (!s.maske.empty()) {
        EXPECT_EQ(provera.pogresniBitovi, s.maske);
    }
    // A slip is looked for only when some register is wrong.
    if (s.omaska != Omaska::Nema) {
        EXPECT_FALSE(provera.RegistriTacni());
    }
    const bool tacniRegistri =
        std::all_of(s.maske.begin(), s.maske.end(),
                    [](const std::string& maska) { return maska.find('1') == std::string::npos; });
    if (s.omaska == Omaska::Nema && tacniRegistri) {
        EXPECT_EQ(provera.Tacan(), s.komentar.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(CetiriBita, Provera, testing::ValuesIn(Slucajevi),
                         [](const testing::TestParamInfo<Slucaj>& info) {
                             return std::string(info.param.ime);
                         });

TEST(Provera, PorukeOmaski) {
    EXPECT_EQ(vezba::PorukaOmaske(Omaska::Nema), "");
    EXPECT_EQ(vezba::PorukaOmaske(Omaska::NijeVracen), "A nije vraćen na vrednost pre oduzimanja.");
    EXPECT_EQ(vezba::PorukaOmaske(Omaska::OduzetoUmestoSabiranja), "Umesto A+M je računato A-M.");
    EXPECT_EQ(vezba::PorukaOmaske(Omaska::SabranoUmestoOduzimanja), "Umesto A-M je računato A+M.");
    EXPECT_EQ(vezba::PorukaOmaske(Omaska::PogresanSmer), "Pomeranje je u pogrešnom smeru.");
    EXPECT_EQ(vezba::PorukaOmaske(Omaska::BitNijePrenet),
              "Bit koji prelazi iz jednog registra u drugi nije prenet.");
    EXPECT_EQ(vezba::PorukaOmaske(Omaska::PPomerenPrerano),
              "U ovom redu P se još ne pomera; pomera se u sledećem redu.");
    EXPECT_EQ(vezba::PorukaOmaske(Omaska::PrethodniRed),
              "Upisan je prethodni red; ovaj korak menja registre.");
    EXPECT_EQ(vezba::PorukaOmaske(Omaska::SledeciRed),
              "Ovo je red posle ovog; preskočen je jedan korak.");
}

// A text shorter than its register stops the check: each such register is
// named and nothing is compared, whatever else is wrong.
TEST(Provera, KratakTekstSeNeProverava) {
    const vezba::Vezba vezba = postupci::Vezba(ZN, D, 7, 2);
    const vezba::ProveraReda provera = vezba.Proveri(1, {{"010", "1", "11"}, "Bez akcije"});
    EXPECT_EQ(provera.kratki, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(provera.pogresniBitovi, (std::vector<std::string>{"000", "000", "000"}));
    EXPECT_EQ(provera.omaska, Omaska::Nema);
    EXPECT_FALSE(provera.RegistriTacni());
    EXPECT_FALSE(provera.Tacan());
    // Empty is not short: it is wrong at every bit, or right for "*".
    EXPECT_TRUE(vezba.Proveri(1, {{"010", "", "111"}, ""}).kratki.empty());
    EXPECT_TRUE(vezba.Proveri(4, {{"", "001", ""}, vezba.Komentar(4)}).Tacan());
}

TEST(Provera, PorukaKratkogBiraOblik) {
    const auto poruka = [](std::size_t sirina) {
        return vezba::PorukaKratkog(vezba::BezPrevodaBroja, "A", sirina, 1);
    };
    EXPECT_EQ(poruka(7), "A ima 7 bitova, upisano je 1.");
    EXPECT_EQ(poruka(3), "A ima 3 bita, upisano je 1.");
    EXPECT_EQ(poruka(12), "A ima 12 bitova, upisano je 1.");
    EXPECT_EQ(poruka(21), "A ima 21 bit, upisano je 1.");
    EXPECT_EQ(poruka(32), "A ima 32 bita, upisano je 1.");
}

// The first hint's reason, from the registers before the step.
TEST(Vezba, RazlogKoraka) {
    const vezba::Vezba mnozenje = postupci::Vezba(ZN, X, 5, 3);
    EXPECT_EQ(mnozenje.Razlog(0), "");
    EXPECT_EQ(mnozenje.Razlog(1), "jer je P0 = 1.");
    EXPECT_EQ(mnozenje.Razlog(5), "jer je P0 = 0.");
    const vezba::Vezba zn = postupci::Vezba(ZN, D, 7, 2);
    EXPECT_EQ(zn.Razlog(2), "jer je A manji od M.");
    EXPECT_EQ(zn.Razlog(4), "jer A nije manji od M.");
    const vezba::Vezba pk = postupci::Vezba(PK, D, 7, 2);
    EXPECT_EQ(pk.Razlog(2), "jer je A ili M jednak 0.");
    EXPECT_EQ(pk.Razlog(3), "jer je A pre operacije bio 0.");
    EXPECT_EQ(pk.Razlog(5), "jer A i M imaju isti znak.");
    EXPECT_EQ(pk.Razlog(6), "jer A posle operacije ima drugi znak.");
    EXPECT_EQ(pk.Razlog(9), "jer A posle operacije ima znak kao pre nje ili je 0.");
    const vezba::Vezba negativan = postupci::Vezba(PK, D, -7, 2);
    EXPECT_EQ(negativan.Razlog(2), "jer A i M imaju različit znak.");
    EXPECT_EQ(negativan.Razlog(13), "jer znak deljenika i delioca nije isti.");
    const vezba::Vezba nula = postupci::Vezba(PK, D, -6, 2);
    EXPECT_EQ(nula.Razlog(6),
              "jer je A iz negativnog postao 0, a u A ulaze još jedinice deljenika.");
    EXPECT_EQ(nula.Razlog(12),
              "jer je A iz negativnog postao 0, a bitovi deljenika koji još ulaze u A su svi 0.");
}

// Booth's multiplication and the non-restoring division: each step's
// reason, and the usual slips named with their rules.
TEST(Vezba, AlgoritmiRazloziIOmaske) {
    const auto vezba = [](Zapis zapis, Operacija op, std::int32_t a, std::int32_t b,
                          proracun::Algoritam izbor) {
        return vezba::Vezba(zapis, op, postupci::Izvestaj(zapis, op, a, b, 4, izbor).value(),
                            izbor);
    };
    const auto omaska = [](const vezba::Vezba& v, std::size_t red,
                           std::vector<std::string> registri) {
        const vezba::ProveraReda provera = v.Proveri(red, {std::move(registri), v.Komentar(red)});
        return std::pair{provera.omaska, provera.poruka};
    };
    // 3 x -2: rows 1 and 2 leave A (pair 00), row 3 subtracts (10), row 4 shifts.
    const vezba::Vezba but =
        vezba(Zapis::PotpuniKomplement, Operacija::Mnozenje, 3, -2, postupci::But);
    EXPECT_EQ(but.Razlog(1), "jer je P0 P-1 = 00 ili 11.");
    EXPECT_EQ(but.Razlog(3), "jer je P0 P-1 = 10.");
    EXPECT_EQ(but.Razlog(4),
              "jer se posle svakog para bitova A, P i P-1 aritmetički pomeraju udesno.");
    EXPECT_EQ(omaska(but, 3, {"00011", "00011", "0111", "0"}),
              std::pair(Omaska::ButOduzima, std::string("P0 P-1 = 10, pa se oduzima: A = A-M.")));
    EXPECT_EQ(omaska(but, 4, {"00011", "01110", "1011", "1"}),
              std::pair(Omaska::NajvisiBitNijeSacuvan,
                        std::string("Aritmetičko pomeranje čuva najviši bit A.")));
    EXPECT_EQ(omaska(but, 4, {"00011", "11110", "1011", "0"}),
              std::pair(Omaska::PMinus1NijeStariP0, std::string("P-1 dobija stari bit P0.")));
    EXPECT_EQ(omaska(but, 5, {"00011", "00001", "1011", "1"}).first, Omaska::ButBezAkcije);

    // 7 / 2: row 2 subtracts, row 3 leaves P0 0, row 5 adds (A was negative).
    const vezba::Vezba bez =
        vezba(Zapis::ZnakIAp, Operacija::Deljenje, 7, 2, postupci::BezRestauracije);
    EXPECT_EQ(bez.Razlog(1), "jer svaki korak deljenja počinje pomeranjem A i P ulevo.");
    EXPECT_EQ(bez.Razlog(2), "jer A pre pomeranja nije bio negativan.");
    EXPECT_EQ(bez.Razlog(3), "jer je A negativan.");
    EXPECT_EQ(bez.Razlog(5), "jer je A pre pomeranja bio negativan.");
    EXPECT_EQ(bez.Razlog(6), "jer A nije negativan.");
    EXPECT_EQ(omaska(bez, 5, {"00010", "11101", "100"}),
              std::pair(Omaska::NegativanSabira,
                        std::string("A je bio negativan, pa se sabira: A = A+M.")));
    // Row 3 restores A to what the shift left, as restoring division would.
    EXPECT_EQ(omaska(bez, 3, {"00010", "00001", "110"}).first, Omaska::BezRestauracijeNeVraca);
    EXPECT_EQ(omaska(bez, 3, {"00010", "11111", "111"}).first, Omaska::NegativanP0Nula);
    // 4 / 5 ends with a negative A, corrected in row 10.
    const vezba::Vezba korekcija =
        vezba(Zapis::ZnakIAp, Operacija::Moduo, 4, 5, postupci::BezRestauracije);
    ASSERT_EQ(korekcija.BrojRedova(), 11U);
    EXPECT_EQ(korekcija.Razlog(10), "jer je A na kraju negativan.");
    EXPECT_EQ(omaska(korekcija, 10, {"00101", "11111", "000"}),
              std::pair(Omaska::OstatakNijeKorigovan,
                        std::string("Na kraju je A negativan, pa se ostatak koriguje.")));
}

// What the window asks of a row: its cells, widths and what it changes.
TEST(Vezba, StaRedPrikazujeIMenja) {
    const vezba::Vezba mnozenje = postupci::Vezba(ZN, X, 5, 3);
    ASSERT_EQ(mnozenje.BrojRegistara(), 4U);
    EXPECT_EQ(mnozenje.BrojRedova(), 7U);
    EXPECT_EQ(mnozenje.ImeRegistra(1), "C");
    EXPECT_EQ(mnozenje.Sirina(0), 3U);
    EXPECT_EQ(mnozenje.Sirina(1), 1U);
    EXPECT_EQ(mnozenje.Menjaju(0), std::vector<std::size_t>{});
    EXPECT_EQ(mnozenje.Menjaju(1), (std::vector<std::size_t>{2}));
    EXPECT_EQ(mnozenje.Menjaju(2), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(mnozenje.Menjaju(5), std::vector<std::size_t>{});

    const vezba::Vezba deljenje = postupci::Vezba(ZN, D, 7, 2);
    EXPECT_EQ(deljenje.Sirina(2), 3U);
    EXPECT_FALSE(deljenje.PrikazujeBitove(4, 0));
    EXPECT_TRUE(deljenje.PrikazujeBitove(4, 1));
    EXPECT_FALSE(deljenje.PrikazujeBitove(4, 2));
    EXPECT_EQ(deljenje.Celija(4, 2), "*");
    EXPECT_EQ(deljenje.Komentar(4), "P0<-1 Oduzimanje uspesno.");
    EXPECT_EQ(deljenje.Menjaju(4), (std::vector<std::size_t>{1}));
    // The shift row after a success shows the P that step left (P0 <- 1),
    // which it does not change itself.
    EXPECT_EQ(deljenje.Menjaju(5), (std::vector<std::size_t>{1}));
    EXPECT_EQ(deljenje.Menjaju(2), (std::vector<std::size_t>{2}));

    const vezba::Vezba pk = postupci::Vezba(PK, D, 7, 2);
    EXPECT_EQ(pk.Sirina(1), 4U);
    EXPECT_EQ(pk.ImeRegistra(1), "A");
    EXPECT_EQ(pk.Menjaju(3), (std::vector<std::size_t>{1}));
    EXPECT_EQ(pk.Menjaju(9), (std::vector<std::size_t>{2}));
}

}  // namespace
