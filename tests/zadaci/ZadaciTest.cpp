/*
 * Checks the drawing of arithmetic tasks from a text seed, their title lines, and the rules for
 * which tasks are worth doing. Most tests draw or build a Zadatak, then compare it with an
 * independent source: fixed text, a second draw, the title read back, or the report of
 * proracun::Izracunaj. Izvrsi turns that report into counts, so step counts worked out by
 * arithmetic can be held against the rows of the real procedure. The tests share helpers and
 * constant tables but no changing state, so they may run in any order. Two of them take a new
 * random seed on each run and print it with a failure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "proracun/Izracunaj.h"
#include "zadaci/DeoFajla.h"
#include "zadaci/Naslov.h"
#include "zadaci/SplitMix64.h"
#include "zadaci/VredanZadatak.h"
#include "zadaci/Zreb.h"

namespace {

using proracun::Operacija;
using proracun::Zadatak;
using proracun::Zapis;
using zadaci::Naslov;
using zadaci::SplitMix64;

// The sizes used by the drawing tests. The PrebrojKorake tests name their own, because 4 bits is
// covered there by trying every pair.
constexpr std::int32_t Velicine[] = {4, 8, 16, 32};

// Leaves algoritam out of the comparison. Two tasks that differ only in the algorithm count as
// equal here, so a test that cares about it must compare that field itself.
bool Isti(const Zadatak& levi, const Zadatak& desni) {
    return levi.zapis == desni.zapis && levi.velicina == desni.velicina &&
           levi.operacija == desni.operacija && levi.a == desni.a && levi.b == desni.b;
}

// Gives the text that stands inside the parentheses of a title, such as "zn 8 10 x -80". It serves
// both as a failure message and as a key for comparing whole draws.
std::string Opis(const Zadatak& zadatak) { return Naslov::Oznaka(zadatak); }

// The published vectors: anyone who redoes the draw from the manual page
// must get these numbers, so the draw may never change.
TEST(SplitMix64, GivesThePublishedNumbers) {
    EXPECT_EQ(SplitMix64::Fnv1a64(""), 0xCBF29CE484222325ULL);
    EXPECT_EQ(SplitMix64::Fnv1a64("a"), 0xAF63DC4C8601EC8CULL);
    EXPECT_EQ(SplitMix64::Fnv1a64("foobar"), 0x85944171F73967E8ULL);
    SplitMix64 nula(0);
    EXPECT_EQ(nula.Sledeci(), 0xE220A8397B1DCDAFULL);
    SplitMix64 generator(1234567);
    // One generator gives all five numbers, and each call moves its state on, so the order of this
    // list is part of the check.
    for (const std::uint64_t ocekivan :
         {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL,
          4593380528125082431ULL, 16408922859458223821ULL}) {
        EXPECT_EQ(generator.Sledeci(), ocekivan);
    }
}

// The tasks of a few seeds as they are drawn today: an exam made again in a
// later version must hold the same tasks.
TEST(IzvuciZadatke, KeepsTheTasksOfAKnownSeed) {
    // The order of this list matters: tasks take their operations from it in turn. The expected
    // text below shows it as multiplication, division, remainder.
    const std::vector<Operacija> sve = zadaci::SveOperacije(Zapis::ZnakIAp);
    const std::vector<Zadatak> zadaci =
        zadaci::IzvuciZadatke(Zapis::ZnakIAp, 8, sve, 3, "2023/0123");
    // Joining the labels into one string lets a single comparison check the number of tasks, their
    // order, and each size, operation and operand.
    std::string oznake;
    for (const Zadatak& zadatak : zadaci) {
        oznake += Opis(zadatak) + ';';
    }
    EXPECT_EQ(oznake, "zn 8 10 x -80;zn 8 -117 / 21;zn 8 50 mod 12;");
    // Without a chosen algorithm, two's complement offers division and remainder only, so the two
    // tasks below are one of each.
    const std::vector<Operacija> deljenja = zadaci::SveOperacije(Zapis::PotpuniKomplement);
    oznake.clear();
    for (const Zadatak& zadatak :
         zadaci::IzvuciZadatke(Zapis::PotpuniKomplement, 16, deljenja, 2, "Ispit")) {
        oznake += Opis(zadatak) + ';';
    }
    EXPECT_EQ(oznake, "pk 16 9343 / -2322;pk 16 26658 mod 13170;");
}

// A seed text with a plain name for it. The name goes into the failure trace, where a seed that is
// empty or made of blanks could not be seen.
struct Seme {
    const char* ime;
    const char* seme;
};

// Holds two seeds that differ in one last character, an empty one, one outside ASCII and one of
// blanks only. The seed texts must all differ, because the test below expects as many different
// draws as there are entries.
constexpr Seme Semena[] = {
    {"IndexNumber", "2023/0123"},    {"OtherIndexNumber", "2023/0124"}, {"Empty", ""},
    {"ExamName", "Ispit, jun 2026"}, {"Cyrillic", "Испит у јуну"},      {"Blanks", "  "},
};

// The same seed gives the same tasks in every call, another seed other
// tasks, and every title line reads back as its task.
TEST(IzvuciZadatke, SameSeedSameTasksOtherSeedOtherTasks) {
    for (const Zapis zapis : {Zapis::ZnakIAp, Zapis::PotpuniKomplement}) {
        const std::vector<Operacija> operacije = zadaci::SveOperacije(zapis);
        for (const std::int32_t velicina : Velicine) {
            // Collects one string per seed, made of all its task labels. A set drops equal
            // strings, so a final size below the number of seeds means that two seeds gave the
            // same sheet.
            std::set<std::string> razliciti;
            for (const Seme& seme : Semena) {
                SCOPED_TRACE(std::string(seme.ime) + " at " + std::to_string(velicina));
                // Twelve divides evenly by three operations and by two, so each operation comes up
                // four or six times.
                constexpr std::int32_t Broj = 12;
                const auto prvi =
                    zadaci::IzvuciZadatke(zapis, velicina, operacije, Broj, seme.seme);
                const auto drugi =
                    zadaci::IzvuciZadatke(zapis, velicina, operacije, Broj, seme.seme);
                ASSERT_EQ(prvi.size(), static_cast<std::size_t>(Broj));
                std::string sviOpisi;
                for (std::size_t k = 0; k < prvi.size(); ++k) {
                    EXPECT_TRUE(Isti(prvi[k], drugi[k]))
                        << Opis(prvi[k]) << " / " << Opis(drugi[k]);
                    // Operations are dealt in rotation, not drawn. With three of them, task k = 3
                    // takes the first one again, since 3 % 3 is 0.
                    EXPECT_EQ(prvi[k].operacija, operacije[k % operacije.size()]);
                    // Titles count from 1 while k counts from 0. The shift is needed because a
                    // title numbered 0 is refused when read.
                    const Naslov naslov{static_cast<std::int32_t>(k + 1), prvi[k]};
                    // The reader must take the word before the number in either script or
                    // language, so a sheet can be read whatever language it was written in.
                    for (const char* rec : {"Zadatak", "Задатак", "Task"}) {
                        const auto procitan = Naslov::Procitaj(naslov.Tekst(rec));
                        // Stops the test here on failure, because the lines below read through the
                        // optional.
                        ASSERT_TRUE(procitan.has_value()) << naslov.Tekst(rec);
                        EXPECT_EQ(procitan->broj, naslov.broj);
                        EXPECT_TRUE(Isti(procitan->zadatak, prvi[k])) << naslov.Tekst(rec);
                    }
                    sviOpisi += Opis(prvi[k]) + ';';
                }
                razliciti.insert(sviOpisi);
            }
            EXPECT_EQ(razliciti.size(), std::size(Semena));
        }
    }
}

// A sheet's tasks read back from their titles are its seed's draw, and
// one changed operand, a task out of order, a size changed, or the draw of
// another seed is not; an algorithm is read where the title names it.
TEST(IzSemena, KnowsTheDrawOfItsSeed) {
    // The algorithm pairs are filled by position, so they depend on the order of the fields in
    // Algoritam. In the last case only the multiplications are affected by the choice: the titles
    // of its divisions name no algorithm, and the seed must still be recognised from such a mixed
    // sheet.
    const struct {
        Zapis zapis;
        std::vector<Operacija> operacije;
        proracun::Algoritam algoritam;
    } slucajevi[] = {
        {Zapis::ZnakIAp, zadaci::SveOperacije(Zapis::ZnakIAp), {}},
        {Zapis::ZnakIAp, {Operacija::Deljenje, Operacija::Moduo}, {false, true}},
        {Zapis::PotpuniKomplement, zadaci::SveOperacije(Zapis::PotpuniKomplement), {}},
        {Zapis::PotpuniKomplement, {Operacija::Mnozenje, Operacija::Deljenje}, {true, false}},
    };
    for (const auto& slucaj : slucajevi) {
        for (const std::int32_t velicina : {4, 8, 32}) {
            // Four tasks are enough for the rotation to start again: the fourth repeats the first
            // operation of three, or the second of two.
            const std::vector<Zadatak> izvuceni = zadaci::IzvuciZadatke(
                slucaj.zapis, velicina, slucaj.operacije, 4, "2023/0123", slucaj.algoritam);
            std::vector<Zadatak> procitani;
            std::int32_t broj = 0;
            for (const Zadatak& zadatak : izvuceni) {
                // Each task goes through its title text and back, so IzSemena gets only what a
                // written sheet can tell it, not the drawn objects themselves.
                const auto naslov = Naslov::Procitaj(Naslov{++broj, zadatak}.Tekst("Zadatak"));
                ASSERT_TRUE(naslov.has_value());
                procitani.push_back(naslov->zadatak);
            }
            EXPECT_TRUE(zadaci::IzSemena(procitani, "2023/0123")) << velicina;
            EXPECT_FALSE(zadaci::IzSemena(procitani, "2023/0124")) << velicina;
            std::vector<Zadatak> jedanDrugi = procitani;
            // Makes sure the operand really changes: a divisor of 7 becomes 1, and one that is
            // already 1 becomes 2.
            jedanDrugi[2].b = jedanDrugi[2].b == 1 ? 2 : 1;
            EXPECT_FALSE(zadaci::IzSemena(jedanDrugi, "2023/0123")) << velicina;
            std::vector<Zadatak> zamenjeni = procitani;
            // The first two tasks have different operations in every case above, so the swap
            // cannot leave the list as it was.
            std::swap(zamenjeni[0], zamenjeni[1]);
            EXPECT_FALSE(zadaci::IzSemena(zamenjeni, "2023/0123")) << velicina;
            std::vector<Zadatak> velicine = procitani;
            // Only the last task gets another size, so the sheet then mixes two sizes. The
            // condition picks a value that differs from the current one: 4 becomes 8, while 8 and
            // 32 become 4.
            velicine[3].velicina = velicina == 4 ? 8 : 4;
            EXPECT_FALSE(zadaci::IzSemena(velicine, "2023/0123")) << velicina;
        }
    }
    // An empty list counts as no seed's draw, although there is no task in it to disagree.
    EXPECT_FALSE(zadaci::IzSemena({}, "2023/0123"));
    // A two's complement multiplication that names no algorithm is not worth doing by
    // VredanZadatak, so no draw can hold it, and the answer must be false for any seed.
    const Zadatak proizvod{Zapis::PotpuniKomplement, 8, Operacija::Mnozenje, 3, 5};
    EXPECT_FALSE(zadaci::IzSemena(std::vector{proizvod}, "2023/0123"));
}

TEST(Naslov, ReadsOnlyATitleLine) {
    struct Slucaj {
        const char* ime;
        const char* linija;
        bool jeste;
    };
    // Blanks and a line break are allowed around the whole title, but inside it the spacing is
    // exact. The operand 2147483648 is one above the largest 32-bit signed value and must be
    // refused, not wrapped. An algorithm is accepted only with its own representation and
    // operation: "but" with two's complement multiplication, "bez-restauracije" with
    // sign-and-magnitude division or remainder.
    const Slucaj slucajevi[] = {
        {"Plain", "Zadatak 3 (pk 8 -100 / 7)", true},
        {"BlanksAround", "  Task 12 (zn 32 -2147483647 x 2147483647)\r\n", true},
        {"Remainder", "Задатак 1 (zn 4 7 mod -2)", true},
        {"NoWord", "3 (pk 8 -100 / 7)", false},
        {"NumberZero", "Zadatak 0 (pk 8 -100 / 7)", false},
        {"UnknownRepresentation", "Zadatak 1 (xy 8 -100 / 7)", false},
        {"UnknownSize", "Zadatak 1 (pk 7 -100 / 7)", false},
        {"UnknownOperator", "Zadatak 1 (zn 8 -100 * 7)", false},
        {"OperandTooLarge", "Zadatak 1 (zn 8 2147483648 x 7)", false},
        {"OperandWithPlus", "Zadatak 1 (zn 8 +5 x 7)", false},
        {"NoParenthesis", "Zadatak 1 zn 8 5 x 7", false},
        {"TwoBlanks", "Zadatak 1 (zn 8  5 x 7)", false},
        {"MoreAfter", "Zadatak 1 (zn 8 5 x 7) ok", false},
        {"Empty", "", false},
        {"Header", "Br.,M,C,A,P,Komentar", false},
        {"Booth", "Zadatak 1 (pk 8 -100 x 7 but)", true},
        {"NonRestoring", "Zadatak 2 (zn 8 100 / 7 bez-restauracije)", true},
        {"NonRestoringRemainder", "Task 2 (zn 8 100 mod 7 bez-restauracije)", true},
        {"BoothInSignAndMagnitude", "Zadatak 1 (zn 8 -100 x 7 but)", false},
        {"BoothDividing", "Zadatak 1 (pk 8 -100 / 7 but)", false},
        {"NonRestoringInTwosComplement", "Zadatak 1 (pk 8 100 / 7 bez-restauracije)", false},
        {"NonRestoringMultiplying", "Zadatak 1 (zn 8 100 x 7 bez-restauracije)", false},
        {"UnknownAlgorithm", "Zadatak 1 (pk 8 -100 x 7 booth)", false},
        {"AlgorithmOutside", "Zadatak 1 (pk 8 -100 x 7) but", false},
        {"BothParentheses", "Zadatak 1 (pk 8 -100 x 7) but)", false},
    };
    for (const Slucaj& slucaj : slucajevi) {
        EXPECT_EQ(Naslov::Procitaj(slucaj.linija).has_value(), slucaj.jeste) << slucaj.ime;
    }
}

TEST(Naslov, TheAlgorithmIsReadBackAsWritten) {
    // Each task is paired with the algorithm that applies to it. With another pairing the label
    // would not carry the algorithm, and there would be nothing to read back.
    const Zadatak but{Zapis::PotpuniKomplement, 8, Operacija::Mnozenje, -100, 7, {.but = true}};
    const Zadatak bez{Zapis::ZnakIAp, 8, Operacija::Deljenje, 100, 7, {.bezRestauracije = true}};
    EXPECT_EQ(Naslov::Oznaka(but), "pk 8 -100 x 7 but");
    EXPECT_EQ(Naslov::Oznaka(bez), "zn 8 100 / 7 bez-restauracije");
    for (const Zadatak& zadatak : {but, bez}) {
        const std::optional<Naslov> naslov =
            Naslov::Procitaj((Naslov{3, zadatak}).Tekst("Zadatak"));
        ASSERT_TRUE(naslov.has_value());
        EXPECT_TRUE(Isti(naslov->zadatak, zadatak));
        EXPECT_EQ(naslov->zadatak.algoritam, zadatak.algoritam);
    }
    // A choice that changes nothing for the task is not written.
    EXPECT_EQ(
        Naslov::Oznaka({Zapis::PotpuniKomplement, 8, Operacija::Deljenje, -100, 7, {.but = true}}),
        "pk 8 -100 / 7");
}

// What the real procedure does with a task: its success and failure rows,
// its addition and no-action rows, and the quotient's value.
struct Postupak {
    int uspesnih = 0;
    int neuspesnih = 0;
    int sabiranja = 0;
    int bezAkcije = 0;
    // Stays 0 for a multiplication and for a refused task.
    std::int64_t kolicnik = 0;
};

// Takes the task by value because it may change the operation for a second run. The counts come
// from the run of the task as given, and the quotient from a run as a division.
Postupak Izvrsi(Zadatak zadatak) {
    Postupak postupak;
    const auto prebroj = [&postupak](const proracun::Izvestaj& izvestaj) {
        for (const auto& red : izvestaj.redovi) {
            // The last cell of a row is its comment, and the counts rest on its exact wording. The
            // P0 texts are matched by their beginning, so more may follow them; the other two must
            // match whole. If the wording of the report changes, these counts drop to zero.
            const std::string& komentar = red.back();
            postupak.uspesnih += komentar.starts_with("P0<-1") ? 1 : 0;
            postupak.neuspesnih += komentar.starts_with("P0<-0") ? 1 : 0;
            postupak.sabiranja += komentar == "A = A+M" ? 1 : 0;
            postupak.bezAkcije += komentar == "Bez akcije" ? 1 : 0;
        }
    };
    const proracun::Ishod ishod = proracun::Izracunaj(zadatak);
    // A refused task marks the test as failed but does not stop it, so the caller goes on with
    // counts of zero.
    if (!std::holds_alternative<proracun::Izvestaj>(ishod)) {
        ADD_FAILURE() << "refused: " << Opis(zadatak);
        return postupak;
    }
    prebroj(std::get<proracun::Izvestaj>(ishod));
    // A remainder task is run again as a division so that the quotient can be read from the panel:
    // 100 mod 7 is repeated as 100 / 7, which gives 14. The rows were counted before this, so the
    // second run adds nothing to them.
    if (zadatak.operacija != Operacija::Mnozenje) {
        zadatak.operacija = Operacija::Deljenje;
        const proracun::Ishod kolicnik = proracun::Izracunaj(zadatak);
        // The quotient is expected in the third panel entry, as text that starts with a number. A
        // refused second run, a shorter panel or other text throws here, and the test fails.
        postupak.kolicnik = std::stoll(std::get<proracun::Izvestaj>(kolicnik).panel.at(2).vrednost);
    }
    return postupak;
}

// The counts worked out with integer arithmetic agree with the registers'
// procedure for every pair at 4 bits in both representations.
TEST(PrebrojKorake, AgreesWithTheProcedureForEveryPairAtFourBits) {
    for (const Zapis zapis : {Zapis::ZnakIAp, Zapis::PotpuniKomplement}) {
        // Sign and magnitude at 4 bits runs from -7 to 7, two's complement from -8 to 7. After the
        // skipped pairs this leaves 210 and 239 pairs to compare.
        const std::int32_t najmanji = zapis == Zapis::ZnakIAp ? -7 : -8;
        for (std::int32_t a = najmanji; a <= 7; ++a) {
            for (std::int32_t b = najmanji; b <= 7; ++b) {
                // The least value by -1 is refused: it has no quotient.
                if (b == 0 || (b == -1 && a == najmanji && zapis == Zapis::PotpuniKomplement)) {
                    continue;
                }
                const Zadatak zadatak{zapis, 4, Operacija::Deljenje, a, b};
                // For 7 / 3 in sign and magnitude there are three magnitude bits, 111, and so
                // three steps: 1 - 3 fails, 3 - 3 succeeds, 1 - 3 fails. That is one success, two
                // failures and the quotient 010, which is 2.
                const zadaci::KoraciDeljenja koraci = zadaci::PrebrojKorake(zadatak);
                const Postupak postupak = Izvrsi(zadatak);
                EXPECT_EQ(koraci.uspesnih, postupak.uspesnih) << Opis(zadatak);
                EXPECT_EQ(koraci.neuspesnih, postupak.neuspesnih) << Opis(zadatak);
                EXPECT_EQ(koraci.kolicnik, postupak.kolicnik) << Opis(zadatak);
            }
        }
    }
}

// And for pairs drawn at random at the larger sizes.
TEST(PrebrojKorake, AgreesWithTheProcedureAtEverySize) {
    // The seed differs from run to run, so new pairs are tried each time. To repeat a failure, put
    // the number from the trace in place of this value.
    const std::uint64_t seme = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seme));
    SplitMix64 generator(seme);
    for (const Zapis zapis : {Zapis::ZnakIAp, Zapis::PotpuniKomplement}) {
        for (const std::int32_t velicina : {8, 16, 32}) {
            // Must be 64 bits wide, since 1 shifted by 32 does not fit in 32 bits. At 8 bits the
            // range is 256 and the offset 128, which moves a draw of 0 to 255 onto -128 to 127.
            const std::uint64_t opseg = std::uint64_t{1} << velicina;
            const std::int64_t pomak = std::int64_t{1} << (velicina - 1);
            constexpr int Parova = 300;
            for (int i = 0; i < Parova; ++i) {
                // Small divisors as often as large ones: the quotient's bits
                // then vary.
                const auto a = static_cast<std::int64_t>(generator.Do(opseg)) - pomak;
                // The value is drawn without a sign and then shifted right by a random amount: 100
                // shifted by 4 becomes 6. The shift may leave 0, which is skipped below.
                const auto b = static_cast<std::int64_t>(generator.Do(pomak)) >>
                               static_cast<unsigned>(generator.Do(velicina));
                // The least value is no sign-and-magnitude value, and by -1 it has
                // no two's complement quotient.
                if (b == 0 || (a == -pomak && (zapis == Zapis::ZnakIAp || b == 1))) {
                    continue;
                }
                // The sign of the divisor alternates with i. Both operands are within 32 bits by
                // now, so the casts lose nothing.
                const Zadatak zadatak{zapis, velicina, Operacija::Deljenje,
                                      static_cast<std::int32_t>(a),
                                      static_cast<std::int32_t>(i % 2 == 0 ? b : -b)};
                const zadaci::KoraciDeljenja koraci = zadaci::PrebrojKorake(zadatak);
                const Postupak postupak = Izvrsi(zadatak);
                EXPECT_EQ(koraci.uspesnih, postupak.uspesnih) << Opis(zadatak);
                EXPECT_EQ(koraci.neuspesnih, postupak.neuspesnih) << Opis(zadatak);
                EXPECT_EQ(koraci.kolicnik, postupak.kolicnik) << Opis(zadatak);
            }
        }
    }
}

// Every task drawn, at every size, in every operation, is worth doing as
// the real procedure shows it, and each operand is negative about half the
// time.
TEST(IzvuciZadatak, EveryDrawIsWorthDoingAtEverySize) {
    const std::uint64_t seme = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seme));
    // One generator runs through all the loops, so a failure at a later size can be repeated only
    // by making the earlier draws too.
    SplitMix64 generator(seme);
    for (const Zapis zapis : {Zapis::ZnakIAp, Zapis::PotpuniKomplement}) {
        for (const Operacija operacija : zadaci::SveOperacije(zapis)) {
            for (const std::int32_t velicina : Velicine) {
                constexpr int Izvlacenja = 400;
                int negativnihA = 0;
                int negativnihB = 0;
                std::set<std::int32_t> razlicitaA;
                for (int i = 0; i < Izvlacenja; ++i) {
                    const Zadatak zadatak =
                        zadaci::IzvuciZadatak(zapis, velicina, operacija, generator);
                    SCOPED_TRACE(Opis(zadatak));
                    ASSERT_EQ(zadatak.zapis, zapis);
                    ASSERT_EQ(zadatak.velicina, velicina);
                    ASSERT_EQ(zadatak.operacija, operacija);
                    // Must stop the test on failure: a divisor of zero is among the tasks refused
                    // here, and the checks below divide by b.
                    ASSERT_TRUE(zadaci::VredanZadatak(zadatak));
                    const Postupak postupak = Izvrsi(zadatak);
                    if (operacija == Operacija::Mnozenje) {
                        // A 4-bit example that just meets both bounds is 5 x -3: the magnitude 011
                        // has two ones, which add, and one zero, which takes no action.
                        EXPECT_GE(postupak.sabiranja, 2);
                        EXPECT_GE(postupak.bezAkcije, 1);
                        EXPECT_GE(std::llabs(zadatak.a), 2);
                    } else {
                        // The wider absolute value is needed because -2147483648, a possible two's
                        // complement operand at 32 bits, has no positive counterpart in 32 bits.
                        EXPECT_GE(std::llabs(zadatak.b), 2);
                        EXPECT_GE(std::llabs(zadatak.a / zadatak.b), 2);
                        EXPECT_GE(std::llabs(postupak.kolicnik), 2);
                        EXPECT_GE(postupak.uspesnih, 1);
                        EXPECT_GE(postupak.neuspesnih, 1);
                    }
                    negativnihA += zadatak.a < 0 ? 1 : 0;
                    negativnihB += zadatak.b < 0 ? 1 : 0;
                    razlicitaA.insert(zadatak.a);
                }
                // 400 fair coins land between 140 and 260 heads but once in
                // about 10^9 runs.
                EXPECT_GT(negativnihA, 140);
                EXPECT_LT(negativnihA, 260);
                EXPECT_GT(negativnihB, 140);
                EXPECT_LT(negativnihB, 260);
                // The bound is low because of 4 bits: a divisor and a quotient of at least 2 in
                // size need a dividend of at least 4, so sign and magnitude leaves only eight
                // values, 4 to 7 with either sign.
                EXPECT_GT(razlicitaA.size(), 4U);
            }
        }
    }
}

// The draws for the algorithms chosen: every one worth doing, with each of
// the rows the rules ask for in its procedure.
TEST(IzvuciZadatak, TheAlgorithmsDrawTasksWithBothOperations) {
    // A fixed seed, so each run of this test draws the same tasks.
    SplitMix64 generator(20270104);
    const struct {
        Zapis zapis;
        Operacija operacija;
        proracun::Algoritam algoritam;
    } izbori[] = {{Zapis::PotpuniKomplement, Operacija::Mnozenje, {.but = true}},
                  {Zapis::ZnakIAp, Operacija::Deljenje, {.bezRestauracije = true}},
                  {Zapis::ZnakIAp, Operacija::Moduo, {.bezRestauracije = true}}};
    for (const auto& izbor : izbori) {
        for (const std::int32_t velicina : Velicine) {
            for (int i = 0; i < 100; ++i) {
                const Zadatak zadatak = zadaci::IzvuciZadatak(
                    izbor.zapis, velicina, izbor.operacija, generator, izbor.algoritam);
                SCOPED_TRACE(Opis(zadatak));
                ASSERT_EQ(zadatak.algoritam, izbor.algoritam);
                ASSERT_TRUE(zadaci::VredanZadatak(zadatak));
                // Throws if the procedure refuses the task, which ends the test as failed.
                const proracun::Izvestaj izvestaj =
                    std::get<proracun::Izvestaj>(proracun::Izracunaj(zadatak));
                // Counted here because Izvrsi does not count subtractions. Both kinds of row are
                // required: a task with subtractions alone would never show the step in which
                // these algorithms add.
                int oduzimanja = 0;
                int sabiranja = 0;
                for (const auto& red : izvestaj.redovi) {
                    oduzimanja += red.back() == "A = A-M" ? 1 : 0;
                    sabiranja += red.back() == "A = A+M" ? 1 : 0;
                }
                EXPECT_GE(oduzimanja, 1);
                EXPECT_GE(sabiranja, 1);
            }
        }
    }
}

// The rules themselves, on pairs chosen at their edges.
TEST(VredanZadatak, RefusesTheTasksNotWorthDoing) {
    struct Slucaj {
        const char* ime;
        Zadatak zadatak;
        bool vredan;
    };
    // Many rows stand in pairs around a limit: 9 / 7 gives 1 and is refused, 14 / 7 gives 2 and is
    // accepted. For a plain multiplication the magnitude of the second operand decides: 8 has a
    // single one and -7 at 4 bits has no zero, so both fail, while -3 has two ones and a zero. In
    // two's complement 5 x 3 is refused without the algorithm and accepted with it. Zero and the
    // pair -128, -1 must give a plain false, though neither has a quotient to work out.
    const Slucaj slucajevi[] = {
        {"QuotientZero", {Zapis::ZnakIAp, 8, Operacija::Deljenje, 3, 7}, false},
        {"QuotientOne", {Zapis::ZnakIAp, 8, Operacija::Deljenje, 9, 7}, false},
        {"QuotientTwo", {Zapis::ZnakIAp, 8, Operacija::Deljenje, 14, 7}, true},
        {"DivisorOne", {Zapis::ZnakIAp, 8, Operacija::Moduo, 100, 1}, false},
        {"DivisorZero", {Zapis::ZnakIAp, 8, Operacija::Moduo, 100, 0}, false},
        {"DivisorMinusOne", {Zapis::PotpuniKomplement, 8, Operacija::Deljenje, -128, -1}, false},
        {"EveryStepSucceeds", {Zapis::ZnakIAp, 4, Operacija::Deljenje, 7, 1}, false},
        {"WorkedExample", {Zapis::ZnakIAp, 8, Operacija::Deljenje, 100, 7}, true},
        {"TwosComplement", {Zapis::PotpuniKomplement, 8, Operacija::Moduo, -100, 7}, true},
        {"MultiplierOneBit", {Zapis::ZnakIAp, 8, Operacija::Mnozenje, 5, 8}, false},
        {"MultiplierAllOnes", {Zapis::ZnakIAp, 4, Operacija::Mnozenje, 5, -7}, false},
        {"MultiplierTwoBits", {Zapis::ZnakIAp, 4, Operacija::Mnozenje, 5, -3}, true},
        {"MultiplicandOne", {Zapis::ZnakIAp, 4, Operacija::Mnozenje, -1, 5}, false},
        {"TwosComplementProduct", {Zapis::PotpuniKomplement, 8, Operacija::Mnozenje, 5, 3}, false},
        // 3 is 00000011: a pair 10 at bit 0, a pair 01 at bit 2.
        {"BoothBothPairs",
         {Zapis::PotpuniKomplement, 8, Operacija::Mnozenje, 5, 3, {.but = true}},
         true},
        // -4 is 11111100: the run of ones reaches the top, no pair 01.
        {"BoothNoAddition",
         {Zapis::PotpuniKomplement, 8, Operacija::Mnozenje, 5, -4, {.but = true}},
         false},
        {"BoothZeroMultiplier",
         {Zapis::PotpuniKomplement, 8, Operacija::Mnozenje, 5, 0, {.but = true}},
         false},
        {"BoothMultiplicandOne",
         {Zapis::PotpuniKomplement, 8, Operacija::Mnozenje, -1, 3, {.but = true}},
         false},
        {"NonRestoringAdds",
         {Zapis::ZnakIAp, 8, Operacija::Deljenje, 100, 7, {.bezRestauracije = true}},
         true},
        // 7 / 3 at 4 bits: A is negative after the first step, so the second adds.
        {"NonRestoringSmall",
         {Zapis::ZnakIAp, 4, Operacija::Deljenje, 7, 3, {.bezRestauracije = true}},
         true},
        // Every step succeeds: A is never negative, and no step adds.
        {"NonRestoringEveryStepSucceeds",
         {Zapis::ZnakIAp, 4, Operacija::Moduo, 7, 1, {.bezRestauracije = true}},
         false},
    };
    // A wrong answer does not end the loop, so one run names every case that fails.
    for (const Slucaj& slucaj : slucajevi) {
        EXPECT_EQ(zadaci::VredanZadatak(slucaj.zadatak), slucaj.vredan) << slucaj.ime;
    }
}

}  // namespace

namespace {

TEST(DeoFajla, CutsTheRowsAtTheTitleLines) {
    // Each inner list is one row split into cells. The first row comes before any title and must
    // end up in no part. A title row may have more cells only if they are empty or blank, as the
    // row of Task 2 does.
    const std::vector<std::vector<std::string>> redovi = {
        {"Ime i prezime: ______  Indeks: ______"},
        {"Zadatak 1 (zn 4 7 / 2)"},
        {"A = 7 binarno 0 111"},
        {"Br.", "M", "A", "P", "Komentar"},
        {"0", "010", "000", "111", "Pocetno stanje"},
        // A title in a row with more in it is a row of the table.
        {"Zadatak 9 (zn 4 7 / 2)", "x"},
        {"Task 2 (pk 8 -100 mod 7)", "", " "},
        {"Br.", "M", "A", "P", "Komentar"},
    };
    const std::vector<zadaci::DeoFajla> delovi = zadaci::DeoFajla::Podeli(redovi);
    // The parts are indexed below, so a wrong count must stop the test here.
    ASSERT_EQ(delovi.size(), 2U);
    EXPECT_EQ(delovi[0].naslov.broj, 1);
    EXPECT_TRUE(Isti(delovi[0].naslov.zadatak, {Zapis::ZnakIAp, 4, Operacija::Deljenje, 7, 2}));
    // The title row itself is kept in naslov and not among the rows. Part 1 therefore has four:
    // the operand line, the header, the first step, and the row that only looks like a title.
    EXPECT_EQ(delovi[0].redovi.size(), 4U);
    EXPECT_EQ(delovi[0].redovi.back().front(), "Zadatak 9 (zn 4 7 / 2)");
    EXPECT_EQ(delovi[1].naslov.broj, 2);
    EXPECT_TRUE(
        Isti(delovi[1].naslov.zadatak, {Zapis::PotpuniKomplement, 8, Operacija::Moduo, -100, 7}));
    EXPECT_EQ(delovi[1].redovi.size(), 1U);
    // A table with no title line gives no parts, instead of one part without a title.
    EXPECT_TRUE(zadaci::DeoFajla::Podeli({{"Br.", "M"}, {"0", "1"}}).empty());
}

}  // namespace
