/*
 * Checks what the module loader reports on failure and on success. A wrong file name, a missing
 * dependent library and a missing entry must each fill the failure record differently, while an
 * entry that exists gives a non-null address.
 */
#include "moduli/Modul.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "registers/Greska.h"

namespace {

moduli::NeucitanModul Neucitan(const moduli::Modul& modul) {
    const std::variant<const void*, moduli::NeucitanModul> ucitan = moduli::Ucitaj(modul);
    EXPECT_TRUE(std::holds_alternative<moduli::NeucitanModul>(ucitan));
    // The expectation above does not stop the test, so a module that did load yields an empty
    // record here instead of making std::get throw.
    return std::holds_alternative<moduli::NeucitanModul>(ucitan)
               ? std::get<moduli::NeucitanModul>(ucitan)
               : moduli::NeucitanModul{};
}

}  // namespace

// Each way a module fails to load is told apart, so that the message can
// name what is missing.
TEST(Modul, TellsAMissingFileFromAMissingLibrary) {
    const moduli::NeucitanModul bezFajla = Neucitan({.ime = "nema_ga", .ulaz = "ulaz"});
    EXPECT_EQ(bezFajla.modul, "nema_ga");
    EXPECT_TRUE(bezFajla.nemaFajla);
    EXPECT_EQ(bezFajla.biblioteka, "");

    const moduli::NeucitanModul bezBiblioteke =
        Neucitan({.ime = "modul_bez_biblioteke", .ulaz = "aritmetika_modul_bez_biblioteke"});
    EXPECT_FALSE(bezBiblioteke.nemaFajla);
    EXPECT_EQ(bezBiblioteke.biblioteka, "libnestala_biblioteka.so");
    EXPECT_NE(bezBiblioteke.razlog.find("libnestala_biblioteka.so"), std::string::npos);

    EXPECT_THROW((void)moduli::Ulaz({.ime = "nema_ga", .ulaz = "ulaz"}), Greska);
}

TEST(Modul, AModuleWithoutItsEntryGivesTheLoadersWords) {
    // The file is found and no library is missing, so only razlog, which quotes the entry's name,
    // tells the cause.
    const moduli::NeucitanModul bezUlaza = Neucitan({.ime = "pisac_xlsx", .ulaz = "nema_ulaza"});
    EXPECT_FALSE(bezUlaza.nemaFajla);
    EXPECT_EQ(bezUlaza.biblioteka, "");
    EXPECT_NE(bezUlaza.razlog.find("nema_ulaza"), std::string::npos) << bezUlaza.razlog;
    EXPECT_NE(std::get<const void*>(
                  moduli::Ucitaj({.ime = "pisac_xlsx", .ulaz = "aritmetika_pisac_xlsx"})),
              nullptr);
}
