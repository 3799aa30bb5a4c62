#pragma once

#include <span>

namespace prevodi {

// One of Qt's own texts that the program shows: Qt asks for it by its
// context, its English source text and, for a few, a disambiguation.
struct TekstQta {
    const char* kontekst;
    struct {
        const char* izvor;
        const char* razjasnjenje;  // nullptr for none
    } tekst;
};

// Qt's texts that the program shows, in the message boxes, the save dialog,
// the input fields' context menu and the command line's help and errors.
// Debian ships no Serbian translation of Qt, so the program's own
// translations carry them; this list marks them for lupdate.
[[nodiscard]] std::span<const TekstQta> TekstoviQta();

// Whether the context is one of Qt's in TekstoviQta.
[[nodiscard]] bool JeKontekstQta(const char* kontekst);

}  // namespace prevodi
