/*
 * Compares the window's information text with the lines the proracun layer builds for the same
 * settings, joined by newlines with none after the last. It also looks up each row's template in
 * the window's own list, so a template the list lacks fails here.
 */
#include "window/prozor/TekstInformacija.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <string>

#include "proracun/Informacije.h"

namespace {

// The window shows the Qt-free layer's lines, which the page shows too: the
// same for every setting, and every line's words ready for translation.
TEST(TekstInformacija, IsTheLinesThePageShows) {
    // This overload takes no rows and lists templates; proracun::TekstoviInformacija below turns
    // given rows into finished lines.
    const auto tekstovi = TekstoviInformacija();
    for (const std::int32_t velicina : {4, 8, 16, 32}) {
        for (const proracun::Zapis zapis :
             {proracun::Zapis::ZnakIAp, proracun::Zapis::PotpuniKomplement}) {
            for (const bool but : {false, true}) {
                // Built afresh in each pass, so that only but departs from the default algorithm.
                proracun::Algoritam algoritam;
                algoritam.but = but;
                const auto redovi = proracun::Informacije(zapis, velicina, algoritam);
                QStringList linije;
                for (const std::string& red : proracun::TekstoviInformacija(redovi)) {
                    linije << QString::fromStdString(red);
                }
                EXPECT_EQ(TekstInformacija(zapis, velicina, algoritam), linije.join(u'\n'))
                    << velicina << (zapis == proracun::Zapis::ZnakIAp ? " zn" : " pk");
                for (const proracun::RedInformacija& red : redovi) {
                    EXPECT_TRUE(
                        std::any_of(tekstovi.begin(), tekstovi.end(),
                                    [&red](const char* tekst) { return red.sablon == tekst; }))
                        << red.sablon;
                }
            }
        }
    }
}

}  // namespace
