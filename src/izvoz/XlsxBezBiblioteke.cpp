// The workbook where libxlsxwriter is not built (the page's WebAssembly,
// which writes the text formats only): asking for it is an error.

#include "izvoz/Xlsx.h"
#include "registers/Greska.h"

namespace izvoz {

std::string Xlsx(const proracun::Izvestaj& /*izvestaj*/,
                 const std::filesystem::path& /*privremeni*/) {
    throw Greska("Radna sveska (xlsx) se ovde ne pravi.");
}

std::string Xlsx(const std::vector<ListKnjige>& /*listovi*/,
                 const std::filesystem::path& /*privremeni*/) {
    throw Greska("Radna sveska (xlsx) se ovde ne pravi.");
}

std::filesystem::path PrivremeniFolder() { return {}; }

}  // namespace izvoz
