#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "izvoz/Xlsx.h"

namespace izvoz {

// The xlsx workbook as Xlsx describes it, written by libxlsxwriter. Built
// into a module of its own (pisac_xlsx) with libxlsxwriter and what it
// loads, which the program loads at its first workbook (Xlsx), so that the
// window and the command line start without them.
[[nodiscard]] std::string PisacXlsx(const std::vector<ListKnjige>& listovi,
                                    const std::filesystem::path& privremeni);

using PisacXlsxUlaz = std::string (*)(const std::vector<ListKnjige>&, const std::filesystem::path&);

}  // namespace izvoz

// The module's one entry, found by this name: PisacXlsx.
extern "C" const izvoz::PisacXlsxUlaz aritmetika_pisac_xlsx;
