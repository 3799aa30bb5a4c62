#include "komandna_linija/Racun.h"

#include <cstdint>
#include <optional>

#include "unos/ProcitajBroj.h"

namespace komandna_linija {

proracun::Ishod Izracunaj(const Argumenti& argumenti) {
    const std::optional<std::int32_t> a = ProcitajBroj(argumenti.a());
    if (!a) {
        return proracun::Poruka::LosUnos("A");
    }
    const std::optional<std::int32_t> b = ProcitajBroj(argumenti.b());
    if (!b) {
        return proracun::Poruka::LosUnos("B");
    }
    const std::int32_t n = argumenti.velicina();
    ZnakIAp aZAp(n);
    ZnakIAp bZAp(n);
    ZnakIAp rezultatZAp(n);
    PotpuniKomplement aPK(n);
    PotpuniKomplement bPK(n);
    PotpuniKomplement rezultatPK(n);
    return proracun::Izracunaj({argumenti.zapis(), n, argumenti.operacija(), *a, *b},
                               {aZAp, bZAp, rezultatZAp, aPK, bPK, rezultatPK});
}

}  // namespace komandna_linija
