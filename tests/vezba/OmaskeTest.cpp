// The slips against an oracle, over every pair of operands: each slip is
// built from its own definition, with integer arithmetic on the registers'
// values, at every row where it can happen, and checked. A row built from
// a slip must be wrong, and the slip it is given must be one whose
// definition also builds that very row (its message then holds whatever
// the student meant), and a row that one slip's definition alone builds is
// given that slip; a right row is given none. The share of each slip
// named as itself, as another that holds, or not at all, is printed.
//
// 4 bits run in the suite; 8 bits (some seconds) only when asked:
//   vezba_tests --gtest_also_run_disabled_tests --gtest_filter='*OsamBita*'

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Postupci.h"
#include "vezba/Redovi.h"

namespace {

using proracun::Zapis;
using vezba::Omaska;
using vezba::VrstaReda;
using Red = std::vector<std::string>;

// The text is read as base 2, and std::stoull throws on an empty text or on "*". Callers therefore
// pass the register's value from Vrednost, not the cell as it is shown.
std::uint64_t Broj(const std::string& tekst) { return std::stoull(tekst, nullptr, 2); }

// Bit i goes to position sirina - 1 - i, so the highest bit comes first and bits above sirina are
// dropped: 5 in 4 bits gives "0101".
std::string Tekst(std::uint64_t vrednost, std::size_t sirina) {
    std::string tekst(sirina, '0');
    for (std::size_t i = 0; i < sirina; ++i) {
        if (((vrednost >> i) & 1U) != 0) {
            tekst[sirina - 1 - i] = '1';
        }
    }
    return tekst;
}

// The register's value read as a two's complement number.
std::int64_t SaZnakom(std::uint64_t vrednost, std::size_t sirina) {
    // A set top bit means the value lies 2^sirina too high: 1110 in 4 bits is 14 - 16 = -2. The
    // width must be at least 1 for the shift to be defined.
    const std::uint64_t znak = std::uint64_t{1} << (sirina - 1);
    return (vrednost & znak) != 0
               ? static_cast<std::int64_t>(vrednost) - static_cast<std::int64_t>(znak << 1U)
               : static_cast<std::int64_t>(vrednost);
}

struct Definicija {
    Omaska omaska;
    Red registri;
};

// Every slip's rows at one row of the procedure, with what the student
// writes in every register (M given, as the window gives it).
class Definicije {
public:
    Definicije(const vezba::Vezba& v, std::size_t red, const postupci::Algoritam& algoritam)
        : v_(v), red_(red), zapis_(algoritam.zapis) {
        for (std::size_t r = 0; r < v.BrojRegistara(); ++r) {
            const std::string& ime = v.ImeRegistra(r);
            (ime == "M" ? m_ : ime == "C" ? c_ : ime == "A" ? a_ : ime == "P-1" ? p1_ : p_) = r;
            imaC_ = imaC_ || ime == "C";
        }
        w_ = v.Sirina(a_);
        maska_ = (std::uint64_t{1} << w_) - 1;
        vrh_ = std::uint64_t{1} << (w_ - 1);
        wP_ = v.Sirina(p_);
        if (algoritam.izbor.but) {
            NapraviButa();
        } else if (algoritam.izbor.bezRestauracije) {
            NapraviBezRestauracije();
        } else {
            Napravi();
        }
        Susedi();
    }

    // The list may hold the same row twice, or the right row itself where a slip changes nothing;
    // Proveri filters both out.
    [[nodiscard]] const std::vector<Definicija>& Sve() const { return sve_; }

private:
    // The row before is what the step works on. Its values are read even where that row shows "*",
    // since the procedure still needs them.
    [[nodiscard]] std::uint64_t Pre(std::size_t r) const { return Broj(v_.Vrednost(red_ - 1, r)); }
    [[nodiscard]] std::uint64_t Tac(std::size_t r) const { return Broj(v_.Vrednost(red_, r)); }
    [[nodiscard]] Red Stanje(std::size_t red) const {
        Red stanje;
        for (std::size_t r = 0; r < v_.BrojRegistara(); ++r) {
            stanje.push_back(v_.Vrednost(red, r));
        }
        return stanje;
    }

