#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace komandna_linija {

// The code pages a spreadsheet on a Serbian Windows saves text in.
enum class KodnaStrana {
    Windows1250,
    Windows1251,
};

// A text file that is not UTF-8, as UTF-8: Windows-1251 when every word
// holding a byte of 0x80 or more (a word: a run of ASCII letters and such
// bytes) then reads as Cyrillic letters only, otherwise
// Windows-1250. Nothing when the bytes are no such text: a control
// character other than a tab or a line break (a binary file), or a byte
// the code page leaves undefined.
struct PrevedenTekst {
    KodnaStrana strana = KodnaStrana::Windows1250;
    std::string utf8;
};
[[nodiscard]] std::optional<PrevedenTekst> IzKodneStrane(std::string_view bajtovi);

}  // namespace komandna_linija
