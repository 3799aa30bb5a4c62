/*
 * Hands the six numbers together to the arithmetic, and answers questions about word size and
 * range from operand A of the representation asked about.
 */
#include "window/prozor/BrojeviProzora.h"

void BrojeviProzora::PromeniVelicinu(std::int32_t velicina) {
    A_ZAp.PromeniVelicinu(velicina);
    B_ZAp.PromeniVelicinu(velicina);
    A_PK.PromeniVelicinu(velicina);
    B_PK.PromeniVelicinu(velicina);
    Rezultat_ZAp.PromeniVelicinu(velicina);
    Rezultat_PK.PromeniVelicinu(velicina);
}

proracun::Ishod BrojeviProzora::Izracunaj(const proracun::Zadatak& zadatak) {
    return proracun::Izracunaj(zadatak, {A_ZAp, B_ZAp, Rezultat_ZAp, A_PK, B_PK, Rezultat_PK});
}

// Operand A can answer for its whole representation because PromeniVelicinu gives all six numbers
// one size.
std::int32_t BrojeviProzora::Velicina(proracun::Zapis zapis) const {
    return zapis == proracun::Zapis::ZnakIAp ? A_ZAp.VratiVelicinu() : A_PK.VratiVelicinu();
}

double BrojeviProzora::Min(proracun::Zapis zapis) const {
    return zapis == proracun::Zapis::ZnakIAp ? A_ZAp.Min() : A_PK.Min();
}

double BrojeviProzora::Max(proracun::Zapis zapis) const {
    return zapis == proracun::Zapis::ZnakIAp ? A_ZAp.Max() : A_PK.Max();
}