    // The right row with the given registers changed.
    void Dodaj(Omaska omaska, std::initializer_list<std::pair<std::size_t, std::uint64_t>> izmene) {
        Red red = Stanje(red_);
        // Registers not listed keep their right values, so a definition names just what the slip
        // spoils.
        for (const auto& [r, vrednost] : izmene) {
            red[r] = Tekst(vrednost, v_.Sirina(r));
        }
        sve_.push_back({omaska, std::move(red)});
    }

    void Napravi() {
        const std::uint64_t m = Tac(m_);
        const std::uint64_t a = Pre(a_);
        const std::uint64_t p = Pre(p_);
        switch (vezba::Vrsta(v_.Komentar(red_))) {
            case VrstaReda::Sabiranje:
                if (imaC_) {
                    Dodaj(Omaska::NijeSabrano, {{c_, Pre(c_)}, {a_, a}, {p_, p}});
                    // The carry lost; a 1 where the sum has none is no carry.
                    if (Tac(c_) == 1) {
                        Dodaj(Omaska::PrenosUC, {{c_, 0}});
                    }
                    Dodaj(Omaska::OduzetoUmestoSabiranja, {{a_, (a - m) & maska_}, {c_, 0}});
                    Dodaj(Omaska::OduzetoUmestoSabiranja, {{a_, (a - m) & maska_}, {c_, 1}});
                } else {
                    // Two's complement adds where the signs differ.
                    EXPECT_NE(a & vrh_, m & vrh_);
                    Dodaj(Omaska::RazlicitZnakSabira, {{a_, (a - m) & maska_}});
                }
                break;
            case VrstaReda::BezAkcije:
                Dodaj(Omaska::SabranoBezPotrebe, {{a_, (a + m) & maska_}, {c_, (a + m) >> w_}});
                Dodaj(Omaska::SabranoBezPotrebe, {{a_, (a + m) & maska_}, {c_, Pre(c_)}});
                break;
            case VrstaReda::PomeranjeUdesno: {
                const std::uint64_t bezC = Tac(a_) & ~vrh_;
                const std::uint64_t bezA = Tac(p_) & ~vrh_;
                for (const std::uint64_t c : {Tac(c_), Pre(c_)}) {
                    Dodaj(Omaska::BitNijePrenet, {{a_, bezC}, {c_, c}});
                    Dodaj(Omaska::BitNijePrenet, {{a_, bezC}, {p_, bezA}, {c_, c}});
                }
                Dodaj(Omaska::BitNijePrenet, {{p_, bezA}});
                // C left 1, or set to 1 after a C of 0.
                Dodaj(Omaska::CNijeObrisan, {{c_, 1}});
                // C, A and P one place up as one register.
                const std::uint64_t sve = ((Pre(c_) << (2 * w_)) | (a << w_) | p) << 1U;
                Dodaj(
                    Omaska::PogresanSmer,
                    {{c_, (sve >> (2 * w_)) & 1U}, {a_, (sve >> w_) & maska_}, {p_, sve & maska_}});
                break;
            }
            case VrstaReda::PomeranjeUlevo: {
                Dodaj(Omaska::BitNijePrenet, {{a_, (a << 1U) & maska_}});
                // A and P one place down as one register.
                const std::uint64_t doleP = ((a & 1U) << (w_ - 1)) | (p >> 1U);
                if (zapis_ == Zapis::ZnakIAp) {
                    Dodaj(Omaska::PPomerenPrerano, {{p_, (p << 1U) & maska_}});
                    Dodaj(Omaska::PogresanSmer, {{a_, a >> 1U}});
                    Dodaj(Omaska::PogresanSmer, {{a_, a >> 1U}, {p_, doleP}});
                } else {
                    Dodaj(Omaska::PogresanSmer, {{a_, a >> 1U}, {p_, doleP}});
                    Dodaj(Omaska::PogresanSmer, {{a_, (a >> 1U) | (a & vrh_)}, {p_, doleP}});
                }
                break;
            }
            case VrstaReda::Oduzimanje:
                if (zapis_ == Zapis::ZnakIAp) {
                    EXPECT_GE(a, m);
                    Dodaj(Omaska::UspehKaoNeuspeh, {{a_, a}, {p_, (p << 1U) & maska_}});
                    // A restored alone, P with its P0 <- 1.
                    Dodaj(Omaska::UspehKaoNeuspeh, {{a_, a}});
                    Dodaj(Omaska::P0NijePostavljen, {{p_, (p << 1U) & maska_}});
                    Dodaj(Omaska::SabranoUmestoOduzimanja, {{a_, (a + m) & maska_}});
                } else if (a == 0 || m == 0) {
                    // Subtracted for a 0, whatever the signs: no rule of signs.
                    Dodaj(Omaska::SabranoUmestoOduzimanja, {{a_, (a + m) & maska_}});
                } else {
                    EXPECT_EQ(a & vrh_, m & vrh_);
                    Dodaj(Omaska::IstiZnakOduzima, {{a_, (a + m) & maska_}});
                }
                break;
            case VrstaReda::Vracanje:
                if (zapis_ == Zapis::ZnakIAp) {
                    EXPECT_LT(a, m);
                    Dodaj(Omaska::NeuspehKaoUspeh,
                          {{a_, (a - m) & maska_}, {p_, ((p << 1U) | 1U) & maska_}});
                    // P0 set to 1 alone.
                    Dodaj(Omaska::NeuspehKaoUspeh, {{p_, ((p << 1U) | 1U) & maska_}});
                    Dodaj(Omaska::NijeVracen, {{a_, (a - m) & maska_}});
                } else {
                    Dodaj(NeuspehPK(), {{a_, a}, {p_, p | 1U}});
                    Dodaj(NeuspehPK(), {{p_, p | 1U}});
                    Dodaj(Omaska::NijeVracen, {{a_, a}});
                }
                break;
            case VrstaReda::Uspeh:
                Dodaj(UspehPK(), {{a_, Broj(v_.Vrednost(red_ - 2, a_))}, {p_, p}});
                // A restored alone, P0 <- 1 done.
                Dodaj(UspehPK(), {{a_, Broj(v_.Vrednost(red_ - 2, a_))}});
                break;
            case VrstaReda::Znak:
                Dodaj(Omaska::KomplementBezJedinice, {{p_, ~p & maska_}});
                Dodaj(Omaska::PromenjenZnakovniBit, {{p_, p ^ vrh_}});
                Dodaj(Omaska::NijeNegiran, {{p_, p}});
                break;
            case VrstaReda::AritmetickoUdesno:
            case VrstaReda::Neuspeh:
            case VrstaReda::Korekcija:
            case VrstaReda::Pocetno:
            case VrstaReda::Nepoznata:
                break;
        }
    }

