/*
 * Fills the layer's message templates and gathers their source texts for translation. A callback
 * returns the template in the language in force, with %n already replaced where a count picks the
 * wording, and Popuni then puts values in for %1 to %9; PorukaKratkog runs both steps. BezPrevoda
 * and BezPrevodaBroja are callbacks that keep the source text. Tekstovi joins the sentences and
 * the slip messages in one array.
 */
#include "vezba/Tekstovi.h"

#include <algorithm>
#include <array>
#include <string>

#include "vezba/ProveraReda.h"

namespace vezba {

namespace {

// The size is written out and must grow with the list: too many entries do not compile, while too
// few leave null pointers at the end.
constexpr std::array<const char*, 60> Recenice{
    tekstovi::TacnoReda,
    tekstovi::Netacno,
    tekstovi::PogresanJe,
    tekstovi::PogresniSu,
    tekstovi::Bit,
    tekstovi::Bitovi,
    tekstovi::NijeUpisan,
    tekstovi::KomentarNijeTacan,
    tekstovi::KomentarNijeUpisan,
    tekstovi::Red,
    tekstovi::OvajKorak,
    tekstovi::NeMenjaSe,
    tekstovi::MenjaSe,
    tekstovi::MenjajuSe,
    tekstovi::Gotova,
    tekstovi::PogresanRed,
    tekstovi::PogresniRedovi,
    tekstovi::NijeNizBitova,
    tekstovi::Nedostaje,
    tekstovi::Nedostaju,
    tekstovi::Visak,
    tekstovi::VisakReda,
    tekstovi::IPoslednji,
    tekstovi::Raspon,
    tekstovi::Tacno,
    tekstovi::KaoBrojevi,
    tekstovi::VraceneNule,
    tekstovi::BezKoloneBroja,
    tekstovi::NijeUtf8,
    tekstovi::KontrolniZnak,
    tekstovi::BezRedova,
    tekstovi::KratakJedanBit,
    tekstovi::KratakBit,
    tekstovi::KratakBita,
    tekstovi::KratakBitova,
    tekstovi::RazlogSabiranja,
    tekstovi::RazlogBezAkcije,
    tekstovi::RazlogUdesno,
    tekstovi::RazlogUlevo,
    tekstovi::RazlogUlevoZnakIAp,
    tekstovi::RazlogUspesno,
    tekstovi::RazlogNeuspesno,
    tekstovi::RazlogIstiZnak,
    tekstovi::RazlogNula,
    tekstovi::RazlogRazlicitZnak,
    tekstovi::RazlogUspeh,
    tekstovi::RazlogNeuspeh,
    tekstovi::RazlogNeuspehOdNule,
    tekstovi::RazlogZnak,
    tekstovi::RazlogUspehIzNegativnog,
    tekstovi::RazlogNeuspehIzNegativnog,
    tekstovi::RazlogButOduzima,
    tekstovi::RazlogButSabira,
    tekstovi::RazlogButBezAkcije,
    tekstovi::RazlogAritmetickoUdesno,
    tekstovi::RazlogNenegativanOduzima,
    tekstovi::RazlogNegativanSabira,
    tekstovi::RazlogNenegativan,
    tekstovi::RazlogNegativan,
    tekstovi::RazlogKorekcija,
};

// Too few entries here are filled with the value 0 of Omaska, and PorukaOmaske is then asked for
// that one too.
constexpr std::array<Omaska, 36> Omaske{
    Omaska::NijeVracen,
    Omaska::OduzetoUmestoSabiranja,
    Omaska::SabranoUmestoOduzimanja,
    Omaska::PogresanSmer,
    Omaska::BitNijePrenet,
    Omaska::PPomerenPrerano,
    Omaska::SabranoBezPotrebe,
    Omaska::NijeSabrano,
    Omaska::PrenosUC,
    Omaska::CNijeObrisan,
    Omaska::NeuspehKaoUspeh,
    Omaska::UspehKaoNeuspeh,
    Omaska::P0NijePostavljen,
    Omaska::KorakJeUspeo,
    Omaska::KorakJeUspeoIzNegativnog,
    Omaska::KorakNijeUspeo,
    Omaska::KorakNijeUspeoIzNegativnog,
    Omaska::KorakNijeUspeoOdNule,
    Omaska::RazlicitZnakSabira,
    Omaska::IstiZnakOduzima,
    Omaska::KomplementBezJedinice,
    Omaska::PromenjenZnakovniBit,
    Omaska::NijeNegiran,
    Omaska::ButOduzima,
    Omaska::ButSabira,
    Omaska::ButBezAkcije,
    Omaska::NajvisiBitNijeSacuvan,
    Omaska::PMinus1NijeStariP0,
    Omaska::NenegativanOduzima,
    Omaska::NegativanSabira,
    Omaska::NenegativanP0Jedan,
    Omaska::NegativanP0Nula,
    Omaska::BezRestauracijeNeVraca,
    Omaska::OstatakNijeKorigovan,
    Omaska::PrethodniRed,
    Omaska::SledeciRed,
};

std::array<const char*, Recenice.size() + Omaske.size()> SviTekstovi() {
    std::array<const char*, Recenice.size() + Omaske.size()> svi{};
    std::copy(Recenice.begin(), Recenice.end(), svi.begin());
    // Only the pointer is kept, so each message must outlive the call and end in a null character,
    // as a string literal does.
    std::transform(Omaske.begin(), Omaske.end(), svi.begin() + Recenice.size(),
                   [](Omaska omaska) { return PorukaOmaske(omaska).data(); });
    return svi;
}

}  // namespace

std::string BezPrevoda(const char* izvor) { return izvor; }

std::string BezPrevodaBroja(const char* izvor, std::size_t n) {
    std::string tekst = izvor;
    const std::string broj = std::to_string(n);
    // The search goes on after the number just put in, so %n may occur more than once and inserted
    // text is not scanned again.
    for (std::size_t mesto = tekst.find("%n"); mesto != std::string::npos;
         mesto = tekst.find("%n", mesto + broj.size())) {
        tekst.replace(mesto, 2, broj);
    }
    return tekst;
}

std::string Popuni(std::string_view sablon, std::initializer_list<std::string_view> vrednosti) {
    std::string tekst;
    for (std::size_t i = 0; i < sablon.size(); ++i) {
        // Index of the value asked for, %1 giving 0; vrednosti.size() stands for no placeholder.
        // One digit counts: %12 is %1 followed by a 2.
        const std::size_t broj = i + 1 < sablon.size() && sablon[i] == '%' &&
                                         sablon[i + 1] >= '1' && sablon[i + 1] <= '9'
                                     ? static_cast<std::size_t>(sablon[i + 1] - '1')
                                     : vrednosti.size();
        // A number without a value, as %3 with two values, is copied as it stands. Values are not
        // searched, so a %2 inside one stays text.
        if (broj < vrednosti.size()) {
            tekst += *(vrednosti.begin() + broj);
            ++i;
        } else {
            tekst += sablon[i];
        }
    }
    return tekst;
}

std::string PorukaKratkog(const PrevodilacBroja& prevediBroj, std::string_view ime,
                          std::size_t sirina, std::size_t kratak) {
    // Serbian: 1, 21, 31 bit; 2 to 4, 22 to 24 bita; the rest bitova.
    constexpr std::size_t Deset = 10;
    if (sirina == 1) {
        return Popuni(prevediBroj(tekstovi::KratakJedanBit, kratak), {ime});
    }
    const std::size_t jedinice = sirina % Deset;
    // A tens digit of 1 takes bitova whatever follows it: 11 and 112 give bitova, 21 gives bit, 22
    // gives bita.
    const bool naste = (sirina / Deset) % Deset == 1;
    const char* sablon = !naste && jedinice == 1                    ? tekstovi::KratakBit
                         : !naste && jedinice >= 2 && jedinice <= 4 ? tekstovi::KratakBita
                                                                    : tekstovi::KratakBitova;
    // The callback puts the count in first, then come name and width: A, 8 and 3 give "A ima 8
    // bitova, upisano je 3."
    return Popuni(prevediBroj(sablon, kratak), {ime, std::to_string(sirina)});
}

std::span<const char* const> Tekstovi() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const auto svi = SviTekstovi();
    return svi;
}

}  // namespace vezba
