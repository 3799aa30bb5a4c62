#include "moduli/Modul.h"

#include <dlfcn.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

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

// The folders the loader searches for the program's libraries, its run path
// among them. Asked of the loader rather than left to dlopen, which searches
// the run path of its caller: under the sanitizers that is their runtime,
// which intercepts dlopen.
std::vector<std::filesystem::path> FolderiBiblioteka() {
    void* const program = dlopen(nullptr, RTLD_NOW);
    if (program == nullptr) {
        return {};
    }
    Dl_serinfo velicina{};
    std::vector<std::filesystem::path> folderi;
    if (dlinfo(program, RTLD_DI_SERINFOSIZE, &velicina) == 0) {
        std::vector<Dl_serinfo> prostor(velicina.dls_size / sizeof(Dl_serinfo) + 1);
        Dl_serinfo* const spisak = prostor.data();
        spisak->dls_size = velicina.dls_size;
        spisak->dls_cnt = velicina.dls_cnt;
        if (dlinfo(program, RTLD_DI_SERINFO, spisak) == 0) {
            // glibc's folders are an array in a union, as C has it.
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access,cppcoreguidelines-pro-bounds-array-to-pointer-decay)
            const std::span<const Dl_serpath> serpath(spisak->dls_serpath, spisak->dls_cnt);
            for (const Dl_serpath& folder : serpath) {
                folderi.emplace_back(folder.dls_name);
            }
        }
    }
    dlclose(program);
    return folderi;
}

// Where the module is: beside the program, else in a folder of its libraries.
std::filesystem::path Putanja(const std::string& ime) {
    std::vector<std::filesystem::path> folderi{FolderPrograma()};
    const std::vector<std::filesystem::path> biblioteke = FolderiBiblioteka();
    folderi.insert(folderi.end(), biblioteke.begin(), biblioteke.end());
    for (const std::filesystem::path& folder : folderi) {
        std::error_code greska;
        if (!folder.empty() && std::filesystem::is_regular_file(folder / ime, greska)) {
            return folder / ime;
        }
    }
    // The loader's own words for a module it cannot find.
    return ime;
}

}  // namespace

std::variant<const void*, NeucitanModul> Ucitaj(const Modul& modul) {
    // A module loaded stays: its entry is found once, though a class's
    // every workbook asks for it. One that failed is looked for again.
    static std::mutex zakljucan;
    static std::map<std::pair<std::string, std::string>, const void*> ulazi;
    const std::lock_guard<std::mutex> zakljucaj(zakljucan);
    const std::pair<std::string, std::string> kljuc{modul.ime, modul.ulaz};
    if (const auto nadjen = ulazi.find(kljuc); nadjen != ulazi.end()) {
        return nadjen->second;
    }
    const std::string fajl = std::string(modul.ime) + ".so";
    const std::filesystem::path putanja = Putanja(fajl);
    // Never closed: its code is in use until the program ends.
    void* ucitan = dlopen(putanja.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (ucitan == nullptr) {
        NeucitanModul neucitan{.modul = modul.ime, .biblioteka = {}, .razlog = Razlog()};
        // The loader names the file it could not open first: the module's
        // own, or a library the module needs.
        constexpr std::string_view NemaFajla = ": cannot open shared object file";
        const std::size_t kraj = neucitan.razlog.find(NemaFajla);
        if (kraj != std::string::npos) {
            const std::string nedostaje = neucitan.razlog.substr(0, kraj);
            if (nedostaje == fajl || nedostaje == putanja.string()) {
                neucitan.nemaFajla = true;
            } else {
                neucitan.biblioteka = nedostaje;
            }
        }
        return neucitan;
    }
    const void* adresa = dlsym(ucitan, modul.ulaz);
    if (adresa == nullptr) {
        return NeucitanModul{.modul = modul.ime, .biblioteka = {}, .razlog = Razlog()};
    }
    ulazi.emplace(kljuc, adresa);
    return adresa;
}

const void* Ulaz(const Modul& modul) {
    const std::variant<const void*, NeucitanModul> ucitan = Ucitaj(modul);
    if (const auto* neucitan = std::get_if<NeucitanModul>(&ucitan)) {
        throw Greska(neucitan->razlog);
    }
    return std::get<const void*>(ucitan);
}

}  // namespace moduli
