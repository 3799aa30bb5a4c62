/*
 * Joins the strings of proracun::Informacije with newlines, for both representations at 4, 8, 16
 * and 32 bits, and expects TekstInformacija to give exactly that text from the limits ZnakIAp or
 * PotpuniKomplement reports.
 */
#include "window/prozor/TekstInformacija.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>

#include "proracun/Informacije.h"
#include "sign_magnitude/ZnakIAp.h"
#include "twos_complement/PotpuniKomplement.h"

namespace {

// The page shows the information panel from the Qt-free layer's lines; the
// window's panel must say the same for every setting.
TEST(TekstInformacija, IsTheLinesThePageShows) {
    for (const std::int32_t velicina : {4, 8, 16, 32}) {
        for (const bool znakIAp : {true, false}) {
            // Even a 32-bit limit such as -2147483648 is held exactly by a double, so the casts to
            // qint64 below lose nothing.
            const double min =
                znakIAp ? ZnakIAp(velicina).Min() : PotpuniKomplement(velicina).Min();
            const double max =
                znakIAp ? ZnakIAp(velicina).Max() : PotpuniKomplement(velicina).Max();
            QStringList redovi;
            for (const std::string& red : proracun::Informacije(
                     znakIAp ? proracun::Zapis::ZnakIAp : proracun::Zapis::PotpuniKomplement,
                     velicina)) {
                redovi << QString::fromStdString(red);
            }
            // The join puts no newline after the last line, so a trailing one fails too.
            EXPECT_EQ(TekstInformacija(znakIAp, velicina, static_cast<qint64>(min),
                                       static_cast<qint64>(max)),
                      redovi.join(u'\n'))
                << velicina << (znakIAp ? " zn" : " pk");
        }
    }
}

}  // namespace
