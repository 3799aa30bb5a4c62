// The exercise's session: tries, hints, rows shown, the first-try count and
// the summary, on 7 / 2 at 4 bits in sign and magnitude (6 steps).

#include "vezba/Sesija.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "proracun/Izracunaj.h"

namespace {

using proracun::Operacija;
using proracun::Zapis;
using vezba::Sesija;

Sesija SedamKrozDva() {
    return {Zapis::ZnakIAp, Operacija::Deljenje,
            std::get<proracun::Izvestaj>(
                proracun::Izracunaj({Zapis::ZnakIAp, 4, Operacija::Deljenje, 7, 2}))};
}

// The row as the procedure has it, M left empty as a front end leaves it.
vezba::UnosReda Tacan(const Sesija& sesija) {
    const vezba::Vezba& v = sesija.vezba();
    vezba::UnosReda unos;
    for (std::size_t r = 0; r < v.BrojRegistara(); ++r) {
        unos.registri.push_back(v.Trazi(r) ? v.Vrednost(sesija.Red(), r) : std::string());
    }
    unos.komentar = v.Komentar(sesija.Red());
    return unos;
}

std::string Poruka(const Sesija& sesija) {
    return sesija.Poruka(vezba::BezPrevoda, vezba::BezPrevodaBroja);
}

TEST(Sesija, TriesHintsShownRowsAndTheSummary) {
    Sesija sesija = SedamKrozDva();
    ASSERT_EQ(sesija.Red(), 1U);
    // Enter goes from A to P, and from P to the comment.
    EXPECT_EQ(sesija.SledecePolje(1), 2U);
    EXPECT_FALSE(sesija.SledecePolje(2).has_value());

    // A short field: named, no try, no marks, the focus on it.
    vezba::UnosReda unos = Tacan(sesija);
    unos.registri[2] = "11";
    Sesija::Odziv odziv = sesija.Proveri(unos);
    EXPECT_EQ(Poruka(sesija), "P ima 3 bita, upisano je 2.");
    EXPECT_EQ(odziv.fokus, 2U);
    EXPECT_TRUE(sesija.Oznake().empty());
    EXPECT_EQ(sesija.Pokusaja(), 0U);

    // A wrong row: a try, the marks, the first wrong field; the comment
    // alone wrong puts the focus in the comment.
    unos = Tacan(sesija);
    unos.registri[1] = "000";
    odziv = sesija.Proveri(unos);
    EXPECT_EQ(Poruka(sesija),
              "Netačno. Pogrešan je A (bit 0). Bit koji prelazi iz jednog "
              "registra u drugi nije prenet.");
    EXPECT_EQ(sesija.Oznake()[1], "001");
    EXPECT_EQ(odziv.fokus, 1U);
    unos = Tacan(sesija);
    unos.komentar.clear();
    EXPECT_EQ(sesija.Proveri(unos).fokus, 3U);
    EXPECT_EQ(Poruka(sesija), "Netačno. Komentar nije upisan.");
    odziv = sesija.Proveri(Tacan(sesija));
    EXPECT_TRUE(odziv.redZavrsen);
    EXPECT_EQ(Poruka(sesija), "Tačno.");
    EXPECT_EQ(sesija.Pokusaja(), 3U);

    // Row 2 (a failed step): the hints, then right, not at the first try.
    sesija.Savet();
    EXPECT_EQ(Poruka(sesija),
              "Ovaj korak: P0<-0 Oduziomanje neuspesno. A ostaje nepromenjen, "
              "jer je A manji od M.");
    sesija.Savet();
    EXPECT_EQ(Poruka(sesija), "Menja se: P.");
    EXPECT_TRUE(sesija.Proveri(Tacan(sesija)).redZavrsen);
    // Row 3 (the shift): what the row shows of it.
    sesija.Savet();
    EXPECT_EQ(Poruka(sesija),
              "Ovaj korak: Pomeranje ulevo, jer svaki korak deljenja počinje "
              "pomeranjem ulevo: A dobija najviši bit P, a P se pomera u redu "
              "koji postavlja P0.");
    sesija.Savet();
    EXPECT_EQ(Poruka(sesija), "Menja se: A.");
    // The third hint shows the row.
    odziv = sesija.Savet();
    EXPECT_TRUE(odziv.redZavrsen && odziv.pokazan);
    EXPECT_EQ(Poruka(sesija), "");
    EXPECT_EQ(sesija.Red(), 4U);
    // Row 4 right at the first try; rows 5 and 6 shown.
    EXPECT_TRUE(sesija.Proveri(Tacan(sesija)).redZavrsen);
    sesija.Pokazi();
    EXPECT_TRUE(sesija.Otvorena());
    sesija.Pokazi();
    EXPECT_FALSE(sesija.Otvorena());
    EXPECT_EQ(sesija.VrstaPoruke(), Sesija::Vrsta::Gotova);
    EXPECT_EQ(Poruka(sesija),
              "Vežba je gotova: 6 koraka, tačnih iz prvog pokušaja 1, pokušaja "
              "5, saveta 5, pokazanih redova 3. Pogrešno iz prvog pokušaja: red "
              "1.");
    // Nothing more to press.
    EXPECT_FALSE(sesija.Pokazi().redZavrsen);
    EXPECT_EQ(sesija.Pokusaja(), 5U);
}

// The messages are kept as what they say: another language says them again.
TEST(Sesija, TheMessageIsSaidInTheLanguageAsked) {
    Sesija sesija = SedamKrozDva();
    vezba::UnosReda unos = Tacan(sesija);
    unos.registri[1] = "010";
    unos.registri[2] = "110";
    sesija.Proveri(unos);
    EXPECT_EQ(Poruka(sesija), "Netačno. Pogrešni su: A (bitovi 1 i 0) i P (bit 0).");
    const std::map<std::string, std::string> engleski{
        {"Netačno.", "Wrong."},
        {"Pogrešni su: %1.", "Wrong registers: %1."},
        {"%1 (bitovi %2)", "%1 (bits %2)"},
        {"%1 (bit %2)", "%1 (bit %2)"},
        {"%1 i %2", "%1 and %2"},
    };
    EXPECT_EQ(sesija.Poruka([&](const char* izvor) { return engleski.at(izvor); },
                            vezba::BezPrevodaBroja),
              "Wrong. Wrong registers: A (bits 1 and 0) and P (bit 0).");
}

}  // namespace
