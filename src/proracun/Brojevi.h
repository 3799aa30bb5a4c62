#pragma once

#include "sign_magnitude/ZnakIAp.h"
#include "twos_complement/PotpuniKomplement.h"

namespace proracun {

// The six numbers a run works on, owned by the caller: operand A, operand B
// and the result in each representation. A run uses the three of its
// representation and leaves in them what the arithmetic left: after an
// error an operand may already hold its new value and the result keeps the
// previous one.
struct Brojevi {
    ZnakIAp& A_ZAp;
    ZnakIAp& B_ZAp;
    ZnakIAp& Rezultat_ZAp;
    PotpuniKomplement& A_PK;
    PotpuniKomplement& B_PK;
    PotpuniKomplement& Rezultat_PK;
};

}  // namespace proracun
