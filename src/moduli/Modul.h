#pragma once

#include <string>
#include <variant>

namespace moduli {

// One of the program's modules: its file is ime.so, and ulaz is the name
// its entry is found by.
struct Modul {
    const char* ime;
    const char* ulaz;
};

// Why a module could not be loaded: its own file is missing (biblioteka
// empty), a library it needs is missing (biblioteka names it), or the loader
// refused it for another reason (razlog, in the loader's words).
struct NeucitanModul {
    std::string modul;
    std::string biblioteka;
    std::string razlog;
    bool nemaFajla = false;
};

// The address of the module's entry, or why the module cannot be had.
[[nodiscard]] std::variant<const void*, NeucitanModul> Ucitaj(const Modul& modul);

// The address of the module's entry: the parts of the program that need
// libraries of their own (the xlsx writer, the workbook reader) are
// modules, loaded at their first use and kept until the program ends, so
// that the window and the command line start without those libraries. A
// module is looked for where the package installs it, seen from the
// program (the build puts it there too), then in the folders the loader
// searches for the program's libraries, which hold the build's folder of
// modules for the tests through their run path. Throws Greska with the
// loader's reason when none has it or it lacks the entry.
[[nodiscard]] const void* Ulaz(const Modul& modul);

}  // namespace moduli