    // Booth's multiplication: A and M of w bits, P of wP, P-1 of one.
    void NapraviButa() {
        const std::uint64_t m = Tac(m_);
        const std::uint64_t a = Pre(a_);
        const std::uint64_t p = Pre(p_);
        const std::uint64_t maskaP = (std::uint64_t{1} << wP_) - 1;
        switch (vezba::Vrsta(v_.Komentar(red_))) {
            case VrstaReda::Oduzimanje:
                // The pair 10: added in its place, or left alone.
                Dodaj(Omaska::ButOduzima, {{a_, (a + m) & maska_}});
                Dodaj(Omaska::ButOduzima, {{a_, a}});
                break;
            case VrstaReda::Sabiranje:
                Dodaj(Omaska::ButSabira, {{a_, (a - m) & maska_}});
                Dodaj(Omaska::ButSabira, {{a_, a}});
                break;
            case VrstaReda::BezAkcije:
                Dodaj(Omaska::ButBezAkcije, {{a_, (a + m) & maska_}});
                Dodaj(Omaska::ButBezAkcije, {{a_, (a - m) & maska_}});
                break;
            case VrstaReda::AritmetickoUdesno: {
                Dodaj(Omaska::NajvisiBitNijeSacuvan, {{a_, Tac(a_) & ~vrh_}});
                Dodaj(Omaska::PMinus1NijeStariP0, {{p1_, 1 - Tac(p1_)}});
                Dodaj(Omaska::BitNijePrenet, {{p_, Tac(p_) & ~(std::uint64_t{1} << (wP_ - 1))}});
                // A and P one place up as one register, P-1 either way.
                const std::uint64_t gore = ((a << wP_) | p) << 1U;
                for (const std::uint64_t p1 : {Tac(p1_), Pre(p1_)}) {
                    Dodaj(Omaska::PogresanSmer,
                          {{a_, (gore >> wP_) & maska_}, {p_, gore & maskaP}, {p1_, p1}});
                }
                break;
            }
            default:
                break;
        }
    }

