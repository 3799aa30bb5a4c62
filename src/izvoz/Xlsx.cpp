// The workbook from the module that holds the writer (PisacXlsx) and its
// libraries, loaded at the first workbook.
#include "izvoz/Xlsx.h"

#include <unistd.h>

#include <system_error>

#include "izvoz/PisacXlsx.h"
#include "moduli/Modul.h"
#include "registers/Greska.h"

namespace izvoz {

const moduli::Modul ModulPisacaXlsx{.ime = "pisac_xlsx", .ulaz = "aritmetika_pisac_xlsx"};

namespace {

PisacXlsxUlaz Pisac() {
    try {
        // A module that cannot be loaded is tried again at the next workbook.
        static const PisacXlsxUlaz pisac =
            *static_cast<const PisacXlsxUlaz*>(moduli::Ulaz(ModulPisacaXlsx));
        return pisac;
    } catch (const Greska& greska) {
        throw Greska(std::string("Xlsx nije napisan: ") + greska.what());
    }
}

}  // namespace

std::string Xlsx(const proracun::Izvestaj& izvestaj, const std::filesystem::path& privremeni) {
    return Xlsx(std::vector<ListKnjige>{{izvestaj.imeLista, {}, izvestaj}}, privremeni);
}

std::string Xlsx(const std::vector<ListKnjige>& listovi, const std::filesystem::path& privremeni) {
    return Pisac()(listovi, privremeni);
}

std::filesystem::path PrivremeniFolder() {
    std::filesystem::path memorija = "/dev/shm";
    std::error_code greska;
    if (std::filesystem::is_directory(memorija, greska) &&
        access(memorija.c_str(), W_OK | X_OK) == 0) {
        return memorija;
    }
    std::filesystem::path sistemski = std::filesystem::temp_directory_path(greska);
    return greska ? std::filesystem::path("/tmp") : sistemski;
}

}  // namespace izvoz
