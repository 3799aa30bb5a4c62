#include "vezba/Tekstovi.h"

#include <algorithm>
#include <array>

#include "vezba/ProveraReda.h"

namespace vezba {

namespace {

constexpr std::array<const char*, 10> Recenice{
    tekstovi::RedPogresni,   tekstovi::RedPogresniIKomentar,
    tekstovi::RedKomentar,   tekstovi::Bitovi,
    tekstovi::Nedostaju,     tekstovi::Visak,
    tekstovi::Tacno,         tekstovi::NijeUtf8,
    tekstovi::KontrolniZnak, tekstovi::BezRedova,
};

constexpr std::array<Omaska, 8> Omaske{
    Omaska::NijeVracen,
    Omaska::OduzetoUmestoSabiranja,
    Omaska::SabranoUmestoOduzimanja,
    Omaska::PogresanSmer,
    Omaska::BitNijePrenet,
    Omaska::PPomerenPrerano,
    Omaska::PrethodniRed,
    Omaska::SledeciRed,
};

std::array<const char*, Recenice.size() + Omaske.size()> SviTekstovi() {
    std::array<const char*, Recenice.size() + Omaske.size()> svi{};
    std::copy(Recenice.begin(), Recenice.end(), svi.begin());
    std::transform(Omaske.begin(), Omaske.end(), svi.begin() + Recenice.size(),
                   [](Omaska omaska) { return PorukaOmaske(omaska).data(); });
    return svi;
}

}  // namespace

std::string BezPrevoda(const char* izvor) { return izvor; }

std::string Popuni(std::string_view sablon, std::initializer_list<std::string_view> vrednosti) {
    std::string tekst;
    for (std::size_t i = 0; i < sablon.size(); ++i) {
        const std::size_t broj = i + 1 < sablon.size() && sablon[i] == '%' &&
                                         sablon[i + 1] >= '1' && sablon[i + 1] <= '9'
                                     ? static_cast<std::size_t>(sablon[i + 1] - '1')
                                     : vrednosti.size();
        if (broj < vrednosti.size()) {
            tekst += *(vrednosti.begin() + broj);
            ++i;
        } else {
            tekst += sablon[i];
        }
    }
    return tekst;
}

std::span<const char* const> Tekstovi() {
    static const auto svi = SviTekstovi();
    return svi;
}

}  // namespace vezba