    // The non-restoring division: A and M of w bits (A signed), P of wP.
    void NapraviBezRestauracije() {
        const std::uint64_t m = Tac(m_);
        const std::uint64_t a = Pre(a_);
        const std::uint64_t p = Pre(p_);
        switch (vezba::Vrsta(v_.Komentar(red_))) {
            case VrstaReda::PomeranjeUlevo: {
                Dodaj(Omaska::BitNijePrenet, {{a_, (a << 1U) & maska_}});
                // A and P one place down as one register, A's top bit 0 or kept.
                const std::uint64_t doleP = ((a & 1U) << (wP_ - 1)) | (p >> 1U);
                Dodaj(Omaska::PogresanSmer, {{a_, a >> 1U}, {p_, doleP}});
                Dodaj(Omaska::PogresanSmer, {{a_, (a >> 1U) | (a & vrh_)}, {p_, doleP}});
                break;
            }
            case VrstaReda::Oduzimanje:
                Dodaj(Omaska::NenegativanOduzima, {{a_, (a + m) & maska_}});
                break;
            case VrstaReda::Sabiranje:
                Dodaj(Omaska::NegativanSabira, {{a_, (a - m) & maska_}});
                break;
            case VrstaReda::Uspeh:
                Dodaj(Omaska::NenegativanP0Jedan, {{p_, Tac(p_) & ~std::uint64_t{1}}});
                break;
            case VrstaReda::Neuspeh: {
                // A as it was after the shift, before the operation.
                const std::uint64_t pom = Broj(v_.Vrednost(red_ - 2, a_));
                Dodaj(Omaska::BezRestauracijeNeVraca, {{a_, pom}});
                Dodaj(Omaska::BezRestauracijeNeVraca, {{a_, pom}, {p_, Tac(p_) | 1U}});
                Dodaj(Omaska::NegativanP0Nula, {{p_, Tac(p_) | 1U}});
                break;
            }
            case VrstaReda::Korekcija:
                Dodaj(Omaska::OstatakNijeKorigovan, {{a_, a}});
                Dodaj(Omaska::OstatakNijeKorigovan, {{a_, (a - m) & maska_}});
                break;
            default:
                break;
        }
    }

    void Susedi() {
        sve_.push_back({Omaska::PrethodniRed, Stanje(red_ - 1)});
        if (red_ + 1 < v_.BrojRedova()) {
            const Red sledeci = Stanje(red_ + 1);
            sve_.push_back({Omaska::SledeciRed, sledeci});
            // A register the next row shows as "*" copied from this row.
            Red kopija = sledeci;
            for (std::size_t r = 0; r < kopija.size(); ++r) {
                if (!v_.PrikazujeBitove(red_ + 1, r)) {
                    kopija[r] = v_.Vrednost(red_, r);
                }
            }
            sve_.push_back({Omaska::SledeciRed, kopija});
        }
    }

