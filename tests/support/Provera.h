#pragma once

// Helpers shared by the arithmetic tests: the error texts as the user sees
// them, catching an expected error, counting trace rows, making numbers and
// running an oracle over pairs of operands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

#include "registers/Greska.h"

namespace provera {

inline const std::string Greska001 =
    "GRESKA 001: Prerkoracenje pri postavljanju vrednosti neoznacenog broja!!!";
inline const std::string Greska002 =
    "GRESKA 002: Negativna vrednost neoznacenog broja nije moguca!!!";
inline const std::string Greska003 =
    "GRESKA 003:Prekoracenje pri sabiranju neoznacenih celih brojeva!!!";
inline const std::string Greska004 =
    "GRESKA 004:Umanjilac veci od umanjenika kod oduzimanja neoznacenih brojeva!!!";
inline const std::string Greska005 =
    "GRESKA 005: Velicina broja zapisanog u obliku Znak i Apsolutna vrednost nemoze da bude "
    "manji od 1";
inline const std::string Greska006 =
    "GRESKA 006:Vrednost broja zapisanog u obliku Potpunog koplementa "
    "neodgovarajuci(prevelik ili premali)!!!";
inline const std::string Greska007 =
    "GRESKA 007: Prekoracenje priu sabiranju brojeva u potpunom komplementu.";
inline const std::string Greska8 = "GRESKA 8: Deljenje nulom nije moguce!!!";
inline const std::string Greska009 =
    "GRESKA 009: Prekoracenje pri deljenju brojeva u potpunom komplementu!!!";

// Runs f and returns the message of the Greska it throws, or "(no error)".
template <typename F>
std::string Poruka(F&& f) {
    try {
        f();
    } catch (const Greska& g) {
        return g.what();
    }
    return "(no error)";
}

inline std::int64_t BrojRedova(const std::string& trag) {
    return std::count(trag.begin(), trag.end(), '\n');
}

template <typename Broj>
std::string Tekst(const Broj& broj) {
    return static_cast<std::string>(broj);
}

// A register or number of width n holding v.
template <typename Broj>
Broj Napravi(std::int32_t n, std::int32_t v) {
    Broj broj(n);
    broj.PostaviVrednost(v);
    return broj;
}

// Calls proveri(x, y) for every pair of values in min..max.
template <typename F>
void SviParovi(std::int32_t min, std::int32_t max, F&& proveri) {
    for (std::int32_t x = min; x <= max; ++x) {
        for (std::int32_t y = min; y <= max; ++y) {
            proveri(x, y);
        }
    }
}

// Calls proveri(x, y) for every pair of the extremes, then for 300 random
// pairs in min..max and 300 whose right operand is small (-9..9), where
// quotients and remainders are large. The seed is printed with any failure.
template <typename F>
void SlucajniParovi(std::int32_t min, std::int32_t max, std::initializer_list<std::int32_t> krajevi,
                    F&& proveri) {
    for (const std::int32_t x : krajevi) {
        for (const std::int32_t y : krajevi) {
            proveri(x, y);
        }
    }
    constexpr std::uint32_t seme = 20261220;
    SCOPED_TRACE(testing::Message() << "seed " << seme);
    std::mt19937 generator(seme);
    std::uniform_int_distribution<std::int32_t> raspodela(min, max);
    std::uniform_int_distribution<std::int32_t> mali(-9, 9);
    for (int i = 0; i < 300; ++i) {
        const std::int32_t x = raspodela(generator);
        proveri(x, raspodela(generator));
        proveri(raspodela(generator), mali(generator));
    }
}

}  // namespace provera
