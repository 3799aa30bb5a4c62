#pragma once

// Helpers shared by the arithmetic tests: the error texts as the user sees
// them, catching an expected error, and counting trace rows.

#include <algorithm>
#include <cstdint>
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

}  // namespace provera