    // The two's complement step that succeeded, taken back: its message
    // by how A went, checked against the signs.
    Omaska UspehPK() const {
        // This row only records the outcome. A before the operation is at red_ - 2 and after it at
        // red_ - 1, and the two are compared as signed numbers.
        const std::int64_t pre = SaZnakom(Broj(v_.Vrednost(red_ - 2, a_)), w_);
        const std::int64_t posle = SaZnakom(Pre(a_), w_);
        if (pre < 0 && posle == 0) {
            return Omaska::KorakJeUspeoIzNegativnog;
        }
        // "A has the sign it had, or is 0."
        EXPECT_TRUE(posle == 0 || (pre < 0) == (posle < 0)) << pre << " -> " << posle;
        return Omaska::KorakJeUspeo;
    }

    // The mirror of UspehPK, for a restoring row: the message depends on whether A started at 0,
    // became 0 or changed sign. Zero is tested first because it has no sign to compare: in 7 / 2,
    // row 3, A went from 0 to -2.
    Omaska NeuspehPK() const {
        const std::int64_t pre = SaZnakom(Broj(v_.Vrednost(red_ - 2, a_)), w_);
        const std::int64_t posle = SaZnakom(Pre(a_), w_);
        if (pre == 0) {
            return Omaska::KorakNijeUspeoOdNule;
        }
        if (posle == 0) {
            // "A became 0 from a negative A, with a 1 of the dividend still
            // to come in": the top bits of P not yet shifted into A.
            EXPECT_LT(pre, 0);
            // After korak left shifts the low korak bits of P belong to the quotient, and the bits
            // above them are dividend still to come. For -6 / 2, row 6, two shifts are done and P
            // is 1000, so 1000 >> 2 = 10 is not 0.
            std::size_t korak = 0;
            for (std::size_t r = 1; r <= red_; ++r) {
                korak += vezba::Vrsta(v_.Komentar(r)) == VrstaReda::PomeranjeUlevo ? 1 : 0;
            }
            EXPECT_NE(Pre(p_) >> korak, 0U);
            return Omaska::KorakNijeUspeoIzNegativnog;
        }
        EXPECT_NE(pre < 0, posle < 0) << pre << " -> " << posle;
        return Omaska::KorakNijeUspeo;
    }

