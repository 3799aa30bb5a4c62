#include "moduli/Modul.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "registers/Greska.h"

namespace moduli {

namespace {

// The loader's last error, as it tells it.
std::string Razlog() {
    const char* razlog = dlerror();
    return razlog != nullptr ? razlog : "";
}

// The folder the package installs the modules in, from the program's own.
std::filesystem::path FolderPrograma() {
    std::error_code greska;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", greska);
    return greska ? std::filesystem::path() : program.parent_path() / MODULI_PREMA_PROGRAMU;
}

}  // namespace

const void* Ulaz(const Modul& modul) {
    const std::string ime = std::string(modul.ime) + ".so";
    const std::filesystem::path instaliran = FolderPrograma() / ime;
    std::error_code greska;
    const bool pored = std::filesystem::is_regular_file(instaliran, greska);
    // Never closed: its code is in use until the program ends.
    void* ucitan = dlopen(pored ? instaliran.c_str() : ime.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (ucitan == nullptr) {
        throw Greska(Razlog());
    }
    const void* adresa = dlsym(ucitan, modul.ulaz);
    if (adresa == nullptr) {
        throw Greska(Razlog());
    }
    return adresa;
}

}  // namespace moduli
