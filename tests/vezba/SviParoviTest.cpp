// The checker over every pair of 4-bit operands in each algorithm: a right
// row is right and names no slip; a row that repeats the previous one where
// the step changes something, or that gives the next row, is wrong and names
// a slip; the masks mark exactly the bits that differ.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Postupci.h"

namespace {

using vezba::Omaska;

class SviParovi : public testing::TestWithParam<postupci::Algoritam> {};

TEST_P(SviParovi, TacanRedJeTacanIBezOmaske) {
    postupci::SviParovi(GetParam(), [](std::int32_t a, std::int32_t b, const vezba::Vezba& v) {
        for (std::size_t red = 1; red < v.BrojRedova(); ++red) {
            SCOPED_TRACE(testing::Message() << a << " op " << b << ", row " << red);
            vezba::UnosReda unos = postupci::TacanUnos(v, red);
            // The window leaves the "*" cells empty.
            for (std::size_t r = 0; r < v.BrojRegistara(); ++r) {
                if (!v.PrikazujeBitove(red, r)) {
                    unos.registri[r].clear();
                }
            }
            const vezba::ProveraReda provera = v.Proveri(red, unos);
            EXPECT_TRUE(provera.Tacan());
            EXPECT_EQ(provera.omaska, Omaska::Nema);
            EXPECT_EQ(provera.poruka, "");
            for (std::size_t r = 0; r < v.BrojRegistara(); ++r) {
                const std::string ocekivano =
                    v.PrikazujeBitove(red, r) ? std::string(v.Sirina(r), '0') : std::string();
                EXPECT_EQ(provera.pogresniBitovi[r], ocekivano);
            }
        }
    });
}

// An entry for row red copied from the row drugi, for the registers
// row red shows: each as the row drugi shows it, or where that row shows
// "*", as the nearest earlier row does. The registers row red shows as "*"
// are left empty.
vezba::UnosReda RedKaoNeki(const vezba::Vezba& v, std::size_t red, std::size_t drugi) {
    vezba::UnosReda unos;
    for (std::size_t r = 0; r < v.BrojRegistara(); ++r) {
        if (!v.PrikazujeBitove(red, r)) {
            unos.registri.emplace_back();
            continue;
        }
        std::size_t izvor = drugi;
        while (!v.PrikazujeBitove(izvor, r)) {
            --izvor;
        }
        unos.registri.push_back(v.Celija(izvor, r));
    }
    unos.komentar = v.Komentar(red);
    return unos;
}

TEST_P(SviParovi, PrethodniRedImenujeOmasku) {
    postupci::SviParovi(GetParam(), [](std::int32_t a, std::int32_t b, const vezba::Vezba& v) {
        for (std::size_t red = 1; red < v.BrojRedova(); ++red) {
            // The sign-and-magnitude division's success row changes P
            // unseen, so the row after it cannot be built from the cells.
            if (v.Komentar(red - 1) == "P0<-1 Oduzimanje uspesno.") {
                continue;
            }
            SCOPED_TRACE(testing::Message() << a << " op " << b << ", row " << red);
            const vezba::ProveraReda prethodni = v.Proveri(red, RedKaoNeki(v, red, red - 1));
            if (v.Menjaju(red).empty()) {
                EXPECT_TRUE(prethodni.RegistriTacni());
            } else {
                // The earlier slips may come first where they describe the
                // same row.
                EXPECT_FALSE(prethodni.RegistriTacni());
                EXPECT_NE(prethodni.omaska, Omaska::Nema);
                EXPECT_NE(prethodni.omaska, Omaska::SledeciRed);
            }
        }
    });
}

TEST_P(SviParovi, SledeciRedImenujeOmasku) {
    postupci::SviParovi(GetParam(), [](std::int32_t a, std::int32_t b, const vezba::Vezba& v) {
        for (std::size_t red = 1; red + 1 < v.BrojRedova(); ++red) {
            SCOPED_TRACE(testing::Message() << a << " op " << b << ", row " << red);
            const vezba::ProveraReda sledeci = v.Proveri(red, RedKaoNeki(v, red, red + 1));
            if (!sledeci.RegistriTacni()) {
                EXPECT_NE(sledeci.omaska, Omaska::Nema);
            }
        }
    });
}

TEST_P(SviParovi, MaskaOznacavaTacnoRazlicitaBita) {
    postupci::SviParovi(GetParam(), [](std::int32_t a, std::int32_t b, const vezba::Vezba& v) {
        for (std::size_t red = 1; red + 1 < v.BrojRedova(); ++red) {
            SCOPED_TRACE(testing::Message() << a << " op " << b << ", row " << red);
            const vezba::UnosReda unos = RedKaoNeki(v, red, red + 1);
            const vezba::ProveraReda provera = v.Proveri(red, unos);
            for (std::size_t r = 0; r < v.BrojRegistara(); ++r) {
                if (!v.PrikazujeBitove(red, r)) {
                    EXPECT_EQ(provera.pogresniBitovi[r], "");
                    continue;
                }
                const std::string& tacno = v.Celija(red, r);
                std::string maska;
                for (std::size_t i = 0; i < tacno.size(); ++i) {
                    maska += unos.registri[r][i] == tacno[i] ? '0' : '1';
                }
                EXPECT_EQ(provera.pogresniBitovi[r], maska);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(CetiriBita, SviParovi, testing::ValuesIn(postupci::Algoritmi),
                         [](const testing::TestParamInfo<postupci::Algoritam>& info) {
                             std::string ime = info.param.ime;
                             std::replace_if(
                                 ime.begin(), ime.end(),
                                 [](char znak) {
                                     return !std::isalnum(static_cast<unsigned char>(znak));
                                 },
                                 '_');
                             return ime;
                         });

}  // namespace
