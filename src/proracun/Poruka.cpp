/*
 * Makes the user's messages, pairing each text with one of two captions: one for errors, one for
 * notices.
 */
#include "proracun/Poruka.h"

namespace proracun {

namespace {

const char* const NaslovGreske = "Greska Pri unosu broja";
const char* const NaslovObavestenja = "Obaveštenje";

}  // namespace

Poruka Poruka::LosUnos(const std::string& ime) {
    return {ime + " nije pravilno unet!!!", NaslovGreske};
}

// The text passes through unchanged, under the same caption as an operand that is no number.
Poruka Poruka::GreskaRacuna(const std::string& tekst) { return {tekst, NaslovGreske}; }

Poruka Poruka::MnozenjeUPotpunomKomplementu() {
    return {
        "Mogućnost množenja dva broja zapisana u potpunom koplementu biće dodata u kasnijim "
        "verzijama.",
        NaslovObavestenja};
}

Poruka Poruka::PoslednjiKorak() { return {"Poslednji korak je ispisan.", NaslovObavestenja}; }

}  // namespace proracun