    const vezba::Vezba& v_;
    std::size_t red_;
    Zapis zapis_;
    std::size_t m_ = 0;
    std::size_t c_ = 0;
    std::size_t a_ = 0;
    std::size_t p_ = 0;
    std::size_t p1_ = 0;
    bool imaC_ = false;
    std::size_t w_ = 0;
    std::size_t wP_ = 0;
    std::uint64_t maska_ = 0;
    std::uint64_t vrh_ = 0;
    std::vector<Definicija> sve_;
};

// Whether the definition builds a row that agrees with the entry in every
// register the entry fills.
bool Slaze(const Red& definicija, const Red& unos) {
    // An empty register agrees with whatever the definition has there, so one entry can match
    // several slips. The definition must have at least as many registers as the entry.
    for (std::size_t r = 0; r < unos.size(); ++r) {
        if (!unos[r].empty() && unos[r] != definicija[r]) {
            return false;
        }
    }
    return true;
}

// Counts for one slip. Rows that got no name are not stored; they are what remains of napravljenih
// after the other two.
struct Udeo {
    std::size_t napravljenih = 0;
    std::size_t svojom = 0;
    std::size_t drugom = 0;
};

constexpr std::array<const char*, 35> ImenaOmaski{
    "Nema",
    "NijeVracen",
    "OduzetoUmestoSabiranja",
    "SabranoUmestoOduzimanja",
    "PogresanSmer",
    "BitNijePrenet",
    "PPomerenPrerano",
    "SabranoBezPotrebe",
    "NijeSabrano",
    "PrenosUC",
    "CNijeObrisan",
    "NeuspehKaoUspeh",
    "UspehKaoNeuspeh",
    "P0NijePostavljen",
    "KorakJeUspeo",
    "KorakJeUspeoIzNegativnog",
    "KorakNijeUspeo",
    "KorakNijeUspeoIzNegativnog",
    "KorakNijeUspeoOdNule",
    "RazlicitZnakSabira",
    "IstiZnakOduzima",
    "KomplementBezJedinice",
    "PromenjenZnakovniBit",
    "NijeNegiran",
    "ButOduzima",
    "ButSabira",
    "ButBezAkcije",
    "NajvisiBitNijeSacuvan",
    "PMinus1NijeStariP0",
    "NenegativanOduzima",
    "NegativanSabira",
    "NenegativanP0Jedan",
    "NegativanP0Nula",
    "BezRestauracijeNeVraca",
    "OstatakNijeKorigovan",
};

std::string Ime(Omaska omaska) {
    const auto broj = static_cast<std::size_t>(omaska);
    // PrethodniRed and SledeciRed lie past the table and are named apart; another value past its
    // end would be printed as SledeciRed.
    return broj < ImenaOmaski.size()        ? ImenaOmaski[broj]
           : omaska == Omaska::PrethodniRed ? "PrethodniRed"
                                            : "SledeciRed";
}

// Every row of every pair at the word size; returns each slip's shares.
std::map<Omaska, Udeo> Proveri(const postupci::Algoritam& algoritam, std::int32_t velicina) {
    std::map<Omaska, Udeo> udeli;
    postupci::SviParovi(
        algoritam,
        [&](std::int32_t a, std::int32_t b, const vezba::Vezba& v) {
            for (std::size_t red = 1; red < v.BrojRedova(); ++red) {
                const std::string& komentar = v.Komentar(red);
                Red tacan;
                for (std::size_t r = 0; r < v.BrojRegistara(); ++r) {
                    tacan.push_back(v.Vrednost(red, r));
                }
                // The right row, its "*" registers left empty, as "*" or
                // with their values: right, and no slip.
                for (const char* zvezdica : {"", "*", "vrednost"}) {
                    Red unos = tacan;
                    for (std::size_t r = 0; r < unos.size(); ++r) {
                        if (!v.PrikazujeBitove(red, r) && std::string(zvezdica) != "vrednost") {
                            unos[r] = zvezdica;
                        }
                    }
                    const vezba::ProveraReda provera = v.Proveri(red, {unos, komentar});
                    if (!provera.Tacan() || provera.omaska != Omaska::Nema) {
                        ADD_FAILURE() << a << " op " << b << " row " << red << ": the right row "
                                      << "is wrong or names " << Ime(provera.omaska);
                    }
                }
                const Definicije definicije(v, red, algoritam);
                std::set<std::pair<Omaska, Red>> vidjeni;
                for (const Definicija& d : definicije.Sve()) {
                    if (d.registri == tacan || !vidjeni.insert({d.omaska, d.registri}).second) {
                        continue;
                    }
                    // As written in full, and with the "*" registers empty.
                    Red prazni = d.registri;
                    for (std::size_t r = 0; r < prazni.size(); ++r) {
                        if (!v.PrikazujeBitove(red, r)) {
                            prazni[r].clear();
                        }
                    }
                    for (const Red* unos : std::array<const Red*, 2>{&d.registri, &prazni}) {
                        const vezba::ProveraReda provera = v.Proveri(red, {*unos, komentar});
                        const bool isti = unos == &d.registri;
                        if (isti && provera.RegistriTacni()) {
                            ADD_FAILURE() << a << " op " << b << " row " << red << ": "
                                          << Ime(d.omaska) << " is taken as right";
                        }
                        const bool tacno =
                            provera.omaska == Omaska::Nema ||
                            std::any_of(definicije.Sve().begin(), definicije.Sve().end(),
                                        [&](const Definicija& druga) {
                                            return druga.omaska == provera.omaska &&
                                                   druga.registri != tacan &&
                                                   Slaze(druga.registri, *unos);
                                        });
                        if (!tacno) {
                            ADD_FAILURE() << a << " op " << b << " row " << red << " (" << komentar
                                          << "): " << Ime(d.omaska) << " is named "
                                          << Ime(provera.omaska) << (isti ? "" : ", * empty");
                        }
                        // A row that one slip alone builds is named by it.
                        const bool sama = std::all_of(
                            definicije.Sve().begin(), definicije.Sve().end(),
                            [&](const Definicija& druga) {
                                return druga.omaska == d.omaska || druga.registri == tacan ||
                                       !Slaze(druga.registri, *unos);
                            });
                        if (isti && sama && provera.omaska != d.omaska) {
                            ADD_FAILURE() << a << " op " << b << " row " << red << " (" << komentar
                                          << "): only " << Ime(d.omaska) << " builds it, named "
                                          << Ime(provera.omaska);
                        }
                        if (isti) {
                            Udeo& udeo = udeli[d.omaska];
                            ++udeo.napravljenih;
                            udeo.svojom += provera.omaska == d.omaska ? 1 : 0;
                            udeo.drugom +=
                                provera.omaska != d.omaska && provera.omaska != Omaska::Nema ? 1
                                                                                             : 0;
                        }
                    }
                }
            }
        },
        velicina);
    return udeli;
}

void Ispisi(const postupci::Algoritam& algoritam, std::int32_t velicina,
            const std::map<Omaska, Udeo>& udeli) {
    std::cout << algoritam.ime << ", " << velicina << " bits: slip, rows built, named as "
              << "itself, as another that holds, not named\n";
    for (const auto& [omaska, udeo] : udeli) {
        // The divisor is at least 1, since an entry is created and counted in the same step.
        const auto procenat = [&](std::size_t broj) {
            return 100.0 * static_cast<double>(broj) / static_cast<double>(udeo.napravljenih);
        };
        std::cout << "  " << std::left << std::setw(28) << Ime(omaska) << std::right << std::setw(8)
                  << udeo.napravljenih << std::fixed << std::setprecision(1) << std::setw(8)
                  << procenat(udeo.svojom) << " %" << std::setw(8) << procenat(udeo.drugom) << " %"
                  << std::setw(8) << procenat(udeo.napravljenih - udeo.svojom - udeo.drugom)
                  << " %\n";
    }
}

class Omaske : public testing::TestWithParam<postupci::Algoritam> {};

TEST_P(Omaske, CetiriBita) {
    const auto udeli = Proveri(GetParam(), 4);
    Ispisi(GetParam(), 4, udeli);
    // Each slip that the procedure can give at 4 bits is named as itself
    // somewhere.
    for (const auto& [omaska, udeo] : udeli) {
        // Fails when a slip is built but another name, or none, is given every time, for instance
        // after a change in the order in which slips are tried.
        EXPECT_GT(udeo.svojom, 0U) << Ime(omaska);
    }
}

// Two's complement has 256 x 256 = 65536 pairs at this size against 256 at 4 bits. Proveri still
// reports wrong names, but a slip that is never named as itself does not fail here.
TEST_P(Omaske, DISABLED_OsamBita) {
    const auto udeli = Proveri(GetParam(), 8);
    Ispisi(GetParam(), 8, udeli);
}

INSTANTIATE_TEST_SUITE_P(SviParovi, Omaske, testing::ValuesIn(postupci::Algoritmi),
                         [](const testing::TestParamInfo<postupci::Algoritam>& info) {
                             std::string ime = info.param.ime;
                             // Test names may hold only letters, digits and underscores, so "two's
                             // complement /" becomes "two_s_complement__". The results must stay
                             // different from each other.
                             std::replace_if(
                                 ime.begin(), ime.end(),
                                 [](char znak) {
                                     // The cast is needed because std::isalnum is undefined for
                                     // negative values, which a plain char can have.
                                     return !std::isalnum(static_cast<unsigned char>(znak));
                                 },
                                 '_');
                             return ime;
                         });

}  // namespace
