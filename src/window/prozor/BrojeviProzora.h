#pragma once

#include <cstdint>

#include "proracun/Brojevi.h"
#include "proracun/Izracunaj.h"
#include "proracun/Zadatak.h"
#include "sign_magnitude/ZnakIAp.h"
#include "twos_complement/PotpuniKomplement.h"

// The six numbers of the window, values it owns: operand A, operand B and
// the result in each representation, all of the word size in force (8 bits
// at start). A run works on the three of its representation and leaves in
// them what the arithmetic left (see proracun::Brojevi).
class BrojeviProzora {
public:
    // Resizes the six in place, never replacing them, in the order A_ZAp,
    // B_ZAp, A_PK, B_PK, Rezultat_ZAp, Rezultat_PK.
    void PromeniVelicinu(std::int32_t velicina);

    [[nodiscard]] proracun::Ishod Izracunaj(const proracun::Zadatak& zadatak);

    // The word size and the least and greatest value of the representation.
    [[nodiscard]] std::int32_t Velicina(proracun::Zapis zapis) const;
    [[nodiscard]] double Min(proracun::Zapis zapis) const;
    [[nodiscard]] double Max(proracun::Zapis zapis) const;

private:
    PotpuniKomplement A_PK{8};
    PotpuniKomplement B_PK{8};
    PotpuniKomplement Rezultat_PK{8};
    ZnakIAp A_ZAp{8};
    ZnakIAp B_ZAp{8};
    ZnakIAp Rezultat_ZAp{8};
};
