#pragma once

#include <optional>
#include <string_view>

#include "komandna_linija/RadnaSveska.h"
#include "vezba/Tabela.h"

namespace komandna_linija {

// The workbook's sheets as ProcitajRadnuSvesku describes them, unpacked by
// libzip. Built into a module of its own (citac_radnih_svesaka) with libzip
// and what it loads, which the program loads at its first workbook
// (ProcitajRadnuSvesku), so that the window and the command line start
// without them.
[[nodiscard]] ProcitanaSveska CitacRadneSveske(std::string_view bajtovi, bool sviListovi);

using CitacRadneSveskeUlaz = ProcitanaSveska (*)(std::string_view, bool);

}  // namespace komandna_linija

// The module's one entry, found by this name: CitacRadneSveske.
extern "C" const komandna_linija::CitacRadneSveskeUlaz aritmetika_citac_radnih_svesaka;
