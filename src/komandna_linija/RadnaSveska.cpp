// The workbook from the module that holds the reader (CitacRadneSveske)
// and its libraries, loaded at the first workbook.
#include "komandna_linija/RadnaSveska.h"

#include "komandna_linija/CitacRadneSveske.h"
#include "moduli/Modul.h"
#include "registers/Greska.h"

namespace komandna_linija {

const moduli::Modul ModulCitacaRadnihSvesaka{.ime = "citac_radnih_svesaka",
                                             .ulaz = "aritmetika_citac_radnih_svesaka"};

bool JeZip(std::string_view bajtovi) noexcept { return bajtovi.starts_with("PK\x03\x04"); }

ProcitanaSveska ProcitajRadnuSvesku(std::string_view bajtovi, bool sviListovi) {
    if (!JeZip(bajtovi)) {
        return {{}, ProcitanaSveska::Greska::Ostecena, {}, 0};
    }
    try {
        // A module that cannot be loaded is tried again at the next workbook;
        // meanwhile no workbook can be opened.
        static const CitacRadneSveskeUlaz citac =
            *static_cast<const CitacRadneSveskeUlaz*>(moduli::Ulaz(ModulCitacaRadnihSvesaka));
        return citac(bajtovi, sviListovi);
    } catch (const Greska&) {
        return {{}, ProcitanaSveska::Greska::NemaLista, {}, 0};
    }
}

}  // namespace komandna_linija
